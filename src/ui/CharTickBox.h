#pragma once

#include "engine/CharKey.h"

#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QStringView>

#include <functional>

// A tick box of the character pages: the key's label ("文4") in the grid's font, and under it,
// in the small font, the number of current candidates that unticking it removes, in brackets.
// Two lines keep the box about as narrow as the label alone, so the grid's 60-pixel columns
// still hold it.
//
// The box keeps the key that unticking it removes; the text is never parsed back. Its accessible
// name is what it paints ("志7 (16)"): a screen reader gets nothing else from a box drawn by hand.
class CharTickBox : public QCheckBox {
    Q_OBJECT
public:
    // What the boxes of a page share, measured once rather than once per box.
    struct Look {
        Look(const QFont &labelFont, const QFont &countFont, QSize indicator);

        // The width of a short text as the sum of its characters' advances: a thousand labels
        // are measured without shaping each one (a CJK character and digits do not kern).
        int labelWidth(QStringView text) const;
        int countWidth(QStringView text) const;

        QFont countFont;
        QFontMetrics labelMetrics;
        QFontMetrics countMetrics;
        QSize indicator;

    private:
        static int width(const QFontMetrics &metrics, QHash<QChar, int> &cache, QStringView text);

        mutable QHash<QChar, int> m_labelAdvances;
        mutable QHash<QChar, int> m_countAdvances;
    };

    // The box is created ticked. colour: the label's colour; invalid = the palette's. hovered
    // runs at every move of the mouse over the box.
    CharTickBox(const Look &look, const QString &label, CharKey removalKey, qint32 count,
                const QColor &colour, std::function<void()> hovered, QWidget *parent);

    // The key to remove when the box is unticked: the character with the stroke count its label
    // shows, 0 (every stroke count) when the label shows none.
    CharKey removalKey() const { return m_removalKey; }

    QSize sizeHint() const override { return m_size; }
    QSize minimumSizeHint() const override { return m_size; }

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // Tighter than a plain check box: at 12 points a label with a two-digit stroke count must
    // still fit the 60-pixel columns with the grid's spacing.
    static constexpr int labelGap = 3;

    const Look &m_look;
    const CharKey m_removalKey;
    const QColor m_colour;
    const std::function<void()> m_hovered;
    const QString m_countText;
    const int m_labelWidth;
    const QSize m_size;
};
