/*
 * Checks the two pages that filter candidate names by first and by last character, inside a real
 * main window over a small record. Each test builds a PagesFixture, shows page 3 or 4, works its
 * tick boxes and buttons, and compares the boxes, the engine's candidates and the recorded prompts
 * with the names listed above pagesRecord(). Unticking alone changes nothing in the engine; the
 * apply button removes the names and rebuilds the grid. Because a rebuild makes a new set of
 * boxes, the tests look boxes up by label again after each such step. Answers to dialogs must be
 * queued before the click that opens them.
 */
#include "WidgetNames.h"
#include "WindowFixture.h"

#include "ui/CharacterFilterPage.h"
#include "ui/FirstCharPage.h"
#include "ui/LastCharPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>

using namespace Fixture;
using E = FiveElement;

namespace {

// Stands in the explanation pane until a box is hovered, and comes back with a rebuild, so tests
// also use it as the sign that a rebuild took place.
const QString resting = QStringLiteral("移动鼠标至相应的字上看释义");
const QString leaveWarning =
    QStringLiteral("您的勾选还没有生效（勾选完成后，需要点击\"勾选生效\"按钮）。点\"确定\"返回确认"
                   "勾选，点\"取消\"放弃刚才的勾选，离开本步骤。");
const QString starNote = QStringLiteral("本软件中该字代表所有单字名，不勾选该字将筛掉所有单字名。");

// 文, 明 and 雪 explain themselves first, so their labels carry the stroke count; 方 does not,
// so its two stroke counts give two boxes both labelled "方"; 泉 has no record at all. The boys'
// first-position ranks order the first characters 明, 文, 方, ★, then the unranked 红 and 火 by
// code. Last-position ranks (girls / boys) leave every character uncoloured.
QList<CharInfoRecord> pageChars()
{
    // The four ranks are boys' first, boys' last, girls' first and girls' last position; a smaller
    // rank sorts earlier and 0 means unranked. The girls' first ranks give another order, 方 10, 明
    // 30, 文 40, so a page that sorted a boy's names by them would fail the order tests.
    return {
        {QStringLiteral("文"), QStringLiteral("文：文采"), {20, 500, 40, 500}},
        {QStringLiteral("方"), QStringLiteral("正直，方正"), {30, 500, 10, 500}},
        {QStringLiteral("明"), QStringLiteral("明：光明"), {10, 500, 30, 500}},
        {QStringLiteral("红"), QStringLiteral("红：红色"), {0, 500, 0, 500}},
        {QStringLiteral("火"), QStringLiteral("火：火焰"), {0, 500, 0, 500}},
        {QStringLiteral("华"), QStringLiteral("华：华美"), {0, 5, 0, 6}},
        {QStringLiteral("安"), QStringLiteral("安：平安"), {0, 9, 0, 3}},
        {QStringLiteral("宇"), QStringLiteral("宇：宇宙"), {0, 7, 0, 8}},
        {QStringLiteral("雪"), QStringLiteral("雪：白雪"), {0, 4, 0, 4}},
    };
}

// A boy, 八字喜金水 (Gold and Water usable). Names, by index:
//  0 文华  1 文安  2 方华  3 方安   (文, 方 with 4 strokes)
//  4 文华                        (文 with 5 strokes)
//  5 方宇  6 明宇                 (方, 明 with 7 strokes)
//  7 安  8 宇                     (one character, 6 strokes)
//  9 红雪                         (Water)
// 10 文泉                         (泉 without any record)
// 11 火华                         (Fire: not usable, so 火 has the count 0)
// Required: 明 first, 雪 last.
SettingsRecord pagesRecord()
{
    SettingsRecord r = standardRecord();
    // Within a group each first character is joined with each last one, so the groups give 4 + 1 +
    // 2 + 2 + 1 + 1 + 1 = 12 names. The Fire name is no candidate, so the engine starts with 11,
    // the number from which the counts in the tests are taken off.
    r.groups = {
        twoCharGroup(4, E::Gold, QStringLiteral("文方"), 6, E::Gold, QStringLiteral("华安")),
        twoCharGroup(5, E::Gold, QStringLiteral("文"), 6, E::Gold, QStringLiteral("华")),
        twoCharGroup(7, E::Water, QStringLiteral("方明"), 6, E::Gold, QStringLiteral("宇")),
        singleGroup(6, E::Gold, QStringLiteral("安宇")),
        twoCharGroup(8, E::Water, QStringLiteral("红"), 9, E::Water, QStringLiteral("雪")),
        twoCharGroup(4, E::Gold, QStringLiteral("文"), 9, E::Water, QStringLiteral("泉")),
        twoCharGroup(4, E::Fire, QStringLiteral("火"), 6, E::Gold, QStringLiteral("华")),
    };
    r.requiredFirstChars = QStringLiteral("明");
    r.requiredLastChars = QStringLiteral("雪");
    return r;
}

// Writes "h.db3" before the window (and so the engine) is built.
struct CharNotes {
    explicit CharNotes(const QList<CharInfoRecord> &records) { writeCharInfo(records); }
};

// The window in its main view over the pages' record, shown at 900 x 675, its web panes in text
// mode.
struct PagesFixture {
    // A different character list or record can be given, as the lean colour test does with its
    // changed ranks.
    explicit PagesFixture(const QList<CharInfoRecord> &chars = pageChars(),
                          const SettingsRecord &record = pagesRecord())
        : notes(chars)
        , browserScope(noBrowser())
        , window(&prompts, encodeSettings(record))
    {
        window.openMainViewNow();
        // Settles the geometry of the shell at once, so sizes can be read without waiting for the
        // event loop.
        window.shell()->layout()->activate();
    }

