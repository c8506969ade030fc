/*
 * Turns an address into a URL and hands it to the installed opener, or to the desktop when none is
 * installed.
 */
#include "ExternalBrowser.h"

#include <QDesktopServices>

namespace {

ExternalBrowser::Opener &installed()
{
    static ExternalBrowser::Opener opener;
    return opener;
}

} // namespace

bool ExternalBrowser::open(const QString &address)
{
    // The service addresses are already in their encoded form.
    const QUrl url = QUrl::fromEncoded(address.toUtf8());
    return installed() ? installed()(url) : QDesktopServices::openUrl(url);
}

ExternalBrowser::Opener ExternalBrowser::setOpener(Opener opener)
{
    // Taken out before the slot is overwritten, so the caller can put it back later.
    Opener previous = std::move(installed());
    installed() = std::move(opener);
    return previous;
}
