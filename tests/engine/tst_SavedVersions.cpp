#include "EngineFixture.h"

#include "engine/NamingEngine.h"
#include "engine/SavedVersionFile.h"

#include <QDir>
#include <QTest>

using namespace Fixture;
using E = FiveElement;

namespace {

const QString FACTORY = QStringLiteral("出厂版本");
const QDateTime MARCH_15(QDate(2024, 3, 15), QTime(9, 30, 0));

NamingEngine::LabelPrompt answer(const QString &label, QString *proposed = nullptr)
{
    return [label, proposed](const QString &offered) -> std::optional<QString> {
        if (proposed)
            *proposed = offered;
        return label;
    };
}

BitSet bits(qsizetype size, const QList<qsizetype> &set)
{
    BitSet b = BitSet::forBits(size);
    for (qsizetype i : set)
        b.set(i);
    return b;
}

} // namespace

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
    void bitsBeyondTheNamesAreDropped();
    void loadKeepsTheLibraryAndEmptiesTheHistory();
    void undoAfterSaveKeepsDirtyFalse();
    void resultsWithCarriageReturns();
};

void tst_SavedVersions::withoutResultsTheFactoryVersionIsLoaded()
{
    EngineFolder folder;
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
    e->setElementAllowed(true, E::Water, false);
    QVERIFY(e->dirty());
    const auto result = e->saveVersion(answer(QStringLiteral("全家")));
    QCOMPARE(result, std::optional<QString>(QStringLiteral("全家0315-093000")));
    QCOMPARE(readFile(QStringLiteral("saved/0315-093000")),
             SavedVersionFile::encode(e->selection(), e->elementMask()));
    QCOMPARE(QDir(QStringLiteral("saved")).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("0315-093000")});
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
    QCOMPARE(e->saveVersion(answer(QStringLiteral("爸爸"))),
             std::optional<QString>(QStringLiteral("爸爸0315-093001")));
    e->setElementAllowed(true, E::Water, false);
    const BitSet third = e->selection();
    now = MARCH_15.addYears(1);
    QVERIFY(e->saveVersion(answer(QStringLiteral("奶奶"))));
    QCOMPARE(readFile(QStringLiteral("results")),
             QStringLiteral("0315-093000 妈妈\n0315-093001 爸爸\n0315-093002 奶奶\n").toUtf8());
    const QList<BitSet> expected{first, second, third};
    for (int v = 0; v < 3; ++v) {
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
    QTest::newRow("a listed entry whose file is gone")
        << MARCH_15 << QStringList() << QByteArray("0315-093000 gone\n") << "0315-093001";
    QTest::newRow("a link to nothing")
        << MARCH_15 << QStringList{"link:0315-093000"} << QByteArray() << "0315-093001";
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
    for (const QString &name : files) {
        if (!name.startsWith(QLatin1String("link:")))
            QCOMPARE(readFile("saved/" + name), planted);
    }
}

void tst_SavedVersions::labelsComeBackWhole_data()
{
    QTest::addColumn<QString>("label");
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
    const auto result = e->saveVersion([](const QString &) { return std::nullopt; });
    QVERIFY(!result);
    QVERIFY(e->dirty());
    QVERIFY(e->lastSaveError().isEmpty());
    QCOMPARE(e->savedVersions().size(), 1);
    QVERIFY(!QFile::exists(QStringLiteral("results")));
    QVERIFY(!QDir(QStringLiteral("saved")).exists());
}

void tst_SavedVersions::failedSaveReportsItsReason()
{
    EngineFolder folder;
    writeFile(QStringLiteral("saved"), "not a folder");
    const auto e = generated(standardRecord());
    e->setClock([] { return MARCH_15; });
    e->setElementAllowed(true, E::Gold, false);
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
    const BitSet older = bits(12, {0, 1}), newer = bits(12, {2, 6, 9});
    const BitSet mask = bits(10, {0, 5});
    writeFile(QStringLiteral("saved/0101-000000"), SavedVersionFile::encode(older, mask));
    writeFile(QStringLiteral("saved/0102-000000"), SavedVersionFile::encode(newer, mask));
    writeFile(QStringLiteral("results"), "0101-000000 old\n0102-000000 new label\n");
    const auto e = generated(standardRecord());
    QCOMPARE(e->savedVersions(),
             (QStringList{FACTORY, "0101-000000 old", "0102-000000 new label"}));
    QCOMPARE(e->selection(), newer);
    QCOMPARE(e->elementMask(), mask);
    QCOMPARE(e->currentLabel(), std::optional<QString>(QStringLiteral("new label")));
    QCOMPARE(e->selectedCount(), 3);
    QCOMPARE(e->selectionHistory().size(), size_t(1));
    QVERIFY(!e->dirty());
    CX_VERIFY_COUNTS(*e);
}

