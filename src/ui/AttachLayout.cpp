/*
 * Places child items by turning the attachments of their edges into a start and a length on each
 * axis. attach() records the edges, and solve() resolves one axis at a time, following siblings as
 * far as needed. setGeometry() solves the horizontal axis first and hands its widths to the
 * vertical one. The size hints run the same solver with a growing extent, and the result is cached
 * until invalidate(), which every change to the child list or its edges calls.
 */
#include "AttachLayout.h"

#include <QWidget>

#include <algorithm>

namespace {

// The near edges are where a span starts; the other two lie at start + length.
bool isNearEdge(Qt::Edge edge)
{
    return edge == Qt::LeftEdge || edge == Qt::TopEdge;
}

} // namespace

AttachLayout::AttachLayout(QWidget *parent)
    : QLayout(parent)
{
    // Without the style's margins, percentages and offsets count from the parent's own edges.
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

AttachLayout::~AttachLayout() = default;

void AttachLayout::attach(QWidget *widget, const Edges &edges)
{
    const int existing = indexOfWidget(widget);
    if (existing >= 0) {
        m_children[size_t(existing)].edges = edges;
    } else {
        // Placements are of the widget's own rectangle, not of the style's layout rectangle.
        widget->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        // Must come before the push_back: QLayout takes the widget out of a layout that already
        // manages it, which would otherwise find the new entry.
        addChildWidget(widget);
        m_children.push_back({std::make_unique<QWidgetItem>(widget), edges});
    }
    invalidate();
}

void AttachLayout::addItem(QLayoutItem *item)
{
    // Without attachments the item sits at the near margins in its natural size. The layout owns
    // it from here on.
    m_children.push_back({std::unique_ptr<QLayoutItem>(item), Edges{}});
    invalidate();
}

int AttachLayout::count() const
{
    return int(m_children.size());
}

QLayoutItem *AttachLayout::itemAt(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_children[size_t(index)].item.get();
}

QLayoutItem *AttachLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    // Released before the erase, which would otherwise delete the item; the caller owns it now.
    QLayoutItem *item = m_children[size_t(index)].item.release();
    m_children.erase(m_children.begin() + index);
    invalidate();
    return item;
}

int AttachLayout::indexOfWidget(const QWidget *widget) const
{
    for (size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].item->widget() == widget)
            return int(i);
    }
    return -1;
}

// In the order of m_children, since solve() pairs hints and children by index.
std::vector<QSize> AttachLayout::sizeHints() const
{
    std::vector<QSize> hints;
    hints.reserve(m_children.size());
    for (const Child &c : m_children)
        hints.push_back(c.item->sizeHint());
    return hints;
}

std::vector<AttachLayout::Span> AttachLayout::solve(bool horizontal, int origin, int extent,
                                                    const std::vector<QSize> &hints,
                                                    const std::vector<Span> *widths) const
{
    const size_t n = m_children.size();
    std::vector<Span> spans(n);
    std::vector<char> state(n, 0); // 0 open, 1 being solved, 2 solved

    // Recursion follows sibling attachments; a cycle (a layout fault) sees the sibling as empty.
    auto spanOf = [&](auto &&self, size_t i) -> Span {
        if (state[i] == 2)
            return spans[i];
        // If A starts 4 after B's end and B (20 wide) starts 6 after A's end, solving A first from
        // origin 0 sees A as empty, puts B at 6 and A at 30. The outcome of a cycle thus depends
        // on the child order.
        if (state[i] == 1)
            return Span{origin, 0};
        state[i] = 1;

        const Child &c = m_children[i];
        const QSize hint = hints[i];
        int natural = horizontal ? hint.width() : hint.height();
        if (!horizontal && widths && c.item->hasHeightForWidth())
            natural = c.item->heightForWidth((*widths)[i].length);
        const Attach &nearAttach = horizontal ? c.edges.left : c.edges.top;
        const Attach &farAttach = horizontal ? c.edges.right : c.edges.bottom;

        auto siblingSpan = [&](QWidget *sibling) -> Span {
            const int k = indexOfWidget(sibling);
            if (k >= 0)
                return self(self, size_t(k));
            if (!sibling)
                return Span{origin, 0};
            // A widget outside this layout counts with its present geometry, in its own parent's
            // coordinates.
            const QRect g = sibling->geometry();
            return horizontal ? Span{g.x(), g.width()} : Span{g.y(), g.height()};
        };
        auto point = [&](const Attach &a) {
            // Multiplied before dividing, or the integer division would turn every share below 100
            // into 0: 50 percent of 201 is 100.
            if (a.kind == Attach::Kind::Parent)
                return origin + extent * a.percent / 100 + a.offset;
            const Span s = siblingSpan(a.sibling);
            // For a sibling at 100 with length 80, the left edge with offset -6 is 94 and the
            // right edge with 6 is 186. The far edge is one past the last pixel, unlike
            // QRect::right().
            return (isNearEdge(a.edge) ? s.start : s.start + s.length) + a.offset;
        };

        Span span;
        const bool hasNear = nearAttach.kind != Attach::Kind::None;
        const bool hasFar = farAttach.kind != Attach::Kind::None;
        // Centring on either edge overrides the other edge's attachment and ignores the offset. A
        // child of 20 on a sibling at 40 with length 30 starts at 40 + 15 - 10 = 45.
        if (nearAttach.kind == Attach::Kind::Centre || farAttach.kind == Attach::Kind::Centre) {
            const Attach &a = nearAttach.kind == Attach::Kind::Centre ? nearAttach : farAttach;
            const Span s = siblingSpan(a.sibling);
            span = {s.start + s.length / 2 - natural / 2, natural};
        } else if (hasNear && hasFar) {
            const int start = point(nearAttach);
            // Two attached edges stretch or squeeze the child whatever its natural size; a far
            // edge before the near one gives length 0, not a negative one.
            span = {start, std::max(0, point(farAttach) - start)};
        } else if (hasNear) {
            span = {point(nearAttach), natural};
        } else if (hasFar) {
            span = {point(farAttach) - natural, natural};
        } else {
            span = {origin, natural};
        }
        spans[i] = span;
        state[i] = 2;
        return span;
    };

    for (size_t i = 0; i < n; ++i)
        spanOf(spanOf, i);
    return spans;
}

