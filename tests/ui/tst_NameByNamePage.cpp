/*
 * Exercises the page on which the user keeps or drops names one at a time. Up to 50 candidates it
 * shows all names in library order; above that it shows whole groups in key order until at least
 * 50 names are there, and confirming leads to the next ones. makeGroups() builds a project from a
 * list of group sizes, so a test can state an expected page as group numbers and have labelsOf()
 * turn them into box labels. Ticks live in the boxes alone until the confirm button hands them to
 * the engine as one step, and several tests check both sides of that line.
 */
#include "PageGestures.h"
#include "ReviewWindow.h"
#include "WidgetNames.h"
#include "WindowFixture.h"

#include "ui/NameByNamePage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>

using namespace Fixture;
using E = FiveElement;

namespace {

// Two-character groups of one first character each. A negative size is a group of that many
// names that are no candidates (their last character's element, Wood, is not usable). Unless
// reversed, the first characters ascend with the groups, so key order is library order; none of
// them has a rank, and the one-character star (rank 200) would come before all of them.
struct Groups {
    SettingsRecord record;
    QList<QStringList> names; // per group, its given names in library order
};

Groups makeGroups(const QList<int> &sizes, bool reversed = false)
{
    Groups out;
    out.record = standardRecord();
    // Keeps the other settings of the standard record but none of its names, so the sizes passed
    // in decide the number of candidates.
    out.record.groups.clear();
    for (qsizetype g = 0; g < sizes.size(); ++g) {
        // Three groups in reversed order get the first characters 0x4E03, 0x4E02 and 0x4E01: the
        // last group has the lowest code and so comes first by key, though it stays last in the
        // library.
        const QChar first(char16_t(0x4E01 + (reversed ? sizes.size() - 1 - g : g)));
        QString seconds;
        QStringList names;
        for (int k = 0; k < qAbs(sizes[g]); ++k) {
            // The count starts again for every group, so groups share their second characters and
            // differ in the first one alone.
            const QChar second(char16_t(0x5001 + k));
            seconds.append(second);
            names.append(QString(first) + second);
        }
        out.record.groups.push_back(
            twoCharGroup(4, E::Gold, QString(first), 6, sizes[g] < 0 ? E::Wood : E::Gold, seconds));
        // Names of unusable groups are kept as well, so that the position in names stays the
        // group's number.
        out.names.append(names);
    }
    return out;
}

NameByNamePage *pageOf(WindowFixture &f)
{
    // Showing the page posts layout events; they are delivered right away so that sizes and
    // visibility can be compared.
    f.window.showPage(5);
    QCoreApplication::processEvents();
    // The cast is not checked at run time: entry 5 of pages() has to remain the name-by-name page.
    return static_cast<NameByNamePage *>(f.window.pages()[5]);
}

QStringList labels(const NameByNamePage *page)
{
    QStringList out;
    for (const QCheckBox *box : nameBoxes(page))
        out.append(box->text());
    return out;
}

// The given names the boxes show: their labels without the one-character surname.
QStringList givenNamesShown(const NameByNamePage *page)
{
    QStringList out;
    for (const QString &label : labels(page))
        out.append(label.mid(1));
    return out;
}

// The candidate a name box stands for: the one candidate whose full name is its label; -1 when
// none or more than one is.
qsizetype candidateOf(const NamingEngine &e, const QCheckBox *box)
{
    qsizetype found = -1;
    // The search covers names that are still selected, so a test has to ask before it confirms; a
    // name already removed gives -1.
    for (qsizetype i : selectedIndices(e)) {
        if (e.fullName(i) != box->text())
            continue;
        if (found >= 0)
            return -1;
        found = i;
    }
    return found;
}

// The full names of the groups, in the order given.
QStringList labelsOf(const Groups &groups, const QList<int> &shown)
{
    QStringList out;
    for (int g : shown) {
        for (const QString &name : groups.names[g])
            out.append(QStringLiteral("王") + name);
    }
    return out;
}

QCheckBox *boxLabelled(const NameByNamePage *page, const QString &label)
{
    return boxLabelled(nameBoxes(page), label);
}

QList<QWidget *> gridChildren(const NameByNamePage *page)
{
    QList<QWidget *> out;
    // children() lists the widgets in the order they were added, which lets tests check that boxes
    // and links alternate and that the button comes last. The grid's layout is a child too, and
    // the cast drops it.
    for (QObject *child : nameGrid(page)->children()) {
        if (auto *w = qobject_cast<QWidget *>(child))
            out.append(w);
    }
    return out;
}

} // namespace

