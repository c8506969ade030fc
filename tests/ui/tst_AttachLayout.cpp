/*
 * Places children of known natural size in a parent widget and compares the geometry AttachLayout
 * gives them, pixel by pixel. The attachment rules are covered by one table of rows that a single
 * test runs through; smaller tests cover the size hint, attaching a child again and taking an item
 * out. Wherever geometry is read, the order is the same: attach, size and show the parent,
 * activate the layout, then compare. The parent sits on the stack and owns the boxes, so a test
 * frees only what it takes out of the layout itself.
 */
#include "ui/AttachLayout.h"

#include <QTest>
#include <QWidget>

using A = AttachLayout;

namespace {

// A child with a fixed natural size.
class Box : public QWidget {
public:
    explicit Box(QSize natural, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_natural(natural)
    {
    }
    QSize sizeHint() const override { return m_natural; }
    // A zero minimum hint says that the box may shrink to nothing, so the natural size comes from
    // sizeHint() alone.
    QSize minimumSizeHint() const override { return QSize(0, 0); }

private:
    QSize m_natural;
};

} // namespace

// addColumn and QFETCH carry values through Qt's meta-type system, which has to know the type.
Q_DECLARE_METATYPE(A::Attach)

class tst_AttachLayout : public QObject {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void sizeHintFitsEveryChild();
    void reattachingReplacesTheEdges();
    void takeAtHandsTheItemOver();
};

// Rows that refer to the sibling count from its place in placement(): at 100,40 with size 50 x 20,
// so its right edge is at 150 and its bottom at 60.
void tst_AttachLayout::placement_data()
{
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<A::Attach>("left");
    QTest::addColumn<A::Attach>("top");
    QTest::addColumn<A::Attach>("right");
    QTest::addColumn<A::Attach>("bottom");
    QTest::addColumn<QRect>("expected");

    // Parent 400 x 300. A null sibling pointer in a row stands for the fixed sibling.
    const QMargins none(0, 0, 0, 0);
    const QMargins six(6, 6, 6, 6);
    const QSize n(30, 10);
    const A::Attach free;
    // The sibling exists only once a row runs, so placement() puts the real pointer in.
    const auto sib = [](Qt::Edge e, int off = 0) { return A::edgeOf(nullptr, e, off); };

    QTest::newRow("nothing attached: natural size at the origin")
        << none << n << free << free << free << free << QRect(0, 0, 30, 10);
    QTest::newRow("nothing attached, margins: at the margin")
        << six << n << free << free << free << free << QRect(6, 6, 30, 10);
    QTest::newRow("left and top percent plus offset")
        << none << n << A::parentAt(33, -20) << A::parentAt(0, 10) << free << free
        << QRect(400 * 33 / 100 - 20, 10, 30, 10);
    // With both edges attached the natural width 30 no longer counts: from 5 to 400 - 5 = 395
    // makes 390.
    QTest::newRow("both horizontal edges: stretched")
        << none << n << A::parentAt(0, 5) << free << A::parentAt(100, -5) << free
        << QRect(5, 0, 390, 10);
    QTest::newRow("right only: natural width left of it")
        << none << n << free << free << A::parentAt(100, -10) << free << QRect(360, 0, 30, 10);
    // The client area ends at 300 - 6 = 294, and the natural height 10 above that gives 284.
    QTest::newRow("bottom only, margins: inside the bottom margin")
        << six << n << free << free << free << A::parentAt(100) << QRect(6, 284, 30, 10);
    // The client area is 400 - 12 = 388 wide, half of it 194, so x is 6 + 194 - 20 = 180. Half of
    // the whole parent would give another result.
    QTest::newRow("percent counted on the client area")
        << six << n << A::parentAt(50, -20) << free << free << free
        << QRect(6 + 388 * 50 / 100 - 20, 6, 30, 10);
    // The right edge lands at 100 - 6 = 94, and the natural width 30 puts x at 64.
    QTest::newRow("right edge 6 left of the sibling's left")
        << none << n << free << free << sib(Qt::LeftEdge, -6) << free << QRect(64, 0, 30, 10);
    QTest::newRow("left edge 4 right of the sibling's right")
        << none << n << sib(Qt::RightEdge, 4) << free << free << free << QRect(154, 0, 30, 10);
    QTest::newRow("level with the sibling's top")
        << none << n << free << sib(Qt::TopEdge) << free << free << QRect(0, 40, 30, 10);
    QTest::newRow("from 2 above to 2 below the sibling")
        << none << n << free << sib(Qt::TopEdge, -2) << free << sib(Qt::BottomEdge, 2)
        << QRect(0, 38, 30, 24);
    QTest::newRow("top 24 below the sibling's bottom, to the parent's bottom")
        << none << n << A::parentAt(0) << sib(Qt::BottomEdge, 24) << A::parentAt(100)
        << A::parentAt(100) << QRect(0, 84, 400, 216);
    QTest::newRow("centred horizontally on the sibling")
        << none << n << A::centreOn(nullptr) << free << free << free << QRect(110, 0, 30, 10);
    // The odd height pins the rounding: the sibling's middle 50 less 11 / 2 = 5 gives 45, while
    // halving the spare height, (20 - 11) / 2 = 4, would give 44.
    QTest::newRow("centred vertically on the sibling")
        << none << QSize(30, 11) << free << A::centreOn(nullptr) << free << free
        << QRect(0, 45, 30, 11);
    // The left edge is at 200 and the right one at 160. The left edge wins and the width stops at
    // 0 instead of becoming -40.
    QTest::newRow("edges crossed: empty, not negative")
        << none << n << A::parentAt(50) << free << A::parentAt(40) << free << QRect(200, 0, 0, 10);
}

void tst_AttachLayout::placement()
{
    QFETCH(QMargins, margins);
    QFETCH(QSize, natural);
    QFETCH(A::Attach, left);
    QFETCH(A::Attach, top);
    QFETCH(A::Attach, right);
    QFETCH(A::Attach, bottom);
    QFETCH(QRect, expected);

    QWidget parent;
    auto *layout = new AttachLayout(&parent);
    layout->setContentsMargins(margins);
    auto *sibling = new Box(QSize(50, 20), &parent);
    // The sibling is placed from the parent's edges, so it does not move with the margins
    // of the rows that use none.
    layout->attach(
        sibling,
        {A::parentAt(0, 100 - margins.left()), A::parentAt(0, 40 - margins.top()), {}, {}});
    auto *probe = new Box(natural, &parent);
    // Kinds other than Parent and None refer to a sibling, so these get the real one. The loop
    // goes through pointers to the fetched attachments, so the change reaches the attach() call
    // below.
    for (A::Attach *a : {&left, &top, &right, &bottom}) {
        if (a->kind != A::Attach::Kind::Parent && a->kind != A::Attach::Kind::None)
            a->sibling = sibling;
    }
    layout->attach(probe, {left, top, right, bottom});
    parent.resize(400, 300);
    parent.show();
    // Carries out the pending layout at once, so the geometry can be read without running the
    // event loop.
    layout->activate();
    // Checked first, because a misplaced sibling would falsify every row that counts from it. With
    // margins of 6 it sits at 6 + (100 - 6) = 100.
    QCOMPARE(sibling->geometry(), QRect(100, 40, 50, 20));
    QCOMPARE(probe->geometry(), expected);
}

// Resizes the parent to exactly the size hint and expects each child inside the client area at its
// natural size. The children hang on each other and on the right edge, so the hint has to follow
// whole chains of attachments.
void tst_AttachLayout::sizeHintFitsEveryChild()
{
    QWidget parent;
    auto *layout = new AttachLayout(&parent);
    layout->setContentsMargins(6, 6, 6, 6);
    auto *right = new Box(QSize(80, 20), &parent);
    auto *left = new Box(QSize(60, 30), &parent);
    auto *below = new Box(QSize(10, 10), &parent);
    layout->attach(right, {{}, A::parentAt(0, 10), A::parentAt(100, -10), {}});
    layout->attach(left,
                   {{}, A::edgeOf(right, Qt::TopEdge), A::edgeOf(right, Qt::LeftEdge, -12), {}});
    layout->attach(below, {A::parentAt(50, -20), A::edgeOf(left, Qt::BottomEdge, 6), {}, {}});
    const QSize hint = layout->sizeHint();
    parent.resize(hint);
    parent.show();
    layout->activate();
    const QRect client = parent.rect().marginsRemoved(QMargins(6, 6, 6, 6));
    for (QWidget *w : {static_cast<QWidget *>(right), static_cast<QWidget *>(left),
                       static_cast<QWidget *>(below)}) {
        QVERIFY2(client.contains(w->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 outside the client area")
                                .arg(w->x())
                                .arg(w->y())
                                .arg(w->width())
                                .arg(w->height())));
        // Being inside the client area is not enough: a child squeezed to fit would pass that
        // check too.
        QCOMPARE(w->size(), w->sizeHint());
    }
    // Right to left with their gaps: 60 + 12 + 80 + 10, plus the margins.
    QCOMPARE(hint.width(), 60 + 12 + 80 + 10 + 12);
    // The chain through the left box decides: 10 + 30 + 6 + 10, plus margins, is 68. The right box
    // ends at 10 + 20 = 30 and adds nothing.
    QCOMPARE(hint.height(), 10 + 30 + 6 + 10 + 12);
}

// Attaching the same widget twice must leave one item with the later edges: x is 50, not 5, and
// the count stays 1.
void tst_AttachLayout::reattachingReplacesTheEdges()
{
    QWidget parent;
    auto *layout = new AttachLayout(&parent);
    auto *box = new Box(QSize(10, 10), &parent);
    layout->attach(box, {A::parentAt(0, 5), {}, {}, {}});
    layout->attach(box, {A::parentAt(0, 50), {}, {}, {}});
    QCOMPARE(layout->count(), 1);
    parent.resize(200, 100);
    parent.show();
    layout->activate();
    QCOMPARE(box->x(), 50);
}

void tst_AttachLayout::takeAtHandsTheItemOver()
{
    QWidget parent;
    auto *layout = new AttachLayout(&parent);
    auto *box = new Box(QSize(10, 10), &parent);
    layout->attach(box, {A::parentAt(0, 5), {}, {}, {}});
    QLayoutItem *item = layout->takeAt(0);
    QVERIFY(item);
    QCOMPARE(item->widget(), box);
    QCOMPARE(layout->count(), 0);
    // QLayout expects null for an index without an item; loops that empty a layout stop on it.
    QVERIFY(!layout->takeAt(0));
    // takeAt() passes ownership to the caller. Deleting the layout item leaves the box alone,
    // which still belongs to the parent.
    delete item;
}

QTEST_MAIN(tst_AttachLayout)
#include "tst_AttachLayout.moc"
