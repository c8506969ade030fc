#include "EngineFixture.h"

#include "engine/ChannelEngine.h"
#include "engine/NamingEngine.h"
#include "engine/ServiceLinks.h"

#include <QTest>

using namespace Fixture;
using E = FiveElement;

namespace {

// Fixed numbers behind "?rand=" while alive.
class FixedRandom {
public:
    explicit FixedRandom(QList<qint32> values)
        : m_values(std::move(values))
    {
        m_previous = ServiceLinks::setRandomSource([this] { return m_values.at(m_next++); });
    }
    ~FixedRandom() { ServiceLinks::setRandomSource(m_previous); }

private:
    QList<qint32> m_values;
    qsizetype m_next = 0;
    ServiceLinks::RandomSource m_previous;
};

const QString BASE = ServiceLinks::serviceBase();

} // namespace

class tst_EngineLinks : public QObject {
    Q_OBJECT
private slots:
    void gateByEngineKind_data();
    void gateByEngineKind();
    void testUrl_data();
    void testUrl();
    void serialIsEncoded_data();
    void serialIsEncoded();
    void expertReviewUrl();
    void reviewAddressesDifferOnlyInTheNumber();
    void pageAddresses();
    void prefixesUseTheEncodedChannel();
    void hex4();
};

void tst_EngineLinks::gateByEngineKind_data()
{
    QTest::addColumn<bool>("channel");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("gate");
    const QString domain = ServiceLinks::gateDomain();
    QTest::newRow("resumed") << false << "pqd" << BASE + "/gate";
    QTest::newRow("generated") << true << "pqd"
                               << "http://pqd." + domain + "/gate";
    // A code that is no host label must not choose the host.
    QTest::newRow("generated, odd code") << true << "evil.com/x?" << BASE + "/gate";
    QTest::newRow("generated, empty code") << true << "" << BASE + "/gate";
}

void tst_EngineLinks::gateByEngineKind()
{
    QFETCH(bool, channel);
    QFETCH(QString, code);
    QFETCH(QString, gate);
    EngineFolder folder;
    SettingsRecord r = standardRecord();
    r.channelCode = code;
    const QByteArray bytes = encodeSettings(r);
    std::unique_ptr<NamingEngine> e;
    if (channel)
        e = std::make_unique<ChannelEngine>(bytes);
    else
        e = std::make_unique<NamingEngine>(bytes);
    QCOMPARE(e->gateUrl(), gate);
    QVERIFY(e->testUrl(0).startsWith(gate + "/test/"));
}

void tst_EngineLinks::testUrl_data()
{
    QTest::addColumn<bool>("male");
    QTest::addColumn<QString>("note"); // the explanation of 文
    QTest::addColumn<int>("solarYear");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("path");
    QTest::newRow("girl 文华, no suffixes")
        << false << "采" << 2010 << 0 << "/gate/test/$738b$6587$534e0/201005030805?serial=pqd";
    QTest::newRow("boy: last digit 1")
        << true << "采" << 2010 << 0 << "/gate/test/$738b$6587$534e1/201005030805?serial=pqd";
    QTest::newRow("suffix after the code")
        << true << "文采" << 2010 << 0 << "/gate/test/$738b$65874$534e1/201005030805?serial=pqd";
    QTest::newRow("twelve strokes")
        << true << "文采" << 2010 << 12 << "/gate/test/$738b$658712$534e1/201005030805?serial=pqd";
    QTest::newRow("one-character name")
        << false << "采" << 2010 << 6 << "/gate/test/$738b$5b890/201005030805?serial=pqd";
    QTest::newRow("suffix before the sex digit")
        << false << "文采" << 2010 << 13 << "/gate/test/$738b$5b89$658790/201005030805?serial=pqd";
    QTest::newRow("year not padded")
        << false << "采" << 987 << 6 << "/gate/test/$738b$5b890/98705030805?serial=pqd";
}

