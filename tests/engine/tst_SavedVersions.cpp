/*
 * Runs saving and loading of versions through NamingEngine with real files. A save asks the label
 * prompt, takes a stamp from the clock, writes "saved/<stamp>" and "saved/<stamp>.project", and
 * last appends "<stamp> <label>" to "results"; building an engine reads that list back and loads
 * the newest version of its own project. The tests share a pattern: an EngineFolder first, planted
 * files where needed, then generated(), a fixed clock and saveVersion() with answer(). A second
 * engine built in the same folder shows what a restart would find.
 */
#include "EngineFixture.h"

#include "engine/NamingEngine.h"
#include "engine/ResultsFile.h"
#include "engine/SavedVersionFile.h"

#include <QDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace Fixture;
using E = FiveElement;

namespace {

const QString FACTORY = QStringLiteral("出厂版本");
// Gives the stamp 0315-093000: month and day, then hour, minute and second. The year is not part
// of it.
const QDateTime MARCH_15(QDate(2024, 3, 15), QTime(9, 30, 0));

// Takes the user's place: the returned prompt accepts with `label`, whatever is offered, and puts
// the offer into `proposed`, which must therefore outlive the prompt.
NamingEngine::LabelPrompt answer(const QString &label, QString *proposed = nullptr)
{
    return [label, proposed](const QString &offered) -> std::optional<QString> {
        if (proposed)
            *proposed = offered;
        return label;
    };
}

// `size` counts bits, not words. The tests pass 12 for the standard record's names and 10 for the
// element mask.
BitSet bits(qsizetype size, const QList<qsizetype> &set)
{
    BitSet b = BitSet::forBits(size);
    for (qsizetype i : set)
        b.set(i);
    return b;
}

// The standard record's project as another child would have it.
SettingsRecord anotherChild(const QString &how)
{
    using E = FiveElement;
    // One aspect is changed per call. A string that matches no branch, such as the null one of the
    // "same project" row, returns the standard record unchanged.
    SettingsRecord r = standardRecord();
    if (how == QLatin1String("surname")) {
        r.surname = QChar(u'李');
    } else if (how == QLatin1String("sex")) {
        // A girl's tables give other characters for the same strokes.
        r.male = false;
        // The project fingerprint is taken from the surname and the given names, so a different
        // sex has to show in the characters to make a different project.
        r.groups[2] = singleGroup(6, E::Gold, QStringLiteral("安宇如"));
    } else if (how == QLatin1String("element")) {
        r.baziSummary = QStringLiteral("八字喜木水");
        r.groups[4] =
            twoCharGroup(4, E::Wood, QStringLiteral("文"), 9, E::Wood, QStringLiteral("泉"));
    } else if (how == QLatin1String("same list")) {
        // Born on another day, with the same surname, sex and favoured element: the same names.
        r.birthDay = r.solarDay = 20;
    }
    return r;
}

// Every file of "saved" with its bytes.
QMap<QString, QByteArray> savedFolder()
{
    // Sorted by name, so two snapshots compare as whole maps. Hidden files are included, which
    // makes a leftover temporary file show up as a difference.
    QMap<QString, QByteArray> files;
    const QDir dir(QStringLiteral("saved"));
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        files.insert(name, readFile(dir.filePath(name)));
    return files;
}

// A lower file-size limit for this process while alive; writing beyond it fails with EFBIG
// instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        // Ignored before the limit drops: with the default action of SIGXFSZ, the first write past
        // the limit would end the test process.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        // Starts from the present values and lowers the soft limit alone. An ordinary process
        // cannot raise a lowered hard limit again, so the destructor could not undo that.
        rlimit lower = m_previous;
        lower.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &lower) == 0;
    }
    // Undoes the steps in reverse: the old limit comes back while the signal is still ignored,
    // then the old handler.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool isSet() const { return m_set; }

private:
    rlimit m_previous{};
    void (*m_handler)(int) = SIG_DFL;
    bool m_set = false;
};

} // namespace

// There is no init() here. Each test declares its own EngineFolder before its engines, so the
// folder is ready when an engine reads it and is destroyed after them.
class tst_SavedVersions : public QObject {
    Q_OBJECT
private slots:
    void withoutResultsTheFactoryVersionIsLoaded();
    void saveWritesFileAndListLine();
    void savedFileFor100NamesIs128Bytes();
    void twoSavesInOneSecondKeepBothVersions();
    void saveTakesTheNextFreeSecond_data();
    void saveTakesTheNextFreeSecond();
    void labelsComeBackWhole_data();
    void labelsComeBackWhole();
    void cancelledSaveChangesNothing();
    void failedSaveReportsItsReason();
    void constructionLoadsTheNewestVersion();
    void newestFileMissingAtConstruction();
    void loadingAMissingOrDamagedFile_data();
    void loadingAMissingOrDamagedFile();
    void entriesThatNameNoSavedFile_data();
    void entriesThatNameNoSavedFile();
    void bitsBeyondTheNamesMakeTheFileUnreadable();
    void versionsBelongToTheirProject_data();
    void versionsBelongToTheirProject();
    void versionsWithoutAUsableProjectRecord_data();
    void versionsWithoutAUsableProjectRecord();
    void theNewestVersionOfThisProjectIsLoaded();
    void theProjectRecordIsWrittenBeforeTheListLine();
    void aFailedProjectRecordIsAFailedSave();
    void aSaveCutByTheDiskLeavesEverythingAsItWas_data();
    void aSaveCutByTheDiskLeavesEverythingAsItWas();
    void loadKeepsTheLibraryAndEmptiesTheHistory();
    void undoAfterSaveKeepsDirtyFalse();
    void resultsWithCarriageReturns();
};

