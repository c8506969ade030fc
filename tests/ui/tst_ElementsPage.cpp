/*
 * Drives the five-element page inside a whole window, clicking its tick boxes and row buttons and
 * comparing them with the engine's mask, history and candidate count. Each test builds its own
 * ElementsFixture over one small record, so the expected counts can be worked out by hand. Boxes
 * and mask bits share one numbering, 0 to 4 for the first row and 5 to 9 for the second, in the
 * order 金 木 水 火 土. The last two tests turn to the pane below the boxes, once with fake browsers
 * and once with its text fallback.
 */
#include "FakeBrowser.h"
#include "PaneText.h"
#include "WidgetNames.h"
#include "WindowFixture.h"

#include "engine/ServiceLinks.h"
#include "ui/ElementsPage.h"
#include "web/WebPane.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Fixture;
using E = FiveElement;

namespace {

// Best Fire, usable Gold, Wood and Fire; one name per first element and a few last elements:
//  0 铭华 (Gold, Gold)  1 林华 (Wood, Gold)  2 炎华 (Fire, Gold)  3 泉华 (Water, Gold)
//  4 坤华 (Earth, Gold) 5 铭林 (Gold, Wood)  6 铭炎 (Gold, Fire)  7 朵 (one character, Wood)
SettingsRecord elementRecord()
{
    // Six of the eight names pass at the start: 泉华 and 坤华 fall out because 水 and 土 are not ticked
    // for the first character. Adding or changing a group here shifts the counts the tests expect.
    SettingsRecord r = standardRecord();
    r.baziSummary = QStringLiteral("八字喜金木火");
    r.groups = {
        twoCharGroup(14, E::Gold, QStringLiteral("铭"), 14, E::Gold, QStringLiteral("华")),
        twoCharGroup(8, E::Wood, QStringLiteral("林"), 14, E::Gold, QStringLiteral("华")),
        twoCharGroup(8, E::Fire, QStringLiteral("炎"), 14, E::Gold, QStringLiteral("华")),
        twoCharGroup(9, E::Water, QStringLiteral("泉"), 14, E::Gold, QStringLiteral("华")),
        twoCharGroup(8, E::Earth, QStringLiteral("坤"), 14, E::Gold, QStringLiteral("华")),
        twoCharGroup(14, E::Gold, QStringLiteral("铭"), 8, E::Wood, QStringLiteral("林")),
        twoCharGroup(14, E::Gold, QStringLiteral("铭"), 8, E::Fire, QStringLiteral("炎")),
        singleGroup(6, E::Wood, QStringLiteral("朵")),
    };
    return r;
}

struct ElementsFixture {
    // Without the flag the window gets no browser at all, and the BaZi pane works in text mode.
    explicit ElementsFixture(bool withBrowser = false)
        : f(elementRecord(), withBrowser ? browsers.factory() : noBrowser())
    {
    }

    ElementsPage &page() { return *f.window.elementsPage(); }
    // Relies on the enum running from Gold at 0 to Earth at 4: box(false, E::Wood) is 5 + 1, check
    // box 6.
    QCheckBox *box(bool first, E e) { return elementCheck(&page(), (first ? 0 : 5) + int(e)); }
    // Ten characters in box order, x for ticked: "xx.x.xx.x." reads as 金, 木 and 火 ticked in both
    // rows.
    QString ticks()
    {
        QString out;
        for (int i = 0; i < 10; ++i)
            out += elementCheck(&page(), i)->isChecked() ? QLatin1Char('x') : QLatin1Char('.');
        return out;
    }
    // Same form as ticks(), but read from the engine, so comparing the two strings shows whether
    // page and engine agree.
    QString mask()
    {
        QString out;
        for (int i = 0; i < 10; ++i)
            out += f.engine().elementMask().test(i) ? QLatin1Char('x') : QLatin1Char('.');
        return out;
    }

    // Must stay ahead of f: members are initialised in the order of declaration, and the
    // constructor takes the factory from here to build f.
    FakeBrowsers browsers;
    WindowFixture f;
};

} // namespace

class tst_ElementsPage : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void unusableElementsAreGreyedButMirrored();
    void toggleOneBoxIsOneStepAndUpdatesTheCount();
    void bestElementOnlyMakesOneStepPerChangedBox();
    void bestElementOnlyThatChangesNothingMakesNoStep();
    void allUsableTicksOnlyEnabledUntickedBoxesOfItsRow();
    void baziPageLoadedUnlessOneIsShown_data();
    void baziPageLoadedUnlessOneIsShown();
    void textModeSetsTheFallbackAtEveryShowing();
};

