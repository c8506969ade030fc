#include "PageStepScrollBar.h"

PageStepScrollBar::PageStepScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
}

void PageStepScrollBar::holdPageStep(int step)
{
    if (step < 1)
        return;
    m_heldStep = step;
    setPageStep(step);
}

void PageStepScrollBar::sliderChange(SliderChange change)
{
    if (change == SliderStepsChange && m_heldStep > 0 && pageStep() != m_heldStep && !m_restoring) {
        m_restoring = true;
        setPageStep(m_heldStep);
        m_restoring = false;
    }
    QScrollBar::sliderChange(change);
}