class tst_NameByNamePage : public QObject {
    Q_OBJECT
private slots:
    void showsAllAtOnceOrByGroups_data();
    void showsAllAtOnceOrByGroups();
    void eachNameIsATickedBoxFollowedByItsTestLink();
    void groupsComeRoundInACycle_data();
    void groupsComeRoundInACycle();
    void aKeyWhoseCountFellToZeroYieldsNoGroup();
    void oneCharacterNamesFormOneGroup();
    void colourRulesOfTheTwoModes_data();
    void colourRulesOfTheTwoModes();
    void untickingThreeOfFortyRemovesExactlyThose();
    void confirmingWithEveryBoxTickedRecordsNoStep();
    void canLeave_data();
    void canLeave();
    void selectNoneThenConfirmLeavesOnlyTheButton();
    void expertButtonHandsOverThePageNames();
    void leavingInGroupModeStartsOverOnReturn();
    void columnsFollowThePaneWidth_data();
    void columnsFollowThePaneWidth();
    void hoverShowsTheGivenNameCharacters_data();
    void hoverShowsTheGivenNameCharacters();
    void selectAllAndNoneTickOnlyTheBoxes();
    void testLinkOpensTheNamesTestPageInTheBrowser();
    void aTestPageWithoutABrowserIsSaidWithItsAddress();
    void layoutFollowsTheAttachments();
};

void tst_NameByNamePage::showsAllAtOnceOrByGroups_data()
{
    // Key order is the reverse of library order, so the shown order tells the mode.
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<QList<int>>("shownGroups");
    QTest::addColumn<bool>("expertButton");
    // The limit is inclusive: 25 + 25 names still appear together, in library order 0, 1, where
    // the keys would give 1, 0.
    QTest::newRow("50: all at once, in library order")
        << QList<int>{25, 25} << QList<int>{0, 1} << false;
    // By key the groups come as 2, 1, 0. The first two make 25 + 25 = 50, which is enough, so
    // group 0 with its single name has to wait.
    QTest::newRow("51: whole groups in key order until 50")
        << QList<int>{1, 25, 25} << QList<int>{2, 1} << false;
    // The expert button is there for up to 10 candidates. This row and the next stand on either
    // side of that limit, and the last row shows that it also holds for none.
    QTest::newRow("10: with the expert button") << QList<int>{4, 6} << QList<int>{0, 1} << true;
    QTest::newRow("11: without") << QList<int>{5, 6} << QList<int>{0, 1} << false;
    QTest::newRow("no candidate: the button alone") << QList<int>{-3} << QList<int>{} << true;
}

void tst_NameByNamePage::showsAllAtOnceOrByGroups()
{
    QFETCH(QList<int>, sizes);
    QFETCH(QList<int>, shownGroups);
    QFETCH(bool, expertButton);
    const Groups groups = makeGroups(sizes, true);
    WindowFixture f(groups.record);
    NameByNamePage *page = pageOf(f);

    QCOMPARE(labels(page), labelsOf(groups, shownGroups));
    // The leading :: reaches the helper function, whose name is hidden here by the bool that
    // QFETCH declares.
    QCOMPARE(::expertButton(page) != nullptr, expertButton);
    if (expertButton) {
        QCOMPARE(gridChildren(page).last(), ::expertButton(page));
        QCOMPARE(::expertButton(page)->text(), QStringLiteral("加入\"专家点评\"候选"));
        QCOMPARE(::expertButton(page)->font(), f.window.smallFont());
    }
    // A box and a link for each name, plus the button: 10 names make 21 widgets.
    QCOMPARE(gridChildren(page).size(),
             qsizetype(2 * labels(page).size() + (expertButton ? 1 : 0)));
}

void tst_NameByNamePage::eachNameIsATickedBoxFollowedByItsTestLink()
{
    WindowFixture f;
    NameByNamePage *page = pageOf(f);
    const NamingEngine &e = f.engine();
    QCOMPARE(e.selectedCount(), 10);
    const QList<qsizetype> selected = selectedIndices(e);
    const std::vector<QCheckBox *> boxes = nameBoxes(page);
    QCOMPARE(boxes.size(), size_t(10));
    const QList<QWidget *> children = gridChildren(page);
    for (size_t k = 0; k < boxes.size(); ++k) {
        // Box k stands for the k-th candidate: its label and its link say so.
        const qsizetype index = selected[qsizetype(k)];
        QCheckBox *box = boxes[k];
        QCOMPARE(candidateOf(e, box), index);
        QCOMPARE(box->text(), e.fullName(index));
        QVERIFY(box->isChecked());
        QCOMPARE(box->font(), f.window.largeFont());
        QLabel *link = testLinks(page)[k];
        // Creation order pairs them up: box k is child 2k and its link is child 2k + 1.
        QCOMPARE(children[qsizetype(2 * k)], box);
        QCOMPARE(children[qsizetype(2 * k + 1)], link);
        QCOMPARE(plainText(link), QStringLiteral("测一下"));
        QCOMPARE(linkTarget(link), e.testUrl(index));
    }
}

