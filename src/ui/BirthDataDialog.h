#pragma once

#include "ui/BirthData.h"
#include "ui/DialogFrame.h"

#include <optional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTimeEdit;

// "定制起名": the surname, the sex and the date and time of birth.
class BirthDataDialog : public DialogFrame {
    Q_OBJECT
public:
    explicit BirthDataDialog(QWidget *parent);

    // Nothing when the surname is empty or blank, or the dialog was closed without "确定". The
    // surname is the whole trimmed text, "欧阳" as much as "王".
    static std::optional<BirthData> ask(QWidget *parent);

    const std::optional<BirthData> &value() const { return m_value; }

    // Only spaces, tabs, line feeds and carriage returns count as blank: an ideographic space
    // is a character like any other.
    static QString trimBlanks(const QString &text);

private:
    void birthDataOkHandler();

    QLineEdit *const m_surname;
    QComboBox *const m_sex;
    QDateEdit *const m_date;
    QTimeEdit *const m_time;
    QPushButton *const m_ok;
    std::optional<BirthData> m_value;
};
