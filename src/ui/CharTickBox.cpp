/*
 * Paints a check box by hand as two lines, a label and a bracketed count, and reports mouse moves
 * over it through a callback. Look holds the fonts, metrics and cached character widths that boxes
 * share, and each box computes its fixed size from it once, in the constructor. Painting uses the
 * same numbers, so size and drawing have to be changed together.
 */
#include "CharTickBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

CharTickBox::Look::Look(const QFont &labelFont, const QFont &countFont_, QSize indicator_)
    : countFont(countFont_)
    , labelMetrics(labelFont)
    , countMetrics(countFont_)
    , indicator(indicator_)
{
}

// Each distinct character is measured once per cache. The two fonts need separate caches, since
// the same digit can have a different advance in each.
int CharTickBox::Look::width(const QFontMetrics &metrics, QHash<QChar, int> &cache,
                             QStringView text)
{
    int sum = 0;
    for (QChar c : text) {
        auto it = cache.constFind(c);
        if (it == cache.cend())
            it = cache.insert(c, metrics.horizontalAdvance(c));
        sum += *it;
    }
    return sum;
}

int CharTickBox::Look::labelWidth(QStringView text) const
{
    return width(labelMetrics, m_labelAdvances, text);
}

int CharTickBox::Look::countWidth(QStringView text) const
{
    return width(countMetrics, m_countAdvances, text);
}

namespace {

QString bracketed(qint32 count)
{
    return QLatin1Char('(') + QString::number(count) + QLatin1Char(')');
}

} // namespace

// The box keeps a reference to look, which must outlive it. The initialisers build on each other
// in the header's declaration order: the count text, then the text width, then the size.
CharTickBox::CharTickBox(const Look &look, const QString &label, CharKey removalKey, qint32 count,
                         const QColor &colour, std::function<void()> hovered, QWidget *parent)
    : QCheckBox(label, parent)
    , m_look(look)
    , m_removalKey(removalKey)
    , m_colour(colour)
    , m_hovered(std::move(hovered))
    , m_countText(bracketed(count))
    , m_labelWidth(std::max(look.labelWidth(label), look.countWidth(m_countText)))
    , m_size(look.indicator.width() + labelGap + m_labelWidth + 1,
             look.labelMetrics.height() + look.countMetrics.height())
{
    setChecked(true);
    setAccessibleName(label + QLatin1Char(' ') + m_countText);
    // Moves without a pressed button are what show the explanation.
    setMouseTracking(true);
}

bool CharTickBox::hitButton(const QPoint &pos) const
{
    // The whole rectangle takes clicks, so the count line toggles the box as well as the label.
    return rect().contains(pos);
}

void CharTickBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    const int lineHeight = m_look.labelMetrics.height();
    // Centres the indicator on the label line, not on the whole box: a 13-pixel indicator on a
    // 20-pixel line starts at y = 3.
    option.rect = QRect(QPoint(0, (lineHeight - m_look.indicator.height()) / 2), m_look.indicator);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);

    const int x = m_look.indicator.width() + labelGap;
    const QRect labelRect(x, 0, m_labelWidth, lineHeight);
    const QRect countRect(x, lineHeight, m_labelWidth, m_look.countMetrics.height());
    painter.setPen(m_colour.isValid() ? m_colour : palette().color(QPalette::WindowText));
    // Drawn at their baselines: the texts are single short lines, nothing to lay out.
    painter.drawText(QPoint(x, m_look.labelMetrics.ascent()), text());
    painter.setFont(m_look.countFont);
    painter.drawText(QPoint(x, lineHeight + m_look.countMetrics.ascent()), m_countText);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The frame reaches one pixel beyond the texts on both sides. The left pixel lies in the
        // gap, the right one is the + 1 in m_size.
        focus.rect = labelRect.united(countRect).adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void CharTickBox::mouseMoveEvent(QMouseEvent *event)
{
    QCheckBox::mouseMoveEvent(event);
    if (m_hovered)
        m_hovered();
}