void tst_NameByNamePage::groupsComeRoundInACycle_data()
{
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<QList<QList<int>>>("pages");
    // 30 names are short of 50, so the second group is added whole and the page holds 60. The
    // remaining 5 get a page of their own, which is not filled up from the start of the cycle.
    QTest::newRow("30, 30, 5: 60, then 5, then the first again")
        << QList<int>{30, 30, 5} << QList<QList<int>>{{0, 1}, {2}, {0, 1}, {2}};
    // Groups are not split, so one group may go far beyond 50.
    QTest::newRow("a group of 70 fills a page")
        << QList<int>{70, 10} << QList<QList<int>>{{0}, {1}, {0}};
    // Past the second group there is no candidate left before the end of the cycle. The page is
    // blank once, and the next confirm starts over.
    QTest::newRow("empty trailing groups: nothing, then the first")
        << QList<int>{30, 30, -5, -4} << QList<QList<int>>{{0, 1}, {}, {0, 1}};
    // Groups 1 and 3 contribute nothing: 20, then 40, then 60 names, and the page stops short of
    // group 5 with its 6.
    QTest::newRow("empty groups between are passed over")
        << QList<int>{20, -5, 20, -5, 20, 6} << QList<QList<int>>{{0, 2, 4}, {5}, {0, 2, 4}};
}

void tst_NameByNamePage::groupsComeRoundInACycle()
{
    QFETCH(QList<int>, sizes);
    QFETCH(QList<QList<int>>, pages);
    const Groups groups = makeGroups(sizes);
    WindowFixture f(groups.record);
    NameByNamePage *page = pageOf(f);
    const qint32 count = f.engine().selectedCount();
    // Guards the rows themselves: with 50 names or fewer there would be no groups to go through.
    QVERIFY(count > 50);
    const size_t history = f.engine().selectionHistory().size();

    for (qsizetype p = 0; p < pages.size(); ++p) {
        // The first page is there as soon as the tab is shown; each later one takes a confirm.
        if (p > 0)
            applyButton(page)->click();
        QCOMPARE(labels(page), labelsOf(groups, pages[p]));
        QVERIFY(!expertButton(page));
        const std::vector<QCheckBox *> boxes = nameBoxes(page);
        for (const QCheckBox *box : boxes)
            QVERIFY(box->isChecked() && box->isVisible());
        for (QLabel *link : testLinks(page))
            QVERIFY(link->isVisible());
        // The grid's size counts every name: the pane can scroll to the last.
        if (!boxes.empty())
            QVERIFY(nameGrid(page)->minimumHeight() >= boxes.back()->geometry().bottom());
    }
    // Confirming without unticks changes nothing in the engine.
    QCOMPARE(f.engine().selectedCount(), count);
    // A confirm with all boxes ticked turns the page but adds no step, so going through the groups
    // cannot fill the undo history.
    QCOMPARE(f.engine().selectionHistory().size(), history);
    QVERIFY(!f.engine().dirty());
}

void tst_NameByNamePage::aKeyWhoseCountFellToZeroYieldsNoGroup()
{
    const Groups groups = makeGroups({30, 30, 5, 5});
    WindowFixture f(groups.record);
    NameByNamePage *page = pageOf(f);
    QCOMPARE(labels(page), labelsOf(groups, {0, 1}));
    // Another step empties the third group while the page stands at it.
    NamingEngine &e = f.engine();
    // Goes straight to the engine, past the page, which has group 2 next in its cycle. The 65
    // names left are still enough for showing by groups.
    e.removeByFirstChar(groups.names[2][0].at(0), 0);
    e.commitStep();
    applyButton(page)->click();
    // The emptied group is skipped at once, with no blank page in between, because group 3 after
    // it still has names.
    QCOMPARE(labels(page), labelsOf(groups, {3}));
    applyButton(page)->click();
    QCOMPARE(labels(page), labelsOf(groups, {0, 1}));
}

void tst_NameByNamePage::oneCharacterNamesFormOneGroup()
{
    // One-character names at three places of the library, between two-character groups.
    SettingsRecord r = makeGroups({30, 30}).record;
    r.groups.insert(r.groups.begin(), singleGroup(6, E::Gold, QStringLiteral("安宇")));
    // The list now runs single, 30, 30, so position 2 lies between the two-character groups.
    r.groups.insert(r.groups.begin() + 2, singleGroup(8, E::Water, QStringLiteral("明")));
    r.groups.push_back(singleGroup(6, E::Gold, QStringLiteral("羽")));
    WindowFixture f(r);
    NameByNamePage *page = pageOf(f);
    const QStringList shown = labels(page);
    // The star's group first (no two-character key has a rank), in library order, together.
    QCOMPARE(shown.mid(0, 4), QStringList({QStringLiteral("王安"), QStringLiteral("王宇"),
                                           QStringLiteral("王明"), QStringLiteral("王羽")}));
    // After 4 + 30 = 34 names the page is still short of 50, so the last group is added whole and
    // all 64 stand on one page.
    QCOMPARE(shown.size(), 4 + 30 + 30);
    for (const QString &label : shown.mid(4))
        QCOMPARE(label.size(), 3);
}

