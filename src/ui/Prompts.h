#pragma once

#include "ui/BirthData.h"

#include <QMessageBox>
#include <QString>

#include <optional>

class QWidget;

// Every modal question the program asks: its message boxes and its three input dialogs. The
// window and the pages ask through this seam only, so their handlers can be driven by scripted
// answers in tests.
class Prompts {
public:
    struct Message {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title; // empty: no title
        QString text;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        // The text can be selected and copied (an address to take elsewhere).
        bool selectable = false;
    };

    virtual ~Prompts() = default;

    // The button pressed; closing the box counts as its escape button (Cancel, or No).
    virtual QMessageBox::StandardButton message(QWidget *parent, const Message &message) = 0;
    virtual std::optional<BirthData> birthData(QWidget *parent) = 0;
    virtual std::optional<QString> saveLabel(QWidget *parent,
                                             const std::optional<QString> &initial) = 0;
    virtual std::optional<QString> lookupChars(QWidget *parent, const QString &initial) = 0;
};

// The real boxes and dialogs.
class WidgetPrompts : public Prompts {
public:
    QMessageBox::StandardButton message(QWidget *parent, const Message &message) override;
    std::optional<BirthData> birthData(QWidget *parent) override;
    std::optional<QString> saveLabel(QWidget *parent,
                                     const std::optional<QString> &initial) override;
    std::optional<QString> lookupChars(QWidget *parent, const QString &initial) override;

    // The box message() shows, not yet run: application-modal, the buttons in Chinese.
    static std::unique_ptr<QMessageBox> makeBox(QWidget *parent, const Message &message);
};
