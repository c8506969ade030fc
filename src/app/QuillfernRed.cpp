/*
 * Runs the generating window with this build's channel values and turns any exception that escapes
 * it into one line on standard error.
 */
#include "QuillfernRed.h"

#include "ui/GuardedApplication.h"

#include <cstdio>
#include <exception>

QuillfernRed::QuillfernRed()
    : GeneratingMainWindow(channelWord(), CHANNEL_NUMBER)
{
}

void QuillfernRed::main(const QStringList & /*arguments*/)
{
    try {
        QuillfernRed application;
        application.run();
    } catch (...) {
        const QByteArray text =
            GuardedApplication::describe(std::current_exception()).toLocal8Bit();
        std::fprintf(stderr, "the program ended on a failure: %s\n", text.constData());
    }
}