// Two-character names follow the same rule in both modes: blue if the first character is in the
// first list or the second in the last list, but not the other way round. A one-character name
// depends on the mode: shown all at once it goes by the first list, shown by groups it goes by the
// last.
void tst_NameByNamePage::colourRulesOfTheTwoModes_data()
{
    QTest::addColumn<bool>("groupMode");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("requiredFirst");
    QTest::addColumn<QString>("requiredLast");
    QTest::addColumn<bool>("blue");
    for (bool groups : {false, true}) {
        const char *mode = groups ? "groups" : "at once";
        // Returns the new row's address so that the values can be streamed into it; a plain auto
        // return type would deduce a copy of the row instead.
        auto row = [&](const char *what) {
            return &QTest::newRow(
                qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(mode), QLatin1String(what))));
        };
        *row("one character in the first list") << groups << "王明"
                                                << "明"
                                                << "" << !groups;
        *row("one character in the last list") << groups << "王明"
                                               << ""
                                               << "明" << groups;
        *row("two, the first in the first list") << groups << "王文华"
                                                 << "文"
                                                 << "" << true;
        *row("two, the second in the last list") << groups << "王文华"
                                                 << ""
                                                 << "华" << true;
        *row("two, the first in the last list") << groups << "王文华"
                                                << ""
                                                << "文" << false;
        *row("two, the second in the first list") << groups << "王文华"
                                                  << "华"
                                                  << "" << false;
    }
}

void tst_NameByNamePage::colourRulesOfTheTwoModes()
{
    QFETCH(bool, groupMode);
    QFETCH(QString, label);
    QFETCH(QString, requiredFirst);
    QFETCH(QString, requiredLast);
    QFETCH(bool, blue);
    // 文华 (文 ranked first for boys) and 明 (the star's group) lead the key order; 60 more
    // names make it group mode.
    SettingsRecord r = makeGroups(groupMode ? QList<int>{60} : QList<int>{}).record;
    r.groups.push_back(
        twoCharGroup(4, E::Gold, QStringLiteral("文"), 6, E::Gold, QStringLiteral("华")));
    r.groups.push_back(singleGroup(8, E::Water, QStringLiteral("明")));
    r.requiredFirstChars = requiredFirst;
    r.requiredLastChars = requiredLast;
    WindowFixture f(r);
    NameByNamePage *page = pageOf(f);
    // Makes sure the row runs in the mode it names: 60 + 2 = 62 names are shown by groups, 2 names
    // all at once.
    QCOMPARE(f.engine().selectedCount() > 50, groupMode);
    QCheckBox *box = boxLabelled(page, label);
    QVERIFY(box);
    QCOMPARE(isBlue(box), blue);
}

void tst_NameByNamePage::untickingThreeOfFortyRemovesExactlyThose()
{
    const Groups groups = makeGroups({40});
    WindowFixture f(groups.record);
    NameByNamePage *page = pageOf(f);
    NamingEngine &e = f.engine();
    QCOMPARE(e.selectedCount(), 40);
    const size_t history = e.selectionHistory().size();
    // Taken before the confirm and shortened along with the unticking, so that afterwards the
    // engine's list can be compared name by name, not just by its length.
    QList<qsizetype> expected = selectedIndices(e);
    const std::vector<QCheckBox *> boxes = nameBoxes(page);
    // One name near the start, one in the middle and the last of the 40, so a shift between boxes
    // and candidates would show.
    for (size_t k : {size_t(3), size_t(17), size_t(39)}) {
        const qsizetype index = candidateOf(e, boxes[k]);
        QVERIFY(index >= 0);
        boxes[k]->setChecked(false);
        expected.removeOne(index);
    }

    // Confirming rebuilds the page with new boxes, so the pointers in boxes are not used from here
    // on.
    applyButton(page)->click();
    QCOMPARE(selectedIndices(e), expected);
    QCOMPARE(e.selectedCount(), 37);
    CX_VERIFY_COUNTS(e);
    // The three removals count as one step, not three.
    QCOMPARE(e.selectionHistory().size(), history + 1);
    QVERIFY(e.dirty());
    QCOMPARE(countLabel(f.window)->text(), QStringLiteral("候选名:37"));
    QVERIFY(undoButton(f.window)->isEnabled());
    // The rebuilt page: the 37 left, all ticked.
    QCOMPARE(nameBoxes(page).size(), size_t(37));
    for (const QCheckBox *box : nameBoxes(page))
        QVERIFY(box->isChecked());
}

