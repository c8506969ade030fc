/*
 * Checks the ServiceLinks functions that encode codes and names, build page addresses from them
 * and decide which addresses belong to the service. Most tests are table-driven: Qt Test calls a
 * slot ending in _data to fill rows, then runs the slot of the same name once per row. Expected
 * addresses are mostly put together from serviceBase() and gateDomain(), so the rows hold for
 * whichever base and domain are set. The base and the random source are state shared by all tests,
 * so a test that swaps either one affects those that run after it.
 */
#include "engine/ServiceLinks.h"

#include <QSet>
#include <QTest>

using namespace ServiceLinks;

// Qt Test finds the tests through the meta-object and runs the private slots in the order declared
// here. A new table needs both slots, and the _data name must match its test exactly, or the test
// runs without rows and QFETCH fails.
class tst_ServiceLinks : public QObject {
    Q_OBJECT
private slots:
    void settings();
    void hex4_data();
    void hex4();
    void percentEncode_data();
    void percentEncode();
    void pathSegment_data();
    void pathSegment();
    void isServiceAddress_data();
    void isServiceAddress();
    void isHostLabel_data();
    void isHostLabel();
    void twoDigits_data();
    void twoDigits();
    void gateUrl_data();
    void gateUrl();
    void pageUrls_data();
    void pageUrls();
    void expertReviewUrl_data();
    void expertReviewUrl();
    void randomSourceIsReplaceable();
    void defaultRandomVaries();
};

void tst_ServiceLinks::settings()
{
    // Every page address appends "/..." to the base: it needs a scheme and no trailing slash.
    QVERIFY(serviceBase().startsWith("http://") || serviceBase().startsWith("https://"));
    QVERIFY(!serviceBase().endsWith('/'));
    QVERIFY(!gateDomain().isEmpty());
    // Gate hosts are formed as label, dot, domain. A leading dot here would give "pqd..", and a
    // slash would end the host early and push the rest into the path.
    QVERIFY(!gateDomain().startsWith('.') && !gateDomain().contains('/'));
    QVERIFY(!supportContact().isEmpty());
}

// The code is the UTF-16 unit as four lower-case hex digits, padded with zeros on the left, so
// 0x0abc gives "0abc" and not "abc". The fixed width matters because the codes of a name's
// characters are told apart by position and "$" alone.
void tst_ServiceLinks::hex4_data()
{
    QTest::addColumn<QChar>("c");
    QTest::addColumn<QString>("code");
    QTest::newRow("star") << QChar(0x2605) << "2605";
    QTest::newRow("Gold") << QChar(u'金') << "91d1";
    QTest::newRow("Wood") << QChar(u'木') << "6728";
    QTest::newRow("Water, lower case") << QChar(u'水') << "6c34";
    QTest::newRow("Fire") << QChar(u'火') << "706b";
    QTest::newRow("Earth") << QChar(u'土') << "571f";
    QTest::newRow("below 0x1000") << QChar(0x0abc) << "0abc";
    QTest::newRow("ASCII") << QChar(u'A') << "0041";
    QTest::newRow("zero") << QChar(0) << "0000";
    QTest::newRow("highest") << QChar(0xffff) << "ffff";
    // Half of a surrogate pair is encoded like any other unit; it is neither rejected nor
    // replaced.
    QTest::newRow("surrogate unit") << QChar(0xd840) << "d840";
}

void tst_ServiceLinks::hex4()
{
    QFETCH(QChar, c);
    QFETCH(QString, code);
    // The namespace must be written out: inside this class a plain hex4 would name the slot, which
    // takes no argument. The same holds for the other tests named after the function they call.
    QCOMPARE(ServiceLinks::hex4(c), code);
}

// Letters, digits and "-._~" pass through; every other character becomes its UTF-8 bytes, each as
// "%" and two upper-case hex digits. 水 is U+6C34, three bytes in UTF-8, hence %E6%B0%B4.
void tst_ServiceLinks::percentEncode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("ordinary code") << "pqd"
                                   << "pqd";
    QTest::newRow("letters and digits") << "AbC019xyz"
                                        << "AbC019xyz";
    QTest::newRow("unreserved marks") << "a-b.c_d~e"
                                      << "a-b.c_d~e";
    QTest::newRow("empty") << ""
                           << "";
    // The slash is encoded, so a code cannot add path segments of its own. The dots stay, which is
    // why text made only of dots needs the extra treatment tested in pathSegment.
    QTest::newRow("blank and slashes") << "a b/../x"
                                       << "a%20b%2F..%2Fx";
    QTest::newRow("query and fragment") << "a?b#c&d=e"
                                        << "a%3Fb%23c%26d%3De";
    QTest::newRow("percent and dollar") << "%$"
                                        << "%25%24";
    QTest::newRow("UTF-8 bytes, upper-case hex") << QStringLiteral("水") << "%E6%B0%B4";
    QTest::newRow("control character") << "\n"
                                       << "%0A";
}