void tst_SavedVersions::withoutResultsTheFactoryVersionIsLoaded()
{
    EngineFolder folder;
    // With no "results" file the engine starts from the record's defaults, under the label that
    // the first save then proposes.
    const auto e = generated(standardRecord());
    QCOMPARE(e->savedVersions(), QStringList{FACTORY});
    QCOMPARE(e->currentLabel(), std::optional<QString>(QStringLiteral("全家")));
    QString proposed;
    e->setClock([] { return MARCH_15; });
    QVERIFY(e->saveVersion(answer(QStringLiteral("x"), &proposed)));
    QCOMPARE(proposed, QStringLiteral("全家"));
}

void tst_SavedVersions::saveWritesFileAndListLine()
{
    EngineFolder folder;
    QVERIFY(!QDir(QStringLiteral("saved")).exists()); // a fresh working folder
    const auto e = generated(standardRecord());
    e->setClock([] { return MARCH_15; });
    // Makes the state differ from the loaded one, so that !dirty() further down is the work of the
    // save.
    e->setElementAllowed(true, E::Water, false);
    QVERIFY(e->dirty());
    const auto result = e->saveVersion(answer(QStringLiteral("全家")));
    // The return value has the label first and the stamp after it. The line in "results" has them
    // the other way round, with a blank between.
    QCOMPARE(result, std::optional<QString>(QStringLiteral("全家0315-093000")));
    QCOMPARE(readFile(QStringLiteral("saved/0315-093000")),
             SavedVersionFile::encode(e->selection(), e->elementMask()));
    QCOMPARE(QDir(QStringLiteral("saved")).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("0315-093000"), QStringLiteral("0315-093000.project")}));
    // The fingerprint ties the version to this surname and these names; an engine built later
    // compares it with its own before it lists the version.
    QCOMPARE(readFile(QStringLiteral("saved/0315-093000.project")),
             SavedVersionFile::fingerprint(e->surname(), e->givenNames()) + '\n');
    QCOMPARE(readFile(QStringLiteral("results")), QStringLiteral("0315-093000 全家\n").toUtf8());
    QCOMPARE(e->savedVersions(), (QStringList{FACTORY, QStringLiteral("0315-093000 全家")}));
    QVERIFY(!e->dirty());
    QVERIFY(e->lastSaveError().isEmpty());
    // Saving does not change the loaded version's label.
    QCOMPARE(e->currentLabel(), std::optional<QString>(QStringLiteral("全家")));
}

void tst_SavedVersions::savedFileFor100NamesIs128Bytes()
{
    EngineFolder folder;
    SettingsRecord r = standardRecord();
    r.baziSummary = QStringLiteral("八字喜金");
    // Ten first characters times ten second ones give 100 names, so the selection has to cover
    // bits 0 to 99.
    r.groups = {twoCharGroup(4, E::Gold, QStringLiteral("一二三四五六七八九十"), 5, E::Gold,
                             QStringLiteral("甲乙丙丁戊己庚辛壬癸"))};
    const auto e = generated(r);
    QCOMPARE(e->givenNames().size(), 100);
    e->setClock([] { return MARCH_15; });
    QVERIFY(e->saveVersion(answer(QStringLiteral("全家"))));
    // Header, 67 bytes for the 3-word candidate set, 57 for the Gold mask of 2 words; the bytes
    // themselves are the format's, tested with the file.
    QCOMPARE(readFile(QStringLiteral("saved/0315-093000")).size(), 128);
    const SavedVersionFile::Loaded loaded = SavedVersionFile::load(QStringLiteral("0315-093000"));
    QVERIFY(loaded.masks);
    QCOMPARE(loaded.masks->selection, e->selection());
    QCOMPARE(loaded.masks->elementMask, bits(10, {0, 5}));
}

