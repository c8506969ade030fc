#pragma once

// The main of a test that starts the program in a child process: this executable, run with the
// child variable set, is the program through its real entry; otherwise it runs the tests.

#include "app/QuillfernRed.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

template <typename Test> int programOrTests(int argc, char *argv[], const char *childVariable)
{
    if (qEnvironmentVariableIsSet(childVariable)) {
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        QuillfernRed::main(arguments);
        return 0;
    }
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