    NamingEngine &engine() { return window.engine(); }
    CharacterFilterPage *page(int index)
    {
        // The cast is unchecked and right only for indices 3 and 4; pagesSitInTheirTabs() checks
        // the types of these two.
        return static_cast<CharacterFilterPage *>(window.pages()[size_t(index)]);
    }
    // Shows the page as a tab click would, and lets its layout settle.
    CharacterFilterPage *show(int index)
    {
        window.showPage(index);
        // Runs the posted layout requests, without which the page could still have its old
        // geometry.
        QCoreApplication::processEvents();
        return page(index);
    }

    // Members are built in this order, and it matters: the folder before the notes written into
    // it, the notes before the window whose engine reads them, and the prompts and the browser
    // factory before the window that uses them. Destruction runs backwards, so the window goes
    // while its prompts still exist.
    WorkFolder folder;
    CharNotes notes;
    ScriptedPrompts prompts;
    BrowserFactoryScope browserScope;
    RecordWindow window;
};

// The labels come in the order of boxes(), so comparing whole lists checks the order as well as
// the content.
QStringList labels(const CharacterFilterPage *page)
{
    QStringList out;
    for (const CharTickBox *box : boxes(page))
        out.append(box->text());
    return out;
}

// Finds the nth box with this label, counted from 0, since two boxes may share one label. Gives
// null when there are too few. The pointer is good only until the grid is rebuilt.
CharTickBox *boxLabelled(const CharacterFilterPage *page, const QString &label, int nth = 0)
{
    for (CharTickBox *box : boxes(page)) {
        // The counter goes down only on a matching label, because && skips its right side
        // otherwise.
        if (box->text() == label && nth-- == 0)
            return box;
    }
    return nullptr;
}

// Sends the move event straight to the box, so the result does not depend on where the real
// pointer is, and the page has reacted when the call returns.
void hover(QWidget *box)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), box->mapToGlobal(QPointF(3, 3)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &move);
}

// The answer is queued first, because the dialog is asked for and answered within the click. An
// empty optional stands for a cancelled dialog, an empty string for an accepted one without text.
void lookUp(PagesFixture &f, CharacterFilterPage *page, const std::optional<QString> &answer)
{
    f.prompts.lookups.enqueue(answer);
    quickLookupButton(page)->click();
}

// Required is the blue of a required character, not a lean. Unpainted means that none of the known
// colours was found, so a box drawn wrongly does not pass as None.
enum class Lean { None, Girls, Boys, Required, Unpainted };

// The colour the box paints its label and count in, read off its picture right of the tick
// indicator: a pixel of a glyph's full cover has the pen's colour, give or take the rounding of
// the blend.
Lean leanOf(const PagesFixture &f, CharTickBox *box)
{
    const QImage shot = box->grab().toImage();
    // Skips the tick indicator, whose own colours could be mistaken for the text's.
    const int textLeft = box->style()->pixelMetric(QStyle::PM_IndicatorWidth);
    auto shows = [&](const QColor &colour) {
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = textLeft; x < shot.width(); ++x) {
                const QColor p = shot.pixelColor(x, y);
                // Each channel may be off by 24, so a pen value of 200 accepts 176 to 224.
                if (qAbs(p.red() - colour.red()) <= 24 && qAbs(p.green() - colour.green()) <= 24 &&
                    qAbs(p.blue() - colour.blue()) <= 24)
                    return true;
            }
        }
        return false;
    };
    // The first colour found decides. The ordinary text colour comes last, so None is reported
    // only when none of the three special colours appears.
    if (shows(f.window.girlLeanColor()))
        return Lean::Girls;
    if (shows(f.window.boyLeanColor()))
        return Lean::Boys;
    if (shows(f.window.blueColor()))
        return Lean::Required;
    return shows(box->palette().color(QPalette::WindowText)) ? Lean::None : Lean::Unpainted;
}

// What the box says it shows: its label and, in brackets, its count.
QString shown(const QString &label, qint32 count)
{
    return QStringLiteral("%1 (%2)").arg(label).arg(count);
}

// The characters the quick lookup keeps, as the next lookup dialog starts with them.
QString keptQuickChars(PagesFixture &f, CharacterFilterPage *page)
{
    // Reads the kept characters by opening one more dialog and cancelling it. This adds an entry
    // to lookupInitials, so a test that wants the previous entry must read it first.
    return f.prompts.nextLookupInitial(quickLookupButton(page));
}

} // namespace

Q_DECLARE_METATYPE(Lean)

class tst_CharacterFilterPage : public QObject {
    Q_OBJECT
private slots:
    void pagesSitInTheirTabs();
    void layoutFollowsTheAttachments();
    void groupsInMapOrder_data();
    void groupsInMapOrder();
    void boxesShowTheirCountsInBrackets();
    void strokeCountsOfOneCharacterAreNeighbours();
    void unlabelledStrokeCountRemovesEveryStrokeCount();
    void starBoxStandsForEveryOneCharacterName();
    void lastPageCountsTheOnlyCharacterOfASingleName();
    void leanColours_data();
    void leanColours();
    void applyRemovesWhatOneRemovalPerBoxWould();
    void applyWithNothingUntickedRecordsNoStepButRebuilds();
    void untickingEverythingLeavesNoCandidate();
    void leavingWithUnticksAsksFirst();
    void selectAllAndNone();
    void quickLookup_data();
    void quickLookup();
    void cancelledLookupChangesNothing();
    void quickCharactersSurviveUndo();
    void hoverShowsTheExplanation();
    void characterWithoutExplanationGetsAPlainSentence();
    void columnsFromTheOuterWidth_data();
    void columnsFromTheOuterWidth();
    void scrollSteps_data();
    void scrollSteps();
    void undoShowsTheRemovedCharactersAgain();
};

