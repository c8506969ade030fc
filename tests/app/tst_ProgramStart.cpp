// The whole program as a user meets it: the real application entry, the real tables and window,
// the birth dialog answered by key presses, the main view, the window closed. The program runs
// in a child process (this executable in its child role), so its exit code is the real one.

#include "Keyboard.h"

#include "app/QuillfernRed.h"
#include "web/BrowserProbe.h"
#include "web/WebPane.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

const char *const childVariable = "CX_PROGRAM_START_CHILD";

void say(const QString &line)
{
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

QWidget *topLevelTitled(const QString &title)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == title)
            return w;
    }
    return nullptr;
}

QLabel *labelStartingWith(QWidget *window, const QString &start)
{
    for (QLabel *l : window->findChildren<QLabel *>()) {
        if (l->text().startsWith(start))
            return l;
    }
    return nullptr;
}

// With CX_GRAB_DIR set, each screen the user meets is saved there as a PNG, to be looked at.
void grab(QWidget *window, const QString &name)
{
    const QString dir = qEnvironmentVariable("CX_GRAB_DIR");
    if (!dir.isEmpty())
        window->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The simulated user: a chain of steps, each tried every 10 ms until it reports done (every
// CX_USER_PAUSE_MS when set, to watch the program under a real display).
class User : public QObject {
public:
    explicit User(QObject *parent)
        : QObject(parent)
    {
        m_deadline = QDeadlineTimer(120000);
        m_steps = {
            [] { return fillBirthDialog(); },
            [] { return reportMainView(); },
            [] { return closeNetworkMessage(QStringLiteral("start")); },
            [] { return openElementsStep(); },
            [] { return closeNetworkMessage(QStringLiteral("bazi")); },
            [] { return untickAnElement(); },
            [] { return closeWindowWithoutSaving(); },
        };
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &User::tick);
        const int pause = qEnvironmentVariableIntValue("CX_USER_PAUSE_MS");
        timer->start(pause > 0 ? pause : 10);
    }

private:
    static QWidget *mainWindow() { return topLevelTitled(QStringLiteral("澄心阁3.8.6")); }

    static bool fillBirthDialog()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->windowTitle() != QStringLiteral("定制起名"))
            return false;
        QWidget *focus = QApplication::focusWidget();
        if (!qobject_cast<QLineEdit *>(focus))
            return false;
        typeText(focus, QStringLiteral("王"));
        // Tab past the sex choice to the date; the year section is selected on entry.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto *date = qobject_cast<QDateEdit *>(QApplication::focusWidget());
        if (!date) {
            say(QStringLiteral("no date field after two tabs"));
            exitChild(4);
        }
        QTest::keyClicks(date, QStringLiteral("2010"));
        grab(dialog, QStringLiteral("birth-dialog"));
        say(QStringLiteral("typed date: ") + date->date().toString(Qt::ISODate));
        QTest::keyClick(date, Qt::Key_Return);
        return true;
    }

    static bool reportMainView()
    {
        QWidget *window = mainWindow();
        QTabWidget *tabs = window ? window->findChild<QTabWidget *>() : nullptr;
        QLabel *count = window ? labelStartingWith(window, QStringLiteral("候选名:")) : nullptr;
        if (!tabs || !count)
            return false;
        auto *startPane = tabs->widget(0)->findChild<WebPane *>();
        say(QStringLiteral("title: ") + window->windowTitle());
        say(QStringLiteral("count: ") + count->text().mid(4));
        say(QStringLiteral("start pane: ") + (startPane && startPane->hasBrowser()
                                                  ? QStringLiteral("browser")
                                                  : QStringLiteral("text")));
        // The start page is loading: its placeholder stands until the page fails.
        say(QStringLiteral("start pane loading: ") +
            (startPane && (startPane->isLoading() || QApplication::activeModalWidget())
                 ? QStringLiteral("yes")
                 : QStringLiteral("no")));
        return true;
    }

    static bool closeNetworkMessage(const QString &which)
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return false;
        grab(mainWindow(), which + QStringLiteral("-network"));
        say(which + QStringLiteral(" message: ") + box->text());
        QTest::keyClick(box, Qt::Key_Return);
        return true;
    }

    static bool openElementsStep()
    {
        if (QApplication::activeModalWidget())
            return false;
        auto *tabs = mainWindow()->findChild<QTabWidget *>();
        QTabBar *bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        say(QStringLiteral("step shown: ") + tabs->tabText(tabs->currentIndex()));
        return true;
    }

    static bool untickAnElement()
    {
        if (QApplication::activeModalWidget())
            return false;
        QWidget *window = mainWindow();
        auto *tabs = window->findChild<QTabWidget *>();
        for (QCheckBox *box : tabs->widget(2)->findChildren<QCheckBox *>()) {
            if (box->isEnabled() && box->isChecked()) {
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
                grab(window, QStringLiteral("elements-step"));
                say(QStringLiteral("count after one element: ") +
                    labelStartingWith(window, QStringLiteral("候选名:"))->text().mid(4));
                return true;
            }
        }
        say(QStringLiteral("no element to untick"));
        exitChild(5);
    }

    static bool closeWindowWithoutSaving()
    {
        QWidget *window = mainWindow();
        if (!window || QApplication::activeModalWidget())
            return false;
        // The project is unsaved now: the window asks, and the user declines.
        QTimer::singleShot(0, qApp, [] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                say(QStringLiteral("no save question on closing"));
                exitChild(6);
            }
            say(QStringLiteral("on closing: ") + box->text());
            box->button(QMessageBox::No)->click();
        });
        window->close();
        return true;
    }

    [[noreturn]] static void exitChild(int code)
    {
        std::fflush(stdout);
        std::_Exit(code);
    }

    void tick()
    {
        if (m_deadline.hasExpired()) {
            say(QStringLiteral("the simulated user gave up at step %1").arg(m_next));
            exitChild(3);
        }
        if (m_next < m_steps.size() && m_steps[m_next]())
            ++m_next;
    }

    QList<std::function<bool()>> m_steps;
    qsizetype m_next = 0;
    QDeadlineTimer m_deadline;
};