// Two saves within a second, or at the same day and time of another year, would share a file
// name: the later save takes the next free second instead, so each entry keeps its own version.
void tst_SavedVersions::twoSavesInOneSecondKeepBothVersions()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    QDateTime now = MARCH_15;
    e->setClock([&] { return now; });
    QVERIFY(e->saveVersion(answer(QStringLiteral("妈妈"))));
    const BitSet first = e->selection();
    e->setElementAllowed(false, E::Gold, false);
    const BitSet second = e->selection();
    // 093000 is taken by the first save, so this one gets 093001 although the clock has not moved.
    QCOMPARE(e->saveVersion(answer(QStringLiteral("爸爸"))),
             std::optional<QString>(QStringLiteral("爸爸0315-093001")));
    e->setElementAllowed(true, E::Water, false);
    const BitSet third = e->selection();
    // The clock holds a reference to `now`, so this moves the engine's time. Without a year the
    // stamp would be 0315-093000 again; 093000 and 093001 are taken, which leaves 093002.
    now = MARCH_15.addYears(1);
    QVERIFY(e->saveVersion(answer(QStringLiteral("奶奶"))));
    QCOMPARE(readFile(QStringLiteral("results")),
             QStringLiteral("0315-093000 妈妈\n0315-093001 爸爸\n0315-093002 奶奶\n").toUtf8());
    const QList<BitSet> expected{first, second, third};
    for (int v = 0; v < 3; ++v) {
        // Going back to the defaults in between means that each comparison tests the load just
        // done, not a selection left from the round before. In the list FACTORY has index 0, so
        // version v stands at v + 1.
        e->loadVersion(FACTORY);
        e->loadVersion(e->savedVersions().at(v + 1));
        QCOMPARE(e->selection(), expected.at(v));
    }
}

void tst_SavedVersions::saveTakesTheNextFreeSecond_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QStringList>("files"); // in "saved"; "link:" a link to nothing
    QTest::addColumn<QByteArray>("results");
    QTest::addColumn<QString>("stamp");
    QTest::newRow("free") << MARCH_15 << QStringList() << QByteArray() << "0315-093000";
    QTest::newRow("a file of that name")
        << MARCH_15 << QStringList{"0315-093000"} << QByteArray() << "0315-093001";
    QTest::newRow("two seconds taken")
        << MARCH_15 << QStringList{"0315-093000", "0315-093001"} << QByteArray() << "0315-093002";
    // Reusing the stamp would make the old line, whose own file is lost, point to the new version.
    QTest::newRow("a listed entry whose file is gone")
        << MARCH_15 << QStringList() << QByteArray("0315-093000 gone\n") << "0315-093001";
    // QFile::exists() follows links and answers false for this one, so the name has to be
    // recognised as taken in some other way.
    QTest::newRow("a link to nothing")
        << MARCH_15 << QStringList{"link:0315-093000"} << QByteArray() << "0315-093001";
    // The next second comes from date arithmetic, not from counting up the digits: 1231-235959 is
    // followed by 0101-000000.
    QTest::newRow("over midnight into the next year")
        << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)) << QStringList{"1231-235959"}
        << QByteArray() << "0101-000000";
}

void tst_SavedVersions::saveTakesTheNextFreeSecond()
{
    QFETCH(QDateTime, now);
    QFETCH(QStringList, files);
    QFETCH(QByteArray, results);
    QFETCH(QString, stamp);
    EngineFolder folder;
    QDir().mkpath(QStringLiteral("saved"));
    // Bit 11 and an empty mask are unlike the state being saved, so a planted file that was
    // overwritten would be noticed.
    const QByteArray planted = SavedVersionFile::encode(bits(12, {11}), bits(10, {}));
    for (const QString &name : files) {
        if (name.startsWith(QLatin1String("link:")))
            QVERIFY(QFile::link(QStringLiteral("nowhere"), "saved/" + name.mid(5)));
        else
            writeFile("saved/" + name, planted);
    }
    if (!results.isEmpty())
        writeFile(QStringLiteral("results"), results);
    const auto e = generated(standardRecord());
    e->setClock([now] { return now; });
    QCOMPARE(e->saveVersion(answer(QStringLiteral("全家"))),
             std::optional<QString>(QStringLiteral("全家") + stamp));
    QCOMPARE(readFile("saved/" + stamp),
             SavedVersionFile::encode(e->selection(), e->elementMask()));
    // A name that was taken must keep its old bytes. A link is left out because it leads to no
    // content.
    for (const QString &name : files) {
        if (!name.startsWith(QLatin1String("link:")))
            QCOMPARE(readFile("saved/" + name), planted);
    }
}

void tst_SavedVersions::labelsComeBackWhole_data()
{
    QTest::addColumn<QString>("label");
    // Differs from `label` where the text has line breaks: readLines() splits at CR as well as LF
    // and appendLine() refuses both, so a blank takes the place of each before the line is
    // written.
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain") << QStringLiteral("全家") << QStringLiteral("全家");
    QTest::newRow("blanks") << QStringLiteral(" 爸爸 和 妈妈 ") << QStringLiteral(" 爸爸 和 妈妈 ");
    QTest::newRow("empty") << QString() << QString();
    // A line break would split the entry in "results".
    QTest::newRow("line breaks") << QStringLiteral("一\n二\r三") << QStringLiteral("一 二 三");
}