// The tests reach the pages by index and cast them unchecked, so the indices, the types and the
// tab titles are pinned here.
void tst_CharacterFilterPage::pagesSitInTheirTabs()
{
    PagesFixture f;
    QVERIFY(dynamic_cast<FirstCharPage *>(f.window.pages()[3]));
    QVERIFY(dynamic_cast<LastCharPage *>(f.window.pages()[4]));
    QCOMPARE(stepTabs(f.window)->tabText(3), QStringLiteral("选首字"));
    QCOMPARE(stepTabs(f.window)->tabText(4), QStringLiteral("选末字"));
    QCOMPARE(f.page(3)->pageIndex(), 3);
    QCOMPARE(f.page(4)->pageIndex(), 4);
    // Complete before they are first shown.
    QVERIFY(!boxes(f.page(3)).empty());
    QVERIFY(!boxes(f.page(4)).empty());
}

// Compares each control with the rule that places it instead of with fixed pixels, so the test
// holds for other fonts and button sizes.
void tst_CharacterFilterPage::layoutFollowsTheAttachments()
{
    PagesFixture f;
    CharacterFilterPage *page = f.show(3);
    QGroupBox *frame = ::frame(page);
    QVERIFY(frame->title().isEmpty());
    // The frame keeps 6 pixels from the page on all sides: 12 less in width, and in height the top
    // margin of 6 plus the gap of 6 above the previous button.
    QCOMPARE(frame->geometry(), QRect(6, 6, page->width() - 12, prevButton(page)->y() - 6 - 6));

    const QRect inside = frame->contentsRect();
    // Positions are counted from the inside of the frame, where its border ends, since the
    // attachments refer to that area.
    auto local = [&](QWidget *w) { return w->geometry().translated(-inside.topLeft()); };
    auto middle = [](const QRect &r) { return r.y() + r.height() / 2; };
    const QRect quick = local(quickLookupButton(page));
    const QRect all = local(selectAllButton(page));
    const QRect none = local(selectNoneButton(page));
    const QRect apply = local(applyButton(page));
    const QRect instruction = local(instructionLabel(page));
    const QRect hint = local(hintLabel(page));
    const QRect split = local(splitPane(page));

    QCOMPARE(quick.x(), 10);
    // QRect::bottom() is the last row inside the rectangle, y + height - 1, so the true edge needs
    // the + 1. The same holds for right() below.
    QCOMPARE(quick.bottom() + 1, inside.height() - 10);
    QCOMPARE(all.x(), quick.right() + 1 + 30);
    // Centring controls of odd and even height on each other can be off by one pixel through
    // integer division.
    QVERIFY(qAbs(middle(all) - middle(quick)) <= 1);
    QCOMPARE(none.x(), all.right() + 1 + 10);
    QCOMPARE(none.bottom(), all.bottom());
    // Placed by its left edge, 40 pixels before the middle, so the button is centred only if it is
    // 80 wide.
    QCOMPARE(apply.x(), inside.width() / 2 - 40);
    QVERIFY(qAbs(middle(apply) - middle(all)) <= 1);
    QCOMPARE(instruction.x(), 0);
    QCOMPARE(instruction.bottom() + 1, apply.y() - 6);
    QCOMPARE(hint.topLeft(), QPoint(0, 3));
    QCOMPARE(split.x(), 0);
    QCOMPARE(split.width(), inside.width());
    QCOMPARE(split.y(), hint.bottom() + 1 + 3);
    QCOMPARE(split.bottom() + 1, instruction.y() - 6);

    // Two halves of one width, the sash between them.
    const int left = charScroller(page)->width();
    const int right = explanationText(page)->width();
    // An odd width left over beside the sash cannot be halved evenly, hence the one pixel.
    QVERIFY2(qAbs(left - right) <= 1, qPrintable(QStringLiteral("%1 / %2").arg(left).arg(right)));

    QCOMPARE(applyButton(page)->font(), f.window.smallFont());
    QCOMPARE(quickLookupButton(page)->font(), QApplication::font());
    QCOMPARE(explanationText(page)->font(), f.window.largeFont());
    QVERIFY(explanationText(page)->isReadOnly());
    for (const CharTickBox *box : boxes(page))
        QCOMPARE(box->font(), f.window.largeFont());
    QCOMPARE(hintLabel(page)->text(),
             QStringLiteral(
                 "下面是您的全部候选名中的候选字，蓝色字是您定制软件时输入的必选字，括号里的数"
                 "字是包含该字的候选名总数。\n鼠标移到字上可以看到字音字意，您只需筛选保留喜"
                 "欢的候选字，软件会据此筛选候选名。"));
    QCOMPARE(
        instructionLabel(page)->text(),
        QStringLiteral("操作说明：“全不选”按钮可清空所有勾选，“全选”按钮可勾选全部字，点“勾选生效"
                       "”按钮筛选才真正生效。"));
    QCOMPARE(explanationText(page)->toPlainText(), resting);
}

void tst_CharacterFilterPage::groupsInMapOrder_data()
{
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<QString>("quick");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<Lean>>("leans");
    using L = Lean;
    // 火 has the count 0 and no box; 明 is required at the first position, 雪 at the last.
    QTest::newRow("first, no quick characters")
        << 3 << QString() << QStringList{"明7", "文4", "文5", "方", "方", "★", "红8"}
        << QList<Lean>{L::Required, L::None, L::None, L::None, L::None, L::None, L::None};
    // The quick characters come first in the order typed, then the rest in the usual order. 明
    // moves up with them, is not repeated among the required ones, and stays blue.
    QTest::newRow("first, a required quick character appears once, in blue")
        << 3 << QStringLiteral("方明文") << QStringList{"方", "方", "文4", "文5", "明7", "★", "红8"}
        << QList<Lean>{L::None, L::None, L::None, L::None, L::Required, L::None, L::None};
    QTest::newRow("first, a character typed twice gives its boxes twice")
        << 3 << QStringLiteral("文文")
        << QStringList{"文4", "文5", "文4", "文5", "明7", "方", "方", "★", "红8"}
        << QList<Lean>{L::None, L::None, L::None, L::None, L::Required,
                       L::None, L::None, L::None, L::None};
    // Boys' last-position ranks: 雪 4, 华 5, 宇 7, 安 9, 泉 unranked.
    QTest::newRow("last, no quick characters")
        << 4 << QString() << QStringList{"雪9", "华6", "宇6", "安6", "泉"}
        << QList<Lean>{L::Required, L::None, L::None, L::None, L::None};
    QTest::newRow("last, quick characters first")
        << 4 << QStringLiteral("泉安") << QStringList{"泉", "安6", "雪9", "华6", "宇6"}
        << QList<Lean>{L::None, L::None, L::Required, L::None, L::None};
}