void tst_NameByNamePage::confirmingWithEveryBoxTickedRecordsNoStep()
{
    WindowFixture f;
    NameByNamePage *page = pageOf(f);
    const QStringList before = labels(page);
    // Unticked and ticked again before the confirm: what counts is the state of the boxes at the
    // click, not that they were touched.
    nameBoxes(page)[2]->setChecked(false);
    selectAllButton(page)->click();
    applyButton(page)->click();
    QCOMPARE(labels(page), before);
    for (const QCheckBox *box : nameBoxes(page))
        QVERIFY(box->isChecked());
    QCOMPARE(f.engine().selectionHistory().size(), size_t(1));
    QVERIFY(!f.engine().dirty());
    QVERIFY(!undoButton(f.window)->isEnabled());
}

void tst_NameByNamePage::canLeave_data()
{
    QTest::addColumn<int>("untick");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
    QTest::addColumn<int>("shownPage");
    using B = QMessageBox::StandardButton;
    // -1 leaves all boxes ticked. The expected page is 6 after going on, 4 after going back and 5
    // when the user stays.
    QTest::newRow("all ticked: next without a question") << -1 << true << QList<B>{} << 6;
    QTest::newRow("all ticked: back without a question") << -1 << false << QList<B>{} << 4;
    QTest::newRow("one unticked, OK: next") << 1 << true << QList<B>{QMessageBox::Ok} << 6;
    QTest::newRow("one unticked, OK: back") << 1 << false << QList<B>{QMessageBox::Ok} << 4;
    QTest::newRow("one unticked, Cancel: stays") << 1 << true << QList<B>{QMessageBox::Cancel} << 5;
}

