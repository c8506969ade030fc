/*
 * Catches whatever escapes an event handler, logs it and stops the event loops. A flag remembers
 * the failure, so that endIfFailed can end the program after a nested loop returns.
 */
#include "GuardedApplication.h"

#include "data/FatalDataError.h"

#include <cstdio>
#include <exception>
#include <typeinfo>

namespace {

// Never cleared: one failure is enough to end the program.
bool failed = false;

} // namespace

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

QString GuardedApplication::describe(std::exception_ptr failure)
{
    try {
        // An exception_ptr cannot be inspected directly; rethrowing it lets the catch clauses sort
        // it by type.
        std::rethrow_exception(failure);
    } catch (const std::exception &e) {
        return QStringLiteral("%1: %2").arg(QString::fromLatin1(typeid(e).name()),
                                            QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const QByteArray line = describe(std::current_exception()).toLocal8Bit();
        std::fprintf(stderr, "uncaught failure in the event loop: %s\n", line.constData());
        std::fflush(stderr);
        failed = true;
        // Every loop ends, the nested ones of open dialogs too.
        QCoreApplication::exit(0);
        return false;
    }
}

void GuardedApplication::endIfFailed()
{
    if (failed)
        exitNow(0);
}
