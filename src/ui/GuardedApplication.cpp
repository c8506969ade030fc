#include "GuardedApplication.h"

#include <cstdio>
#include <exception>
#include <typeinfo>

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

QString GuardedApplication::describe(std::exception_ptr failure)
{
    try {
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
        QCoreApplication::exit(0);
        return false;
    }
}
