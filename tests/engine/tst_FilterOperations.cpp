/*
 * Checks how a NamingEngine's candidate set changes under element toggles, removals, commits,
 * undo, library switches and loaded versions. The tests build an engine from a fixture record, run
 * operations on it and compare selected indices, counts and histories with expected values. Two
 * kinds of operation meet here: setElementAllowed and switchLibrary commit by themselves, while
 * the removals change the set at once and leave the commit to a later commitStep. In the
 * data-driven tests a _data function supplies the rows that its namesake fetches. The last test
 * drives an engine and a ReferenceEngine through the same random sequence and compares them after
 * each step.
 */
#include "EngineFixture.h"
#include "ReferenceEngine.h"

#include "engine/NamingEngine.h"
#include "engine/SavedVersionFile.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>

using namespace Fixture;
using E = FiveElement;

// QList<CharKey> is a column of the batch removal test, and QTest columns need types known to the
// meta-type system.
Q_DECLARE_METATYPE(CharKey)

namespace {

// "F-金 L+水": one setElementAllowed call per word (position, on/off, element).
void applyElementOps(NamingEngine &e, const QString &ops)
{
    // An empty string runs no toggle at all. setElementAllowed works out the number of commits
    // from the blanks in the same string, so its rows need exactly one blank between two words.
    for (const QString &op : ops.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // In "L+木" at(0) is the position, at(1) the state and at(2) the element, so a word needs
        // three characters. Any first letter but F means the last position, any sign but + means
        // off.
        const auto element = Elements::fromChinese(op.at(2));
        // A character that names no element fails here, before the optional is dereferenced.
        QVERIFY(element.has_value());
        e.setElementAllowed(op.at(0) == QLatin1Char('F'), *element, op.at(1) == QLatin1Char('+'));
    }
}

// Both ends belong to the result: range(2, 4) gives 2, 3, 4. A from above to gives an empty list.
QList<qsizetype> range(qsizetype from, qsizetype to)
{
    QList<qsizetype> out;
    for (qsizetype i = from; i <= to; ++i)
        out.append(i);
    return out;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not run as a test; it fills the table for the slot it is named after.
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
    void removeNamesSkipsWhatIsNoCandidate();
    void eachSnapshotIsTheSetOfItsCommit();
    void elevenCommitsThenNineUndos();
    void undoRightAfterConstructionDoesNothing();
    void undoAfterLibrarySwitch();
    void switchingTwiceFiltersAfresh();
    void everyStepEqualsTheReference_data();
    void everyStepEqualsTheReference();
};

// Indices of the standard record: 0-5 are 文华 文安 方华 方安 明华 明宇, 6-9 the one-character names 安 宇 羽 明,
// 10 is 文泉 and 11 is 火华. Turning an element off drops the names that have it at that position,
// unless the character there is required. Turning it on selects the names that have it there,
// provided the element at the other position is allowed too.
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
    // 文华 and 文安 (0, 1) go. 方华 and 方安 are Gold at the first position as well, but 方 is required, so
    // 2 and 3 stay.
    QTest::newRow("first off keeps required first characters")
        << "方"
        << ""
        << "F-金" << QList<qsizetype>{2, 3, 4, 5, 6, 7, 8, 9};
    // A one-character name carries its element at the last position: 安, 宇 and 羽 are Gold and go, 明
    // (9) is Water and stays.
    QTest::newRow("last off removes one-character names") << ""
                                                          << ""
                                                          << "L-金" << QList<qsizetype>{9};
    // The required 安 saves 文安, 方安 and the one-character 安 (1, 3, 6); 明 (9) stays because it is
    // Water.
    QTest::newRow("last off keeps required last characters")
        << ""
        << "安"
        << "L-金" << QList<qsizetype>{1, 3, 6, 9};
    // L-金 leaves just 9, then L+金 brings back 0-8. Among them 6-8 have no first character whose
    // element could be tested.
    QTest::newRow("last on selects one-character names without a first test")
        << ""
        << ""
        << "L-金 L+金" << range(0, 9);
    // F-金 leaves 4-9 and L-金 leaves 9. L+金 then finds Gold last in 0-8, but 0-3 begin with Gold,
    // which is now off, so only 4-8 return.
    QTest::newRow("on needs the other position's element")
        << ""
        << ""
        << "F-金 L-金 L+金" << QList<qsizetype>{4, 5, 6, 7, 8, 9};
    // 火华 passes its first position only as a required character: not re-selected.
    QTest::newRow("on ignores the other position's required characters")
        << "火"
        << ""
        << "L-金 L+金" << range(0, 9);
    // 文泉 (10) joins: its last element Wood is allowed now, and its first element Gold was allowed
    // before.
    QTest::newRow("a new element at the last position") << ""
                                                        << ""
                                                        << "L+木" << range(0, 10);
    // F-金 takes out 0-3. F+金 can put them back because their last element, Gold, is still allowed.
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
    // Declared before the engine so that it outlives it: locals are destroyed in reverse order.
    EngineFolder folder;
    SettingsRecord r = standardRecord();
    r.requiredFirstChars = requiredFirst;
    r.requiredLastChars = requiredLast;
    const auto e = generated(r);
    applyElementOps(*e, ops);
    QCOMPARE(selectedIndices(*e), selected);
    CX_VERIFY_COUNTS(*e);
    // One entry from construction and one for each toggle: two words have one blank between them,
    // so 1 + 1 + 1 = 3 entries.
    QCOMPARE(e->selectionHistory().size(), size_t(1 + ops.count(QLatin1Char(' ')) + 1));
    // The newest entry of both histories is the current state itself. Undo drops it and returns to
    // the entry before, so a commit that stored anything else would break the next undo.
    QCOMPARE(e->selectionHistory().back(), e->selection());
    QCOMPARE(e->elementHistory().back(), e->elementMask());
    QVERIFY(e->dirty());
}