// Checks three things for each row: the order of the boxes, their colours, and that all of them
// start ticked. Without a quick lookup the order is required characters first, then the others by
// rank.
void tst_CharacterFilterPage::groupsInMapOrder()
{
    QFETCH(int, pageIndex);
    QFETCH(QString, quick);
    QFETCH(QStringList, expected);
    QFETCH(QList<Lean>, leans);
    PagesFixture f;
    CharacterFilterPage *page = f.show(pageIndex);
    if (!quick.isEmpty())
        lookUp(f, page, quick);
    QCOMPARE(keptQuickChars(f, page), quick);
    QCOMPARE(labels(page), expected);
    QList<Lean> actual;
    for (CharTickBox *box : boxes(page))
        actual.append(leanOf(f, box));
    QCOMPARE(actual, leans);
    for (const CharTickBox *box : boxes(page))
        QVERIFY(box->isChecked());
    // An empty list shows that neither the lookup nor reading the kept characters raised a
    // question the row had not scripted.
    QVERIFY(f.prompts.unexpected.isEmpty());
}

void tst_CharacterFilterPage::boxesShowTheirCountsInBrackets()
{
    PagesFixture f;
    CharacterFilterPage *page = f.show(3);
    // Each box counts the candidates that unticking it would remove.
    for (const CharTickBox *box : boxes(page)) {
        // A new engine for each box, since a removal changes the counts that the next box would be
        // compared with.
        auto reference = generated(pagesRecord());
        const qint32 before = reference->selectedCount();
        // A stroke count of 0 in the key stands for any stroke count, which is how an unlabelled 方
        // box covers all its names.
        reference->removeByFirstChar(box->removalKey().character, box->removalKey().strokes);
        QCOMPARE(box->accessibleName(), shown(box->text(), before - reference->selectedCount()));
    }
    QCOMPARE(boxLabelled(page, QStringLiteral("文4"))->accessibleName(),
             QStringLiteral("文4 (3)")); // 文华 文安 文泉
    QCOMPARE(boxLabelled(page, QStringLiteral("文5"))->accessibleName(), QStringLiteral("文5 (1)"));
    QCOMPARE(boxLabelled(page, QStringLiteral("★"))->accessibleName(), QStringLiteral("★ (2)"));
    // Both 方 boxes stand for 方 with any stroke count.
    QCOMPARE(boxLabelled(page, QStringLiteral("方"), 0)->accessibleName(),
             QStringLiteral("方 (3)"));
    QCOMPARE(boxLabelled(page, QStringLiteral("方"), 1)->accessibleName(),
             QStringLiteral("方 (3)"));
    // The label stays the key's text: the count is not part of it.
    QCOMPARE(boxLabelled(page, QStringLiteral("文4"))->removalKey(), (CharKey{u'文', 4}));
}

void tst_CharacterFilterPage::strokeCountsOfOneCharacterAreNeighbours()
{
    PagesFixture f;
    CharacterFilterPage *page = f.show(3);
    const QStringList l = labels(page);
    const qsizetype at = l.indexOf(QStringLiteral("文4"));
    QVERIFY(at >= 0);
    QCOMPARE(l.at(at + 1), QStringLiteral("文5"));
    boxLabelled(page, QStringLiteral("文5"))->setChecked(false);
    applyButton(page)->click();
    // Only the five-stroke 文 went.
    QCOMPARE(labels(page).count(QStringLiteral("文4")), 1);
    QVERIFY(!labels(page).contains(QStringLiteral("文5")));
    // Names 0 and 4 are both 文华, written with a 文 of 4 and of 5 strokes. Only the index tells them
    // apart, so a comparison of the texts would not notice the wrong one being removed.
    QVERIFY(!selectedIndices(f.engine()).contains(4));
    QVERIFY(selectedIndices(f.engine()).contains(0));
}

void tst_CharacterFilterPage::unlabelledStrokeCountRemovesEveryStrokeCount()
{
    PagesFixture f;
    CharacterFilterPage *page = f.show(3);
    CharTickBox *first = boxLabelled(page, QStringLiteral("方"), 0);
    CharTickBox *second = boxLabelled(page, QStringLiteral("方"), 1);
    QVERIFY(first && second);
    // Comparing the positions of the pointers shows that the two boxes are next to each other,
    // which their equal labels cannot show.
    const std::vector<CharTickBox *> shown = boxes(page);
    const auto at = std::find(shown.begin(), shown.end(), first);
    QCOMPARE(*(at + 1), second);
    QCOMPARE(first->removalKey(), (CharKey{u'方', 0}));
    QCOMPARE(second->removalKey(), (CharKey{u'方', 0}));
    // The label shows no stroke count, so unticking one box removes 方 with any stroke count,
    // though the other box stays ticked.
    second->setChecked(false);
    applyButton(page)->click();
    const QStringList names = selectedNames(f.engine());
    for (const QString &name : names)
        QVERIFY2(!name.startsWith(u'方'), qPrintable(name));
    QVERIFY(!labels(page).contains(QStringLiteral("方")));
    // 方华, 方安 and 方宇 are gone: 11 - 3 = 8. The last has a 方 of 7 strokes, the other two one of 4.
    QCOMPARE(f.engine().selectedCount(), 8);
}