void tst_SavedVersions::newestFileMissingAtConstruction()
{
    EngineFolder folder;
    writeFile(QStringLiteral("results"), "0101-000000 gone\n");
    const auto e = generated(standardRecord());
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
    QTest::newRow("missing: previous label") << QByteArray() << QStringLiteral("妈妈");
    QTest::newRow("cut short: entry's label")
        << whole.left(whole.size() - 1) << QStringLiteral("x");
    QTest::newRow("header only: entry's label") << whole.left(4) << QStringLiteral("x");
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
    writeFile(QStringLiteral("saved/0101-000000"),
              SavedVersionFile::encode(bits(12, {1}), factoryMask));
    e->loadVersion(QStringLiteral("0101-000000 妈妈"));
    QCOMPARE(*e->currentLabel(), QStringLiteral("妈妈"));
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
    writeFile(QStringLiteral("victim"), planted);
    writeFile(QStringLiteral("saved/sub/victim"), planted);
    writeFile(QStringLiteral("saved/0315-093000"), planted);
    writeFile(QStringLiteral("results"), "0101-000000 first\n" + entry.toUtf8() + "\n");
    const auto e = generated(standardRecord());
    QCOMPARE(e->savedVersions().last(), entry);
    QVERIFY(!e->currentLabel().has_value());
    QCOMPARE(e->selectedCount(), 10);
    QVERIFY(!e->selection().test(11));
    CX_VERIFY_COUNTS(*e);
}

void tst_SavedVersions::bitsBeyondTheNamesAreDropped()
{
    EngineFolder folder;
    QDir().mkpath(QStringLiteral("saved"));
    // Saved for a longer list: bits 12 to 200 have no name here.
    BitSet stored = bits(12, {0, 5, 11, 12, 63, 64, 200});
    writeFile(QStringLiteral("saved/0101-000000"), SavedVersionFile::encode(stored, bits(10, {0})));
    writeFile(QStringLiteral("results"), "0101-000000 old list\n");
    const auto e = generated(standardRecord());
    QCOMPARE(selectedIndices(*e), (QList<qsizetype>{0, 5, 11}));
    QCOMPARE(e->selectedCount(), 3);
    CX_VERIFY_COUNTS(*e);
    e->setElementAllowed(false, E::Gold, true);
    CX_VERIFY_COUNTS(*e);
}

void tst_SavedVersions::loadKeepsTheLibraryAndEmptiesTheHistory()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    e->setClock([] { return MARCH_15; });
    e->setElementAllowed(true, E::Water, false);
    const BitSet saved = e->selection();
    QVERIFY(e->saveVersion(answer(QStringLiteral("全家"))));
    e->switchLibrary();
    QVERIFY(!e->fullCombination());
    e->loadVersion(QStringLiteral("0315-093000 全家"));
    QVERIFY(!e->fullCombination());
    QCOMPARE(e->selection(), saved);
    QCOMPARE(e->selectedCount(), qint32(saved.count()));
    QCOMPARE(e->selectionHistory().size(), size_t(1));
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
    e->undo();
    QCOMPARE(e->selection(), before);
    QVERIFY(!e->dirty());
    CX_VERIFY_COUNTS(*e);
}

void tst_SavedVersions::resultsWithCarriageReturns()
{
    EngineFolder folder;
    writeFile(QStringLiteral("results"), "0101-000000 a\r\n0102-000000 b c\r\n\r0103-000000 d");
    const auto e = generated(standardRecord());
    QCOMPARE(e->savedVersions(), (QStringList{FACTORY, "0101-000000 a", "0102-000000 b c",
                                              QString(), "0103-000000 d"}));
}

QTEST_GUILESS_MAIN(tst_SavedVersions)
#include "tst_SavedVersions.moc"