// Turning an element on selects by element and keeps no memory of removals, so 文华 and 文安 return
// although they were removed by character and that removal was committed.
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

// A toggle is not checked for having an effect. The second call changes no bit but still adds an
// entry to both histories, so two undos are needed to get back behind the pair.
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

// Rules the rows rely on: strokes 0 matches any stroke count, another value has to match exactly,
// and the star stands for the one-character names at the first position only.
void tst_FilterOperations::removals_data()
{
    QTest::addColumn<bool>("first");
    QTest::addColumn<QChar>("character");
    QTest::addColumn<int>("strokes");
    QTest::addColumn<QList<qsizetype>>("selected");
    const QChar star = SINGLE_NAME_KEY.character;
    // The record has 12 文安 with 安 at 7 strokes as well: initially 0-9 and 12.
    QTest::newRow("star, any strokes: every one-character name")
        << true << star << 0 << QList<qsizetype>{0, 1, 2, 3, 4, 5, 12};
    // The star's key has 0 strokes, so asking for 5 matches nothing. The parentheses are needed:
    // without them << 12 would add another cell to the row instead of appending 12 to the list.
    QTest::newRow("star with strokes: nothing") << true << star << 5 << (range(0, 9) << 12);
    // Takes 0, 1 and 12. 文泉 (10) begins with 文 too but was no candidate to start with.
    QTest::newRow("first, any strokes") << true << QChar(u'文') << 0 << range(2, 9);
    // 文 has 4 strokes in each of its groups here, so a rule for 5 leaves the set alone.
    QTest::newRow("first, other strokes") << true << QChar(u'文') << 5 << (range(0, 9) << 12);
    // 明 alone is a one-character name: not a first character.
    QTest::newRow("first, its strokes")
        << true << QChar(u'明') << 8 << QList<qsizetype>{0, 1, 2, 3, 6, 7, 8, 9, 12};
    // 安 has 6 strokes in 1, 3 and 6 and 7 strokes in 12; with 0 all four names go.
    QTest::newRow("last, any strokes, one-character name included")
        << false << QChar(u'安') << 0 << QList<qsizetype>{0, 2, 4, 5, 7, 8, 9};
    QTest::newRow("last, its strokes only") << false << QChar(u'安') << 7 << range(0, 9);
    // 明华 and 明宇 (4, 5) have 明 at the first position, so a rule for the last one takes only the
    // one-character 明 (9).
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
    // Adds a second 文安 at index 12. Its text equals that of index 1, but its 安 has 7 strokes
    // instead of 6, so the two count under different keys at the last position.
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
    // Removing names does not mark the engine as dirty by itself.
    QVERIFY(!e->dirty());
}

