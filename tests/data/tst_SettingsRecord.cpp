#include "TestSupport.h"

#include "data/DataWriter.h"
#include "data/InputStream.h"
#include "data/ProgramVersion.h"
#include "data/SettingsRecord.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

SettingsRecord sampleRecord()
{
    SettingsRecord r;
    r.recordVersion = QStringLiteral("3.3");
    r.channelNumber = 362;
    r.channelCode = QStringLiteral("pqd");
    r.surname = QChar(u'王');
    r.birthYear = 1990;
    r.birthMonth = 5;
    r.birthDay = 10;
    r.birthHour = 8;
    r.birthMinute = 30;
    r.birthPlace = QStringLiteral("北京");
    r.solarYear = 1990;
    r.solarMonth = 5;
    r.solarDay = 10;
    r.solarHour = 8;
    r.solarMinute = 12;
    r.baziSummary = QStringLiteral("八字喜金水");
    r.male = true;
    NameGroup two;
    two.firstStrokes = 6;
    two.firstElement = 2;
    two.firstChars = QStringLiteral("汐池");
    two.secondStrokes = 11;
    two.secondElement = 0;
    two.secondChars = QStringLiteral("铭");
    NameGroup one;
    one.firstStrokes = 5;
    one.firstElement = 4;
    one.firstChars = QStringLiteral("田");
    r.groups = {two, one};
    r.baziFallbackText = QStringLiteral("a\nb");
    r.quickFallbackText = QStringLiteral("c");
    r.requiredFirstChars = QStringLiteral("汐");
    r.requiredLastChars = QString();
    r.mainstreamCount = 2;
    r.mainstreamNames = {QStringLiteral("汐铭"), QStringLiteral("田")};
    return r;
}

// Runs the reader and reports whether it raised the fatal data error.
bool readIsFatal(const QByteArray &bytes, SettingsRecord *out = nullptr)
{
    MemoryInputStream in(bytes);
    return Fixture::isFatal([&] {
        SettingsRecord r = readSettings(in);
        if (out)
            *out = r;
    });
}

// The bytes of one group, as the format lays them out.
QByteArray groupBytes(qint32 f, qint32 fe, qint32 fc, qint32 s, qint32 se, qint32 sc,
                      const QString &chars)
{
    DataWriter w;
    for (qint32 v : {f, fe, fc, s, se, sc})
        w.writeInt32(v);
    for (QChar c : chars)
        w.writeChar(c);
    return w.takeBytes();
}

// A record whose group section is given as raw bytes.
QByteArray recordWithGroups(qint32 groupCount, const QByteArray &groups, qint32 mainstreamCount = 0)
{
    SettingsRecord r = sampleRecord();
    r.groups.clear();
    r.mainstreamNames.clear();
    QByteArray bytes = encodeSettings(r);
    // The empty record ends with groupCount 0, four texts and the mainstream count 0.
    DataWriter tail;
    tail.writeText(r.baziFallbackText);
    tail.writeText(r.quickFallbackText);
    tail.writeText(r.requiredFirstChars);
    tail.writeText(r.requiredLastChars);
    tail.writeInt32(0);
    const qsizetype head = bytes.size() - tail.bytes().size() - 4;
    DataWriter out;
    out.writeInt32(groupCount);
    QByteArray result = bytes.left(head) + out.bytes() + groups + tail.bytes();
    if (mainstreamCount != 0) {
        result.chop(4);
        DataWriter m;
        m.writeInt32(mainstreamCount);
        result += m.bytes();
    }
    return result;
}
} // namespace

class tst_SettingsRecord : public QObject {
    Q_OBJECT
private slots:
    void init();
    void versions_data();
    void versions();
    void programVersion();
    void summaries_data();
    void summaries();
    void roundTrip();
    void headerBytes();
    void extraBytesIgnored();
    void nonPositiveCounts();
    void refusedRecords_data();
    void refusedRecords();
    void shortRecordAtEveryLength();
    void countBeyondTheData();
    void readsTheWorkingFolderFile();
    void missingOrUnreadableFileIsFatal_data();
    void missingOrUnreadableFileIsFatal();

private:
    Fixture::ThrowingFatalError m_fatal;
};