void tst_CharacterFilterPage::starBoxStandsForEveryOneCharacterName()
{
    PagesFixture f;
    CharacterFilterPage *page = f.show(3);
    CharTickBox *star = boxLabelled(page, QStringLiteral("★"));
    QVERIFY(star);
    // The star is no character of a name, so its box carries a special key that stands for all
    // one-character names.
    QCOMPARE(star->removalKey(), SINGLE_NAME_KEY);
    QCOMPARE(leanOf(f, star), Lean::None);
    hover(star);
    QCOMPARE(explanationText(page)->toPlainText(), starNote);
    star->setChecked(false);
    applyButton(page)->click();
    for (const QString &name : selectedNames(f.engine()))
        QCOMPARE(name.size(), 2);
    // The names 安 and 宇 are gone: 11 - 2 = 9.
    QCOMPARE(f.engine().selectedCount(), 9);
    QVERIFY(!labels(page).contains(QStringLiteral("★")));
    // The last page never had a star.
    QVERIFY(!labels(f.page(4)).contains(QStringLiteral("★")));
}

// A one-character name counts on the last page under its only character, so unticking 安 also
// removes the single name 安, while the single name 宇 stays.
void tst_CharacterFilterPage::lastPageCountsTheOnlyCharacterOfASingleName()
{
    PagesFixture f;
    CharacterFilterPage *page = f.show(4);
    CharTickBox *an = boxLabelled(page, QStringLiteral("安6"));
    QVERIFY(an);
    QCOMPARE(an->accessibleName(), QStringLiteral("安6 (3)")); // 文安 方安 安
    an->setChecked(false);
    applyButton(page)->click();
    const QStringList names = selectedNames(f.engine());
    QVERIFY(!names.contains(QStringLiteral("安")));
    QVERIFY(!names.contains(QStringLiteral("文安")));
    QVERIFY(names.contains(QStringLiteral("宇")));
    QCOMPARE(f.engine().selectedCount(), 8);
}

// The rows stand on either side of the limits. A rank twice the other is not enough (1000 / 2000)
// but one more is (1000 / 2001); a gap of 150 is not enough even at four times the rank (50 / 200)
// but 151 is (50 / 201); and a better rank of 2000 gives no lean however far the other lies
// behind.
void tst_CharacterFilterPage::leanColours_data()
{
    QTest::addColumn<qint32>("girlsLast");
    QTest::addColumn<qint32>("boysLast");
    QTest::addColumn<Lean>("lean");
    QTest::newRow("1999 / 3999") << 1999 << 3999 << Lean::Girls;
    QTest::newRow("2000 / 100000") << 2000 << 100000 << Lean::None;
    QTest::newRow("50 / 200") << 50 << 200 << Lean::None;
    QTest::newRow("1000 / 2000") << 1000 << 2000 << Lean::None;
    QTest::newRow("1000 / 2001") << 1000 << 2001 << Lean::Girls;
    QTest::newRow("50 / 201") << 50 << 201 << Lean::Girls;
    // Rank 0 means unranked and not best: against a boys' rank of 150 the character leans to the
    // boys, and two zeros give no lean.
    QTest::newRow("0 / 150") << 0 << 150 << Lean::Boys;
    QTest::newRow("3999 / 1999") << 3999 << 1999 << Lean::Boys;
    QTest::newRow("200 / 50") << 200 << 50 << Lean::None;
    QTest::newRow("0 / 0") << 0 << 0 << Lean::None;
}

void tst_CharacterFilterPage::leanColours()
{
    QFETCH(qint32, girlsLast);
    QFETCH(qint32, boysLast);
    QFETCH(Lean, lean);
    // The rule reads the last-position ranks on both pages: 文 (first page) and 华 (last page)
    // take the row's ranks there, their first-position ranks unchanged.
    QList<CharInfoRecord> chars = pageChars();
    // Changes only the two last-position ranks, so a page that took the lean from the
    // first-position ranks would show the wrong colour on 文.
    for (CharInfoRecord &r : chars) {
        if (r.character == QStringLiteral("文") || r.character == QStringLiteral("华")) {
            r.ranks[1] = boysLast;
            r.ranks[3] = girlsLast;
        }
    }
    PagesFixture f(chars);
    CharTickBox *first = boxLabelled(f.show(3), QStringLiteral("文4"));
    CharTickBox *last = boxLabelled(f.show(4), QStringLiteral("华6"));
    QVERIFY(first && last);
    // The first page is hidden behind the last one by now; grab() renders a widget without it
    // being on screen.
    QCOMPARE(leanOf(f, first), lean);
    QCOMPARE(leanOf(f, last), lean);
    using S = CharacterFilterPage::SexLean;
    // Also asks the rule directly, so a failure shows whether the rule or the painting is wrong.
    QCOMPARE(CharacterFilterPage::sexLean(girlsLast, boysLast), lean == Lean::Girls  ? S::Girls
                                                                : lean == Lean::Boys ? S::Boys
                                                                                     : S::None);
}

