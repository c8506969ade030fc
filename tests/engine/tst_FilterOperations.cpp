#include "EngineFixture.h"

#include "engine/NamingEngine.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Fixture;
using E = FiveElement;

Q_DECLARE_METATYPE(CharKey)

namespace {

// "F-金 L+水": one setElementAllowed call per word (position, on/off, element).
void applyElementOps(NamingEngine &e, const QString &ops)
{
    for (const QString &op : ops.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto element = Elements::fromChinese(op.at(2));
        QVERIFY(element.has_value());
        e.setElementAllowed(op.at(0) == QLatin1Char('F'), *element, op.at(1) == QLatin1Char('+'));
    }
}

QList<qsizetype> range(qsizetype from, qsizetype to)
{
    QList<qsizetype> out;
    for (qsizetype i = from; i <= to; ++i)
        out.append(i);
    return out;
}

} // namespace

class tst_FilterOperations : public QObject {
    Q_OBJECT
private slots:
    void setElementAllowed_data();
    void setElementAllowed();
    void turningOnBringsBackRemovedNames();
    void sameToggleTwiceCommitsTwice();
    void removals_data();
    void removals();
    void removalOnEmptySetDoesNothing();
    void batchRemovalEqualsOneRemovalPerKey_data();
    void batchRemovalEqualsOneRemovalPerKey();
    void elevenCommitsThenNineUndos();
    void undoRightAfterConstructionDoesNothing();
    void undoAfterLibrarySwitch();
    void switchingTwiceFiltersAfresh();
    void switchRunsThroughTheBusyRunner();
    void randomSequenceKeepsCountsConsistent();
};

void tst_FilterOperations::setElementAllowed_data()
{
    QTest::addColumn<QString>("requiredFirst");
    QTest::addColumn<QString>("requiredLast");
    QTest::addColumn<QString>("ops");
    QTest::addColumn<QList<qsizetype>>("selected");
    // Initially 0-9: everything with Gold or Water at both positions.
    QTest::newRow("first off skips one-character names")
        << ""
        << ""
        << "F-水" << QList<qsizetype>{0, 1, 2, 3, 6, 7, 8, 9};
    QTest::newRow("first off keeps required first characters")
        << "方"
        << ""
        << "F-金" << QList<qsizetype>{2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("last off removes one-character names") << ""
                                                          << ""
                                                          << "L-金" << QList<qsizetype>{9};
    QTest::newRow("last off keeps required last characters")
        << ""
        << "安"
        << "L-金" << QList<qsizetype>{1, 3, 6, 9};
    QTest::newRow("last on selects one-character names without a first test")
        << ""
        << ""
        << "L-金 L+金" << range(0, 9);
    QTest::newRow("on needs the other position's element")
        << ""
        << ""
        << "F-金 L-金 L+金" << QList<qsizetype>{4, 5, 6, 7, 8, 9};
    // 火华 passes its first position only as a required character: not re-selected.
    QTest::newRow("on ignores the other position's required characters")
        << "火"
        << ""
        << "L-金 L+金" << range(0, 9);
    QTest::newRow("a new element at the last position") << ""
                                                        << ""
                                                        << "L+木" << range(0, 10);
    QTest::newRow("off then on at the first position") << ""
                                                       << ""
                                                       << "F-金 F+金" << range(0, 9);
}

void tst_FilterOperations::setElementAllowed()
{
    QFETCH(QString, requiredFirst);
    QFETCH(QString, requiredLast);
    QFETCH(QString, ops);
    QFETCH(QList<qsizetype>, selected);
    EngineFolder folder;
    SettingsRecord r = standardRecord();
    r.requiredFirstChars = requiredFirst;
    r.requiredLastChars = requiredLast;
    const auto e = generated(r);
    applyElementOps(*e, ops);
    QCOMPARE(selectedIndices(*e), selected);
    CX_VERIFY_COUNTS(*e);
    QCOMPARE(e->selectionHistory().size(), size_t(1 + ops.count(QLatin1Char(' ')) + 1));
    QCOMPARE(e->selectionHistory().back(), e->selection());
    QCOMPARE(e->elementHistory().back(), e->elementMask());
    QVERIFY(e->dirty());
}

void tst_FilterOperations::turningOnBringsBackRemovedNames()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    e->removeByFirstChar(QChar(u'文'), 0);
    e->commitStep();
    QVERIFY(!e->selection().test(0) && !e->selection().test(1));
    e->setElementAllowed(true, E::Gold, true); // already on: still re-selects
    QCOMPARE(selectedIndices(*e), range(0, 9));
    QCOMPARE(e->selectedCount(), 10);
}

