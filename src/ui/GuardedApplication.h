#pragma once

#include <QApplication>

// The program's application object: a failure that escapes an event handler is written to
// standard error and ends the event loop, so the program closes with exit code 0 instead of
// unwinding through the toolkit.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // What a caught failure writes to standard error.
    static QString describe(std::exception_ptr failure);
};