void tst_EngineLinks::testUrl()
{
    QFETCH(bool, male);
    QFETCH(QString, note);
    QFETCH(int, solarYear);
    QFETCH(int, index);
    QFETCH(QString, path);
    WorkFolder folder;
    QList<CharInfoRecord> chars = standardCharRecords();
    chars[0].note = note;
    chars[3].note = QStringLiteral("美"); // 华 without a suffix
    writeCharInfo(chars);
    SettingsRecord r = standardRecord();
    r.male = male;
    r.solarYear = solarYear;
    // 12: 文华 with 文 at 12 strokes; 13: 安文 with 文 at 9 strokes as the last character.
    r.groups.push_back(twoCharGroup(12, E::Gold, "文", 6, E::Gold, "华"));
    r.groups.push_back(twoCharGroup(6, E::Gold, "安", 9, E::Gold, "文"));
    NamingEngine e(encodeSettings(r));
    QCOMPARE(e.testUrl(index), BASE + path);
}

void tst_EngineLinks::serialIsEncoded_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("query");
    QTest::newRow("plain") << "pqd"
                           << "?serial=pqd";
    QTest::newRow("empty: no query") << ""
                                     << "";
    QTest::newRow("reserved characters") << "a&b=c d"
                                         << "?serial=a%26b%3Dc%20d";
}

void tst_EngineLinks::serialIsEncoded()
{
    QFETCH(QString, code);
    QFETCH(QString, query);
    EngineFolder folder;
    SettingsRecord r = standardRecord();
    r.channelCode = code;
    NamingEngine e(encodeSettings(r));
    QCOMPARE(e.testUrl(9), BASE + "/gate/test/$738b$660e8" + "1/201005030805" + query);
}

void tst_EngineLinks::expertReviewUrl()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    FixedRandom random({12345, -7});
    QCOMPARE(e->expertReviewUrl({"文华", "明"}), BASE + "/final/pqd/$6587$534e/$660e?rand=12345");
    QCOMPARE(e->reviewHomeUrl(), BASE + "/final/pqd?rand=-7");
}

void tst_EngineLinks::reviewAddressesDifferOnlyInTheNumber()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    const QString prefix = BASE + "/final/pqd/$6587$534e?rand=";
    QString a, b;
    for (int tries = 0; tries < 5 && a == b; ++tries) {
        a = e->expertReviewUrl({"文华"});
        b = e->expertReviewUrl({"文华"});
    }
    QVERIFY(a != b);
    for (const QString &url : {a, b}) {
        QVERIFY(url.startsWith(prefix));
        bool ok = false;
        url.mid(prefix.size()).toInt(&ok);
        QVERIFY(ok);
    }
}

void tst_EngineLinks::pageAddresses()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    QCOMPARE(e->quickStartUrl(), BASE + "/clientquick/pqd");
    QCOMPARE(e->baziUrl(), BASE + "/clientbazi/pqd/$6c34"); // best element Water
    QCOMPARE(e->baziPrefix(), BASE + "/clientbazi/");
    QCOMPARE(e->reviewPrefix(), BASE + "/final/pqd");
    QVERIFY(e->reviewHomeUrl().startsWith(e->reviewPrefix()));
    QVERIFY(e->expertReviewUrl({QStringLiteral("文华")}).startsWith(e->reviewPrefix()));
}

void tst_EngineLinks::prefixesUseTheEncodedChannel()
{
    EngineFolder folder;
    SettingsRecord r = standardRecord();
    r.channelCode = QStringLiteral("a b/中");
    const auto e = generated(r);
    QCOMPARE(e->reviewPrefix(), BASE + "/final/a%20b%2F%E4%B8%AD");
    QVERIFY(e->reviewHomeUrl().startsWith(e->reviewPrefix()));
    QVERIFY(e->baziUrl().startsWith(e->baziPrefix()));
}

// The codes themselves are tested with the service links; this is the engine's way to them.
void tst_EngineLinks::hex4()
{
    QCOMPARE(NamingEngine::hex4(QChar(u'水')), QStringLiteral("6c34"));
}

QTEST_GUILESS_MAIN(tst_EngineLinks)
#include "tst_EngineLinks.moc"
