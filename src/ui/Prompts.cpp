#include "Prompts.h"

#include "ui/BirthDataDialog.h"
#include "ui/GuardedApplication.h"
#include "ui/LookupCharsDialog.h"
#include "ui/SaveLabelDialog.h"

#include "data/ProgramWords.h"

#include <QAbstractButton>

#include <memory>

std::unique_ptr<QMessageBox> WidgetPrompts::makeBox(QWidget *parent, const Message &message)
{
    auto box = std::make_unique<QMessageBox>(message.icon, message.title, message.text,
                                             message.buttons, parent);
    box->setWindowModality(Qt::ApplicationModal);
    // Messages carry labels the user typed and names from files: never read as markup.
    box->setTextFormat(Qt::PlainText);
    if (message.selectable)
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Set here rather than left to a translation that may not be installed.
    const std::pair<QMessageBox::StandardButton, QString> texts[] = {
        {QMessageBox::Ok, ProgramWords::ok()},
        {QMessageBox::Cancel, ProgramWords::cancel()},
        {QMessageBox::Yes, QStringLiteral("是")},
        {QMessageBox::No, QStringLiteral("否")},
    };
    for (const auto &[button, text] : texts) {
        if (QAbstractButton *b = box->button(button))
            b->setText(text);
    }
    return box;
}

QMessageBox::StandardButton WidgetPrompts::message(QWidget *parent, const Message &message)
{
    const std::unique_ptr<QMessageBox> box = makeBox(parent, message);
    const int answer = box->exec();
    GuardedApplication::endIfFailed();
    return QMessageBox::StandardButton(answer);
}

std::optional<BirthData> WidgetPrompts::birthData(QWidget *parent)
{
    return BirthDataDialog::ask(parent);
}

std::optional<QString> WidgetPrompts::saveLabel(QWidget *parent,
                                                const std::optional<QString> &initial)
{
    return SaveLabelDialog::ask(parent, initial);
}

std::optional<QString> WidgetPrompts::lookupChars(QWidget *parent, const QString &initial)
{
    return LookupCharsDialog::ask(parent, initial);
}
