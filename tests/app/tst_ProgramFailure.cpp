// A failure that escapes a handler, met through the real application entry in a child process
// (this executable in its child role): on the splash, while the birth dialog is open, and in the
// main view with its embedded browsers. Each ends the process with exit code 0 and the failure on
// standard error.

#include "ProgramOrTests.h"
#include "engine/ServiceLinks.h"
#include "web/BrowserProbe.h"

#include <QApplication>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include <cstdio>
#include <stdexcept>

namespace {

const char *const childVariable = "CX_PROGRAM_FAILURE_AT";
const char *const serviceVariable = "CX_PROGRAM_FAILURE_SERVICE";

QWidget *visibleTitled(const QString &title)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == title)
            return w;
    }
    return nullptr;
}

[[noreturn]] void fail(const char *where)
{
    throw std::runtime_error(std::string("a handler broke ") + where);
}

// The handler that breaks, at the moment the child was started for; it also answers the birth
// dialog on the way to the main view.
void tick(const QByteArray &moment, const QDeadlineTimer &deadline)
{
    if (deadline.hasExpired()) {
        std::puts("the moment never came");
        std::fflush(stdout);
        std::_Exit(3);
    }
    QWidget *splash = visibleTitled(QStringLiteral("澄心阁"));
    if (moment == "splash" && splash && splash->findChild<QProgressBar *>())
        fail("on the splash");
    QWidget *dialog = QApplication::activeModalWidget();
    const bool birthDialog = dialog && dialog->windowTitle() == QStringLiteral("定制起名");
    if (moment == "dialog" && birthDialog)
        fail("while the birth dialog was open");
    if (moment == "main view") {
        if (birthDialog) {
            dialog->findChild<QLineEdit *>()->setText(QStringLiteral("王"));
            dialog->findChild<QDateEdit *>()->setDate(QDate(2010, 5, 3));
            dialog->findChild<QPushButton *>()->click();
            return;
        }
        QWidget *window = visibleTitled(QStringLiteral("澄心阁3.8.6"));
        if (window && window->findChild<QTabWidget *>()) {
            if (!window->findChild<QWebEngineView *>())
                std::puts("the main view has no browser");
            fail("in the main view");
        }
    }
}

// Installed when the program creates its application object, in the child role only.
void startBreaking()
{
    if (!qEnvironmentVariableIsSet(childVariable))
        return;
    BrowserProbe::shared().setCompanion(QStringLiteral(CX_BINARY_DIR "/bin/chengxinge-webcheck"));
    ServiceLinks::setServiceBase(qEnvironmentVariable(serviceVariable));
    const QByteArray moment = qgetenv(childVariable);
    const QDeadlineTimer deadline(30000);
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [moment, deadline] { tick(moment, deadline); });
    timer->start(5);
}
Q_COREAPP_STARTUP_FUNCTION(startBreaking)

} // namespace

class tst_ProgramFailure : public QObject {
    Q_OBJECT
private slots:
    void anEscapedFailureEndsWithZeroAndSaysWhat_data();
    void anEscapedFailureEndsWithZeroAndSaysWhat();
};

void tst_ProgramFailure::anEscapedFailureEndsWithZeroAndSaysWhat_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QString>("description");
    QTest::newRow("on the splash, before the start-up task")
        << QStringLiteral("splash") << QStringLiteral("a handler broke on the splash");
    QTest::newRow("while the birth dialog is open")
        << QStringLiteral("dialog")
        << QStringLiteral("a handler broke while the birth dialog was open");
    QTest::newRow("after the main view is built")
        << QStringLiteral("main view") << QStringLiteral("a handler broke in the main view");
}

void tst_ProgramFailure::anEscapedFailureEndsWithZeroAndSaysWhat()
{
    QFETCH(QString, moment);
    QFETCH(QString, description);
    QTemporaryDir folder;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childVariable), moment);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The service accepts and never answers: the pages are still loading when the handler breaks,
    // and nothing else is asked of any other host.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    env.insert(QString::fromLatin1(serviceVariable),
               QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
    env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
               QStringLiteral("--proxy-server=127.0.0.1:%1").arg(silent.serverPort()));
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(folder.path());
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const QString err = QString::fromUtf8(child.readAllStandardError());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(err));
    QVERIFY2(child.exitCode() == 0,
             qPrintable(QStringLiteral("exit code %1\n").arg(child.exitCode()) + out + err));
    QVERIFY2(err.contains(description), qPrintable(err));
    QVERIFY2(!out.contains(QStringLiteral("no browser")), qPrintable(out));
}

int main(int argc, char *argv[])
{
    return programOrTests<tst_ProgramFailure>(argc, argv, childVariable);
}

#include "tst_ProgramFailure.moc"