void tst_NameByNamePage::canLeave()
{
    QFETCH(int, untick);
    QFETCH(bool, next);
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    QFETCH(int, shownPage);
    // 8 names: the expert button is there, and does not count.
    const Groups groups = makeGroups({8});
    WindowFixture f(groups.record);
    NameByNamePage *page = pageOf(f);
    QVERIFY(expertButton(page));
    if (untick >= 0)
        nameBoxes(page)[size_t(untick)]->setChecked(false);
    for (QMessageBox::StandardButton a : answers)
        f.prompts.answers.enqueue(a);

    (next ? nextButton(page) : prevButton(page))->click();
    QCOMPARE(f.window.selectedPage(), shownPage);
    // One question for each queued answer, and none at all in the rows without answers.
    QCOMPARE(f.prompts.messages.size(), answers.size());
    QVERIFY(f.prompts.unexpected.isEmpty());
    if (!answers.isEmpty()) {
        const Prompts::Message &asked = f.prompts.messages[0].message;
        QCOMPARE(asked.text, QStringLiteral("您在本页做的勾选还没有生效，"
                                            "确定离开本步骤吗(这会放弃本页的勾选)？"));
        QVERIFY(asked.title.isEmpty());
        QCOMPARE(asked.icon, QMessageBox::Warning);
        QCOMPARE(asked.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(f.prompts.messages[0].parent, f.window.shell());
    }
    // Leaving applies nothing.
    QCOMPARE(f.engine().selectedCount(), 8);
    QCOMPARE(f.engine().selectionHistory().size(), size_t(1));
    // After a Cancel the page is left as it was, with the box still unticked.
    if (shownPage == 5 && untick >= 0)
        QVERIFY(!nameBoxes(page)[size_t(untick)]->isChecked());
}

void tst_NameByNamePage::selectNoneThenConfirmLeavesOnlyTheButton()
{
    ReviewWindow w(makeGroups({8}).record);
    WindowFixture &f = w.f;
    NameByNamePage *page = pageOf(f);
    selectNoneButton(page)->click();
    applyButton(page)->click();
    QCOMPARE(f.engine().selectedCount(), 0);
    QCOMPARE(f.engine().selection().count(), 0);
    // All eight names go in a single step, added to the starting entry.
    QCOMPARE(f.engine().selectionHistory().size(), size_t(2));
    QVERIFY(nameBoxes(page).empty());
    QVERIFY(expertButton(page));
    QCOMPARE(gridChildren(page), QList<QWidget *>({expertButton(page)}));

    expertButton(page)->click();
    QCOMPARE(f.window.selectedPage(), 6);
    QCOMPARE(givenNamesShown(page), QStringList());
    // The review of no names.
    QCOMPARE(w.reviewNavigations().constLast(), f.engine().expertReviewUrl({}));
    // With no names to review, the path ends after its fixed part and no name segment follows.
    QCOMPARE(w.reviewNavigations().constLast(),
             ServiceLinks::serviceBase() + QStringLiteral("/final/pqd?rand=7"));
}

void tst_NameByNamePage::expertButtonHandsOverThePageNames()
{
    // The standard record without its first two groups: 安, 宇, 羽 and 明 are candidates.
    SettingsRecord r = standardRecord();
    r.groups.erase(r.groups.begin(), r.groups.begin() + 2);
    ReviewWindow w(r);
    WindowFixture &f = w.f;
    NameByNamePage *page = pageOf(f);
    const QStringList names{QStringLiteral("安"), QStringLiteral("宇"), QStringLiteral("羽"),
                            QStringLiteral("明")};
    QCOMPARE(f.engine().selectedCount(), 4);
    QCOMPARE(givenNamesShown(page), names);
    // Ticks do not change what the button hands over.
    nameBoxes(page)[0]->setChecked(false);
    QVERIFY(expertButton(page));
    expertButton(page)->click();
    QCOMPARE(f.window.selectedPage(), 6);
    // The first box is unticked, yet nothing is asked: the expert button moves on without the
    // question that the next and back buttons put in that case.
    QVERIFY(f.prompts.messages.isEmpty());
    QCOMPARE(givenNamesShown(page), names);
    QCOMPARE(w.reviewNavigations().constLast(), f.engine().expertReviewUrl(names));
    // Each name becomes a path segment in which a character is written as $ and its hexadecimal
    // code: 安 is U+5B89 and gives $5b89. The order is that of the page.
    QCOMPARE(w.reviewNavigations().constLast(),
             ServiceLinks::serviceBase() +
                 QStringLiteral("/final/pqd/$5b89/$5b87/$7fbd/$660e?rand=7"));
    // The untick was not confirmed, so 安 is still a candidate.
    QCOMPARE(f.engine().selectedCount(), 4);
}

void tst_NameByNamePage::leavingInGroupModeStartsOverOnReturn()
{
    const Groups groups = makeGroups({30, 30, 5});
    WindowFixture f(groups.record);
    NameByNamePage *page = pageOf(f);
    applyButton(page)->click();
    QCOMPARE(labels(page), labelsOf(groups, {2}));
    // Leaves while the short page with group 2 is shown; a page merely kept as it was would still
    // show that group on return.
    f.window.showPage(4);
    f.window.showPage(5);
    QCOMPARE(labels(page), labelsOf(groups, {0, 1}));
}

// The expected values fit one column per 60 pixels, rounded down to an even number because a name
// takes two columns, and at least 2. So 719 / 60 = 11 becomes 10, and 119 / 60 = 1 is raised to 2.
void tst_NameByNamePage::columnsFollowThePaneWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::newRow("659: 10") << 659 << 10;
    QTest::newRow("719: 11, made even") << 719 << 10;
    QTest::newRow("720: 12") << 720 << 12;
    QTest::newRow("119: still one name a row") << 119 << 2;
}

void tst_NameByNamePage::columnsFollowThePaneWidth()
{
    QFETCH(int, width);
    QFETCH(int, columns);
    const Groups groups = makeGroups({8});
    WindowFixture f(groups.record);
    NameByNamePage *page = pageOf(f);
    QScrollArea *scroller = nameScroller(page);
    // The window's own sizing has set the columns already.
    QCOMPARE(nameGridColumns(page), NameByNamePage::columnsForWidth(scroller->width()));

    scroller->resize(width, 300);
    QCOMPARE(nameGridColumns(page), columns);
    auto *grid = static_cast<QGridLayout *>(nameGrid(page)->layout());
    QCOMPARE(grid->contentsMargins(), QMargins(5, 5, 5, 5));
    QCOMPARE(grid->horizontalSpacing(), 5);
    QCOMPARE(grid->verticalSpacing(), 5);
    // Names per row; a name's box and link take up two columns side by side.
    const int perRow = columns / 2;
    int row, column, rowSpan, columnSpan;
    const std::vector<QCheckBox *> boxes = nameBoxes(page);
    for (size_t k = 0; k < boxes.size(); ++k) {
        grid->getItemPosition(grid->indexOf(boxes[k]), &row, &column, &rowSpan, &columnSpan);
        // With 10 columns there are 5 names to a row, so name 7 stands in row 1 at column 4 and
        // its link at column 5.
        QCOMPARE(QList<int>({row, column}), QList<int>({int(k) / perRow, 2 * (int(k) % perRow)}));
        grid->getItemPosition(grid->indexOf(testLinks(page)[k]), &row, &column, &rowSpan,
                              &columnSpan);
        QCOMPARE(QList<int>({row, column}),
                 QList<int>({int(k) / perRow, 2 * (int(k) % perRow) + 1}));
    }
    // The button on a row of its own below the names, across every column.
    grid->getItemPosition(grid->indexOf(expertButton(page)), &row, &column, &rowSpan, &columnSpan);
    // The rows of names are rounded up: 8 names at 5 to a row fill rows 0 and 1, since (8 + 5 - 1)
    // / 5 = 2, and the button goes into row 2.
    QCOMPARE(QList<int>({row, column, columnSpan}),
             QList<int>({(8 + perRow - 1) / perRow, 0, columns}));
    QVERIFY(nameGrid(page)->minimumSize().width() >= grid->sizeHint().width());
    QCOMPARE(scroller->verticalScrollBar()->singleStep(), 12);
    // Goes with the height of 300 set by the resize above: 10 pixels less, so a change to one
    // needs a change to the other.
    QCOMPARE(scroller->verticalScrollBar()->pageStep(), 290);
}