// Applies three unticked boxes at once and compares the result with an untouched engine on which
// the same keys are removed one by one. Both must keep the same candidates, though the page
// records only one step for undo.
void tst_CharacterFilterPage::applyRemovesWhatOneRemovalPerBoxWould()
{
    PagesFixture f;
    CharacterFilterPage *page = f.show(3);
    const qsizetype history = f.engine().selectionHistory().size();
    std::vector<CharKey> removed;
    for (const QString &label :
         {QStringLiteral("红8"), QStringLiteral("文5"), QStringLiteral("★")}) {
        CharTickBox *box = boxLabelled(page, label);
        QVERIFY(box);
        box->setChecked(false);
    }
    // The keys are gathered before the click, because applying rebuilds the grid and its boxes.
    for (const CharTickBox *box : boxes(page)) {
        if (!box->isChecked())
            removed.push_back(box->removalKey());
    }
    applyButton(page)->click();

    // The same record, one removal per unticked box in creation order.
    auto reference = generated(pagesRecord());
    for (const CharKey &key : removed)
        reference->removeByFirstChar(key.character, key.strokes);
    QCOMPARE(selectedIndices(f.engine()), selectedIndices(*reference));
    QCOMPARE(f.engine().selectedCount(), reference->selectedCount());
    QString why;
    // Compares the engine's running counts with a full recount, as counts kept up during removals
    // could drift while the selection itself is right.
    QVERIFY2(countsMatchRecount(f.engine(), &why), qPrintable(why));
    // One step for all three boxes, so a single undo brings everything back.
    QCOMPARE(f.engine().selectionHistory().size(), history + 1);
    QVERIFY(f.engine().dirty());
    QCOMPARE(countLabel(f.window)->text(),
             QStringLiteral("候选名:%1").arg(f.engine().selectedCount()));
    QVERIFY(undoButton(f.window)->isEnabled());
    // 红8, 文5 and ★ have no candidates left and so no boxes. That takes 1 + 1 + 2 of the 11 names
    // and leaves 7.
    QCOMPARE(labels(page), (QStringList{"明7", "文4", "方", "方"}));
    for (const CharTickBox *box : boxes(page))
        QVERIFY(box->isChecked());
}

void tst_CharacterFilterPage::applyWithNothingUntickedRecordsNoStepButRebuilds()
{
    PagesFixture f;
    CharacterFilterPage *page = f.show(3);
    const qsizetype history = f.engine().selectionHistory().size();
    // Hovering first moves the pane away from its resting text; finding that text again after the
    // click then proves the rebuild, although the boxes look the same.
    hover(boxes(page).front());
    QVERIFY(explanationText(page)->toPlainText() != resting);
    applyButton(page)->click();
    QCOMPARE(f.engine().selectionHistory().size(), history);
    QVERIFY(!f.engine().dirty());
    QCOMPARE(explanationText(page)->toPlainText(), resting);
    QCOMPARE(labels(page), (QStringList{"明7", "文4", "文5", "方", "方", "★", "红8"}));
}

void tst_CharacterFilterPage::untickingEverythingLeavesNoCandidate()
{
    PagesFixture f;
    CharacterFilterPage *page = f.show(4);
    selectNoneButton(page)->click();
    applyButton(page)->click();
    QCOMPARE(f.engine().selectedCount(), 0);
    QVERIFY(boxes(page).empty());
    // Without boxes nothing is unticked, so the page may be left without a question; the empty
    // message list at the end confirms it.
    QVERIFY(page->canLeave());
    // Nothing left at the first position either.
    f.show(3);
    QVERIFY(boxes(f.page(3)).empty());
    QVERIFY(f.prompts.messages.isEmpty());
}