// Refused versions and summaries are fatal without a trace; only short records leave one.
void tst_SettingsRecord::init()
{
    QTest::failOnWarning(QRegularExpression("."));
}

void tst_SettingsRecord::versions_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("compatible");
    QTest::newRow("3.3") << QStringLiteral("3.3") << true;
    QTest::newRow("3.9.1") << QStringLiteral("3.9.1") << true;
    QTest::newRow("3.") << QStringLiteral("3.") << true;
    QTest::newRow("3") << QStringLiteral("3") << false;
    QTest::newRow("30.1") << QStringLiteral("30.1") << false;
    QTest::newRow("4.0") << QStringLiteral("4.0") << false;
    QTest::newRow(".3") << QStringLiteral(".3") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_SettingsRecord::versions()
{
    QFETCH(QString, version);
    QFETCH(bool, compatible);
    QCOMPARE(isCompatibleVersion(version), compatible);

    SettingsRecord r = sampleRecord();
    r.recordVersion = version;
    QCOMPARE(readIsFatal(encodeSettings(r)), !compatible);
}

// Records are checked against it and the window shows it; the build takes it from the project.
void tst_SettingsRecord::programVersion()
{
    QCOMPARE(QStringLiteral(CX_PROGRAM_VERSION), QStringLiteral("3.8.6"));
}

void tst_SettingsRecord::summaries_data()
{
    QTest::addColumn<QString>("summary");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("best");
    QTest::addColumn<QList<int>>("usable");
    QTest::newRow("八字喜金") << QStringLiteral("八字喜金") << true << 0 << QList<int>{0};
    QTest::newRow("八字喜金水") << QStringLiteral("八字喜金水") << true << 2 << QList<int>{0, 2};
    QTest::newRow("喜水喜金") << QStringLiteral("喜水喜金") << true << 0 << QList<int>{0};
    QTest::newRow("no 喜") << QStringLiteral("土火") << true << 3 << QList<int>{3, 4};
    QTest::newRow("八字喜") << QStringLiteral("八字喜") << false << 0 << QList<int>{};
    QTest::newRow("Latin letter") << QStringLiteral("八字喜金x") << false << 0 << QList<int>{};
    QTest::newRow("non-element after 喜")
        << QStringLiteral("八字喜字金") << false << 0 << QList<int>{};
    QTest::newRow("no 喜, not all elements")
        << QStringLiteral("八金") << false << 0 << QList<int>{};
    QTest::newRow("empty") << QString() << false << 0 << QList<int>{};
}

void tst_SettingsRecord::summaries()
{
    QFETCH(QString, summary);
    QFETCH(bool, valid);
    QFETCH(int, best);
    QFETCH(QList<int>, usable);
    const auto parsed = parseBaziSummary(summary);
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
        QCOMPARE(Elements::ordinal(parsed->best), best);
        for (int e = 0; e < 5; ++e)
            QCOMPARE(parsed->usable[size_t(e)], usable.contains(e));
    }

    SettingsRecord r = sampleRecord();
    r.baziSummary = summary;
    QCOMPARE(readIsFatal(encodeSettings(r)), !valid);
}

void tst_SettingsRecord::roundTrip()
{
    const SettingsRecord original = sampleRecord();
    SettingsRecord read;
    QVERIFY(!readIsFatal(encodeSettings(original), &read));
    QCOMPARE(read, original);
    QVERIFY(!read.groups[0].isSingle());
    QVERIFY(read.groups[1].isSingle());
}

void tst_SettingsRecord::headerBytes()
{
    const QByteArray bytes = encodeSettings(sampleRecord());
    QCOMPARE(bytes.left(9), QByteArray::fromHex("00 03 33 2E 33 00 00 01 6A"));
}

void tst_SettingsRecord::extraBytesIgnored()
{
    SettingsRecord read;
    QVERIFY(!readIsFatal(encodeSettings(sampleRecord()) + QByteArray("\x00\x07garbage", 9), &read));
    QCOMPARE(read, sampleRecord());
}