void tst_FilterOperations::sameToggleTwiceCommitsTwice()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    e->setElementAllowed(true, E::Water, false);
    const BitSet after = e->selection();
    e->setElementAllowed(true, E::Water, false);
    QCOMPARE(e->selection(), after);
    QCOMPARE(e->selectionHistory().size(), size_t(3));
    QCOMPARE(e->elementHistory().size(), size_t(3));
    QVERIFY(e->dirty());
}

void tst_FilterOperations::removals_data()
{
    QTest::addColumn<bool>("first");
    QTest::addColumn<QChar>("character");
    QTest::addColumn<int>("strokes");
    QTest::addColumn<QList<qsizetype>>("selected");
    const QChar star(char16_t(9733));
    // The record has 12 文安 with 安 at 7 strokes as well: initially 0-9 and 12.
    QTest::newRow("star, any strokes: every one-character name")
        << true << star << 0 << QList<qsizetype>{0, 1, 2, 3, 4, 5, 12};
    QTest::newRow("star with strokes: nothing") << true << star << 5 << (range(0, 9) << 12);
    QTest::newRow("first, any strokes") << true << QChar(u'文') << 0 << range(2, 9);
    QTest::newRow("first, other strokes") << true << QChar(u'文') << 5 << (range(0, 9) << 12);
    // 明 alone is a one-character name: not a first character.
    QTest::newRow("first, its strokes")
        << true << QChar(u'明') << 8 << QList<qsizetype>{0, 1, 2, 3, 6, 7, 8, 9, 12};
    QTest::newRow("last, any strokes, one-character name included")
        << false << QChar(u'安') << 0 << QList<qsizetype>{0, 2, 4, 5, 7, 8, 9};
    QTest::newRow("last, its strokes only") << false << QChar(u'安') << 7 << range(0, 9);
    QTest::newRow("last, a one-character name")
        << false << QChar(u'明') << 0 << (range(0, 8) << 12);
    QTest::newRow("last, the star is no rule there") << false << star << 0 << (range(0, 9) << 12);
}

void tst_FilterOperations::removals()
{
    QFETCH(bool, first);
    QFETCH(QChar, character);
    QFETCH(int, strokes);
    QFETCH(QList<qsizetype>, selected);
    EngineFolder folder;
    SettingsRecord r = standardRecord();
    r.groups.push_back(
        twoCharGroup(4, E::Gold, QStringLiteral("文"), 7, E::Gold, QStringLiteral("安")));
    const auto e = generated(r);
    QCOMPARE(e->selectedCount(), 11);
    if (first)
        e->removeByFirstChar(character, strokes);
    else
        e->removeByLastChar(character, strokes);
    QCOMPARE(selectedIndices(*e), selected);
    CX_VERIFY_COUNTS(*e);
    // Removals leave the commit to the caller.
    QCOMPARE(e->selectionHistory().size(), size_t(1));
    QVERIFY(!e->dirty());
}

void tst_FilterOperations::removalOnEmptySetDoesNothing()
{
    EngineFolder folder;
    writeFile(QStringLiteral("set.db"), encodeSettings(standardRecord()));
    NamingEngine e; // mainstream library without mainstream names: empty
    e.removeByFirstChar(QChar(char16_t(9733)), 0);
    e.removeByLastChar(QChar(u'安'), 0);
    QCOMPARE(e.selectedCount(), 0);
    QCOMPARE(e.selectionHistory().size(), size_t(1));
    CX_VERIFY_COUNTS(e);
}

void tst_FilterOperations::batchRemovalEqualsOneRemovalPerKey_data()
{
    QTest::addColumn<bool>("first");
    QTest::addColumn<QList<CharKey>>("keys");
    const QChar star(char16_t(9733));
    QTest::newRow("none") << true << QList<CharKey>{};
    QTest::newRow("first: star and 文") << true << QList<CharKey>{{star, 0}, {QChar(u'文'), 0}};
    QTest::newRow("first: a key twice, one absent")
        << true << QList<CharKey>{{QChar(u'明'), 8}, {QChar(u'明'), 8}, {QChar(u'x'), 3}};
    QTest::newRow("first: wrong strokes only") << true << QList<CharKey>{{QChar(u'文'), 5}};
    QTest::newRow("last: 安 of one stroke count and 明")
        << false << QList<CharKey>{{QChar(u'安'), 7}, {QChar(u'明'), 0}};
    QTest::newRow("last: everything")
        << false << QList<CharKey>{{QChar(u'华'), 0}, {QChar(u'安'), 0}, {QChar(u'宇'), 0},
                                   {QChar(u'羽'), 0}, {QChar(u'明'), 0}, {QChar(u'泉'), 0}};
}