void tst_FilterOperations::removalOnEmptySetDoesNothing()
{
    EngineFolder folder;
    // Has to be written before the engine below is constructed, as the default constructor reads
    // it.
    writeFile(QStringLiteral("set.db"), encodeSettings(standardRecord()));
    NamingEngine e; // mainstream library without mainstream names: empty
    e.removeByFirstChar(SINGLE_NAME_KEY.character, 0);
    e.removeByLastChar(QChar(u'安'), 0);
    QCOMPARE(e.selectedCount(), 0);
    QCOMPARE(e.selectionHistory().size(), size_t(1));
    CX_VERIFY_COUNTS(e);
}

// Each row is run by two engines, one given the keys one at a time and one given the whole list,
// so a row needs no expected indices of its own.
void tst_FilterOperations::batchRemovalEqualsOneRemovalPerKey_data()
{
    QTest::addColumn<bool>("first");
    QTest::addColumn<QList<CharKey>>("keys");
    const QChar star = SINGLE_NAME_KEY.character;
    QTest::newRow("none") << true << QList<CharKey>{};
    QTest::newRow("first: star and 文") << true << QList<CharKey>{{star, 0}, {QChar(u'文'), 0}};
    // The second {明, 8} finds 明华 and 明宇 already gone, so nothing may be subtracted from the counts
    // twice. The key with x does not occur among the names.
    QTest::newRow("first: a key twice, one absent")
        << true << QList<CharKey>{{QChar(u'明'), 8}, {QChar(u'明'), 8}, {QChar(u'x'), 3}};
    QTest::newRow("first: wrong strokes only") << true << QList<CharKey>{{QChar(u'文'), 5}};
    QTest::newRow("last: 安 of one stroke count and 明")
        << false << QList<CharKey>{{QChar(u'安'), 7}, {QChar(u'明'), 0}};
    // These cover the last character of each candidate, so both engines end with an empty set. 泉
    // occurs only in 文泉, which is no candidate.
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
    // The number of selected names is compared as well as the set, because it is reported
    // separately and could drift from it.
    QCOMPARE(batch->selectedCount(), one->selectedCount());
    CX_VERIFY_COUNTS(*batch);
    // However many keys the batch has, it adds no history entry.
    QCOMPARE(batch->selectionHistory().size(), size_t(1));
}

void tst_FilterOperations::removeNamesSkipsWhatIsNoCandidate()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    QCOMPARE(selectedIndices(*e), range(0, 9));
    // 3 twice, 10 and 11 no candidates, -1 and 12 no names at all.
    QCOMPARE(e->removeNames({3, 0, 3, 10, 11, -1, 12, 7}), 3);
    // Gone are 0, 3 and 7. The returned 3 counts the names that really left the set, not the eight
    // entries of the list.
    QCOMPARE(selectedIndices(*e), (QList<qsizetype>{1, 2, 4, 5, 6, 8, 9}));
    QCOMPARE(e->selectedCount(), 7);
    CX_VERIFY_COUNTS(*e);
    // Left to the caller, as for the other removals.
    QCOMPARE(e->selectionHistory().size(), size_t(1));
    QVERIFY(!e->dirty());
    QCOMPARE(e->removeNames({}), 0);
    QCOMPARE(e->selectedCount(), 7);
}

