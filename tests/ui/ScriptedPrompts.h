#pragma once

// Prompts answered from a script: every box and dialog the window asks for is recorded, and
// answered with the next scripted answer of its kind. An unscripted question is answered with
// the escape choice (Cancel, No, nothing) and recorded as unexpected.

#include "ui/Prompts.h"

#include <QAbstractButton>
#include <QList>
#include <QQueue>
#include <QStringList>

#include <functional>
#include <optional>

class ScriptedPrompts : public Prompts {
public:
    struct Asked {
        QWidget *parent;
        Message message;
    };

    QQueue<QMessageBox::StandardButton> answers;
    QQueue<std::optional<BirthData>> births;
    QQueue<std::optional<QString>> labels;
    QQueue<std::optional<QString>> lookups;
    // Runs when a box is asked, before it is answered (to look at the program's state then).
    std::function<void(const Message &)> onMessage;

    QList<Asked> messages;
    QList<std::optional<QString>> labelInitials;
    QStringList lookupInitials;
    int birthDialogs = 0;
    QStringList unexpected;

    // The initial text of a lookup dialog that the button opens now: what its page keeps for
    // the next lookup. The dialog is cancelled, which changes nothing.
    QString nextLookupInitial(QAbstractButton *opener)
    {
        const qsizetype asked = lookupInitials.size();
        lookups.enqueue(std::nullopt);
        opener->click();
        if (lookupInitials.size() == asked) {
            lookups.removeLast();
            return QStringLiteral("(no lookup dialog opened)");
        }
        return lookupInitials.back();
    }

    QStringList texts() const
    {
        QStringList out;
        for (const Asked &a : messages)
            out.append(a.message.text);
        return out;
    }

    QMessageBox::StandardButton message(QWidget *parent, const Message &message) override
    {
        messages.append({parent, message});
        if (onMessage)
            onMessage(message);
        if (answers.isEmpty()) {
            unexpected.append(message.text);
            if (message.buttons & QMessageBox::Cancel)
                return QMessageBox::Cancel;
            if (message.buttons & QMessageBox::No)
                return QMessageBox::No;
            return QMessageBox::Ok;
        }
        return answers.dequeue();
    }

    std::optional<BirthData> birthData(QWidget *) override
    {
        ++birthDialogs;
        if (births.isEmpty()) {
            unexpected.append(QStringLiteral("birth dialog"));
            return std::nullopt;
        }
        return births.dequeue();
    }

    std::optional<QString> saveLabel(QWidget *, const std::optional<QString> &initial) override
    {
        labelInitials.append(initial);
        if (labels.isEmpty()) {
            unexpected.append(QStringLiteral("label dialog"));
            return std::nullopt;
        }
        return labels.dequeue();
    }

    std::optional<QString> lookupChars(QWidget *, const QString &initial) override
    {
        lookupInitials.append(initial);
        if (lookups.isEmpty()) {
            unexpected.append(QStringLiteral("lookup dialog"));
            return std::nullopt;
        }
        return lookups.dequeue();
    }
};
