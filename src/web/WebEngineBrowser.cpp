#include "WebEngineBrowser.h"

#include "web/WebEngineSetup.h"

#include <QCoreApplication>
#include <QUrl>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// A page's own alert, confirm and prompt would be modal boxes that a page can raise without
// end: none is shown, each is answered as dismissed. Only the toolkit's question before leaving
// a page is answered yes, so that the program's own navigation always goes ahead.
class QuietPage : public QWebEnginePage {
    Q_OBJECT
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptAlert(const QUrl &, const QString &) override {}
    bool javaScriptConfirm(const QUrl &, const QString &message) override
    {
        return message == QCoreApplication::translate("QWebEnginePage",
                                                      "Are you sure you want to leave this page? "
                                                      "Changes that you made may not be saved.");
    }
    bool javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *) override
    {
        return false;
    }
};

} // namespace

WebEngineBrowser::WebEngineBrowser(QWidget *parent)
    : m_view(new QWebEngineView(parent))
{
    m_view->setPage(new QuietPage(m_view));
    // The loading notice names the address that completed, so the pane can tell its own
    // placeholder from the page it asked for.
    connect(m_view->page(), &QWebEnginePage::loadingChanged, this,
            [this](const QWebEngineLoadingInfo &info) {
                if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
                    emit loadCompleted(info.url().toString(QUrl::FullyEncoded),
                                       !info.isErrorPage());
                else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
                    emit loadCompleted(info.url().toString(QUrl::FullyEncoded), false);
            });
}

WebEngineBrowser::~WebEngineBrowser() = default;

QWidget *WebEngineBrowser::widget()
{
    return m_view;
}

void WebEngineBrowser::setHtml(const QString &html)
{
    m_view->setHtml(html);
}

void WebEngineBrowser::navigate(const QString &address)
{
    m_beforeNavigation = entryShown();
    m_view->setUrl(QUrl(address, QUrl::StrictMode));
}

void WebEngineBrowser::stop()
{
    m_view->stop();
}

QString WebEngineBrowser::currentUrl() const
{
    return m_view->url().toString(QUrl::FullyEncoded);
}

WebEngineBrowser::Entry WebEngineBrowser::entryShown() const
{
    QWebEngineHistory *history = m_view->history();
    const QWebEngineHistoryItem item = history->currentItem();
    if (!item.isValid())
        return {};
    return {history->currentItemIndex(), item.url(), item.lastVisited()};
}

std::optional<QString> WebEngineBrowser::arrivedPage() const
{
    // url() names the address being loaded at once; the history only what has arrived.
    const Entry shown = entryShown();
    if (shown.index < 0 || shown == m_beforeNavigation ||
        shown.url.scheme() == QLatin1String("data"))
        return std::nullopt;
    return shown.url.toString(QUrl::FullyEncoded);
}

void WebEngineBrowser::readTitle(std::function<void(std::optional<QString>)> answer)
{
    // The title script, wrapped as a function so that its return is allowed.
    m_view->page()->runJavaScript(QString::fromUtf16(TITLE_SCRIPT), [answer](const QVariant &v) {
        if (v.userType() == QMetaType::QString)
            answer(v.toString());
        else
            answer(std::nullopt);
    });
}

#include "WebEngineBrowser.moc"
