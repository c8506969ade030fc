#pragma once

#include "ui/StepPage.h"

#include "data/FiveElement.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class WebPane;

// Step 2, "选五行": the five elements allowed or forbidden for the first and for the last
// given-name character, each change one undo step at once; below, the BaZi page.
class ElementsPage : public StepPage {
public:
    ElementsPage(QWidget *parent, int style, MainWindow &window, int index);

    // Ticks every box, the disabled ones too, from the engine's element mask.
    void syncChecks();
    void onShow() override;

    QLabel *infoText() const { return m_infoText; }
    QGroupBox *elementGroup() const { return m_elementGroup; }
    // Box i stands for bit i of the element mask: 0 to 4 the first position, 5 to 9 the last.
    QCheckBox *elementCheck(int i) const { return m_elementChecks[size_t(i)]; }
    QPushButton *bestElementOnlyButton(bool firstPosition) const
    {
        return m_bestOnly[firstPosition ? 0 : 1];
    }
    QPushButton *allUsableElementsButton(bool firstPosition) const
    {
        return m_allUsable[firstPosition ? 0 : 1];
    }
    WebPane *baziPane() const { return m_baziPane; }

private:
    void elementCheckHandler(bool firstPosition, FiveElement element, bool ticked);
    void bestElementOnlyHandler(bool firstPosition);
    void allUsableElementsHandler(bool firstPosition);
    // Ticks or unticks the box and applies it: one step of the undo history.
    void change(bool firstPosition, FiveElement element, bool allowed);

    QLabel *const m_infoText;
    QGroupBox *const m_elementGroup;
    std::array<QCheckBox *, 10> m_elementChecks{};
    std::array<QPushButton *, 2> m_bestOnly{};
    std::array<QPushButton *, 2> m_allUsable{};
    WebPane *const m_baziPane;
};
