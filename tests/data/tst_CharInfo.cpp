/*
 * Checks what loadCharInfo builds from h.db3, the notes and ranks kept by character, and the
 * lookups on the resulting CharInfo. Test content is encoded by record(), packed by packData and
 * served through the FixtureOpener as the built-in file, or written to the working folder;
 * loadIsFatal then runs the load and hands the result back. init makes a new folder and opener, so
 * files served for one data row are gone in the next. Expected map sizes count one entry beyond
 * the characters from the file, because the load adds the SINGLE_NAME_CHAR entry itself.
 */
#include "FixtureOpener.h"
#include "TestSupport.h"

#include "data/CharInfo.h"
#include "data/Packer.h"

#include <QDir>
#include <QTest>

using namespace Fixture;

namespace {

// The note the load gives SINGLE_NAME_CHAR by itself, whatever the file says about that character.
const QString STAR_NOTE =
    QStringLiteral("本软件中该字代表所有单字名，不勾选该字将筛掉所有单字名。");

// Encodes a single record. Results can be joined with +, since the content is a plain run of
// records with no count or header in front.
QByteArray record(const QString &character, const QString &note, CharRanks ranks)
{
    return encodeCharInfo({{character, note, ranks}});
}

// Three ordinary records: 汐 (its note begins with itself), 铭 and 田.
QByteArray threeRecords()
{
    // ranks() relies on the last rank of 汐 being 0, and strokeSuffix() on the note of 田 starting
    // with a different character; keep both when editing these records.
    return record(QStringLiteral("汐"), QStringLiteral("汐：晚潮。"), {12, 30, 5, 0}) +
           record(QStringLiteral("铭"), QStringLiteral("铭：刻在器物上的文字。"), {1, 2, 3, 4}) +
           record(QStringLiteral("田"), QStringLiteral("种植的土地。"), {0, 0, 0, 0});
}

// Tells whether the load ended in a fatal data error. out is assigned only after loadCharInfo has
// returned, so a fatal load leaves its former value in place.
bool loadIsFatal(CharInfo *out = nullptr)
{
    return isFatal([&] {
        CharInfo info = loadCharInfo();
        if (out)
            *out = info;
    });
}
} // namespace

class tst_CharInfo : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadsRecordsAndStar();
    void stopsSilentlyAtDamage_data();
    void stopsSilentlyAtDamage();
    void laterRecordWins();
    void starEntryReplacesFile();
    void noCompleteRecordIsFatal_data();
    void noCompleteRecordIsFatal();
    void workingFolderCopyFirst();
    void unopenableWorkingFolderCopyIsFatal();
    void missingBuiltInIsFatal();
    void strokeSuffix_data();
    void strokeSuffix();
    void ranks();

private:
    std::unique_ptr<WorkFolder> m_folder;
    std::unique_ptr<FixtureOpener> m_files;
};

void tst_CharInfo::init()
{
    m_folder = std::make_unique<WorkFolder>();
    m_files = std::make_unique<FixtureOpener>();
    // Makes a Qt warning fail the test. This is what holds the load to silence when it meets a
    // damaged record.
    QTest::failOnWarning(QRegularExpression(".*"));
}

// Releases in the reverse order of init: the opener goes before the folder that was set up ahead
// of it.
void tst_CharInfo::cleanup()
{
    m_files.reset();
    m_folder.reset();
}

void tst_CharInfo::loadsRecordsAndStar()
{
    m_files->serve(":/data/h.db3", packData(threeRecords()));
    CharInfo info;
    QVERIFY(!loadIsFatal(&info));
    QCOMPARE(m_files->opened, QStringList{":/data/h.db3"});
    // The first read of the built-in file asks for 4096 bytes; the working-folder copy is read in
    // larger steps, as workingFolderCopyFirst checks.
    QCOMPARE(m_files->firstReadSize.value(":/data/h.db3"), 4096);
    // Three records from the file and the star entry.
    QCOMPARE(info.charNotes.size(), 4);
    QCOMPARE(info.charNote(QChar(u'铭')), QStringLiteral("铭：刻在器物上的文字。"));
    // The outer parentheses keep the commas inside the braces from being taken as macro argument
    // separators.
    QCOMPARE(info.charRanks.value(QChar(u'汐')), (CharRanks{12, 30, 5, 0}));
    QCOMPARE(info.charNote(SINGLE_NAME_CHAR), STAR_NOTE);
    QCOMPARE(info.charRanks.value(SINGLE_NAME_CHAR), (CharRanks{200, 200, 200, 200}));
    QCOMPARE(info.charNote(QChar(u'无')), QString());
}

