/*
 * Checks that an exception thrown in an event handler ends the event loop, reaches standard error
 * and still lets the program finish normally. The test binary plays two parts: a process that
 * finds a certain environment variable runs the failing application, any other runs the tests. The
 * first test starts its own executable with that variable set and judges the child by its exit
 * status and its two output streams.
 */
#include "ui/GuardedApplication.h"

#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <stdexcept>

namespace {

const char *const childVariable = "CX_GUARDED_CHILD";

// A handler that fails inside the event loop; the loop must end and the program go on to its
// normal end.
int failInChild(int argc, char *argv[])
{
    GuardedApplication app(argc, argv);
    QTimer::singleShot(0, &app, [] { throw std::runtime_error("the handler broke"); });
    // Fires only if the loop is still running after five seconds, and then adds a line to the
    // output that the parent compares exactly.
    QTimer::singleShot(5000, &app, [] { std::puts("the loop did not end"); });
    const int code = app.exec();
    std::printf("loop ended with %d\n", code);
    return 0;
}

} // namespace

class tst_GuardedApplication : public QObject {
    Q_OBJECT
private slots:
    void aFailureInAHandlerEndsTheLoopAndIsWrittenToStandardError();
    void describeNamesTheFailure();
};

void tst_GuardedApplication::aFailureInAHandlerEndsTheLoopAndIsWrittenToStandardError()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput(), QByteArray("loop ended with 0\n"));
    const QByteArray err = child.readAllStandardError();
    QVERIFY2(err.contains("the handler broke"), err.constData());
}

void tst_GuardedApplication::describeNamesTheFailure()
{
    const QString text =
        GuardedApplication::describe(std::make_exception_ptr(std::invalid_argument("bad day")));
    QVERIFY2(text.contains(QStringLiteral("bad day")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("invalid_argument")), qPrintable(text));
    // An int does not derive from std::exception, so there is no what() text to report.
    QCOMPARE(GuardedApplication::describe(std::make_exception_ptr(42)),
             QStringLiteral("unknown failure"));
}

int main(int argc, char *argv[])
{
    // Decided before the QApplication below is built: failInChild() creates its own application
    // object, and a process may have only one.
    if (qEnvironmentVariableIsSet(childVariable))
        return failInChild(argc, argv);
    QApplication app(argc, argv);
    tst_GuardedApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_GuardedApplication.moc"
