#pragma once

#include <QLayout>

#include <memory>
#include <optional>
#include <vector>

// A layout in which every edge of a child is attached to a point of the parent (a percentage of
// its width or height plus an offset) or to an edge of a sibling plus an offset, or in which a
// child is centred on a sibling. Where only one edge of an axis is attached the child keeps its
// natural size on that axis; where neither is, it sits at the near margin. The page layouts read
// as their pixel placements are described: "right edge 6 left of the combo" is
// right = edgeOf(combo, Qt::LeftEdge, -6).
class AttachLayout : public QLayout {
    Q_OBJECT
public:
    // Where one edge goes.
    struct Attach {
        enum class Kind { None, Parent, Sibling, Centre };
        Kind kind = Kind::None;
        int percent = 0;              // Parent: share of the client width or height
        int offset = 0;               // Parent, Sibling: pixels added
        QWidget *sibling = nullptr;   // Sibling, Centre
        Qt::Edge edge = Qt::LeftEdge; // Sibling: the sibling's edge
    };

    struct Edges {
        Attach left;
        Attach top;
        Attach right;
        Attach bottom;
    };

    static Attach parentAt(int percent, int offset = 0)
    {
        return {Attach::Kind::Parent, percent, offset, nullptr, Qt::LeftEdge};
    }
    static Attach edgeOf(QWidget *sibling, Qt::Edge edge, int offset = 0)
    {
        return {Attach::Kind::Sibling, 0, offset, sibling, edge};
    }
    // For left or right: centred horizontally on the sibling; for top or bottom: vertically.
    static Attach centreOn(QWidget *sibling) { return {Attach::Kind::Centre, 0, 0, sibling}; }

    explicit AttachLayout(QWidget *parent = nullptr);
    ~AttachLayout() override;

    // Adds the widget (reparented to the layout's widget when needed) with its attachments, or
    // replaces the attachments of a widget already in the layout.
    void attach(QWidget *widget, const Edges &edges);

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    void invalidate() override;
    Qt::Orientations expandingDirections() const override { return {}; }

private:
    struct Child {
        std::unique_ptr<QLayoutItem> item;
        Edges edges;
    };
    struct Span {
        int start = 0;
        int length = 0;
    };

    int indexOfWidget(const QWidget *widget) const;
    // The spans of every child on one axis inside [origin, origin + extent). Vertically, a child
    // whose height depends on its width (a wrapping label) takes the height for its width in
    // widths, when given.
    std::vector<Span> solve(bool horizontal, int origin, int extent,
                            const std::vector<QSize> &hints,
                            const std::vector<Span> *widths = nullptr) const;
    // The children's natural sizes, asked once per layout pass: a child's size hint can cost a
    // whole layout of its own (a tab folder of pages).
    std::vector<QSize> sizeHints() const;
    // The smallest client extent on one axis at which no child is squeezed or pushed outside.
    int requiredExtent(bool horizontal, const std::vector<QSize> &hints) const;
    QSize requiredSize() const;

    std::vector<Child> m_children;
    mutable std::optional<QSize> m_required; // until the next invalidate()
};