int AttachLayout::requiredExtent(bool horizontal, const std::vector<QSize> &hints) const
{
    // Grow the extent until every child fits with its natural size; attachments are linear in
    // the extent, so this settles in a few rounds. Children that no extent can satisfy (both
    // edges at one percentage, closer than their natural size) stop the growth after a bound.
    std::vector<int> least;
    least.reserve(m_children.size());
    for (const Child &c : m_children) {
        const QSize m = c.item->minimumSize();
        least.push_back(horizontal ? m.width() : m.height());
    }
    int extent = 0;
    for (int round = 0; round < 32; ++round) {
        // No widths are passed, so the required height rests on the size hints, even for a child
        // whose height depends on its width.
        const std::vector<Span> spans = solve(horizontal, 0, extent, hints);
        int deficit = 0;
        for (size_t i = 0; i < spans.size(); ++i) {
            const Child &c = m_children[i];
            // A hidden widget asks for no room, though siblings attached to it still use its span.
            if (c.item->isEmpty())
                continue;
            deficit = std::max(deficit, -spans[i].start);
            deficit = std::max(deficit, spans[i].start + spans[i].length - extent);
            deficit = std::max(deficit, least[i] - spans[i].length);
        }
        if (deficit <= 0)
            break;
        // A child of 80 with its left edge at 50 percent overshoots by 80, then 40, 20, 10, 5, 2,
        // 1 and 1, and fits at 159, where it starts at 79.
        extent += deficit;
    }
    return extent;
}

QSize AttachLayout::requiredSize() const
{
    if (!m_required) {
        const std::vector<QSize> hints = sizeHints();
        const QMargins m = contentsMargins();
        m_required = QSize(requiredExtent(true, hints) + m.left() + m.right(),
                           requiredExtent(false, hints) + m.top() + m.bottom());
    }
    return *m_required;
}

void AttachLayout::invalidate()
{
    // Qt also calls this when a child's size hint changes, so the cached size cannot outlive the
    // hints it came from.
    m_required.reset();
    QLayout::invalidate();
}

QSize AttachLayout::sizeHint() const
{
    return requiredSize();
}

QSize AttachLayout::minimumSize() const
{
    return requiredSize();
}

void AttachLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRect client = rect.marginsRemoved(contentsMargins());
    const std::vector<QSize> hints = sizeHints();
    const std::vector<Span> xs = solve(true, client.x(), client.width(), hints);
    // Needs the finished xs: a wrapping label gets its height from the width just solved.
    const std::vector<Span> ys = solve(false, client.y(), client.height(), hints, &xs);
    for (size_t i = 0; i < m_children.size(); ++i)
        m_children[i].item->setGeometry(
            QRect(xs[i].start, ys[i].start, xs[i].length, ys[i].length));
}
