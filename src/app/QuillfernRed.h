#pragma once

#include "app/GeneratingMainWindow.h"

#include <QStringList>

// The application of this build: channel word "pqd", channel number 362.
class QuillfernRed : public GeneratingMainWindow {
    Q_OBJECT
public:
    static constexpr qint32 CHANNEL_NUMBER = 362;
    static QString channelWord() { return QStringLiteral("pqd"); }

    QuillfernRed();

    // The application entry: the arguments are not looked at. A failure that escapes the
    // window is written to standard error.
    static void main(const QStringList &arguments);
};