void tst_NameByNamePage::hoverShowsTheGivenNameCharacters_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    // The explanation of a single given-name character goes to the upper pane.
    QTest::newRow("one character: the lower pane empty") << "王安"
                                                         << "平安"
                                                         << "";
    QTest::newRow("two characters") << "王文华"
                                    << "文：文采"
                                    << "华美";
    QTest::newRow("a character without explanation") << "王羽"
                                                     << ""
                                                     << "";
}

void tst_NameByNamePage::hoverShowsTheGivenNameCharacters()
{
    QFETCH(QString, label);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    WindowFixture f;
    NameByNamePage *page = pageOf(f);
    QCOMPARE(firstCharInfo(page)->toPlainText(), QStringLiteral("移动鼠标至相应的字上看释义"));
    // 明华 brings the explanation of 华 into the lower pane first, so a lower pane that is expected
    // to be empty must really have been cleared by the second hover.
    hover(boxLabelled(page, QStringLiteral("王明华")));
    hover(boxLabelled(page, label));
    QCOMPARE(firstCharInfo(page)->toPlainText(), upper);
    QCOMPARE(secondCharInfo(page)->toPlainText(), lower);
    // A rebuild starts the panes over.
    applyButton(page)->click();
    QCOMPARE(firstCharInfo(page)->toPlainText(), QStringLiteral("移动鼠标至相应的字上看释义"));
    QCOMPARE(secondCharInfo(page)->toPlainText(), QString());
}

void tst_NameByNamePage::selectAllAndNoneTickOnlyTheBoxes()
{
    const Groups groups = makeGroups({6});
    WindowFixture f(groups.record);
    NameByNamePage *page = pageOf(f);
    QPushButton *button = expertButton(page);
    QVERIFY(button);
    selectNoneButton(page)->click();
    for (const QCheckBox *box : nameBoxes(page))
        QVERIFY(!box->isChecked());
    // The same object as before: ticking and unticking everything does not rebuild the page.
    QCOMPARE(expertButton(page), button);
    QCOMPARE(testLinks(page).size(), size_t(6));
    selectAllButton(page)->click();
    for (const QCheckBox *box : nameBoxes(page))
        QVERIFY(box->isChecked());
    // Neither button touches the engine; the ticks would take effect on a confirm.
    QCOMPARE(f.engine().selectionHistory().size(), size_t(1));
}

void tst_NameByNamePage::testLinkOpensTheNamesTestPageInTheBrowser()
{
    // Declared before the fixture, so it is there before the window is built and is destroyed
    // after it.
    RecordedBrowser browser;
    WindowFixture f;
    NameByNamePage *page = pageOf(f);
    const qsizetype index = candidateOf(f.engine(), nameBoxes(page)[3]);
    QVERIFY(index >= 0);
    clickLink(testLinks(page)[3]);
    QCOMPARE(browser.opened, QStringList({f.engine().testUrl(index)}));
    // Following the link neither leaves the page nor changes the tick beside it.
    QCOMPARE(f.window.selectedPage(), 5);
    QVERIFY(nameBoxes(page)[3]->isChecked());
}