void tst_SavedVersions::labelsComeBackWhole()
{
    QFETCH(QString, label);
    QFETCH(QString, stored);
    EngineFolder folder;
    {
        // The block ends the first engine's life, so what `reopened` shows comes from the files.
        const auto e = generated(standardRecord());
        e->setClock([] { return MARCH_15; });
        QCOMPARE(e->saveVersion(answer(label)), std::optional<QString>(stored + "0315-093000"));
    }
    QCOMPARE(readFile(QStringLiteral("results")), ("0315-093000 " + stored + "\n").toUtf8());
    const auto reopened = generated(standardRecord());
    QCOMPARE(reopened->savedVersions().last(), "0315-093000 " + stored);
    QCOMPARE(reopened->currentLabel(), std::optional<QString>(stored));
}

void tst_SavedVersions::cancelledSaveChangesNothing()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    e->setElementAllowed(true, E::Gold, false);
    // No label means that the user backed out. That is not a failure, so lastSaveError() stays
    // empty and the change stays unsaved.
    const auto result = e->saveVersion([](const QString &) { return std::nullopt; });
    QVERIFY(!result);
    QVERIFY(e->dirty());
    QVERIFY(e->lastSaveError().isEmpty());
    QCOMPARE(e->savedVersions().size(), 1);
    QVERIFY(!QFile::exists(QStringLiteral("results")));
    // Even the folder is missing: nothing is written before the prompt has been answered.
    QVERIFY(!QDir(QStringLiteral("saved")).exists());
}

void tst_SavedVersions::failedSaveReportsItsReason()
{
    EngineFolder folder;
    writeFile(QStringLiteral("saved"), "not a folder");
    const auto e = generated(standardRecord());
    e->setClock([] { return MARCH_15; });
    e->setElementAllowed(true, E::Gold, false);
    // Has to be set before the call. It also makes the test fail if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("saving a version failed"));
    QVERIFY(!e->saveVersion(answer(QStringLiteral("全家"))));
    QVERIFY(!e->lastSaveError().isEmpty());
    QVERIFY(e->dirty());
    QCOMPARE(e->savedVersions().size(), 1);
    QVERIFY(!QFile::exists(QStringLiteral("results")));
    // A later successful save clears the reason.
    QFile::remove(QStringLiteral("saved"));
    QVERIFY(e->saveVersion(answer(QStringLiteral("全家"))));
    QVERIFY(e->lastSaveError().isEmpty());
}

void tst_SavedVersions::constructionLoadsTheNewestVersion()
{
    EngineFolder folder;
    QDir().mkpath(QStringLiteral("saved"));
    // Both sets differ from the defaults and from each other, so the selection tells which file
    // was loaded.
    const BitSet older = bits(12, {0, 1}), newer = bits(12, {2, 6, 9});
    const BitSet mask = bits(10, {0, 5});
    writeFile(QStringLiteral("saved/0101-000000"), SavedVersionFile::encode(older, mask));
    writeFile(QStringLiteral("saved/0102-000000"), SavedVersionFile::encode(newer, mask));
    // No ".project" files are planted. Such versions are listed all the same, and loaded as long
    // as their bits fit the names.
    writeFile(QStringLiteral("results"), "0101-000000 old\n0102-000000 new label\n");
    const auto e = generated(standardRecord());
    QCOMPARE(e->savedVersions(),
             (QStringList{FACTORY, "0101-000000 old", "0102-000000 new label"}));
    QCOMPARE(e->selection(), newer);
    QCOMPARE(e->elementMask(), mask);
    QCOMPARE(e->currentLabel(), std::optional<QString>(QStringLiteral("new label")));
    QCOMPARE(e->selectedCount(), 3);
    // Loading leaves the loaded state as the single history entry, so there is nothing to step
    // back to.
    QCOMPARE(e->selectionHistory().size(), size_t(1));
    QVERIFY(!e->dirty());
    CX_VERIFY_COUNTS(*e);
}

void tst_SavedVersions::newestFileMissingAtConstruction()
{
    EngineFolder folder;
    writeFile(QStringLiteral("results"), "0101-000000 gone\n");
    const auto e = generated(standardRecord());
    // At construction there is no previous label to fall back on, so the label is unset and not
    // taken from the entry. The next save then proposes the default one.
    QVERIFY(!e->currentLabel().has_value());
    QCOMPARE(e->selectedCount(), 10); // FACTORY defaults
    QString proposed;
    e->setClock([] { return MARCH_15; });
    QVERIFY(e->saveVersion(answer(QStringLiteral("x"), &proposed)));
    QCOMPARE(proposed, QStringLiteral("全家"));
}