// Each step changes one word of the candidate set that the steps before it left alone (group g
// holds the names of word g; the Wood group, off at first, the word after the others), or a few
// that the last steps did not touch, so a snapshot that misses a change shows, also once the
// history is full and commits reuse the oldest snapshot.
void tst_FilterOperations::eachSnapshotIsTheSetOfItsCommit()
{
    EngineFolder folder;
    SettingsRecord r = standardRecord();
    r.groups.clear();
    // Eight consecutive code units. Eight first times eight last characters make 64 names, which
    // is exactly one 64-bit word of the candidate set.
    auto chars = [](char16_t from) {
        QString s;
        for (int k = 0; k < 8; ++k)
            s.append(QChar(char16_t(from + k)));
        return s;
    };
    constexpr int GROUPS = 80;
    for (int g = 0; g < GROUPS; ++g)
        r.groups.push_back(twoCharGroup(4, E::Gold, chars(char16_t(0x4E00 + 8 * g)), 6, E::Gold,
                                        chars(char16_t(0x6000 + 8 * g))));
    r.groups.push_back(
        twoCharGroup(4, E::Wood, chars(char16_t(0x5000)), 6, E::Gold, chars(char16_t(0x7000))));
    const auto e = generated(r);
    // 80 groups of 64 names are 5120. The Wood group takes the indices from 5120 on and is not
    // selected yet.
    QCOMPARE(e->selectedCount(), 64 * GROUPS);
    // The expected history consists of separate copies and is trimmed at the front like the
    // engine's, so storage reused inside the engine cannot change it.
    std::deque<BitSet> expected{e->selection()};
    auto committed = [&] {
        expected.push_back(e->selection());
        if (expected.size() > size_t(NamingEngine::MAX_HISTORY))
            expected.pop_front();
    };
    for (int g = 0; g < GROUPS; ++g) {
        // Both steps have g % 4 == 3, so the undo further down takes back this very commit. Wood
        // is therefore off again after step 35, and at step 75 the commit repeats the set before
        // it, a snapshot without any change.
        if (g == 35 || g == 75) { // one commit of its own
            e->setElementAllowed(true, E::Wood, g == 35);
            committed();
            // Bit 64 * 80 = 5120 is the first name of the Wood group.
            QCOMPARE(e->selection().test(64 * GROUPS), g == 35);
        }
        if (g == 13) { // every name removed so far comes back
            // The rebuilt set gets no commit of its own: step 13 goes on to remove names, and both
            // changes land in one snapshot. That snapshot differs from the one before it in many
            // words, not just in word 13.
            e->applyFilters();
            e->recountChars();
        }
        // With the first character as the outer loop of a group, case 0 clears one bit of word g,
        // case 1 the adjacent bits 16-23, and case 2 every eighth bit from 4 to 60.
        switch (g % 4) {
        case 0:
            e->removeNames({64 * g + 3});
            break;
        case 1:
            e->removeByFirstChar(QChar(char16_t(0x4E00 + 8 * g + 2)), 0);
            break;
        case 2:
            e->removeByLastChar(QChar(char16_t(0x6000 + 8 * g + 4)), 0);
            break;
        case 3:
            // The last commit is taken back and a different word is changed before the next one,
            // so the new snapshot differs from the dropped one in both places.
            e->undo();
            // The model drops its newest entry first; what is last then is the state the undo has
            // to bring back.
            expected.pop_back();
            QCOMPARE(e->selection(), expected.back());
            e->removeNames({64 * g + 9, 64 * g + 10});
            break;
        }
        e->commitStep();
        committed();
        // The whole history is compared, not just its newest entry, so a commit that wrote into an
        // older snapshot would show.
        QVERIFY2(e->selectionHistory() == expected, qPrintable(QStringLiteral("step %1").arg(g)));
        CX_VERIFY_COUNTS(*e);
    }
}

void tst_FilterOperations::elevenCommitsThenNineUndos()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    // Index 0 holds the state after construction and index k the state after toggle k, up to 11.
    QList<BitSet> selections{e->selection()}, masks{e->elementMask()};
    const QStringList ops = {"F-金", "L-水", "F+金", "F-水", "L+木", "L-金",
                             "L+金", "F+火", "L-木", "F+水", "F-火"};
    for (const QString &op : ops) {
        applyElementOps(*e, op);
        selections.append(e->selection());
        masks.append(e->elementMask());
    }
    // Twelve states were recorded and ten are kept, so states 0 and 1 have dropped out and state 2
    // is the oldest entry.
    QCOMPARE(e->selectionHistory().size(), size_t(10));
    QCOMPARE(e->elementHistory().size(), size_t(10));
    // The first undo leads from state 11 to 10 and the ninth to state 2, hence the index 11 -
    // undo.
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
    // The history holds only the entry from construction, so there is nothing to step back to. The
    // uncommitted removal of 文华 and 文安 stays in force: 10 - 2 = 8.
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
    // Taken after the commit, so these are the values of the entry that lies just below the one
    // the switch adds.
    const BitSet selection = e->selection(), mask = e->elementMask();
    QVERIFY(e->switchLibrary());
    QVERIFY(!e->fullCombination());
    QCOMPARE(selectedNames(*e), (QStringList{"文华", "安"}));
    // Construction, the toggle, commitStep and switchLibrary make one entry each.
    QCOMPARE(e->selectionHistory().size(), size_t(4));
    // Undo brings back the set and the mask but not the library: the set is again the one filtered
    // from the full combination while fullCombination() stays false.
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
    // The second switch starts from the record's own elements again, so neither the Gold toggle
    // nor the removal of 安 is left, although both had been committed.
    QCOMPARE(e->selection(), fresh);
    QCOMPARE(e->elementMask(), freshMask);
    QCOMPARE(e->selectedCount(), 10);
    // Construction, the toggle, commitStep and two switches: 5 entries.
    QCOMPARE(e->selectionHistory().size(), size_t(5));
    CX_VERIFY_COUNTS(*e);
}