void tst_ServiceLinks::percentEncode()
{
    QFETCH(QString, text);
    QFETCH(QString, encoded);
    QCOMPARE(ServiceLinks::percentEncode(text), encoded);
}

// Text made only of dots is encoded twice: "." becomes "%2E", then its percent sign becomes "%25",
// giving "%252E". One round would not do, because URL parsers may read "%2E" as a dot and resolve
// "." and ".." away, which would change the path.
void tst_ServiceLinks::pathSegment_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("segment");
    QTest::newRow("ordinary code") << "pqd"
                                   << "pqd";
    QTest::newRow("one dot") << "."
                             << "%252E";
    QTest::newRow("two dots") << ".."
                              << "%252E%252E";
    // Three dots have no special meaning in a path, but the rule covers any run made only of dots.
    QTest::newRow("three dots") << "..."
                                << "%252E%252E%252E";
    QTest::newRow("dots beside a letter stay") << "a.."
                                               << "a..";
    QTest::newRow("dots after a slash: one segment, not only dots") << "a/.."
                                                                    << "a%2F..";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_ServiceLinks::pathSegment()
{
    QFETCH(QString, text);
    QFETCH(QString, segment);
    QCOMPARE(ServiceLinks::pathSegment(text), segment);
}

void tst_ServiceLinks::isServiceAddress_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("service");
    // The rows bring their own base, so host, port and scheme are known here and do not depend on
    // the configured one.
    const QString base = QStringLiteral("http://127.0.0.1:8080");
    const QString gate = QStringLiteral("http://pqd.") + gateDomain();
    // "+" binds tighter than "<<", so the base and the path are joined first and fill a single
    // cell.
    QTest::newRow("the service") << base << base + "/clientquick/pqd" << true;
    QTest::newRow("the service, host in capitals") << "http://www.Example.org"
                                                   << "http://WWW.EXAMPLE.ORG/final/pqd" << true;
    // Port 80 is the default for http, so an address that states it means the same place as a base
    // that leaves it out.
    QTest::newRow("the default port written out") << "http://www.example.org"
                                                  << "http://www.example.org:80/final" << true;
    QTest::newRow("another port") << base << "http://127.0.0.1:8081/clientquick/pqd" << false;
    QTest::newRow("another host") << base << "http://127.0.0.2:8080/clientquick/pqd" << false;
    QTest::newRow("another scheme") << base << "https://127.0.0.1:8080/clientquick/pqd" << false;
    // Whatever stands before "@" is user information; the real host here is evil.example.
    // Comparing only the start of the text would accept this address, and the next one too.
    QTest::newRow("the service's host as a user part")
        << "http://www.example.org"
        << "http://www.example.org@evil.example/" << false;
    QTest::newRow("the service's host as the start of another")
        << "http://www.example.org"
        << "http://www.example.org.evil.example/" << false;
    // A gate host counts although it differs from the base's host. The rows that follow narrow
    // this down to plain http, the default port and exactly one label in front of the gate domain.
    QTest::newRow("a gate host") << base << gate + "/gate/test/$738b" << true;
    QTest::newRow("a gate host on another port") << base << gate + ":81/gate" << false;
    QTest::newRow("a gate host over https")
        << base << "https://pqd." + gateDomain() + "/gate" << false;
    QTest::newRow("two labels under the gate domain")
        << base << "http://a.pqd." + gateDomain() + "/gate" << false;
    QTest::newRow("the gate domain itself") << base << "http://" + gateDomain() + "/gate" << false;
    QTest::newRow("the program's placeholder") << base << "data:text/html;charset=UTF-8,x" << false;
    QTest::newRow("an error page") << base << "chrome-error://chromewebdata/" << false;
    QTest::newRow("nothing") << base << "" << false;
}

void tst_ServiceLinks::isServiceAddress()
{
    QFETCH(QString, base);
    QFETCH(QString, address);
    QFETCH(bool, service);
    const QString before = setServiceBase(base);
    QCOMPARE(serviceBase(), base);
    const bool answer = ServiceLinks::isServiceAddress(address);
    // The answer is kept and the base put back before the comparison, because a failing QCOMPARE
    // leaves the slot at once. The gateUrl, pageUrls and expertReviewUrl tests read the base
    // later.
    setServiceBase(before);
    QCOMPARE(answer, service);
}