// Covers both answers to the warning. OK keeps the user on the page with the untick in place;
// Cancel leaves the page, drops the untick and touches no candidate.
void tst_CharacterFilterPage::leavingWithUnticksAsksFirst()
{
    PagesFixture f;
    CharacterFilterPage *page = f.show(3);
    const QList<qsizetype> candidates = selectedIndices(f.engine());
    QVERIFY(page->canLeave()); // every box ticked: no question
    boxLabelled(page, QStringLiteral("文4"))->setChecked(false);

    // OK: back to the page, the untick kept.
    f.prompts.answers.enqueue(QMessageBox::Ok);
    nextButton(page)->click();
    QCOMPARE(f.window.selectedPage(), 3);
    QVERIFY(!boxLabelled(page, QStringLiteral("文4"))->isChecked());
    // One message in all also shows that the canLeave() call above, with every box ticked, asked
    // nothing.
    QCOMPARE(f.prompts.messages.size(), 1);
    const Prompts::Message &asked = f.prompts.messages.front().message;
    QCOMPARE(asked.text, leaveWarning);
    QVERIFY(asked.title.isEmpty());
    QCOMPARE(asked.icon, QMessageBox::Warning);
    QCOMPARE(asked.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(f.prompts.messages.front().parent, f.window.shell());

    // Cancel: the page is left and nothing is applied.
    f.prompts.answers.enqueue(QMessageBox::Cancel);
    prevButton(page)->click();
    QCOMPARE(f.window.selectedPage(), 2);
    QCOMPARE(selectedIndices(f.engine()), candidates);
    f.show(3);
    // Dropped for good: coming back finds every box ticked and not the state that was left.
    for (const CharTickBox *box : boxes(page))
        QVERIFY(box->isChecked());
    QVERIFY(f.prompts.unexpected.isEmpty());
}

void tst_CharacterFilterPage::selectAllAndNone()
{
    PagesFixture f;
    CharacterFilterPage *page = f.show(3);
    selectNoneButton(page)->click();
    for (const CharTickBox *box : boxes(page))
        QVERIFY(!box->isChecked());
    selectAllButton(page)->click();
    for (const CharTickBox *box : boxes(page))
        QVERIFY(box->isChecked());
    QVERIFY(page->canLeave());
}

// The ticks survive exactly where the quick characters come out as they were before, since only a
// change of them rebuilds the grid. From 文方, the answer 文甲方 finds 文方 again and keeps the ticks; 方文
// differs in order and loses them.
void tst_CharacterFilterPage::quickLookup_data()
{
    QTest::addColumn<QString>("before"); // an earlier lookup's answer; empty: none
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("quick");   // the quick characters kept afterwards
    QTest::addColumn<QString>("missing"); // between the quotes of the box; empty: no box
    QTest::addColumn<bool>("ticksKept");
    QTest::newRow("all missing, none before") << ""
                                              << "甲乙"
                                              << ""
                                              << "甲乙" << true;
    QTest::newRow("all missing empties the quick characters") << "文"
                                                              << "甲"
                                                              << ""
                                                              << "甲" << false;
    // The found 文 is taken out of the trimmed text, and what remains is listed without its outer
    // blanks: 甲 乙, with the inner blank kept.
    QTest::newRow("blanks trimmed at the ends only") << ""
                                                     << " 甲 乙 文"
                                                     << "文"
                                                     << "甲 乙" << false;
    // Only a blank remains once 文 and 方 are found, and that trims to nothing, so no box appears.
    QTest::newRow("a blank beside found characters only is not listed") << ""
                                                                        << "文 方"
                                                                        << "文方"
                                                                        << "" << false;
    QTest::newRow("only blanks: no box") << ""
                                         << " \t\r\n"
                                         << ""
                                         << "" << true;
    QTest::newRow("empty answer") << "文"
                                  << ""
                                  << ""
                                  << "" << false;
    // This space is not trimmed and no candidate contains it, so it is listed like any other
    // missing character.
    QTest::newRow("ideographic space is missing")
        << "" << QString::fromUtf16(u"文\u3000") << "文" << QString::fromUtf16(u"\u3000") << false;
    QTest::newRow("the same found characters keep the ticks") << "文方"
                                                              << "文甲方"
                                                              << "文方"
                                                              << "甲" << true;
    QTest::newRow("other found characters tick every box again") << "文方"
                                                                 << "方文"
                                                                 << "方文"
                                                                 << "" << false;
    QTest::newRow("the star and repeated characters are found") << ""
                                                                << "★文★"
                                                                << "★文★"
                                                                << "" << false;
    // 火 occurs only in 火华, which is no candidate, so it has no box to show and counts as missing.
    QTest::newRow("a character of count 0 is missing") << ""
                                                       << "火"
                                                       << ""
                                                       << "火" << true;
}

void tst_CharacterFilterPage::quickLookup()
{
    QFETCH(QString, before);
    QFETCH(QString, answer);
    QFETCH(QString, quick);
    QFETCH(QString, missing);
    QFETCH(bool, ticksKept);
    PagesFixture f;
    CharacterFilterPage *page = f.show(3);
    if (!before.isEmpty()) {
        lookUp(f, page, before);
        QCOMPARE(keptQuickChars(f, page), before);
        // The earlier lookup must not add to the boxes counted below.
        f.prompts.messages.clear();
    }
    // This untick is the probe: it is still there after a lookup that leaves the grid alone and
    // gone after one that rebuilds it.
    boxLabelled(page, QStringLiteral("明7"))->setChecked(false);

    // Queued only when the row expects a box. One that comes unasked for finds no answer and ends
    // up in the unexpected list checked at the end.
    if (!missing.isEmpty())
        f.prompts.answers.enqueue(QMessageBox::Ok);
    lookUp(f, page, answer);
    // Read before keptQuickChars(), which opens a further dialog and adds an entry of its own.
    QCOMPARE(f.prompts.lookupInitials.back(), before);
    QCOMPARE(keptQuickChars(f, page), quick);
    if (missing.isEmpty()) {
        QVERIFY(f.prompts.messages.isEmpty());
    } else {
        QCOMPARE(f.prompts.messages.size(), 1);
        const Prompts::Message &box = f.prompts.messages.front().message;
        QCOMPARE(box.text,
                 QStringLiteral("当前候选名中没有包含以下速查字:\n\"") + missing +
                     QStringLiteral("\"\n您可以尝试恢复出厂版本，增加可用五行，在五行高分的"
                                    "名字中查找；或者定制时在必选字中增加这些字。"));
        QVERIFY(box.title.isEmpty());
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // A rebuild ticks every box again.
    QCOMPARE(!boxLabelled(page, QStringLiteral("明7"))->isChecked(), ticksKept);
    if (!ticksKept) {
        for (const CharTickBox *box : boxes(page))
            QVERIFY(box->isChecked());
    }
    QVERIFY(f.prompts.unexpected.isEmpty());
}

// Cancelling differs from accepting an empty text: the quick characters stay, whereas the empty
// answer in the table above clears them. The untick stays too, as nothing is rebuilt.
void tst_CharacterFilterPage::cancelledLookupChangesNothing()
{
    PagesFixture f;
    CharacterFilterPage *page = f.show(3);
    lookUp(f, page, QStringLiteral("方"));
    boxLabelled(page, QStringLiteral("明7"))->setChecked(false);
    lookUp(f, page, std::nullopt);
    QCOMPARE(f.prompts.lookupInitials.back(), QStringLiteral("方"));
    QCOMPARE(keptQuickChars(f, page), QStringLiteral("方"));
    QVERIFY(!boxLabelled(page, QStringLiteral("明7"))->isChecked());
    QVERIFY(f.prompts.messages.isEmpty());
}

// The quick characters are kept as typed and matched with the candidates at each rebuild. 红 thus
// loses its box when its only name is removed and gets it back, in its old place after 方, on undo.
void tst_CharacterFilterPage::quickCharactersSurviveUndo()
{
    PagesFixture f;
    CharacterFilterPage *page = f.show(3);
    lookUp(f, page, QStringLiteral("方红"));
    boxLabelled(page, QStringLiteral("红8"))->setChecked(false);
    applyButton(page)->click();
    // 红 has no candidate now: simply no box, and it stays a quick character.
    QCOMPARE(keptQuickChars(f, page), QStringLiteral("方红"));
    QCOMPARE(labels(page).mid(0, 3), (QStringList{"方", "方", "明7"}));
    undoButton(f.window)->click();
    QCOMPARE(labels(page).mid(0, 4), (QStringList{"方", "方", "红8", "明7"}));
}

void tst_CharacterFilterPage::hoverShowsTheExplanation()
{
    PagesFixture f;
    CharacterFilterPage *page = f.show(3);
    lookUp(f, page, QStringLiteral("方"));
    struct Case {
        QString label;
        QString note;
    };
    // One box of each group: quick, required, other.
    for (const Case &c : {Case{QStringLiteral("方"), QStringLiteral("正直，方正")},
                          Case{QStringLiteral("明7"), QStringLiteral("明：光明")},
                          Case{QStringLiteral("文5"), QStringLiteral("文：文采")}}) {
        hover(boxLabelled(page, c.label));
        QCOMPARE(explanationText(page)->toPlainText(), c.note);
    }
    // Leaving a box changes nothing.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(boxLabelled(page, QStringLiteral("文5")), &leave);
    QCOMPARE(explanationText(page)->toPlainText(), QStringLiteral("文：文采"));
}

void tst_CharacterFilterPage::characterWithoutExplanationGetsAPlainSentence()
{
    PagesFixture f;
    CharacterFilterPage *page = f.show(4);
    CharTickBox *box = boxLabelled(page, QStringLiteral("泉"));
    QVERIFY(box);
    hover(box);
    const QString text = explanationText(page)->toPlainText();
    // 泉 has no record, so the page writes a heading from the character and its strokes. That
    // heading has 6 characters with the line break, so a size above 8 requires some text after it.
    QVERIFY2(text.startsWith(QStringLiteral("泉（9画）\n")), qPrintable(text));
    QVERIFY(text.size() > 8);
}

// A column takes 60 pixels and the division rounds down: 659 gives 10 and 660 gives 11. Width 59
// would give 0, which is raised to 1 so that the boxes always have a column.
void tst_CharacterFilterPage::columnsFromTheOuterWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::newRow("659") << 659 << 10;
    QTest::newRow("660") << 660 << 11;
    QTest::newRow("120") << 120 << 2;
    QTest::newRow("119") << 119 << 1;
    QTest::newRow("60") << 60 << 1;
    QTest::newRow("59, narrower than one column") << 59 << 1;
}

void tst_CharacterFilterPage::columnsFromTheOuterWidth()
{
    QFETCH(int, width);
    QFETCH(int, columns);
    QCOMPARE(CharacterFilterPage::columnsForWidth(width), columns);
    PagesFixture f;
    CharacterFilterPage *page = f.show(3);
    // Resizes the scroll area directly, past the splitter, so the exact width of the row reaches
    // the code that chooses the columns.
    charScroller(page)->resize(width, 300);
    QCOMPARE(charGridColumns(page), columns);
    auto *grid = qobject_cast<QGridLayout *>(charGrid(page)->layout());
    QVERIFY(grid);
    // Row by row, left to right, in creation order.
    const std::vector<CharTickBox *> boxes = ::boxes(page);
    for (size_t i = 0; i < boxes.size(); ++i) {
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(boxes[i]), &row, &column, &rowSpan, &columnSpan);
        // With 2 columns, for instance, box 5 belongs in row 5 / 2 = 2 and column 5 % 2 = 1.
        QCOMPARE(row, int(i) / columns);
        QCOMPARE(column, int(i) % columns);
    }
    // The minimum size keeps the grid from being squeezed into a small scroll area, which has to
    // scroll instead.
    QCOMPARE(charGrid(page)->minimumSize(), grid->sizeHint());
    // A rebuild keeps the arrangement.
    page->rebuildGrid();
    QCOMPARE(charGridColumns(page), columns);
    QCOMPARE(charGrid(page)->minimumSize(), charGrid(page)->layout()->sizeHint());
}

