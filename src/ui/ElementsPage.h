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
    Q_OBJECT
public:
    ElementsPage(QWidget *parent, int style, MainWindow &window, int index);

    // Ticks every box, the disabled ones too, from the engine's element mask.
    void syncChecks();
    void onShow() override;

private:
    void elementCheckHandler(bool firstPosition, FiveElement element, bool ticked);
    void bestElementOnlyHandler(bool firstPosition);
    void allUsableElementsHandler(bool firstPosition);
    // Ticks or unticks the box and applies it: one step of the undo history.
    void change(bool firstPosition, FiveElement element, bool allowed);

    QLabel *const m_infoText;
    QGroupBox *const m_elementGroup;
    // Box i stands for bit i of the element mask: 0 to 4 the first position, 5 to 9 the last.
    std::array<QCheckBox *, 10> m_elementChecks{};
    WebPane *const m_baziPane;
};