void tst_FilterOperations::batchRemovalEqualsOneRemovalPerKey()
{
    QFETCH(bool, first);
    QFETCH(QList<CharKey>, keys);
    EngineFolder folder;
    SettingsRecord r = standardRecord();
    r.groups.push_back(
        twoCharGroup(4, E::Gold, QStringLiteral("文"), 7, E::Gold, QStringLiteral("安")));
    const auto one = generated(r);
    const auto batch = generated(r);
    for (const CharKey &k : keys) {
        if (first)
            one->removeByFirstChar(k.character, k.strokes);
        else
            one->removeByLastChar(k.character, k.strokes);
    }
    const std::vector<CharKey> all(keys.begin(), keys.end());
    if (first)
        batch->removeByFirstChars(all);
    else
        batch->removeByLastChars(all);
    QCOMPARE(selectedIndices(*batch), selectedIndices(*one));
    QCOMPARE(batch->selectedCount(), one->selectedCount());
    CX_VERIFY_COUNTS(*batch);
    QCOMPARE(batch->selectionHistory().size(), size_t(1));
}

void tst_FilterOperations::elevenCommitsThenNineUndos()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    QList<BitSet> selections{e->selection()}, masks{e->elementMask()};
    const QStringList ops = {"F-金", "L-水", "F+金", "F-水", "L+木", "L-金",
                             "L+金", "F+火", "L-木", "F+水", "F-火"};
    for (const QString &op : ops) {
        applyElementOps(*e, op);
        selections.append(e->selection());
        masks.append(e->elementMask());
    }
    QCOMPARE(e->selectionHistory().size(), size_t(10));
    QCOMPARE(e->elementHistory().size(), size_t(10));
    for (int undo = 1; undo <= 9; ++undo) {
        e->undo();
        QCOMPARE(e->selection(), selections.at(11 - undo));
        QCOMPARE(e->elementMask(), masks.at(11 - undo));
        CX_VERIFY_COUNTS(*e);
    }
    QCOMPARE(e->selectionHistory().size(), size_t(1));
    e->undo(); // the tenth: the state of the second commit stays
    QCOMPARE(e->selection(), selections.at(2));
    QCOMPARE(e->elementMask(), masks.at(2));
    QVERIFY(e->dirty());
}

void tst_FilterOperations::undoRightAfterConstructionDoesNothing()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    const BitSet before = e->selection();
    e->removeByFirstChar(QChar(u'文'), 0); // not committed
    e->undo();
    QCOMPARE(e->selectedCount(), 8);
    QVERIFY(e->selection() != before);
    QVERIFY(!e->dirty());
}

void tst_FilterOperations::undoAfterLibrarySwitch()
{
    EngineFolder folder;
    SettingsRecord r = standardRecord();
    r.mainstreamNames = {QStringLiteral("文华"), QStringLiteral("安")};
    r.mainstreamCount = 2;
    const auto e = generated(r);
    e->setElementAllowed(false, E::Water, false);
    e->removeByFirstChar(QChar(u'方'), 0);
    e->commitStep();
    const BitSet selection = e->selection(), mask = e->elementMask();
    QVERIFY(e->switchLibrary());
    QVERIFY(!e->fullCombination());
    QCOMPARE(selectedNames(*e), (QStringList{"文华", "安"}));
    QCOMPARE(e->selectionHistory().size(), size_t(4));
    e->undo();
    QCOMPARE(e->selection(), selection);
    QCOMPARE(e->elementMask(), mask);
    QVERIFY(!e->fullCombination());
    QVERIFY(e->dirty());
    CX_VERIFY_COUNTS(*e);
}

void tst_FilterOperations::switchingTwiceFiltersAfresh()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    const BitSet fresh = e->selection(), freshMask = e->elementMask();
    e->setElementAllowed(true, E::Gold, false);
    e->removeByLastChar(QChar(u'安'), 0);
    e->commitStep();
    e->switchLibrary();
    QCOMPARE(e->selectedCount(), 0); // no mainstream names
    e->switchLibrary();
    QVERIFY(e->fullCombination());
    QCOMPARE(e->selection(), fresh);
    QCOMPARE(e->elementMask(), freshMask);
    QCOMPARE(e->selectedCount(), 10);
    QCOMPARE(e->selectionHistory().size(), size_t(5));
    CX_VERIFY_COUNTS(*e);
}