void tst_ElementsPage::layout()
{
    ElementsFixture x;
    x.f.window.showPage(2);
    // Positions are only meaningful once the layout has run for the page just shown.
    QCoreApplication::processEvents();
    ElementsPage &p = x.page();
    QCOMPARE(infoText(&p)->text(),
             QStringLiteral(
                 "当候选名过多时，您可以限定使用最佳五行或者自行勾选可用五行，缩小候选名的范围。"));
    QCOMPARE(infoText(&p)->font().pointSize(), 10);
    QCOMPARE(infoText(&p)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(infoText(&p)->geometry().topLeft(), QPoint(6, 6));
    QCOMPARE(infoText(&p)->width(), p.width() - 12);
    QCOMPARE(elementGroup(&p)->title(), QStringLiteral("五行选用:"));
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the gap of 6. A
    // label at y 6 with height 40 has its bottom at 45, and the group starts at 52.
    QCOMPARE(elementGroup(&p)->y(), infoText(&p)->geometry().bottom() + 1 + 6);
    QCOMPARE(elementGroup(&p)->width(), p.width() - 12);
    QWidget *pane = baziPane(&p);
    QCOMPARE(pane->y(), elementGroup(&p)->geometry().bottom() + 1 + 6);
    QCOMPARE(pane->geometry().bottom() + 1, prevButton(&p)->y() - 10);
    const QStringList names = {"金", "木", "水", "火", "土"};
    for (int i = 0; i < 10; ++i)
        QCOMPARE(elementCheck(&p, i)->text(), names[i % 5]);
    for (bool first : {true, false}) {
        QCOMPARE(bestElementOnlyButton(&p, first)->text(), QStringLiteral("仅用最佳五行"));
        QCOMPARE(allUsableElementsButton(&p, first)->text(), QStringLiteral("使用可用五行"));
        QCOMPARE(bestElementOnlyButton(&p, first)->font().pointSize(), 10);
    }
    QVERIFY(p.canLeave());
}

void tst_ElementsPage::unusableElementsAreGreyedButMirrored()
{
    ElementsFixture x;
    QCOMPARE(x.ticks(), QStringLiteral("xx.x.xx.x."));
    // Remainders 2 and 4 are 水 and 土, greyed in both rows.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(elementCheck(&x.page(), i)->isEnabled(), i % 5 != 2 && i % 5 != 4);
    // Bits set another way (a saved version, say) show in the greyed boxes too.
    x.f.engine().setElementAllowed(true, E::Water, true);
    // The bit was set behind the page's back, so the boxes are brought up to date by hand here.
    x.f.window.refreshStatus();
    QCOMPARE(x.ticks(), QStringLiteral("xxxx.xx.x."));
    QVERIFY(!x.box(true, E::Water)->isEnabled());
    // Neither button touches them.
    const size_t steps = x.f.engine().selectionHistory().size();
    allUsableElementsButton(&x.page(), false)->click();
    bestElementOnlyButton(&x.page(), true)->click();
    QCOMPARE(x.ticks(), QStringLiteral("..xx.xx.x."));
    QCOMPARE(x.mask(), x.ticks());
    QCOMPARE(x.f.engine().selectionHistory().size(), steps + 2); // 金, 木 of the first row
}

void tst_ElementsPage::toggleOneBoxIsOneStepAndUpdatesTheCount()
{
    ElementsFixture x;
    QCOMPARE(countLabel(x.f.window)->text(), QStringLiteral("候选名:6"));
    x.box(true, E::Wood)->click();
    QVERIFY(!x.box(true, E::Wood)->isChecked());
    // The history already holds one entry for the opening state, so a single click makes it two.
    QCOMPARE(x.f.engine().selectionHistory().size(), size_t(2));
    // Only 林华 goes. 朵 is Wood too, but as a single character it is not held to the first row.
    QCOMPARE(countLabel(x.f.window)->text(), QStringLiteral("候选名:5"));
    QVERIFY(undoButton(x.f.window)->isEnabled());
    x.box(true, E::Wood)->click();
    QCOMPARE(countLabel(x.f.window)->text(), QStringLiteral("候选名:6"));
    // Ticking the box again is a step of its own, not a return to the earlier entry.
    QCOMPARE(x.f.engine().selectionHistory().size(), size_t(3));
}

void tst_ElementsPage::bestElementOnlyMakesOneStepPerChangedBox()
{
    ElementsFixture x;
    // Taking 火 out first makes all three usable boxes of the row differ from the goal, so the
    // button has to both untick and tick.
    x.box(true, E::Fire)->click(); // 金 and 木 ticked, 火 best and not
    const QString before = x.ticks();
    const qint32 countBefore = x.f.engine().selectedCount();
    QCOMPARE(before, QStringLiteral("xx...xx.x."));

    const size_t steps = x.f.engine().selectionHistory().size();
    bestElementOnlyButton(&x.page(), true)->click();
    QCOMPARE(x.f.engine().selectionHistory().size(), steps + 3);
    QCOMPARE(x.ticks(), QStringLiteral("...x.xx.x."));
    QCOMPARE(x.mask(), x.ticks());
    // In ordinal order: 金 forbidden, 木 forbidden, 火 allowed; undo walks them back.
    const auto &masks = x.f.engine().elementHistory();
    // The newest mask is last, so the three steps sit at size - 3 to size - 1. Each pair of checks
    // shows one box already changed and the next one still as it was.
    QCOMPARE(masks[masks.size() - 3].test(0), false);
    QCOMPARE(masks[masks.size() - 3].test(1), true);
    QCOMPARE(masks[masks.size() - 2].test(1), false);
    QCOMPARE(masks[masks.size() - 2].test(3), false);
    QCOMPARE(masks[masks.size() - 1].test(3), true);
    for (int i = 0; i < 3; ++i)
        undoButton(x.f.window)->click();
    QCOMPARE(x.ticks(), before);
    QCOMPARE(x.f.engine().selectedCount(), countBefore);
}

void tst_ElementsPage::bestElementOnlyThatChangesNothingMakesNoStep()
{
    ElementsFixture x;
    // This click does change the row, leaving 火 alone in it. Steps are counted only afterwards, so
    // that the second click is the one measured.
    bestElementOnlyButton(&x.page(), false)->click();
    const size_t steps = x.f.engine().selectionHistory().size();
    const QString ticks = x.ticks();
    bestElementOnlyButton(&x.page(), false)->click();
    QCOMPARE(x.f.engine().selectionHistory().size(), steps);
    QCOMPARE(x.ticks(), ticks);
}

void tst_ElementsPage::allUsableTicksOnlyEnabledUntickedBoxesOfItsRow()
{
    ElementsFixture x;
    x.box(true, E::Gold)->click();
    x.box(false, E::Wood)->click();
    // Both rows now lack one usable box, the string being ".x.x.x..x.". The first row's button
    // must bring back 金 in one step and leave 木 of the second row unticked.
    const size_t steps = x.f.engine().selectionHistory().size();
    allUsableElementsButton(&x.page(), true)->click();
    QCOMPARE(x.f.engine().selectionHistory().size(), steps + 1);
    QCOMPARE(x.ticks(), QStringLiteral("xx.x.x..x."));
    allUsableElementsButton(&x.page(), true)->click(); // nothing left to tick
    QCOMPARE(x.f.engine().selectionHistory().size(), steps + 1);
}

// The loads column is the total after two showings: 1 means the page on display was kept, 2 that
// it was loaded again. Any channel under the BaZi path counts as a BaZi page, but the path is
// matched with its case.
void tst_ElementsPage::baziPageLoadedUnlessOneIsShown_data()
{
    QTest::addColumn<QString>("reported");
    QTest::addColumn<int>("loads");
    const QString base = ServiceLinks::serviceBase();
    QTest::newRow("its own BaZi page") << base + "/clientbazi/pqd/$706b" << 1;
    QTest::newRow("a BaZi page of another channel") << base + "/clientbazi/other/$6c34" << 1;
    QTest::newRow("after a link elsewhere") << base + "/about" << 2;
    QTest::newRow("the prefix in other case") << base + "/ClientBazi/pqd/$706b" << 2;
}

void tst_ElementsPage::baziPageLoadedUnlessOneIsShown()
{
    QFETCH(QString, reported);
    QFETCH(int, loads);
    ElementsFixture x(true);
    // The pane's browser is the second one the window makes, so this index depends on the order in
    // which the window creates them.
    FakeBrowser &bazi = *x.browsers.made.at(1);
    x.f.window.showPage(2);
    const QString address = ServiceLinks::serviceBase() + "/clientbazi/pqd/$706b"; // best Fire
    // One load so far, made by showing the page.
    QCOMPARE(bazi.navigations, QStringList{address});
    x.f.prompts.answers.enqueue(QMessageBox::Ok);
    // The address reported here, not the one asked for, decides whether the next showing loads
    // again.
    bazi.complete(reported, true, QStringLiteral("澄心阁"));
    // Leaving for another page and coming back gives the page its second showing.
    x.f.window.showPage(3);
    x.f.window.showPage(2);
    QCOMPARE(bazi.navigations.size(), loads);
    QCOMPARE(bazi.navigations.constLast(), address);
}

void tst_ElementsPage::textModeSetsTheFallbackAtEveryShowing()
{
    ElementsFixture x;
    x.f.window.showPage(2);
    QCOMPARE(fallbackShown(baziPane(&x.page())), QStringLiteral("bazi"));
    // In text mode the pane gives this fixed word as its address instead of a web address.
    QCOMPARE(baziPane(&x.page())->currentUrl(), QStringLiteral("textFailover"));
    // Shown again without leaving it first; the fallback must still be in place.
    x.f.window.showPage(2);
    QCOMPARE(fallbackShown(baziPane(&x.page())), QStringLiteral("bazi"));
}

QTEST_MAIN(tst_ElementsPage)
#include "tst_ElementsPage.moc"