// The damage sits in the records, inside an intact packed stream, so what was read before it can
// be kept. kept lists the characters expected to survive, without the star.
void tst_CharInfo::stopsSilentlyAtDamage_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QString>("kept");
    const QByteArray two = record(QStringLiteral("汐"), QStringLiteral("汐"), {1, 1, 1, 1}) +
                           record(QStringLiteral("铭"), QStringLiteral("铭"), {1, 1, 1, 1});
    const QByteArray third = record(QStringLiteral("田"), QStringLiteral("田地"), {1, 2, 3, 4});
    // The third record holds 2 + 3 bytes of character and 2 + 6 bytes of note, 13 in all, and then
    // the ranks. The cuts therefore end in the first length (1), the character (3), the note (8
    // and 12) and the ranks (20).
    for (int cut : {1, 3, 8, 12, 20})
        QTest::newRow(qPrintable(QStringLiteral("third cut to %1 bytes").arg(cut)))
            << two + third.left(cut) << QStringLiteral("汐铭");
    // A lead byte of three with only one byte after it, in the third record's note.
    QTest::newRow("bytes end inside a sequence")
        << two + QByteArray::fromHex("0003E794B00002E794") + third << QStringLiteral("汐铭");
    // A text of one byte, FF, which cannot start a UTF-8 sequence. Reading stops there, so the
    // intact third record behind it is lost as well.
    QTest::newRow("invalid lead byte")
        << two + QByteArray::fromHex("0001FF") + third << QStringLiteral("汐铭");
    // This record is complete, so it is passed over rather than treated as damage, and reading
    // goes on to 田.
    QTest::newRow("empty character text skipped")
        << two + record(QString(), QStringLiteral("x"), {1, 1, 1, 1}) + third
        << QStringLiteral("汐铭田");
    QTest::newRow("only the first unit is the key")
        << record(QStringLiteral("汐铭"), QStringLiteral("n"), {1, 1, 1, 1})
        << QStringLiteral("汐");
}

void tst_CharInfo::stopsSilentlyAtDamage()
{
    QFETCH(QByteArray, plain);
    QFETCH(QString, kept);
    m_files->serve(":/data/h.db3", packData(plain));
    CharInfo info;
    QVERIFY(!loadIsFatal(&info));
    // The extra one is the star entry. Checking both maps shows that a half-read record leaves
    // nothing in either of them.
    QCOMPARE(info.charNotes.size(), kept.size() + 1);
    QCOMPARE(info.charRanks.size(), kept.size() + 1);
    for (QChar c : kept)
        QVERIFY(info.charNotes.contains(c));
}

// Notes and ranks are both replaced when a character comes twice, so the two maps cannot end up
// describing different records.
void tst_CharInfo::laterRecordWins()
{
    m_files->serve(":/data/h.db3",
                   packData(record(QStringLiteral("汐"), QStringLiteral("first"), {1, 2, 3, 4}) +
                            record(QStringLiteral("汐"), QStringLiteral("second"), {5, 6, 7, 8})));
    CharInfo info;
    QVERIFY(!loadIsFatal(&info));
    QCOMPARE(info.charNote(QChar(u'汐')), QStringLiteral("second"));
    QCOMPARE(info.charRanks.value(QChar(u'汐')), (CharRanks{5, 6, 7, 8}));
}

// The load's own star entry wins over a star record in the file. The file's note begins with the
// star on purpose: had it survived, strokeSuffix would return "0" instead of an empty string.
void tst_CharInfo::starEntryReplacesFile()
{
    m_files->serve(":/data/h.db3", packData(record(QString(SINGLE_NAME_CHAR),
                                                   QString(SINGLE_NAME_CHAR) + "x", {1, 2, 3, 4})));
    CharInfo info;
    QVERIFY(!loadIsFatal(&info));
    QCOMPARE(info.charNotes.size(), 1);
    QCOMPARE(info.charNote(SINGLE_NAME_CHAR), STAR_NOTE);
    QCOMPARE(info.charRanks.value(SINGLE_NAME_CHAR), (CharRanks{200, 200, 200, 200}));
    QCOMPARE(info.strokeSuffix(SINGLE_NAME_CHAR, 0), QString());
}

// A load that yields no usable record is fatal, unlike one that yields some before the damage. The
// star entry added by the load does not count as a record here.
void tst_CharInfo::noCompleteRecordIsFatal_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("empty content") << packData(QByteArray());
    // Ten bytes cover the character (2 + 3), the note's length (2) and the first 3 bytes of the
    // note, so not even one record is complete.
    QTest::newRow("one cut record") << packData(threeRecords().left(10));
    QTest::newRow("only an empty character") << packData(record(QString(), "x", {1, 1, 1, 1}));
    QTest::newRow("not a data file") << QByteArray("not scrambled at all");
    QTest::newRow("empty file") << QByteArray();
    // The cut is made after packing, so here the zlib stream itself ends early, not the records
    // inside it.
    QTest::newRow("cut zlib stream") << packData(threeRecords()).left(8);
}