// Installed when the program creates its application object, in the child role only.
void startUser()
{
    if (!qEnvironmentVariableIsSet(childVariable))
        return;
    // The availability check is built beside the program, not beside this test.
    BrowserProbe::shared().setCompanion(QStringLiteral(CX_BINARY_DIR "/bin/chengxinge-webcheck"));
    new User(qApp); // ends with the program's application object
}
Q_COREAPP_STARTUP_FUNCTION(startUser)

} // namespace

class tst_ProgramStart : public QObject {
    Q_OBJECT
private slots:
    void aUserEntersABirthAndClosesTheWindow();
};

void tst_ProgramStart::aUserEntersABirthAndClosesTheWindow()
{
    QTemporaryDir folder;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // No service is reachable and no name is looked up: every request of the browser goes to a
    // proxy on a port of 127.0.0.1 that refuses it.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 refused = closed.serverPort();
    closed.close();
    env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
               QStringLiteral("--proxy-server=127.0.0.1:%1").arg(refused));
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(folder.path());
    // Arguments of any kind change nothing, the toolkit's own included.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("-platform"), QStringLiteral("nowhere"), QStringLiteral("--x=1")});
    QVERIFY(child.waitForFinished(180000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const QString err = QString::fromUtf8(child.readAllStandardError());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(err));
    QVERIFY2(child.exitCode() == 0, qPrintable(out + err));

    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.contains(QStringLiteral("title: 澄心阁3.8.6")), qPrintable(out));
    const QDate today = QDate::currentDate();
    QVERIFY2(lines.contains(QStringLiteral("typed date: ") +
                            QDate(2010, today.month(), today.day()).toString(Qt::ISODate)),
             qPrintable(out));
    // The birth line of the accepted attempt: year, month, day, hour.
    const QString birthStart = QStringLiteral("2010 %1 %2 ").arg(today.month()).arg(today.day());
    QVERIFY2(std::any_of(lines.begin(), lines.end(),
                         [&](const QString &l) { return l.startsWith(birthStart); }),
             qPrintable(out));
    qsizetype countLine = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QStringLiteral("count: ")))
            countLine = i;
    }
    QVERIFY2(countLine >= 0, qPrintable(out));
    bool ok = false;
    const int count = lines[countLine].mid(7).toInt(&ok);
    QVERIFY(ok);
    QVERIFY2(count > 0, qPrintable(out));
    // The start page tried the service and, with none there, said so; the program went on.
    const QString network =
        QStringLiteral("您的网络不给力，请稍后再试。筛选名字和保存不需要网络，您仍可以"
                       "进入其他步骤进行筛选。");
    QVERIFY2(lines.contains(QStringLiteral("start pane: browser")), qPrintable(out));
    QVERIFY2(lines.contains(QStringLiteral("start pane loading: yes")), qPrintable(out));
    QVERIFY2(lines.contains(QStringLiteral("start message: ") + network), qPrintable(out));
    QVERIFY2(lines.contains(QStringLiteral("step shown: 选五行")), qPrintable(out));
    QVERIFY2(lines.contains(QStringLiteral("bazi message: ") + network), qPrintable(out));
    qsizetype afterLine = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QStringLiteral("count after one element: ")))
            afterLine = i;
    }
    QVERIFY2(afterLine >= 0, qPrintable(out));
    const int after = lines[afterLine].mid(25).toInt();
    QVERIFY2(after < count, qPrintable(out));
    QVERIFY2(lines.contains(QStringLiteral("on closing: 您的筛选结果没有存盘，需要存盘吗？")),
             qPrintable(out));
    // Nothing was saved: the user declined.
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("set.db"))));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("results"))));
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(childVariable)) {
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        QuillfernRed::main(arguments);
        return 0;
    }
    QApplication app(argc, argv);
    tst_ProgramStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ProgramStart.moc"
