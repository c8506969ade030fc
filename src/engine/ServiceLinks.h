#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>

// The addresses of the online service's pages. The program never fetches them itself; the
// embedded or the default browser does.
namespace ServiceLinks {

// Build settings (CMake cache variables), with documented defaults.
QString serviceBase(); // scheme and host, no trailing slash
QString gateDomain();  // channel gate hosts are <channel>.<gateDomain>
QString supportContact();

// Puts another service base in place of the build's (a test's server on loopback); an empty text
// puts the build's back. Returns the one in place before.
QString setServiceBase(const QString &base);

// Whether an address (in encoded form) is one of the service's: the scheme, host and port of the
// service base, or a gate host <label>.<gateDomain> over http.
bool isServiceAddress(const QString &address);

// Four lower-case hex digits of the code unit: 水 -> "6c34", ★ -> "2605".
QString hex4(QChar c);
// Unreserved characters (A-Z a-z 0-9 - . _ ~) stay, every other byte of the UTF-8 is %XX.
QString percentEncode(const QString &text);
// A text as one path segment: percentEncode, except that a segment of dots only has each dot as
// "%252E". The browser resolves ".." and "." away with the path before them, written as %2E too.
QString pathSegment(const QString &text);
// Letters, digits and "-", not empty, at most 63 characters, not starting or ending with "-".
bool isHostLabel(const QString &text);
// "05" for 5, "12" for 12: "0" and then the value for every value below 10.
QString twoDigits(int value);

// Gate of a resumed project: serviceBase + "/gate". Gate of a generated project:
// "http://" + channel + "." + gateDomain + "/gate" when the channel is a valid host label, else
// the resumed form.
QString gateUrl(bool channelGate, const QString &channelCode);

QString quickStartUrl(const QString &channelCode);
QString baziUrl(const QString &channelCode, QChar bestElementChar);
// What every BaZi address begins with, whatever its channel and element.
QString baziPrefix();
// What every review address of the channel begins with (the channel encoded as in the addresses).
QString reviewPrefix(const QString &channelCode);
// names: given names of one or two characters each.
QString expertReviewUrl(const QString &channelCode, const QStringList &names, qint32 random);
QString reviewHomeUrl(const QString &channelCode, qint32 random);

// The random source behind "?rand=": a new pseudo-random signed 32-bit number per address.
// Replaceable for tests.
using RandomSource = std::function<qint32()>;
RandomSource setRandomSource(RandomSource source); // empty restores the default
qint32 nextRandom();

} // namespace ServiceLinks