void tst_FilterOperations::everyStepEqualsTheReference_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QString>("requiredFirst");
    QTest::addColumn<QString>("requiredLast");
    QTest::addColumn<int>("wide"); // the columns of two more groups; 0: none
    QTest::newRow("required at both positions")
        << 20240315u << QStringLiteral("文雨") << QStringLiteral("安") << 0;
    QTest::newRow("required first only") << 7u << QStringLiteral("明子") << QString() << 0;
    QTest::newRow("required last only") << 11u << QString() << QStringLiteral("华涵") << 0;
    QTest::newRow("nothing required") << 99u << QString() << QString() << 0;
    // A row of 150 names sharing a first character is longer than two 64-bit words, so wherever it
    // starts it covers at least one whole word besides partial ones.
    QTest::newRow("groups wider than a word of the set")
        << 5u << QStringLiteral("文") << QStringLiteral("安") << 150;
}

// A long seeded sequence of every operation, each applied to the engine and, name by name, to
// the reference; after every step the whole state must be the same. The saved versions include
// sets with fewer words than the names need and with more (bits beyond the names among them).
void tst_FilterOperations::everyStepEqualsTheReference()
{
    QFETCH(quint32, seed);
    QFETCH(QString, requiredFirst);
    QFETCH(QString, requiredLast);
    QFETCH(int, wide);
    EngineFolder folder;
    // The seed fixes the whole run. Adding, dropping or moving a single draw changes what follows
    // it for the existing seeds.
    QRandomGenerator rng(seed);
    // With so few characters, names and keys recur across groups, and the required characters of
    // the rows turn up among them.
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
        const int strokes = 1 + rng.bounded(4);
        // Neighbours of equal elements make runs of several groups.
        const int repeat = rng.bounded(3) == 0 ? 2 : 1;
        for (int k = 0; k < repeat; ++k) {
            if (rng.bounded(3) == 0)
                r.groups.push_back(singleGroup(strokes, fe, randomChars(1 + rng.bounded(6))));
            else
                r.groups.push_back(twoCharGroup(strokes, fe, randomChars(1 + rng.bounded(9)),
                                                1 + rng.bounded(4), le,
                                                randomChars(1 + rng.bounded(9))));
        }
    }
    if (wide > 0) {
        r.groups.push_back(
            twoCharGroup(2, E::Gold, randomChars(3), 5, E::Water, randomChars(wide)));
        r.groups.push_back(singleGroup(3, E::Water, randomChars(wide + 40)));
    }
    for (int m = 0; m < 150; ++m)
        r.mainstreamNames.append(randomChars(1 + rng.bounded(2)));
    r.mainstreamCount = qint32(r.mainstreamNames.size());
    r.requiredFirstChars = requiredFirst;
    r.requiredLastChars = requiredLast;
    r.baziSummary = QStringLiteral("八字喜金水木");

    // Versions saved for other candidate lists: too few words, and too many.
    const auto e0 = generated(r);
    // This engine serves to learn the number of names, from which the sizes of the planted sets
    // follow.
    const qsizetype n = e0->givenNames().size();
    QVERIFY(n > 300);
    QDir().mkpath(QStringLiteral("saved"));
    // Two words are 128 bits, fewer than the more than 300 names. The other set is at least five
    // words too long: for 400 names it gets 400 / 64 + 6 = 12 words where 7 would do.
    std::vector<quint64> few(2), many(size_t(n / 64 + 6));
    for (quint64 &w : few)
        w = rng.generate64();
    for (quint64 &w : many)
        w = rng.generate64();
    // 0x3ff sets ten bits, five elements at each of the two positions.
    writeFile(QStringLiteral("saved/0101-000001"),
              SavedVersionFile::encode(BitSet(few), BitSet({0x3ff})));
    // 0x1f allows the five elements of the first position and none at the last, here in a mask of
    // three words.
    writeFile(QStringLiteral("saved/0101-000002"),
              SavedVersionFile::encode(BitSet(many), BitSet({0x1f, 0, 0})));
    const QStringList planted = {QStringLiteral("0101-000001 少"),
                                 QStringLiteral("0101-000002 多")};

    const auto e = generated(r);
    // The reference is built from the engine's state, so it has to be created before the first
    // operation.
    ReferenceEngine ref(*e);
    QDateTime now(QDate(2024, 3, 15), QTime(9, 30, 0));
    // The clock reads now by reference, so advancing now in the loop advances the engine's time.
    e->setClock([&] { return now; });
    auto randomKey = [&](const CharCounts &counts) {
        return counts.key(rng.bounded(int(counts.size())));
    };
    auto randomKeys = [&](const CharCounts &counts, std::vector<CharKey> &keys) {
        // Counting down to 0 inclusive draws one to six keys, and the same key may come up more
        // than once.
        for (int k = rng.bounded(6); k >= 0; --k) {
            const CharKey key = randomKey(counts);
            // Half of the keys ask for any stroke count instead of the key's own.
            keys.push_back({key.character, rng.bounded(2) ? 0 : key.strokes});
        }
    };
    for (int step = 0; step < 600; ++step) {
        const int op = rng.bounded(12);
        switch (op) {
        case 0:
        case 1: {
            const bool first = rng.bounded(2) == 0;
            const auto element = FiveElement(rng.bounded(5));
            const bool on = rng.bounded(2) == 0;
            e->setElementAllowed(first, element, on);
            ref.setElementAllowed(first, element, on);
            break;
        }
        case 2: {
            std::vector<CharKey> keys;
            randomKeys(e->firstCharCounts(), keys);
            // The engine takes the batch call or the single calls by chance while the reference
            // always goes key by key, so both ways are held to the same result.
            if (rng.bounded(2)) {
                e->removeByFirstChars(keys);
            } else {
                for (const CharKey &k : keys)
                    e->removeByFirstChar(k.character, k.strokes);
            }
            for (const CharKey &k : keys)
                ref.removeByFirstChar(k.character, k.strokes);
            break;
        }
        case 3: {
            std::vector<CharKey> keys;
            randomKeys(e->lastCharCounts(), keys);
            if (rng.bounded(2)) {
                e->removeByLastChars(keys);
            } else {
                for (const CharKey &k : keys)
                    e->removeByLastChar(k.character, k.strokes);
            }
            for (const CharKey &k : keys)
                ref.removeByLastChar(k.character, k.strokes);
            break;
        }
        case 4:
            e->commitStep();
            ref.commitStep();
            break;
        case 5:
            e->undo();
            ref.undo();
            break;
        case 6:
            e->switchLibrary();
            ref.switchLibrary();
            break;
        case 7: {
            // Adds 0, 1 or 2 seconds, so two saves can fall into the same second.
            now = now.addSecs(rng.bounded(3));
            const auto saved =
                e->saveVersion([](const QString &) { return QStringLiteral("全家"); });
            QVERIFY(saved.has_value());
            ref.saved();
            break;
        }
        case 8: {
            // The planted entries join the engine's own list, so sets of unfitting length are
            // loaded among the versions saved during the run.
            const QStringList entries = e->savedVersions() + planted;
            const QString entry = entries.at(rng.bounded(int(entries.size())));
            e->loadVersion(entry);
            ref.loadVersion(entry);
            break;
        }
        case 9: { // the name-by-name page's removal
            // Drawn from all names, so it often hits one that is no candidate, which has to change
            // nothing.
            const qsizetype i = rng.bounded(int(n));
            e->removeNames({i});
            ref.removeName(i);
            break;
        }
        case 10: // the filter and the recount on whatever set is current
            e->applyFilters();
            e->recountChars();
            ref.applyFilters();
            ref.recountChars();
            break;
        case 11:
            e->resetFilters();
            e->recountChars();
            ref.resetFilters();
            ref.recountChars();
            break;
        }
        // An empty text means no difference. Otherwise the message gives step and operation, which
        // together with the row's seed lead back to the failing call.
        const QString why = ref.differences(*e);
        QVERIFY2(why.isEmpty(),
                 qPrintable(QStringLiteral("step %1 (op %2): %3").arg(step).arg(op).arg(why)));
    }
}

// The class with Q_OBJECT is declared in a .cpp file, so its generated .moc has to be included
// after it.
QTEST_GUILESS_MAIN(tst_FilterOperations)
#include "tst_FilterOperations.moc"