// A label has 1 to 63 ASCII letters, digits or hyphens, with no hyphen at either end. Dot, slash,
// "@" and colon must fail, since each would change which host an address names once the label is
// put in front of the gate domain.
void tst_ServiceLinks::isHostLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("label");
    QTest::newRow("pqd") << "pqd" << true;
    QTest::newRow("mixed case and digits") << "Ab12" << true;
    QTest::newRow("inner hyphen") << "a-b" << true;
    QTest::newRow("one character") << "x" << true;
    QTest::newRow("63 characters") << QString(63, 'a') << true;
    QTest::newRow("64 characters") << QString(64, 'a') << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("leading hyphen") << "-ab" << false;
    QTest::newRow("trailing hyphen") << "ab-" << false;
    QTest::newRow("dot") << "a.evil" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("at sign") << "user@host" << false;
    QTest::newRow("colon") << "a:80" << false;
    QTest::newRow("underscore") << "a_b" << false;
    QTest::newRow("non-ASCII letter") << QStringLiteral("水") << false;
}

void tst_ServiceLinks::isHostLabel()
{
    QFETCH(QString, text);
    QFETCH(bool, label);
    QCOMPARE(ServiceLinks::isHostLabel(text), label);
}

// Values below 10 get a "0" in front and larger ones are not cut, so 2010 stays whole. The test is
// on the value, not the text length, which is why -3 gives "0-3".
void tst_ServiceLinks::twoDigits_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "00";
    QTest::newRow("5") << 5 << "05";
    QTest::newRow("9") << 9 << "09";
    QTest::newRow("10") << 10 << "10";
    QTest::newRow("23") << 23 << "23";
    QTest::newRow("2010") << 2010 << "2010";
    QTest::newRow("negative: 0, then the value") << -3 << "0-3";
}

void tst_ServiceLinks::twoDigits()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(ServiceLinks::twoDigits(value), text);
}

// Without a channel gate the code is ignored and the address is the base plus "/gate". With one,
// the code becomes the host's first label, but only if it can be one; otherwise the result falls
// back to the base address. An empty code would otherwise give a host starting with a dot, and
// "u@h" would turn part of the code into user information.
void tst_ServiceLinks::gateUrl_data()
{
    QTest::addColumn<bool>("channelGate");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("url");
    const QString resumed = serviceBase() + "/gate";
    QTest::newRow("resumed") << false << "pqd" << resumed;
    QTest::newRow("resumed, odd code") << false << "a.b/c" << resumed;
    QTest::newRow("generated") << true << "pqd"
                               << "http://pqd." + gateDomain() + "/gate";
    QTest::newRow("generated, empty code") << true << "" << resumed;
    QTest::newRow("generated, code with a dot") << true << "evil.example" << resumed;
    QTest::newRow("generated, code with a slash") << true << "x/y" << resumed;
    QTest::newRow("generated, code with a user part") << true << "u@h" << resumed;
}

void tst_ServiceLinks::gateUrl()
{
    QFETCH(bool, channelGate);
    QFETCH(QString, code);
    QFETCH(QString, url);
    QCOMPARE(ServiceLinks::gateUrl(channelGate, code), url);
}

// One row feeds three builders; the columns hold only what follows the base. The element appears
// as "$" and its hex4 code, so 木 ends the bazi path with "$6728".
void tst_ServiceLinks::pageUrls_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QChar>("element");
    QTest::addColumn<QString>("quick");
    QTest::addColumn<QString>("bazi");
    QTest::addColumn<QString>("home");
    QTest::newRow("pqd, Wood") << "pqd" << QChar(u'木') << "/clientquick/pqd"
                               << "/clientbazi/pqd/$6728"
                               << "/final/pqd?rand=7";
    QTest::newRow("pqd, Water") << "pqd" << QChar(u'水') << "/clientquick/pqd"
                                << "/clientbazi/pqd/$6c34"
                                << "/final/pqd?rand=7";
    // An empty code leaves an empty segment, so the double slash is expected and must not be
    // collapsed.
    QTest::newRow("empty code, Gold") << "" << QChar(u'金') << "/clientquick/"
                                      << "/clientbazi//$91d1"
                                      << "/final/?rand=7";
    QTest::newRow("code needing encoding")
        << "a b/../x" << QChar(u'土') << "/clientquick/a%20b%2F..%2Fx"
        << "/clientbazi/a%20b%2F..%2Fx/$571f"
        << "/final/a%20b%2F..%2Fx?rand=7";
    QTest::newRow("code of one dot") << "." << QChar(u'木') << "/clientquick/%252E"
                                     << "/clientbazi/%252E/$6728"
                                     << "/final/%252E?rand=7";
    QTest::newRow("code of two dots") << ".." << QChar(u'木') << "/clientquick/%252E%252E"
                                      << "/clientbazi/%252E%252E/$6728"
                                      << "/final/%252E%252E?rand=7";
    QTest::newRow("code with query characters")
        << "x?y#z" << QChar(u'火') << "/clientquick/x%3Fy%23z"
        << "/clientbazi/x%3Fy%23z/$706b"
        << "/final/x%3Fy%23z?rand=7";
}

