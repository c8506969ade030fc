#pragma once

#include "ui/StepPage.h"

class WebPane;

// Step 6, "专家点评": the online expert review, of this channel's home page or of chosen names.
class ExpertReviewPage : public StepPage {
    Q_OBJECT
public:
    ExpertReviewPage(QWidget *parent, int style, MainWindow &window, int index);

    void showUrl(const QString &address);
    void onShow() override;

    static QString browserFailureText();

private:
    WebPane *const m_reviewPane;
};
