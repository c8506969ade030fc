#pragma once

#include <QScrollBar>

// A scroll bar whose page step is the one its owner last set. A QScrollArea puts its viewport's
// height back into the page step at every relayout; the name lists want the pane's height less
// a margin instead, so that a page down keeps a line of the previous page in view.
class PageStepScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit PageStepScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    // Steps below 1 are not applied: the previous one stays.
    void holdPageStep(int step);

protected:
    void sliderChange(SliderChange change) override;

private:
    int m_heldStep = 0; // 0: none held yet, the scroll area's own step applies
    bool m_restoring = false;
};