void tst_SavedVersions::loadingAMissingOrDamagedFile_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<QString>("label");
    const QByteArray whole = SavedVersionFile::encode(bits(12, {3}), bits(10, {0}));
    // A missing file leaves the label as it was, while a file that is there but unreadable brings
    // the entry's label. The selection falls back to the defaults in both cases.
    QTest::newRow("missing: previous label") << QByteArray() << QStringLiteral("妈妈");
    QTest::newRow("cut short: entry's label")
        << whole.left(whole.size() - 1) << QStringLiteral("x");
    QTest::newRow("header only: entry's label") << whole.left(4) << QStringLiteral("x");
    // The class name stands once in each object, and replace() changes both, in a copy of the
    // bytes.
    QTest::newRow("wrong class: entry's label")
        << QByteArray(whole).replace("bC", "xY") << QStringLiteral("x");
}

void tst_SavedVersions::loadingAMissingOrDamagedFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, label);
    EngineFolder folder;
    const auto e = generated(standardRecord());
    const BitSet factorySelection = e->selection(), factoryMask = e->elementMask();
    QDir().mkpath(QStringLiteral("saved"));
    // A version that loads well comes first, so there is a previous label, and a selection other
    // than the defaults to get rid of.
    writeFile(QStringLiteral("saved/0101-000000"),
              SavedVersionFile::encode(bits(12, {1}), factoryMask));
    // loadVersion() works from the text of the entry; no "results" file lists these two.
    e->loadVersion(QStringLiteral("0101-000000 妈妈"));
    QCOMPARE(*e->currentLabel(), QStringLiteral("妈妈"));
    // Adds an unsaved change, so the checks below show that dirty() and the history are reset too.
    e->setElementAllowed(true, E::Gold, false);
    if (content.isEmpty())
        QFile::remove(QStringLiteral("saved/0102-000000"));
    else
        writeFile(QStringLiteral("saved/0102-000000"), content);
    e->loadVersion(QStringLiteral("0102-000000 x"));
    QCOMPARE(e->currentLabel(), std::optional<QString>(label));
    QCOMPARE(e->selection(), factorySelection);
    QCOMPARE(e->elementMask(), factoryMask);
    QVERIFY(!e->dirty());
    QCOMPARE(e->selectionHistory().size(), size_t(1));
    CX_VERIFY_COUNTS(*e);
}

void tst_SavedVersions::entriesThatNameNoSavedFile_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("no blank") << QStringLiteral("0315-093000");
    QTest::newRow("empty line") << QString();
    QTest::newRow("blank first") << QStringLiteral(" label");
    QTest::newRow("parent folder") << QStringLiteral("../victim label");
    QTest::newRow("slash") << QStringLiteral("sub/victim label");
    QTest::newRow("backslash") << QStringLiteral("..\\victim label");
    QTest::newRow("dot dot") << QStringLiteral(".. label");
    QTest::newRow("dot") << QStringLiteral(". label");
    // Not at the start of the file, a byte-order mark belongs to the file name.
    QTest::newRow("byte-order mark before the stamp")
        << QChar(0xFEFF) + QStringLiteral("0315-093000 label");
    // The system's name of the file would end at the NUL: saved/0315-093000.
    QTest::newRow("NUL inside the name")
        << QStringLiteral("0315-093000") + QChar(0) + QStringLiteral("x label");
}

// Treated like an entry whose file is missing: previous label, FACTORY defaults, and no file
// outside "saved" is read.
void tst_SavedVersions::entriesThatNameNoSavedFile()
{
    QFETCH(QString, entry);
    EngineFolder folder;
    QDir().mkpath(QStringLiteral("saved/sub"));
    const QByteArray planted = SavedVersionFile::encode(bits(12, {11}), bits(10, {}));
    // The planted files lie where entries would lead if their names were followed as they stand or
    // cut short: "victim" for "../victim", "saved/sub/victim" for the slash, "saved/0315-093000"
    // for the NUL.
    writeFile(QStringLiteral("victim"), planted);
    writeFile(QStringLiteral("saved/sub/victim"), planted);
    writeFile(QStringLiteral("saved/0315-093000"), planted);
    // The entry is put last because construction loads the newest version. The line before it
    // keeps a byte-order mark away from the start of the file, where it would be dropped.
    writeFile(QStringLiteral("results"), "0101-000000 first\n" + entry.toUtf8() + "\n");
    const auto e = generated(standardRecord());
    QCOMPARE(e->savedVersions().last(), entry);
    QVERIFY(!e->currentLabel().has_value());
    QCOMPARE(e->selectedCount(), 10);
    // Bit 11 is set in the planted files and not in the defaults, so it would give away a file
    // that was read.
    QVERIFY(!e->selection().test(11));
    CX_VERIFY_COUNTS(*e);
}

