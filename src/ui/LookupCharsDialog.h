/*
 * Declares a modal question for characters: ask builds the dialog, runs it and returns its value,
 * with fieldText supplying the field's text.
 */
#pragma once

#include "ui/TextInputDialog.h"

class QLineEdit;

// "可用字速查": the characters to look up.
class LookupCharsDialog : public TextInputDialog {
    Q_OBJECT
public:
    LookupCharsDialog(QWidget *parent, const QString &initial);
    static std::optional<QString> ask(QWidget *parent, const QString &initial);

private:
    QString fieldText() const override;

    QLineEdit *const m_field;
};