void tst_ServiceLinks::pageUrls()
{
    QFETCH(QString, code);
    QFETCH(QChar, element);
    QFETCH(QString, quick);
    QFETCH(QString, bazi);
    QFETCH(QString, home);
    QCOMPARE(quickStartUrl(code), serviceBase() + quick);
    QCOMPARE(baziUrl(code, element), serviceBase() + bazi);
    // The number is fixed at 7 to match the "?rand=7" in each row.
    QCOMPARE(reviewHomeUrl(code, 7), serviceBase() + home);
}

// Each name becomes one segment, in list order, with "$" and a hex4 code for each character. 文华
// and 明 therefore give "/$6587$534e/$660e". With no names, the path goes from the code straight to
// the query.
void tst_ServiceLinks::expertReviewUrl_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("random");
    QTest::addColumn<QString>("path");
    QTest::newRow("two names") << "pqd" << QStringList{QStringLiteral("文华"), QStringLiteral("明")}
                               << 12345 << "/final/pqd/$6587$534e/$660e?rand=12345";
    QTest::newRow("no names") << "pqd" << QStringList() << 0 << "/final/pqd?rand=0";
    QTest::newRow("empty code") << "" << QStringList{QStringLiteral("明")} << 1
                                << "/final//$660e?rand=1";
    QTest::newRow("negative random")
        << "pqd" << QStringList{QStringLiteral("文华")} << -42 << "/final/pqd/$6587$534e?rand=-42";
    // The number is written as signed decimal, even at the limits of 32 bits. The cast keeps the
    // cell the int that the column was declared with.
    QTest::newRow("lowest random")
        << "pqd" << QStringList() << int(INT32_MIN) << "/final/pqd?rand=-2147483648";
    QTest::newRow("highest random")
        << "pqd" << QStringList() << int(INT32_MAX) << "/final/pqd?rand=2147483647";
    QTest::newRow("code needing encoding")
        << "a b" << QStringList{QStringLiteral("明")} << 3 << "/final/a%20b/$660e?rand=3";
}

void tst_ServiceLinks::expertReviewUrl()
{
    QFETCH(QString, code);
    QFETCH(QStringList, names);
    QFETCH(int, random);
    QFETCH(QString, path);
    QCOMPARE(ServiceLinks::expertReviewUrl(code, names, random), serviceBase() + path);
}

void tst_ServiceLinks::randomSourceIsReplaceable()
{
    int calls = 0;
    // The source returns -7, then -8, and counts its calls, so both the values and the count show
    // that nextRandom draws from it exactly once each time.
    const RandomSource previous = setRandomSource([&] { return qint32(-7 - calls++); });
    QCOMPARE(nextRandom(), -7);
    QCOMPARE(nextRandom(), -8);
    // An empty source brings the default back, and the call hands over the one being replaced.
    // Both returned sources must be callable, including the one that was in place before this
    // test.
    const RandomSource mine = setRandomSource({});
    QVERIFY(mine);
    QVERIFY(previous);
    QCOMPARE(calls, 2);
    nextRandom(); // the default again: does not call ours
    QCOMPARE(calls, 2);
}

void tst_ServiceLinks::defaultRandomVaries()
{
    // Setting the default here keeps this test independent of whichever source was used before.
    setRandomSource({});
    QSet<qint32> seen;
    bool negative = false;
    // With 64 even draws from 2^32 values, a single repeat has a chance of about one in two
    // million, and no negative at all one in 2^64. The limit below still tolerates three repeats,
    // so chance failures are negligible.
    for (int i = 0; i < 64; ++i) {
        const qint32 r = nextRandom();
        seen.insert(r);
        negative = negative || r < 0;
    }
    // 64 draws from 2^32 values: repeats or no negative at all mean a broken source.
    QVERIFY(seen.size() > 60);
    QVERIFY(negative);
}

// The guiless main starts only a core application, so the tests run without a display. The moc
// file is included below because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_ServiceLinks)
#include "tst_ServiceLinks.moc"
