/*
 * Drives the recommendation step of the naming window through real widgets and checks what the
 * user sees and where each click leads. A test usually builds a settings record with chosen
 * mainstream names, opens a window on it, brings the page at index 1 to the front, and then reads
 * or clicks the page's parts. Expected URLs are taken from the engine of the same window, so page
 * and engine are compared with each other and not with fixed addresses. The record order of the
 * mainstream names decides the row order, while the candidate index decides which test page a row
 * opens. Fonts, colours and pixel distances are checked as well, so a change of layout shows up
 * here too.
 */
#include "PageGestures.h"
#include "ReviewWindow.h"
#include "WidgetNames.h"
#include "WindowFixture.h"

#include "ui/RecommendPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>

using namespace Fixture;
using E = FiveElement;

namespace {

// The standard record with mainstream names and required characters.
SettingsRecord recordWith(const QStringList &mainstream, const QString &requiredFirst = {},
                          const QString &requiredLast = {})
{
    // Starts from the shared record and replaces just these three fields, so its candidate groups
    // stay as they are. Tests rely on the resulting indices: 文华 is 0, 明华 is 4 and 安 is 6.
    SettingsRecord r = standardRecord();
    r.mainstreamNames = mainstream;
    r.requiredFirstChars = requiredFirst;
    r.requiredLastChars = requiredLast;
    return r;
}

// Brings the recommendation page to the front and returns it, ready for geometry checks and
// clicks. The cast is unchecked, so index 1 must remain the recommendation page.
RecommendPage *pageOf(WindowFixture &f)
{
    auto *page = static_cast<RecommendPage *>(f.window.pages()[1]);
    f.window.showPage(1);
    // Handles the pending show and layout events first; positions and sizes read before that would
    // not be the final ones.
    QCoreApplication::processEvents();
    return page;
}

// Texts of the name boxes in the order nameBoxes returns them. They carry the surname, so the
// given name 文华 appears as 王文华.
QStringList labels(const RecommendPage *page)
{
    QStringList out;
    for (const QCheckBox *box : nameBoxes(page))
        out.append(box->text());
    return out;
}

// Finds a box by its full label, surname included, by passing the page's boxes to the overload
// that searches a list.
QCheckBox *boxLabelled(const RecommendPage *page, const QString &label)
{
    return boxLabelled(nameBoxes(page), label);
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds a slot from the one of the same
// name ending in _data, once per row. Each test builds its own window, so no ticks or removals
// carry over from one to the next.
class tst_RecommendPage : public QObject {
    Q_OBJECT
private slots:
    void listsEachRecommendedCandidateOnceInRecordOrder();
    void rowsMeetInTheMiddleWithTheFooterBelow();
    void aRemovedNameStaysListedAndCanGoToTheReview();
    void handOver_data();
    void handOver();
    void colourRule_data();
    void colourRule();
    void hoverShowsTheGivenNameCharacters_data();
    void hoverShowsTheGivenNameCharacters();
    void pageStepFollowsTheListHeight_data();
    void pageStepFollowsTheListHeight();
    void selectAllAndNoneTickOnlyTheBoxes();
    void testLinkOpensTheNamesTestPageInTheBrowser();
    void aTestPageWithoutABrowserIsSaidWithItsAddress();
    void startFilteringLeadsToTheElementsStep();
    void withoutRecommendationsTheListExplainsWhy_data();
    void withoutRecommendationsTheListExplainsWhy();
    void layoutFollowsTheAttachments();
};

void tst_RecommendPage::listsEachRecommendedCandidateOnceInRecordOrder()
{
    // 文华 occurs twice among the candidates (indices 0 and 12), the second time with 文 of five
    // strokes, so that their test pages differ; 不在 is no candidate; 明华 is recommended twice.
    SettingsRecord r =
        recordWith({QStringLiteral("明华"), QStringLiteral("不在"), QStringLiteral("文华"),
                    QStringLiteral("安"), QStringLiteral("明华")});
    // The group goes to the end of the record, so the indices of the standard candidates do not
    // shift and its name gets index 12, which the check on givenNames confirms.
    r.groups.push_back(
        twoCharGroup(5, E::Gold, QStringLiteral("文"), 6, E::Gold, QStringLiteral("华")));
    WindowFixture f(r);
    RecommendPage *page = pageOf(f);
    const NamingEngine &e = f.engine();
    QCOMPARE(e.givenNames().at(12), QStringLiteral("文华"));

    // The five recommendations shrink to three rows: 不在 is dropped, the second 明华 adds nothing,
    // and the order is that of the record, not that of the candidate indices 4, 0, 6.
    QCOMPARE(labels(page), QStringList({QStringLiteral("王明华"), QStringLiteral("王文华"),
                                        QStringLiteral("王安")}));
    // The candidates the boxes stand for, as their links test them.
    const QList<qsizetype> expected{4, 0, 6};
    const std::vector<QCheckBox *> boxes = nameBoxes(page);
    // A failed comparison returns from the test, so checking both sizes first keeps the indexing
    // in the loop within range.
    QCOMPARE(boxes.size(), size_t(3));
    QCOMPARE(testLinks(page).size(), size_t(3));
    for (size_t k = 0; k < 3; ++k) {
        QVERIFY(!boxes[k]->isChecked());
        QCOMPARE(boxes[k]->font(), f.window.largeFont());
        QCOMPARE(plainText(testLinks(page)[k]), QStringLiteral("测一下"));
        QCOMPARE(linkTarget(testLinks(page)[k]), e.testUrl(expected[qsizetype(k)]));
    }
    // Without this difference the next two checks could not tell which of the two 文华 the row
    // stands for. The first occurrence, index 0, has to win.
    QVERIFY(e.testUrl(0) != e.testUrl(12));
    QCOMPARE(linkTarget(testLinks(page)[1]), e.testUrl(0));
    QVERIFY(linkTarget(testLinks(page)[1]) != e.testUrl(12));
}

void tst_RecommendPage::rowsMeetInTheMiddleWithTheFooterBelow()
{
    WindowFixture f(recordWith({QStringLiteral("文华"), QStringLiteral("明")}));
    RecommendPage *page = pageOf(f);
    auto *grid = static_cast<QGridLayout *>(listArea(page)->layout());
    QVERIFY(grid);
    QCOMPARE(grid->contentsMargins(), QMargins(5, 5, 5, 5));
    QCOMPARE(grid->horizontalSpacing(), 5);
    QCOMPARE(grid->verticalSpacing(), 5);

    // Children in creation order: box, link, box, link, footer.
    QList<QWidget *> order;
    for (QObject *child : listArea(page)->children()) {
        if (auto *w = qobject_cast<QWidget *>(child))
            order.append(w);
    }
    const std::vector<QCheckBox *> boxes = nameBoxes(page);
    QCOMPARE(boxes.size(), size_t(2));
    const QList<QWidget *> expected{boxes[0], testLinks(page)[0], boxes[1], testLinks(page)[1],
                                    footerLink(page)};
    QCOMPARE(order, expected);

    int row, column, rowSpan, columnSpan;
    for (int k = 0; k < 2; ++k) {
        QWidget *box = boxes[size_t(k)];
        QWidget *link = testLinks(page)[size_t(k)];
        // Fills row, column and both spans at once; the row span is not compared. For the second
        // name the box must be at row 1, column 0 and its link at row 1, column 1.
        grid->getItemPosition(grid->indexOf(box), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QList<int>({row, column, columnSpan}), QList<int>({k, 0, 1}));
        QCOMPARE(grid->itemAt(grid->indexOf(box))->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        grid->getItemPosition(grid->indexOf(link), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QList<int>({row, column, columnSpan}), QList<int>({k, 1, 1}));
        QCOMPARE(grid->itemAt(grid->indexOf(link))->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        // The box ends where the middle of the list begins, its link starts there.
        QVERIFY(box->geometry().right() < listArea(page)->width() / 2 + 5);
        // Both checks allow 5 pixels around the middle, as much as the grid's horizontal spacing.
        QVERIFY(link->x() >= listArea(page)->width() / 2 - 5);
    }
    grid->getItemPosition(grid->indexOf(footerLink(page)), &row, &column, &rowSpan, &columnSpan);
    // With two names in rows 0 and 1 the footer takes row 2 and spans both columns.
    QCOMPARE(QList<int>({row, column, columnSpan}), QList<int>({2, 0, 2}));
    QCOMPARE(footerLink(page)->font(), f.window.smallFont());
    QCOMPARE(linkTarget(footerLink(page)), QStringLiteral("#"));
    QCOMPARE(plainText(footerLink(page)),
             QStringLiteral("软件中还有大量好名等您甄选，即刻开始用心筛选！"));
    // The explanatory note must not exist at all while there are names to list.
    QVERIFY(!noRecommendationsNote(page));
    // The list may not be squeezed below what its grid needs. In a resizable scroll area this
    // minimum is what makes scroll bars appear instead of rows being cut.
    QVERIFY(listArea(page)->minimumSize().width() >= grid->sizeHint().width());
    QVERIFY(listArea(page)->minimumSize().height() >= grid->sizeHint().height());
}

void tst_RecommendPage::aRemovedNameStaysListedAndCanGoToTheReview()
{
    ReviewWindow w(recordWith({QStringLiteral("明华"), QStringLiteral("文华")}));
    WindowFixture &f = w.f;
    RecommendPage *page = pageOf(f);
    NamingEngine &e = f.engine();
    // Drops the candidates starting with 明 and commits the step, so that index 4, 明华, leaves the
    // selection. The page is shown again afterwards to prove that its list does not follow the
    // selection.
    e.removeByFirstChar(QChar(u'明'), 0);
    e.commitStep();
    f.window.refreshStatus();
    QVERIFY(!e.selection().test(4));
    f.window.showPage(1);

    QCOMPARE(labels(page), QStringList({QStringLiteral("王明华"), QStringLiteral("王文华")}));
    boxLabelled(page, QStringLiteral("王明华"))->setChecked(true);
    addToReviewButton(page)->click();
    // Page 6 is the review step. The last recorded navigation must carry the given name alone,
    // without the surname shown on the box.
    QCOMPARE(f.window.selectedPage(), 6);
    QCOMPARE(w.reviewNavigations().constLast(), e.expertReviewUrl({QStringLiteral("明华")}));
}

void tst_RecommendPage::handOver_data()
{
    // The ticked column holds box labels with the surname, the handed column the given names
    // expected from them.
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("handed");
    QTest::newRow("none ticked: the review of no names") << QStringList() << QStringList();
    // 王安 is ticked before 王明华, yet 明华 comes out first because the list order decides.
    QTest::newRow("in list order, not in tick order")
        << QStringList({QStringLiteral("王安"), QStringLiteral("王明华")})
        << QStringList({QStringLiteral("明华"), QStringLiteral("安")});
    QTest::newRow("all")
        << QStringList({QStringLiteral("王明华"), QStringLiteral("王文华"), QStringLiteral("王安")})
        << QStringList({QStringLiteral("明华"), QStringLiteral("文华"), QStringLiteral("安")});
}

void tst_RecommendPage::handOver()
{
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, handed);
    ReviewWindow w(
        recordWith({QStringLiteral("明华"), QStringLiteral("文华"), QStringLiteral("安")}));
    WindowFixture &f = w.f;
    RecommendPage *page = pageOf(f);
    for (const QString &label : ticked)
        boxLabelled(page, label)->setChecked(true);

    addToReviewButton(page)->click();
    QCOMPARE(f.window.selectedPage(), 6);
    // The page's own answer is checked beside the URL, so a mismatch can be placed either in
    // collecting the ticks or in building the address.
    QCOMPARE(page->tickedNames(), handed);
    QCOMPARE(w.reviewNavigations().constLast(), f.engine().expertReviewUrl(handed));
    // The ticks stay as they were, also after coming back.
    f.window.showPage(1);
    QStringList stillTicked;
    for (const QCheckBox *box : nameBoxes(page)) {
        if (box->isChecked())
            stillTicked.append(box->text());
    }
    // Compared as sets because the boxes are read in list order while the ticks were given in
    // another order in one of the rows.
    QCOMPARE(QSet<QString>(stillTicked.begin(), stillTicked.end()),
             QSet<QString>(ticked.begin(), ticked.end()));
    // Handing over nothing is accepted silently too: the row without ticks must not raise a
    // message either.
    QVERIFY(f.prompts.messages.isEmpty());
}

// A name is blue when its first character is among the required first ones or its second among the
// required last ones. The position matters: for 文华 a required last 文 or a required first 华 has no
// effect. The only character of a one-character name counts as a first character and never as a
// last one.
void tst_RecommendPage::colourRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("requiredFirst");
    QTest::addColumn<QString>("requiredLast");
    QTest::addColumn<bool>("blue");
    QTest::newRow("one character, a required first one") << "安"
                                                         << "安"
                                                         << "" << true;
    QTest::newRow("one character, only a required last one") << "安"
                                                             << ""
                                                             << "安" << false;
    QTest::newRow("two, the first required first") << "文华"
                                                   << "文"
                                                   << "" << true;
    QTest::newRow("two, the second required last") << "文华"
                                                   << ""
                                                   << "华" << true;
    QTest::newRow("two, the first only required last") << "文华"
                                                       << ""
                                                       << "文" << false;
    QTest::newRow("two, the second only required first") << "文华"
                                                         << "华"
                                                         << "" << false;
    QTest::newRow("nothing required") << "文华"
                                      << ""
                                      << "" << false;
}

void tst_RecommendPage::colourRule()
{
    QFETCH(QString, name);
    QFETCH(QString, requiredFirst);
    QFETCH(QString, requiredLast);
    QFETCH(bool, blue);
    WindowFixture f(recordWith({name}, requiredFirst, requiredLast));
    RecommendPage *page = pageOf(f);
    // Each row recommends a single name, so box 0 is the one whose colour is judged.
    QCOMPARE(nameBoxes(page).size(), size_t(1));
    QCOMPARE(isBlue(nameBoxes(page)[0]), blue);
}

void tst_RecommendPage::hoverShowsTheGivenNameCharacters_data()
{
    // The upper pane explains the first character of the given name and the lower one the second.
    // The surname 王 is never explained, so 王安 fills the upper pane alone.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::newRow("one character: the lower pane empty") << "王安"
                                                         << "平安"
                                                         << "";
    QTest::newRow("two characters") << "王文华"
                                    << "文：文采"
                                    << "华美";
    // 羽 is a listed name but has no explanation, so both panes must be emptied and not keep the
    // text of the name hovered before.
    QTest::newRow("a character without explanation") << "王羽"
                                                     << ""
                                                     << "";
}

void tst_RecommendPage::hoverShowsTheGivenNameCharacters()
{
    QFETCH(QString, label);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    WindowFixture f(
        recordWith({QStringLiteral("文华"), QStringLiteral("安"), QStringLiteral("羽")}));
    RecommendPage *page = pageOf(f);
    // Before the first hover the upper pane holds a hint on how to use it and the lower one is
    // empty.
    QCOMPARE(firstCharInfo(page)->toPlainText(), QStringLiteral("移动鼠标至相应的字上看释义"));
    QCOMPARE(secondCharInfo(page)->toPlainText(), QString());
    QCOMPARE(firstCharInfo(page)->font(), f.window.largeFont());
    QVERIFY(firstCharInfo(page)->isReadOnly());

    // Another name first, so that both panes have something to replace.
    hover(boxLabelled(page, QStringLiteral("王文华")));
    hover(boxLabelled(page, label));
    QCOMPARE(firstCharInfo(page)->toPlainText(), upper);
    QCOMPARE(secondCharInfo(page)->toPlainText(), lower);
}

void tst_RecommendPage::pageStepFollowsTheListHeight_data()
{
    // The step is the height of the scroll area less 10, applied only when the result is positive.
    // A height of 300 gives 290 and 11 gives 1, while 10 gives 0 and 2 gives -8, so both leave the
    // earlier step in force.
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("step");
    QTest::newRow("300 high") << 300 << 290;
    QTest::newRow("11 high: a step of 1") << 11 << 1;
    QTest::newRow("10 high: the step before stays") << 10 << 190;
    QTest::newRow("2 high: the step before stays") << 2 << 190;
}

void tst_RecommendPage::pageStepFollowsTheListHeight()
{
    QFETCH(int, height);
    QFETCH(int, step);
    WindowFixture f(recordWith({QStringLiteral("文华")}));
    RecommendPage *page = pageOf(f);
    QScrollArea *scroller = ::scroller(page);
    QCOMPARE(scroller->verticalScrollBar()->singleStep(), 12);

    // Sets a known starting point, 200 - 10 = 190. That is the value the two smallest heights must
    // leave untouched.
    scroller->resize(scroller->width(), 200);
    QCOMPARE(scroller->verticalScrollBar()->pageStep(), 190);
    scroller->resize(scroller->width(), height);
    QCOMPARE(scroller->verticalScrollBar()->pageStep(), step);

    // The scroll area's own relayouts keep the pane's step.
    f.window.shell()->resize(1000, 700);
    QCoreApplication::processEvents();
    QCOMPARE(scroller->verticalScrollBar()->pageStep(), scroller->height() - 10);
}

void tst_RecommendPage::selectAllAndNoneTickOnlyTheBoxes()
{
    WindowFixture f(recordWith({QStringLiteral("文华"), QStringLiteral("安")}));
    RecommendPage *page = pageOf(f);
    // Kept to show that the two buttons leave the links beside the boxes unchanged.
    const QString linkText = testLinks(page)[0]->text();
    selectAllButton(page)->click();
    for (const QCheckBox *box : nameBoxes(page))
        QVERIFY(box->isChecked());
    selectNoneButton(page)->click();
    for (const QCheckBox *box : nameBoxes(page))
        QVERIFY(!box->isChecked());
    QCOMPARE(testLinks(page)[0]->text(), linkText);
    QCOMPARE(selectAllButton(page)->font(), f.window.smallFont());
    QCOMPARE(selectNoneButton(page)->font(), f.window.smallFont());
}

void tst_RecommendPage::testLinkOpensTheNamesTestPageInTheBrowser()
{
    // Set up before the click so that the address is recorded here instead of being opened.
    RecordedBrowser browser;
    WindowFixture f(recordWith({QStringLiteral("文华"), QStringLiteral("安")}));
    RecommendPage *page = pageOf(f);
    // The second row is 安, candidate 6. Using a row whose number differs from its candidate index
    // shows that the link goes by the candidate.
    clickLink(testLinks(page)[1]);
    QCOMPARE(browser.opened, QStringList({f.engine().testUrl(6)}));
    // Opening the test page must not move the user away from the recommendations.
    QCOMPARE(f.window.selectedPage(), 1);
}

void tst_RecommendPage::aTestPageWithoutABrowserIsSaidWithItsAddress()
{
    RecordedBrowser browser;
    // Makes the attempt to open an address report failure, which has to be set before the link is
    // clicked.
    browser.answer = false;
    WindowFixture f(recordWith({QStringLiteral("文华"), QStringLiteral("安")}));
    // The answer must be waiting before the click, since the message is raised while the click is
    // handled.
    f.prompts.answers.enqueue(QMessageBox::Ok);
    clickLink(testLinks(pageOf(f))[1]);
    QCOMPARE(browser.opened, QStringList({f.engine().testUrl(6)}));
    QCOMPARE(f.prompts.messages.size(), 1);
    const Prompts::Message &m = f.prompts.messages.front().message;
    QCOMPARE(m.text, NameListPage::testPageNotOpenedText(f.engine().testUrl(6)));
    QCOMPARE(m.title, QString());
    // The text can be selected, so the user can copy the address out of the message and open it
    // elsewhere.
    QVERIFY(m.selectable);
    QCOMPARE(f.window.selectedPage(), 1);
}

void tst_RecommendPage::startFilteringLeadsToTheElementsStep()
{
    RecordedBrowser browser;
    WindowFixture f(recordWith({QStringLiteral("文华")}));
    RecommendPage *page = pageOf(f);
    // The footer's link target is just "#", so the click has to be handled inside the window: it
    // leads to page 2 and nothing reaches the browser.
    clickLink(footerLink(page), QStringLiteral("用心筛选"));
    QCOMPARE(f.window.selectedPage(), 2);
    QVERIFY(browser.opened.isEmpty());
}

void tst_RecommendPage::withoutRecommendationsTheListExplainsWhy_data()
{
    // Both ways to an empty list must look the same: a record with no mainstream names, and one
    // whose names all fail to match a candidate.
    QTest::addColumn<QStringList>("mainstream");
    QTest::newRow("a generated project: no mainstream names") << QStringList();
    QTest::newRow("no recommended name is a candidate")
        << QStringList({QStringLiteral("不在"), QStringLiteral("也无")});
}

void tst_RecommendPage::withoutRecommendationsTheListExplainsWhy()
{
    QFETCH(QStringList, mainstream);
    WindowFixture f(recordWith(mainstream));
    RecommendPage *page = pageOf(f);
    QVERIFY(nameBoxes(page).empty());
    QLabel *note = noRecommendationsNote(page);
    QVERIFY(note);
    QVERIFY(note->isVisible());
    QVERIFY(note->text().contains(QStringLiteral("起名方案")));
    // The footer stays below the note, so the way on to filtering remains open even when there is
    // nothing to recommend.
    QVERIFY(footerLink(page)->isVisible());
    QVERIFY(note->geometry().bottom() < footerLink(page)->y());
    // With no boxes to tick or hand over, all three buttons are disabled.
    QVERIFY(!selectAllButton(page)->isEnabled());
    QVERIFY(!selectNoneButton(page)->isEnabled());
    QVERIFY(!addToReviewButton(page)->isEnabled());
    // The note fits the pane of the window's first size: no scrolling to read it.
    QVERIFY(listArea(page)->minimumWidth() <= scroller(page)->viewport()->width());
    clickLink(footerLink(page), QStringLiteral("用心筛选"));
    QCOMPARE(f.window.selectedPage(), 2);
}

void tst_RecommendPage::layoutFollowsTheAttachments()
{
    WindowFixture f(recordWith({QStringLiteral("文华")}));
    RecommendPage *page = pageOf(f);
    QGroupBox *frame = ::frame(page);
    QVERIFY(frame->title().isEmpty());
    // The frame keeps 6 pixels from the page's left and top edges and, as its width is 12 less
    // than the page's, 6 from the right edge as well.
    QCOMPARE(frame->x(), 6);
    QCOMPARE(frame->y(), 6);
    QCOMPARE(frame->width(), page->width() - 12);
    // QRect::bottom() and right() name the last pixel inside, so 1 is added to get the edge
    // itself. A frame with y 6 and height 100 has bottom 105 and its edge at 106, and the previous
    // button then starts at 112.
    QCOMPARE(frame->geometry().bottom() + 1, prevButton(page)->y() - 6);

    // The positions below are relative to the inside of the frame, so they hold whatever border
    // the style draws.
    const QRect c = frame->contentsRect();
    QPushButton *all = selectAllButton(page);
    QPushButton *none = selectNoneButton(page);
    QPushButton *add = addToReviewButton(page);
    QCOMPARE(add->text(), QStringLiteral("加入\"专家点评\"候选"));
    QCOMPARE(all->x(), c.x() + 60);
    QCOMPARE(all->geometry().bottom() + 1, c.bottom() + 1 - 6);
    QCOMPARE(none->x(), all->geometry().right() + 1 + 10);
    QCOMPARE(none->y(), all->y());
    // The left edge, not the centre, lies 60 pixels left of the frame's middle: in contents 600
    // wide starting at 0 the button begins at 240.
    QCOMPARE(add->x(), c.x() + c.width() / 2 - 60);
    QCOMPARE(add->geometry().bottom() + 1, c.bottom() + 1 - 6);

    QLabel *hint = hintLabel(page);
    QCOMPARE(hint->text(), QStringLiteral("推荐名中有喜欢的名字，可以直接加入\"专家点评\"候选。\n"
                                          "筛选全部候选名，请点\"下一步\"进入正式筛选流程。"));
    QVERIFY(isBlue(hint));
    QCOMPARE(hint->x(), c.x());
    // The hint rests on the add button and the splitter on the hint, each 6 pixels apart, so a
    // taller hint takes its height from the splitter.
    QCOMPARE(hint->geometry().bottom() + 1, add->y() - 6);
    QCOMPARE(hint->size(), hint->sizeHint());

    QLabel *title = titleLabel(page);
    QCOMPARE(title->text(), QStringLiteral("系统智能推荐的部分候选名："));
    QVERIFY(isBlue(title));
    QCOMPARE(title->pos(), QPoint(c.x(), c.y() + 6));

    QSplitter *split = splitter(page);
    QCOMPARE(split->x(), c.x());
    QCOMPARE(split->width(), c.width());
    // The splitter is held from both sides, 6 below the title and 6 above the hint, and takes all
    // the height left between them.
    QCOMPARE(split->y(), title->geometry().bottom() + 1 + 6);
    QCOMPARE(split->geometry().bottom() + 1, hint->y() - 6);
    // Two equal parts side by side, the right one two equal parts one above the other.
    const QList<int> sizes = split->sizes();
    QCOMPARE(sizes.size(), 2);
    // One pixel of difference is allowed, because an odd width cannot be halved evenly.
    QVERIFY(qAbs(sizes[0] - sizes[1]) <= 1);
    auto *right = qobject_cast<QSplitter *>(split->widget(1));
    QVERIFY(right);
    QCOMPARE(right->orientation(), Qt::Vertical);
    QCOMPARE(right->widget(0), firstCharInfo(page));
    QCOMPARE(right->widget(1), secondCharInfo(page));
    QVERIFY(qAbs(right->sizes()[0] - right->sizes()[1]) <= 1);
    QCOMPARE(split->widget(0), scroller(page));
    // The list must be resized along with its pane, otherwise its middle, where boxes and links
    // meet, would not follow the width.
    QVERIFY(scroller(page)->widgetResizable());
}

// Supplies main() with the application object the widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(tst_RecommendPage)
#include "tst_RecommendPage.moc"
