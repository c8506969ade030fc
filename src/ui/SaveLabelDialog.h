#pragma once

#include "ui/TextInputDialog.h"

class QComboBox;

// "存盘命名": the label of a version to save.
class SaveLabelDialog : public TextInputDialog {
    Q_OBJECT
public:
    // initial: the label of the version loaded last; "全家" when there is none.
    SaveLabelDialog(QWidget *parent, const std::optional<QString> &initial);
    static std::optional<QString> ask(QWidget *parent, const std::optional<QString> &initial);

private:
    QString fieldText() const override;

    QComboBox *const m_field;
};
