#pragma once

#include "ui/AttachLayout.h"

#include <QWidget>

class MainWindow;
class QPushButton;

// One of the seven step pages: its tab index, "上一步" and "下一步" along its bottom edge, and the
// two calls of the window: may the page be left, and it has just been shown. Each page fills
// the space above the buttons.
class StepPage : public QWidget {
    Q_OBJECT
public:
    // The page count is the length of the window's page array at this moment.
    StepPage(QWidget *parent, int style, MainWindow &window, int index);

    virtual bool canLeave() { return true; }
    virtual void onShow() = 0;
    int pageIndex() const { return m_index; }

protected:
    MainWindow &mainWindow() const { return m_mainWindow; }
    AttachLayout *attachLayout() const { return m_layout; }
    // The button whose top the page's content ends 6 pixels above: "上一步", or on the first page
    // "开始筛选".
    QPushButton *contentFloor() const { return m_prevButton ? m_prevButton : m_nextButton; }

private:
    void prevStepHandler();
    void nextStepHandler();

    MainWindow &m_mainWindow;
    const int m_index;
    AttachLayout *const m_layout;
    QPushButton *m_prevButton = nullptr;
    QPushButton *m_nextButton = nullptr;
};