// Saved for a longer list: a bit without a name here means the bits index other names, so the
// file loads as unreadable, with the entry's label.
void tst_SavedVersions::bitsBeyondTheNamesMakeTheFileUnreadable()
{
    EngineFolder folder;
    QDir().mkpath(QStringLiteral("saved"));
    // Bits 0, 5 and 11 do fit the twelve names; 12, 63, 64 and 200 do not.
    BitSet stored = bits(12, {0, 5, 11, 12, 63, 64, 200});
    writeFile(QStringLiteral("saved/0101-000000"), SavedVersionFile::encode(stored, bits(10, {0})));
    writeFile(QStringLiteral("results"), "0101-000000 old list\n");
    const auto e = generated(standardRecord());
    QCOMPARE(e->savedVersions().last(), QStringLiteral("0101-000000 old list"));
    QCOMPARE(e->selectedCount(), 10); // the factory defaults
    // The fitting bits are not kept either; the file is refused as a whole, not trimmed to the
    // list.
    QVERIFY(!e->selection().test(11));
    QCOMPARE(e->currentLabel(), std::optional<QString>(QStringLiteral("old list")));
    CX_VERIFY_COUNTS(*e);
}

void tst_SavedVersions::versionsBelongToTheirProject_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<bool>("listed");
    QTest::newRow("same project") << QString() << true;
    QTest::newRow("another surname") << "surname" << false;
    QTest::newRow("another sex") << "sex" << false;
    QTest::newRow("another element") << "element" << false;
    // The birth day is not in the fingerprint, which covers the surname and the given names, so
    // both children share the version.
    QTest::newRow("another child with the same names") << "same list" << true;
}

void tst_SavedVersions::versionsBelongToTheirProject()
{
    QFETCH(QString, reader);
    QFETCH(bool, listed);
    EngineFolder folder;
    BitSet saved;
    {
        const auto e = generated(standardRecord());
        e->setClock([] { return MARCH_15; });
        e->setElementAllowed(true, E::Water, false);
        saved = e->selection();
        QVERIFY(e->saveVersion(answer(QStringLiteral("外婆"))));
    }
    const auto e = generated(anotherChild(reader));
    // The same record in an empty folder gives the defaults to compare with. The lambda ends that
    // folder's life as soon as the engine is built, which brings back the one with the saved
    // version.
    const auto fresh = [&] {
        WorkFolder empty;
        writeCharInfo(standardCharRecords());
        return generated(anotherChild(reader));
    }();
    if (listed) {
        QCOMPARE(e->savedVersions(), (QStringList{FACTORY, QStringLiteral("0315-093000 外婆")}));
        QCOMPARE(e->selection(), saved);
        QCOMPARE(e->currentLabel(), std::optional<QString>(QStringLiteral("外婆")));
    } else {
        QCOMPARE(e->savedVersions(), QStringList{FACTORY});
        QCOMPARE(e->selection(), fresh->selection());
        QCOMPARE(e->currentLabel(), std::optional<QString>(QStringLiteral("全家")));
        // Not loaded when asked for by its entry either.
        e->loadVersion(QStringLiteral("0315-093000 外婆"));
        // The entry's file does exist, yet its foreign fingerprint keeps the load from changing
        // the selection or the label.
        QCOMPARE(e->selection(), fresh->selection());
        QCOMPARE(e->currentLabel(), std::optional<QString>(QStringLiteral("全家")));
    }
    CX_VERIFY_COUNTS(*e);
}

void tst_SavedVersions::versionsWithoutAUsableProjectRecord_data()
{
    QTest::addColumn<QString>("record"); // "missing", "folder", or the bytes
    QTest::addColumn<bool>("fits");      // the bits fit the candidate list
    QTest::addColumn<bool>("loaded");
    QTest::newRow("missing, fitting bits") << "missing" << true << true;
    QTest::newRow("missing, a bit beyond the list") << "missing" << false << false;
    QTest::newRow("empty") << "" << true << true;
    // A record that is not a fingerprint counts as none, so the bits decide, as in the "missing"
    // rows.
    QTest::newRow("garbage") << "not a fingerprint at all\n" << true << true;
    QTest::newRow("garbage, a bit beyond the list") << "\x01\x02" << false << false;
    QTest::newRow("a folder") << "folder" << true << true;
}

// Saved before versions recorded their project, or the record is damaged: listed as before,
// trusted only when the bits fit.
void tst_SavedVersions::versionsWithoutAUsableProjectRecord()
{
    QFETCH(QString, record);
    QFETCH(bool, fits);
    QFETCH(bool, loaded);
    EngineFolder folder;
    QDir().mkpath(QStringLiteral("saved"));
    // Bits 1 and 4 are in both sets; 12 is one past the last of the twelve names.
    const BitSet stored = bits(12, fits ? QList<qsizetype>{1, 4} : QList<qsizetype>{1, 4, 12});
    writeFile(QStringLiteral("saved/0101-000000"), SavedVersionFile::encode(stored, bits(10, {0})));
    if (record == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(QStringLiteral("saved/0101-000000.project")));
    else if (record != QLatin1String("missing"))
        writeFile(QStringLiteral("saved/0101-000000.project"), record.toUtf8());
    writeFile(QStringLiteral("results"), "0101-000000 爸爸\n");
    const auto e = generated(standardRecord());
    QCOMPARE(e->savedVersions(), (QStringList{FACTORY, QStringLiteral("0101-000000 爸爸")}));
    // The version file is there in every row, so the label comes from the entry even when the bits
    // are refused.
    QCOMPARE(e->currentLabel(), std::optional<QString>(QStringLiteral("爸爸")));
    if (loaded)
        QCOMPARE(selectedIndices(*e), (QList<qsizetype>{1, 4}));
    else
        QCOMPARE(e->selectedCount(), 10);
    CX_VERIFY_COUNTS(*e);
}

