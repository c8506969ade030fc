/*
 * Asks for the characters to look up in a one-line field that starts with the previous text.
 */
#include "LookupCharsDialog.h"

#include <QFontMetrics>
#include <QLineEdit>

LookupCharsDialog::LookupCharsDialog(QWidget *parent, const QString &initial)
    : TextInputDialog(
          parent, QStringLiteral("可用字速查"),
          QStringLiteral("请编辑您需要速查的字（可以是多个），可用的速查字会被排到选字区"
                         "最前面："))
    , m_field(new QLineEdit(initial, this))
{
    m_field->setObjectName(QStringLiteral("charsField"));
    m_field->setCursorPosition(int(initial.size()));
    // Wide enough for the initial text plus room to type: a text of 40 pixels and a minimum hint
    // of 30 give 40 + 30 + 60 = 130.
    m_field->setFixedWidth(m_field->fontMetrics().horizontalAdvance(initial) +
                           m_field->minimumSizeHint().width() + 60);
    finish(m_field);
}

QString LookupCharsDialog::fieldText() const
{
    return m_field->text();
}

std::optional<QString> LookupCharsDialog::ask(QWidget *parent, const QString &initial)
{
    LookupCharsDialog dialog(parent, initial);
    dialog.runModal();
    return dialog.value();
}
