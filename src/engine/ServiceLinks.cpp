/*
 * Puts together the addresses of the service's pages and tells whether a given address belongs to
 * the service. The builders ask serviceBase() at each call, so a base set by setServiceBase()
 * shows in later addresses only, not in strings already built. A channel code goes through
 * pathSegment() before it enters a path and through isHostLabel() before it picks a host. The
 * replaced base and the random source live in function-local statics, shared by the whole process.
 */
#include "ServiceLinks.h"

#include <QRandomGenerator>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace ServiceLinks {

namespace {

QString withoutTrailingSlashes(QString text)
{
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

qint32 defaultRandom()
{
    // The cast keeps all 32 bits, so the upper half of the range comes out negative: 0xFFFFFFFF is
    // -1.
    return qint32(QRandomGenerator::global()->generate());
}

QString &serviceBaseInPlace()
{
    static QString base;
    return base;
}

// The port an address uses: its own, or its scheme's.
int portOf(const QUrl &url)
{
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
}

RandomSource &randomSource()
{
    static RandomSource source = defaultRandom;
    return source;
}

bool isAsciiLetterOrDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
}

} // namespace

QString serviceBase()
{
    const QString &inPlace = serviceBaseInPlace();
    // Trimmed at each read, the build's value included, so that a builder can append "/gate"
    // without doubling the slash.
    return withoutTrailingSlashes(inPlace.isEmpty() ? QStringLiteral(CX_SERVICE_BASE) : inPlace);
}

QString setServiceBase(const QString &base)
{
    return std::exchange(serviceBaseInPlace(), base);
}

bool isServiceAddress(const QString &address)
{
    const QUrl url = QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QUrl base(serviceBase());
    // QUrl holds scheme and host in lower case, so capitals in the address make no difference; the
    // path is not compared.
    if (url.scheme() == base.scheme() && url.host() == base.host() && portOf(url) == portOf(base))
        return true;
    // The gate host of a channel: one plain label under the gate domain.
    const QString suffix = QLatin1Char('.') + gateDomain().toLower();
    const QString host = url.host();
    // With a gate domain "gate.test", "a.gate.test" leaves the label "a" and passes;
    // "a.b.gate.test" leaves "a.b", whose dot is no label character. endsWith must come first,
    // because chopped() needs a host at least as long as the suffix.
    return url.scheme() == QLatin1String("http") && portOf(url) == 80 && host.endsWith(suffix) &&
           isHostLabel(host.chopped(suffix.size()));
}

QString gateDomain()
{
    return QStringLiteral(CX_GATE_DOMAIN);
}

QString supportContact()
{
    return QStringLiteral(CX_SUPPORT_CONTACT);
}

QString hex4(QChar c)
{
    return QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
}

QString percentEncode(const QString &text)
{
    // Unreserved characters stay; the rest as %XX of the UTF-8 bytes, upper-case hex.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString pathSegment(const QString &text)
{
    const QString encoded = percentEncode(text);
    // Dots pass percentEncode unchanged, so the encoded text can be tested: ".." becomes
    // "%252E%252E", while "a.." stays as it is.
    const bool dotsOnly =
        !encoded.isEmpty() &&
        std::all_of(encoded.begin(), encoded.end(), [](QChar c) { return c == QLatin1Char('.'); });
    return dotsOnly ? QStringLiteral("%252E").repeated(encoded.size()) : encoded;
}

bool isHostLabel(const QString &text)
{
    if (text.isEmpty() || text.size() > 63)
        return false;
    if (text.front() == QLatin1Char('-') || text.back() == QLatin1Char('-'))
        return false;
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return isAsciiLetterOrDigit(c) || c == QLatin1Char('-'); });
}

QString twoDigits(int value)
{
    // Every value below 10, a negative one too: "0" and then the value.
    if (value < 10)
        return QLatin1Char('0') + QString::number(value);
    return QString::number(value);
}

QString gateUrl(bool channelGate, const QString &channelCode)
{
    // The code comes from a file: only a plain host label may choose the host.
    if (channelGate && isHostLabel(channelCode))
        return QStringLiteral("http://") + channelCode + QLatin1Char('.') + gateDomain() +
               QStringLiteral("/gate");
    return serviceBase() + QStringLiteral("/gate");
}

QString quickStartUrl(const QString &channelCode)
{
    return serviceBase() + QStringLiteral("/clientquick/") + pathSegment(channelCode);
}

QString baziPrefix()
{
    return serviceBase() + QStringLiteral("/clientbazi/");
}

QString baziUrl(const QString &channelCode, QChar bestElementChar)
{
    return baziPrefix() + pathSegment(channelCode) + QStringLiteral("/$") + hex4(bestElementChar);
}

QString reviewPrefix(const QString &channelCode)
{
    return serviceBase() + QStringLiteral("/final/") + pathSegment(channelCode);
}

QString expertReviewUrl(const QString &channelCode, const QStringList &names, qint32 random)
{
    QString url = reviewPrefix(channelCode);
    for (const QString &name : names) {
        if (name.isEmpty())
            continue;
        // A name of 6c34 and 2605 gives "/$6c34$2605", one of 6c34 alone "/$6c34". front() needs a
        // character, hence the skip above.
        url += QStringLiteral("/$") + hex4(name.front());
        if (name.size() == 2)
            url += QLatin1Char('$') + hex4(name.back());
    }
    return url + QStringLiteral("?rand=") + QString::number(random);
}

QString reviewHomeUrl(const QString &channelCode, qint32 random)
{
    return reviewPrefix(channelCode) + QStringLiteral("?rand=") + QString::number(random);
}

RandomSource setRandomSource(RandomSource source)
{
    RandomSource previous = std::move(randomSource());
    // The move above leaves the stored function unspecified, so it must be assigned in either
    // case. An empty source never gets stored, since nextRandom() would throw on calling it.
    randomSource() = source ? std::move(source) : RandomSource(defaultRandom);
    return previous;
}

qint32 nextRandom()
{
    return randomSource()();
}

} // namespace ServiceLinks
