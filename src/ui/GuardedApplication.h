#pragma once

#include <QApplication>

// The program's application object: a failure that escapes an event handler is written to
// standard error and ends the event loop, so the program closes with exit code 0 instead of
// unwinding through the toolkit.
class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    GuardedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // After a modal box or dialog has closed: when a failure ended its loop, the program ends as
    // it would have on the main loop (exit code 0, the failure already on standard error), so no
    // caller takes the cut-short question for the user's answer.
    static void endIfFailed();

    // What a caught failure writes to standard error.
    static QString describe(std::exception_ptr failure);
};
