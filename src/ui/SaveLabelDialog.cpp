#include "SaveLabelDialog.h"

#include "data/ProgramWords.h"

#include <QComboBox>

SaveLabelDialog::SaveLabelDialog(QWidget *parent, const std::optional<QString> &initial)
    : TextInputDialog(parent, QStringLiteral("存盘命名"),
                      QStringLiteral("存盘命名可以区分多人的筛选结果，请选择系统预设的命名或者输入"
                                     "自定义的命名"))
    , m_field(new QComboBox(this))
{
    m_field->setObjectName(QStringLiteral("labelField"));
    m_field->setEditable(true);
    // Enter confirms the dialog; it must not also add the text to the presets.
    m_field->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer: its inline completion takes the first Enter on the proposed label,
    // which must confirm the dialog at once.
    m_field->setCompleter(nullptr);
    m_field->addItems({ProgramWords::defaultLabel(), QStringLiteral("爸爸"), QStringLiteral("妈妈"),
                       QStringLiteral("爷爷"), QStringLiteral("奶奶"), QStringLiteral("外公"),
                       QStringLiteral("外婆")});
    m_field->setEditText(initial.value_or(ProgramWords::defaultLabel()));
    finish(m_field);
}

QString SaveLabelDialog::fieldText() const
{
    return m_field->currentText();
}

std::optional<QString> SaveLabelDialog::ask(QWidget *parent, const std::optional<QString> &initial)
{
    SaveLabelDialog dialog(parent, initial);
    dialog.runModal();
    return dialog.value();
}
