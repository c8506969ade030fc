#pragma once

#include "ui/DialogFrame.h"

#include <optional>

class QPushButton;

// The two dialogs that ask for one text: an explanation, a field, "确定" and "取消". The text
// is returned exactly as it stands when "确定" is pressed, also when it is empty.
class TextInputDialog : public DialogFrame {
    Q_OBJECT
public:
    const std::optional<QString> &value() const { return m_value; }

protected:
    TextInputDialog(QWidget *parent, const QString &title, const QString &explanation);
    // Adds the field as row 2 and the buttons as row 3.
    void finish(QWidget *field);
    virtual QString fieldText() const = 0;

private:
    void okHandler();

    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    std::optional<QString> m_value;
};
