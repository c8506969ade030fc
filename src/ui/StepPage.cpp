#include "StepPage.h"

#include "ui/MainWindow.h"

#include <QPushButton>

using A = AttachLayout;

StepPage::StepPage(QWidget *parent, int /*style*/, MainWindow &window, int index)
    : QWidget(parent)
    , m_mainWindow(window)
    , m_index(index)
    , m_layout(new AttachLayout(this))
{
    m_layout->setContentsMargins(6, 6, 6, 6);
    const int pages = int(window.pages().size());
    const bool last = index >= pages - 1;
    if (index > 0) {
        m_prevButton = new QPushButton(QStringLiteral("上一步"), this);
        m_prevButton->setObjectName(QStringLiteral("prevButton"));
        m_layout->attach(m_prevButton,
                         {A::parentAt(last ? 50 : 33, -20), {}, {}, A::parentAt(100)});
        connect(m_prevButton, &QPushButton::clicked, this, &StepPage::prevStepHandler);
    }
    if (!last) {
        m_nextButton = new QPushButton(
            index > 0 ? QStringLiteral("下一步") : QStringLiteral("开始筛选"), this);
        m_nextButton->setObjectName(QStringLiteral("nextButton"));
        m_layout->attach(m_nextButton,
                         {A::parentAt(index > 0 ? 66 : 50, -20), {}, {}, A::parentAt(100)});
        connect(m_nextButton, &QPushButton::clicked, this, &StepPage::nextStepHandler);
    }
}

void StepPage::prevStepHandler()
{
    m_mainWindow.goToPage(m_index, m_index - 1);
}

void StepPage::nextStepHandler()
{
    m_mainWindow.goToPage(m_index, m_index + 1);
}
