#pragma once

#include "ui/CharacterFilterPage.h"

// Step 4, "选末字": the last given-name character of every candidate; the only character of a
// one-character name counts as its last.
class LastCharPage : public CharacterFilterPage {
    Q_OBJECT
public:
    explicit LastCharPage(QWidget *parent, int style, MainWindow &window, int index);

    void onShow() override;

protected:
    const CharCounts &charCounts() const override;
    QString requiredChars() const override;
    void removeNamesWithChars(const std::vector<CharKey> &keys) override;
};