void tst_NameByNamePage::aTestPageWithoutABrowserIsSaidWithItsAddress()
{
    RecordedBrowser browser;
    // Makes the attempt to open the address report failure, which is what leads to the warning
    // checked below.
    browser.answer = false;
    WindowFixture f;
    NameByNamePage *page = pageOf(f);
    const qsizetype index = candidateOf(f.engine(), nameBoxes(page)[3]);
    QVERIFY(index >= 0);
    const QString address = f.engine().testUrl(index);
    f.prompts.answers.enqueue(QMessageBox::Ok);
    clickLink(testLinks(page)[3]);
    QCOMPARE(browser.opened, QStringList{address});
    QCOMPARE(f.prompts.messages.size(), 1);
    const ScriptedPrompts::Asked &asked = f.prompts.messages.front();
    QCOMPARE(asked.parent, f.window.shell());
    QCOMPARE(asked.message.title, QString());
    QCOMPARE(asked.message.icon, QMessageBox::Warning);
    QCOMPARE(asked.message.buttons, QMessageBox::Ok);
    // The address stands on a line of its own, to be selected and copied.
    QCOMPARE(asked.message.text.split(QLatin1Char('\n')).constLast(), address);
    // The recorded message says nothing about how the text can be selected, so the real box is
    // built from it to check that.
    const std::unique_ptr<QMessageBox> box =
        WidgetPrompts::makeBox(f.window.shell(), asked.message);
    QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    // The page goes on as it was.
    QCOMPARE(f.window.selectedPage(), 5);
    QVERIFY(nameBoxes(page)[3]->isChecked());
}

void tst_NameByNamePage::layoutFollowsTheAttachments()
{
    WindowFixture f;
    NameByNamePage *page = pageOf(f);
    // The :: is needed because the new variable already hides the helper of the same name within
    // its own initializer.
    QGroupBox *frame = ::frame(page);
    QVERIFY(frame->title().isEmpty());
    QCOMPARE(frame->pos(), QPoint(6, 6));
    QCOMPARE(frame->width(), page->width() - 12);
    // QRect::bottom() is y + height - 1, so the + 1 here and below gives the edge just past the
    // widget. The frame thus ends 6 pixels above the back button.
    QCOMPARE(frame->geometry().bottom() + 1, prevButton(page)->y() - 6);

    const QRect c = frame->contentsRect();
    QPushButton *all = selectAllButton(page);
    QPushButton *none = selectNoneButton(page);
    QPushButton *apply = applyButton(page);
    QCOMPARE(apply->text(), QStringLiteral("勾选生效(进入下一组)"));
    QCOMPARE(apply->font(), f.window.smallFont());
    // Placed by a fixed offset from a share of the width, not by the button's own size: in a frame
    // whose contents start at 1 and are 800 wide, the button starts at 1 + 200 - 32 = 169.
    QCOMPARE(all->x(), c.x() + c.width() * 25 / 100 - 32);
    QCOMPARE(all->geometry().bottom() + 1, c.bottom() + 1 - 6);
    QCOMPARE(none->x(), all->geometry().right() + 1 + 10);
    QCOMPARE(none->y(), all->y());
    QCOMPARE(apply->x(), c.x() + c.width() / 2 - 60);
    QCOMPARE(apply->geometry().bottom() + 1, c.bottom() + 1 - 6);

    QLabel *instruction = instructionLabel(page);
    QCOMPARE(instruction->text(), QStringLiteral("说明：勾选满意的名字后点“勾选生效(进入下一组)”"
                                                 "按钮使本组选择生效同时进入下一组选择。"));
    QVERIFY(isBlue(instruction));
    QCOMPARE(instruction->x(), c.x());
    QCOMPARE(instruction->geometry().bottom() + 1, apply->y() - 6);

    QLabel *hint = hintLabel(page);
    QCOMPARE(hint->text(), QStringLiteral("提示：候选名按首字成组循环出现，供您逐个筛选，"
                                          "当候选总数小于50个后，会全体一起展示。"));
    QVERIFY(isBlue(hint));
    QCOMPARE(hint->pos(), QPoint(c.x(), c.y() + 6));

    QSplitter *split = splitter(page);
    QCOMPARE(split->x(), c.x());
    QCOMPARE(split->width(), c.width());
    // The splitter takes whatever height lies between the hint at the top and the instruction
    // above the buttons, with 6 pixels free on either side.
    QCOMPARE(split->y(), hint->geometry().bottom() + 1 + 6);
    QCOMPARE(split->geometry().bottom() + 1, instruction->y() - 6);
    QCOMPARE(split->widget(0), nameScroller(page));
    // An odd width cannot be halved exactly, so the two sides may differ by one pixel.
    QVERIFY(qAbs(split->sizes()[0] - split->sizes()[1]) <= 1);
    // The right half is a second splitter that stacks the two explanation panes, the first
    // character's on top.
    auto *right = qobject_cast<QSplitter *>(split->widget(1));
    QVERIFY(right);
    QCOMPARE(right->orientation(), Qt::Vertical);
    QCOMPARE(right->widget(0), firstCharInfo(page));
    QCOMPARE(right->widget(1), secondCharInfo(page));
    QVERIFY(qAbs(right->sizes()[0] - right->sizes()[1]) <= 1);
}

QTEST_MAIN(tst_NameByNamePage)
#include "tst_NameByNamePage.moc"