// The page step is the height less 10: 200 gives 190 and 11 gives 1. From a height of 10 down it
// would be 0 or negative, so the step of the earlier height, 300 - 10 = 290, stays.
void tst_CharacterFilterPage::scrollSteps_data()
{
    QTest::addColumn<int>("firstHeight");
    QTest::addColumn<int>("secondHeight");
    QTest::addColumn<int>("pageStep");
    QTest::newRow("300 then 200") << 300 << 200 << 190;
    QTest::newRow("300 then 11") << 300 << 11 << 1;
    QTest::newRow("300 then 10 keeps the step") << 300 << 10 << 290;
    QTest::newRow("300 then 4 keeps the step") << 300 << 4 << 290;
}

void tst_CharacterFilterPage::scrollSteps()
{
    QFETCH(int, firstHeight);
    QFETCH(int, secondHeight);
    QFETCH(int, pageStep);
    PagesFixture f;
    CharacterFilterPage *page = f.show(3);
    QScrollArea *scroller = charScroller(page);
    QScrollBar *bar = scroller->verticalScrollBar();
    scroller->resize(200, firstHeight);
    QCOMPARE(bar->pageStep(), firstHeight - 10);
    scroller->resize(200, secondHeight);
    QCOMPARE(bar->singleStep(), 12);
    QCOMPARE(bar->pageStep(), pageStep);
    // The scroll area's own updates (a new grid, its layout) do not undo the steps.
    page->rebuildGrid();
    // Lets the posted layout work run, during which QScrollArea may set the bar's steps itself;
    // the page's own values must still be there afterwards.
    QCoreApplication::processEvents();
    QCOMPARE(scroller->height(), secondHeight);
    QCOMPARE(bar->singleStep(), 12);
    QCOMPARE(bar->pageStep(), pageStep);
}

// Removing 雪 drops the single name 红雪. Undo must rebuild the page as well as the engine, so the
// box returns at its old place in front and the count is 11 again.
void tst_CharacterFilterPage::undoShowsTheRemovedCharactersAgain()
{
    PagesFixture f;
    CharacterFilterPage *page = f.show(4);
    boxLabelled(page, QStringLiteral("雪9"))->setChecked(false);
    applyButton(page)->click();
    QVERIFY(!labels(page).contains(QStringLiteral("雪9")));
    undoButton(f.window)->click();
    QCOMPARE(labels(page), (QStringList{"雪9", "华6", "宇6", "安6", "泉"}));
    QCOMPARE(f.engine().selectedCount(), 11);
}

QTEST_MAIN(tst_CharacterFilterPage)
#include "tst_CharacterFilterPage.moc"