void tst_FilterOperations::switchRunsThroughTheBusyRunner()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    int runs = 0;
    bool flagBefore = true, flagAfter = true;
    e->switchLibrary([&](const std::function<void()> &task) {
        ++runs;
        flagBefore = e->fullCombination();
        task();
        flagAfter = e->fullCombination();
    });
    QCOMPARE(runs, 1);
    QVERIFY(flagBefore);
    QVERIFY(!flagAfter);
}

// After every step of a long random sequence the counts equal a recount from the names alone.
void tst_FilterOperations::randomSequenceKeepsCountsConsistent()
{
    EngineFolder folder;
    QRandomGenerator rng(20240315);
    const QString pool = QStringLiteral("文方明华安宇羽泉火子轩涵梓浩然欣怡雨辰佳琪思博睿嘉");
    auto randomChars = [&](int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += pool.at(rng.bounded(int(pool.size())));
        return s;
    };
    SettingsRecord r = standardRecord();
    r.groups.clear();
    for (int g = 0; g < 40; ++g) {
        const auto fe = FiveElement(rng.bounded(5));
        const auto le = FiveElement(rng.bounded(5));
        if (rng.bounded(3) == 0)
            r.groups.push_back(
                singleGroup(1 + rng.bounded(20), fe, randomChars(1 + rng.bounded(6))));
        else
            r.groups.push_back(twoCharGroup(1 + rng.bounded(20), fe,
                                            randomChars(1 + rng.bounded(8)), 1 + rng.bounded(20),
                                            le, randomChars(1 + rng.bounded(8))));
    }
    for (int m = 0; m < 120; ++m)
        r.mainstreamNames.append(randomChars(1 + rng.bounded(2)));
    r.mainstreamCount = qint32(r.mainstreamNames.size());
    r.requiredFirstChars = QStringLiteral("文雨");
    r.requiredLastChars = QStringLiteral("安");
    const auto e = generated(r);
    QVERIFY(e->givenNames().size() > 500);

    QDateTime now(QDate(2024, 3, 15), QTime(9, 30, 0));
    e->setClock([&] { return now; });
    const QStringList labels = {QStringLiteral("全家"), QString(), QStringLiteral("爸 爸")};
    auto keyChar = [&](const CharCounts &counts) {
        return counts.key(rng.bounded(int(counts.size())));
    };
    int committedSteps = 0;
    for (int step = 0; step < 400; ++step) {
        const int op = rng.bounded(9);
        bool committed = true;
        switch (op) {
        case 0:
            e->setElementAllowed(rng.bounded(2) == 0, FiveElement(rng.bounded(5)),
                                 rng.bounded(3) != 0);
            break;
        case 1: {
            const CharKey k = keyChar(e->firstCharCounts());
            e->removeByFirstChar(k.character, rng.bounded(2) ? 0 : k.strokes);
            committed = false;
            break;
        }
        case 2: {
            const CharKey k = keyChar(e->lastCharCounts());
            e->removeByLastChar(k.character, rng.bounded(2) ? 0 : k.strokes);
            committed = false;
            break;
        }
        case 3:
            e->commitStep();
            break;
        case 4:
            // With one snapshot undo does nothing, so uncommitted removals stay current.
            committed = e->selectionHistory().size() >= 2;
            e->undo();
            break;
        case 5:
            e->switchLibrary();
            break;
        case 6: {
            now = now.addSecs(1 + rng.bounded(3));
            const QString label = labels.at(rng.bounded(int(labels.size())));
            QVERIFY(e->saveVersion([&](const QString &) { return label; }).has_value());
            break;
        }
        case 7:
            e->loadVersion(e->savedVersions().at(rng.bounded(int(e->savedVersions().size()))));
            break;
        case 8: { // the name-by-name page's removal
            const qsizetype i = rng.bounded(int(e->givenNames().size()));
            if (e->selection().test(i)) {
                e->deselect(i);
                e->setSelectedCount(e->selectedCount() - 1);
            }
            committed = false;
            break;
        }
        }
        committedSteps += committed;
        QString why;
        QVERIFY2(countsMatchRecount(*e, &why),
                 qPrintable(QStringLiteral("step %1 (op %2): %3").arg(step).arg(op).arg(why)));
        QCOMPARE(e->selectionHistory().size(), e->elementHistory().size());
        QVERIFY(!e->selectionHistory().empty() && e->selectionHistory().size() <= 10);
        if (committed && op != 6) {
            QVERIFY2(e->selectionHistory().back() == e->selection(),
                     qPrintable(QString::number(op)));
            QVERIFY2(e->elementHistory().back() == e->elementMask(),
                     qPrintable(QString::number(op)));
        }
    }
    QVERIFY(committedSteps > 100);
}

QTEST_GUILESS_MAIN(tst_FilterOperations)
#include "tst_FilterOperations.moc"
