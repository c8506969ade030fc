#pragma once

#include "ui/CharacterFilterPage.h"

// Step 3, "选首字": the first given-name character of every candidate. All one-character names
// share one box, "★".
class FirstCharPage : public CharacterFilterPage {
    Q_OBJECT
public:
    explicit FirstCharPage(QWidget *parent, int style, MainWindow &window, int index);

    void onShow() override;

protected:
    const CharCounts &charCounts() const override;
    QString requiredChars() const override;
    void removeNamesWithChars(const std::vector<CharKey> &keys) override;
};