void tst_SettingsRecord::nonPositiveCounts()
{
    // A negative group count means no groups; a negative second count a one-character group
    // with no second characters stored; a negative mainstream count no names.
    SettingsRecord read;
    QVERIFY(!readIsFatal(recordWithGroups(-3, {}), &read));
    QVERIFY(read.groups.empty());

    const QByteArray single = groupBytes(5, 4, 2, 9, 7, -1, QStringLiteral("田甲"));
    QVERIFY(!readIsFatal(recordWithGroups(1, single), &read));
    QCOMPARE(read.groups.size(), size_t(1));
    QCOMPARE(read.groups[0].firstChars, QStringLiteral("田甲"));
    QVERIFY(read.groups[0].isSingle());

    QVERIFY(!readIsFatal(recordWithGroups(0, {}, -5), &read));
    QVERIFY(read.mainstreamNames.isEmpty());
}

void tst_SettingsRecord::refusedRecords_data()
{
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<bool>("fatal");
    QTest::newRow("negative first count") << groupBytes(5, 4, -1, 0, 0, 0, {}) << true;
    QTest::newRow("first element 5") << groupBytes(5, 5, 1, 0, 0, 0, QStringLiteral("田")) << true;
    QTest::newRow("first element -1")
        << groupBytes(5, -1, 1, 0, 0, 0, QStringLiteral("田")) << true;
    QTest::newRow("second element 5")
        << groupBytes(5, 4, 1, 6, 5, 1, QStringLiteral("田汐")) << true;
    QTest::newRow("two characters after first strokes 0")
        << groupBytes(0, 4, 1, 6, 2, 1, QStringLiteral("田汐")) << true;
    QTest::newRow("one-character group ignores its second fields")
        << groupBytes(0, 4, 1, 6, 9, 0, QStringLiteral("田")) << false;
    QTest::newRow("empty first characters")
        << groupBytes(5, 4, 0, 6, 2, 1, QStringLiteral("汐")) << false;
}

void tst_SettingsRecord::refusedRecords()
{
    QFETCH(QByteArray, groups);
    QFETCH(bool, fatal);
    QCOMPARE(readIsFatal(recordWithGroups(1, groups)), fatal);
}

void tst_SettingsRecord::shortRecordAtEveryLength()
{
    const QByteArray bytes = encodeSettings(sampleRecord());
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^settings record: "));
        QVERIFY2(readIsFatal(bytes.left(n)), qPrintable(QString::number(n)));
    }
}

void tst_SettingsRecord::countBeyondTheData()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^settings record: "));
    QVERIFY(readIsFatal(recordWithGroups(1, groupBytes(5, 4, 0x7fffffff, 0, 0, 0, {}))));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^settings record: "));
    QVERIFY(readIsFatal(recordWithGroups(0x7fffffff, {})));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^settings record: "));
    QVERIFY(readIsFatal(recordWithGroups(0, {}, 0x7fffffff)));
}

void tst_SettingsRecord::readsTheWorkingFolderFile()
{
    Fixture::WorkFolder folder;
    Fixture::writeFile(QStringLiteral("set.db"), encodeSettings(sampleRecord()));
    SettingsRecord read;
    QVERIFY(!Fixture::isFatal([&] { read = readSettingsFile(); }));
    QCOMPARE(read, sampleRecord());
}

void tst_SettingsRecord::missingOrUnreadableFileIsFatal_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("missing") << QString();
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("empty file") << QStringLiteral("empty");
}

void tst_SettingsRecord::missingOrUnreadableFileIsFatal()
{
    QFETCH(QString, entry);
    Fixture::WorkFolder folder;
    if (entry == QStringLiteral("folder"))
        QVERIFY(QDir().mkdir(QStringLiteral("set.db")));
    if (entry == QStringLiteral("empty"))
        Fixture::writeFile(QStringLiteral("set.db"), QByteArray());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^(set.db|settings record): "));
    QVERIFY(Fixture::isFatal([] { readSettingsFile(); }));
}

QTEST_GUILESS_MAIN(tst_SettingsRecord)
#include "tst_SettingsRecord.moc"
