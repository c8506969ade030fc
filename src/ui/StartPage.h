#pragma once

#include "ui/StepPage.h"

class WebPane;

// Step 0, "起始页": the quick-start page of the online service.
class StartPage : public StepPage {
    Q_OBJECT
public:
    StartPage(QWidget *parent, int style, MainWindow &window);

    void onShow() override;

    // Equal but for the letters A to Z, which count as a to z.
    static bool equalIgnoringAsciiCase(const QString &a, const QString &b);

private:
    WebPane *const m_quickPane;
};