void tst_SavedVersions::theNewestVersionOfThisProjectIsLoaded()
{
    EngineFolder folder;
    BitSet ours;
    {
        const auto e = generated(standardRecord());
        e->setClock([] { return MARCH_15; });
        e->setElementAllowed(true, E::Water, false);
        ours = e->selection();
        QVERIFY(e->saveVersion(answer(QStringLiteral("妈妈"))));
    }
    {
        const auto other = generated(anotherChild(QStringLiteral("surname")));
        // A minute later, so the other child's version is the last line of the shared "results"
        // and has to be passed over below.
        other->setClock([] { return MARCH_15.addSecs(60); });
        QVERIFY(other->saveVersion(answer(QStringLiteral("外婆"))));
    }
    const auto e = generated(standardRecord());
    QCOMPARE(e->savedVersions(), (QStringList{FACTORY, QStringLiteral("0315-093000 妈妈")}));
    QCOMPARE(e->selection(), ours);
    QCOMPARE(e->currentLabel(), std::optional<QString>(QStringLiteral("妈妈")));
    // The other child's version is still there for that child.
    const auto other = generated(anotherChild(QStringLiteral("surname")));
    QCOMPARE(other->savedVersions(), (QStringList{FACTORY, QStringLiteral("0315-093100 外婆")}));
}

// When the list line cannot be written, the version file and its project record are already in
// place: a version is never listed before it is whole.
void tst_SavedVersions::theProjectRecordIsWrittenBeforeTheListLine()
{
    EngineFolder folder;
    QVERIFY(QDir().mkpath(QStringLiteral("results"))); // no line can be appended
    const auto e = generated(standardRecord());
    e->setClock([] { return MARCH_15; });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("saving a version failed"));
    QVERIFY(!e->saveVersion(answer(QStringLiteral("全家"))));
    // The message starts with the path that failed, here the list and not the version file.
    QVERIFY(e->lastSaveError().startsWith(QStringLiteral("results：")));
    QCOMPARE(readFile(QStringLiteral("saved/0315-093000")),
             SavedVersionFile::encode(e->selection(), e->elementMask()));
    QCOMPARE(readFile(QStringLiteral("saved/0315-093000.project")),
             SavedVersionFile::fingerprint(e->surname(), e->givenNames()) + '\n');
    QCOMPARE(e->savedVersions(), QStringList{FACTORY});
}

void tst_SavedVersions::aFailedProjectRecordIsAFailedSave()
{
    EngineFolder folder;
    // A folder with the record's name does not make the stamp count as taken, so the save goes for
    // 0315-093000 and fails at the record.
    QVERIFY(QDir().mkpath(QStringLiteral("saved/0315-093000.project")));
    const auto e = generated(standardRecord());
    e->setClock([] { return MARCH_15; });
    e->setElementAllowed(true, E::Gold, false);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("saving a version failed"));
    QVERIFY(!e->saveVersion(answer(QStringLiteral("全家"))));
    QCOMPARE(e->lastSaveError(),
             QStringLiteral("saved/0315-093000.project：这个名字已被一个文件夹占用"));
    // Without a project record there is no list line, so the failed version is not offered at the
    // next start.
    QVERIFY(!QFile::exists(QStringLiteral("results")));
    QCOMPARE(e->savedVersions(), QStringList{FACTORY});
    QVERIFY(e->dirty());
}

void tst_SavedVersions::aSaveCutByTheDiskLeavesEverythingAsItWas_data()
{
    QTest::addColumn<bool>("cutsTheFile"); // else the file fits and the list line is cut
    QTest::newRow("the limit cuts the saved file") << true;
    QTest::newRow("the limit cuts the results line") << false;
}