void tst_CharInfo::noCompleteRecordIsFatal()
{
    QFETCH(QByteArray, stored);
    m_files->serve(":/data/h.db3", stored);
    QVERIFY(loadIsFatal());
}

void tst_CharInfo::workingFolderCopyFirst()
{
    m_files->serve(":/data/h.db3", packData(threeRecords()));
    writeFile("h.db3", packData(record(QStringLiteral("林"), QStringLiteral("林"), {9, 9, 9, 9})));
    CharInfo info;
    QVERIFY(!loadIsFatal(&info));
    QCOMPARE(m_files->opened, QStringList{"h.db3"});
    // 林 and the star: nothing from the built-in file is merged in.
    QCOMPARE(info.charNotes.size(), 2);
    QVERIFY(info.charNotes.contains(QChar(u'林')));

    // Read through the larger read-ahead of the working-folder copy.
    m_files->serve("h.db3", packData(threeRecords()));
    // The whole CharInfo is replaced, so 林 from the load above is gone and the count is 4, not 5.
    QVERIFY(!loadIsFatal(&info));
    QCOMPARE(m_files->firstReadSize.value("h.db3"), 10240);
    QCOMPARE(info.charNotes.size(), 4);
}

// A folder named h.db3 counts as the working-folder copy but cannot be read. The built-in file is
// served and would load, yet it must not be opened.
void tst_CharInfo::unopenableWorkingFolderCopyIsFatal()
{
    m_files->serve(":/data/h.db3", packData(threeRecords()));
    QVERIFY(QDir().mkdir("h.db3"));
    QVERIFY(loadIsFatal());
    QCOMPARE(m_files->opened, QStringList{"h.db3"});
}

void tst_CharInfo::missingBuiltInIsFatal()
{
    QVERIFY(loadIsFatal());
}

// The suffix is the stroke count in decimal, given when the note begins with the character itself.
// An empty note, a missing record and the star give an empty suffix.
void tst_CharInfo::strokeSuffix_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("strokes");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("note begins with it, 12") << QStringLiteral("铭") << 12 << QStringLiteral("12");
    QTest::newRow("note begins with it, 7") << QStringLiteral("汐") << 7 << QStringLiteral("7");
    QTest::newRow("note begins otherwise") << QStringLiteral("田") << 5 << QString();
    QTest::newRow("empty note") << QStringLiteral("甲") << 5 << QString();
    QTest::newRow("no record") << QStringLiteral("无") << 4 << QString();
    QTest::newRow("star") << QString(SINGLE_NAME_CHAR) << 0 << QString();
}

void tst_CharInfo::strokeSuffix()
{
    QFETCH(QString, character);
    QFETCH(int, strokes);
    QFETCH(QString, suffix);
    m_files->serve(":/data/h.db3", packData(threeRecords() +
                                            record(QStringLiteral("甲"), QString(), {1, 1, 1, 1})));
    CharInfo info;
    QVERIFY(!loadIsFatal(&info));
    QCOMPARE(info.strokeSuffix(character.front(), strokes), suffix);
}

// Pins the order of the four values: boy first, boy last, girl first, girl last, so {12, 30, 5, 0}
// gives 5 for a girl's first position. A stored 0 and a missing record both read as UNRANKED.
void tst_CharInfo::ranks()
{
    m_files->serve(":/data/h.db3", packData(threeRecords()));
    CharInfo info;
    QVERIFY(!loadIsFatal(&info));
    QCOMPARE(info.rank(QChar(u'汐'), Sex::Boy, Position::First), 12);
    QCOMPARE(info.rank(QChar(u'汐'), Sex::Boy, Position::Last), 30);
    QCOMPARE(info.rank(QChar(u'汐'), Sex::Girl, Position::First), 5);
    QCOMPARE(info.rank(QChar(u'汐'), Sex::Girl, Position::Last), CharInfo::UNRANKED); // 0: none
    QCOMPARE(info.rank(QChar(u'无'), Sex::Boy, Position::Last), CharInfo::UNRANKED);
    QCOMPARE(info.rank(SINGLE_NAME_CHAR, Sex::Boy, Position::Last), 200);
}

QTEST_GUILESS_MAIN(tst_CharInfo)
#include "tst_CharInfo.moc"