// A full disk, seen as a file-size limit: the save fails with the reason in words, and nothing
// listed or stored before changes.
void tst_SavedVersions::aSaveCutByTheDiskLeavesEverythingAsItWas()
{
    QFETCH(bool, cutsTheFile);
    EngineFolder folder;
    const auto e = generated(standardRecord());
    e->setClock([] { return MARCH_15; });
    QVERIFY(e->saveVersion(answer(QStringLiteral("妈妈"))));
    // Earlier entries make "results" longer than a version file, so a limit can let the file
    // through and still cut the line.
    QByteArray lines = readFile(QStringLiteral("results"));
    // Ten lines of 28 bytes after the first one of 19 make 299 bytes.
    for (int i = 0; i < 10; ++i)
        lines += QStringLiteral("0101-00000%1 早先的版本\n").arg(i).toUtf8();
    writeFile(QStringLiteral("results"), lines);
    const QMap<QString, QByteArray> before = savedFolder();
    const QStringList listed = e->savedVersions();
    e->setElementAllowed(true, E::Water, false);
    e->setClock([] { return MARCH_15.addSecs(1); });
    const QByteArray file = SavedVersionFile::encode(e->selection(), e->elementMask());
    QVERIFY(file.size() < lines.size());
    // Half the version file cuts that write short. In the other case 299 + 5 = 304 lets the
    // version file and its record through and leaves room for five bytes of the 19-byte list line.
    const rlim_t limit = cutsTheFile ? rlim_t(file.size() / 2) : rlim_t(lines.size() + 5);
    std::optional<QString> saved;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("saving a version failed"));
    {
        // The limit holds for the whole process, a test log written to a file included, so the
        // block covers the save alone.
        FileSizeLimit cut(limit);
        QVERIFY(cut.isSet());
        saved = e->saveVersion(answer(QStringLiteral("爸爸")));
    }
    QVERIFY(!saved);
    const QString where = cutsTheFile ? QStringLiteral("saved/0315-093001") : ResultsFile::PATH;
    QCOMPARE(e->lastSaveError(), where + QStringLiteral("：文件超出了系统允许的大小"));
    QCOMPARE(e->savedVersions(), listed);
    QVERIFY(e->dirty());
    // Holds in both cases. In the second one, a part of the line that still fitted must have been
    // taken back.
    QCOMPARE(readFile(QStringLiteral("results")), lines);
    QMap<QString, QByteArray> after = savedFolder();
    if (!cutsTheFile) {
        // Left behind whole and unlisted, as a failed list line leaves it.
        QCOMPARE(after.take(QStringLiteral("0315-093001")), file);
        QVERIFY(after.take(QStringLiteral("0315-093001.project")).size() == 65);
    }
    QCOMPARE(after, before);
    // And the next start lists the earlier entries only, never a cut line.
    QStringList expected{FACTORY};
    // `lines` ends in a line feed, so a plain split would add an empty last part.
    expected += QString::fromUtf8(lines).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const auto reopened = generated(standardRecord());
    QCOMPARE(reopened->savedVersions(), expected);
}

void tst_SavedVersions::loadKeepsTheLibraryAndEmptiesTheHistory()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    e->setClock([] { return MARCH_15; });
    e->setElementAllowed(true, E::Water, false);
    const BitSet saved = e->selection();
    QVERIFY(e->saveVersion(answer(QStringLiteral("全家"))));
    // Done before the load, to show that loading leaves the choice of library alone and still
    // restores the saved selection bit for bit.
    e->switchLibrary();
    QVERIFY(!e->fullCombination());
    e->loadVersion(QStringLiteral("0315-093000 全家"));
    QVERIFY(!e->fullCombination());
    QCOMPARE(e->selection(), saved);
    // QCOMPARE wants the same type on both sides, hence the cast.
    QCOMPARE(e->selectedCount(), qint32(saved.count()));
    QCOMPARE(e->selectionHistory().size(), size_t(1));
    // With one history entry there is no step back, so this changes nothing.
    e->undo();
    QCOMPARE(e->selection(), saved);
    // The FACTORY version under the active library: no mainstream names, nothing selected.
    e->loadVersion(FACTORY);
    QCOMPARE(e->selectedCount(), 0);
    QCOMPARE(*e->currentLabel(), QStringLiteral("全家"));
}

void tst_SavedVersions::undoAfterSaveKeepsDirtyFalse()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    e->setClock([] { return MARCH_15; });
    const BitSet before = e->selection();
    e->setElementAllowed(true, E::Gold, false);
    QVERIFY(e->saveVersion(answer(QStringLiteral("全家"))));
    // A save keeps the history, unlike a load, so the step back works. It does not raise dirty()
    // again.
    e->undo();
    QCOMPARE(e->selection(), before);
    QVERIFY(!e->dirty());
    CX_VERIFY_COUNTS(*e);
}

void tst_SavedVersions::resultsWithCarriageReturns()
{
    EngineFolder folder;
    // Two lines end in CR LF, the single CR ends an empty line, and the last line has no end. With
    // FACTORY that makes five entries, the empty one included, and "b c" keeps its inner blank.
    writeFile(QStringLiteral("results"), "0101-000000 a\r\n0102-000000 b c\r\n\r0103-000000 d");
    const auto e = generated(standardRecord());
    QCOMPARE(e->savedVersions(), (QStringList{FACTORY, "0101-000000 a", "0102-000000 b c",
                                              QString(), "0103-000000 d"}));
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_SavedVersions)
#include "tst_SavedVersions.moc"
