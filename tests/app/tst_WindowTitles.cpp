// The titles the desktop shows: the program runs through its real entry in a child process (this
// executable in its child role) on a virtual X display, and each window's title is read back from
// the display as a window manager reads it. A box without a title of its own shows the program's
// name; every titled window shows exactly its title.

#include "ProgramOrTests.h"

#include <QApplication>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

const char *const childVariable = "CX_WINDOW_TITLES_CHILD";

void say(const QString &line)
{
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// The title on the display, as the window manager gets it (_NET_WM_NAME).
QString shownTitle(QWidget *window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QStringLiteral("_NET_WM_NAME")});
    if (!xprop.waitForFinished(10000))
        return QStringLiteral("(xprop did not answer)");
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const qsizetype quote = line.indexOf(QLatin1Char('"'));
    return quote < 0 ? line : line.mid(quote + 1).chopped(1);
}

QWidget *visibleTitled(const QString &title)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == title)
            return w;
    }
    return nullptr;
}

// The simulated user: an empty surname first (a titled box), then the birth data, a save (the
// titled label dialog, then the untitled box that says it worked), and the window closed.
class User : public QObject {
public:
    explicit User(QObject *parent)
        : QObject(parent)
    {
        connect(&m_timer, &QTimer::timeout, this, &User::tick);
        m_timer.start(20);
    }

private:
    void tick()
    {
        if (m_deadline.hasExpired()) {
            say(QStringLiteral("the simulated user gave up at step %1").arg(m_step));
            std::fflush(stdout);
            std::_Exit(3);
        }
        QWidget *modal = QApplication::activeModalWidget();
        auto *box = qobject_cast<QMessageBox *>(modal);
        switch (m_step) {
        case 0: // the birth dialog, answered without a surname
        case 2: // and again, answered
            if (!modal || modal->windowTitle() != QStringLiteral("定制起名"))
                return;
            say(QStringLiteral("birth dialog: ") + shownTitle(modal));
            if (m_step == 2) {
                modal->findChild<QLineEdit *>()->setText(QStringLiteral("王"));
                modal->findChild<QDateEdit *>()->setDate(QDate(2010, 5, 3));
            }
            modal->findChild<QPushButton *>()->click();
            break;
        case 1: // "请输入姓"
        case 5: // "…存盘成功！"
            if (!box)
                return;
            say(QStringLiteral("box %1: ").arg(box->text()) + shownTitle(box));
            box->button(QMessageBox::Ok)->click();
            break;
        case 3: {
            QWidget *window = visibleTitled(QStringLiteral("澄心阁3.8.6"));
            if (!window || !window->findChild<QTabWidget *>() || modal)
                return;
            say(QStringLiteral("main window: ") + shownTitle(window));
            for (QPushButton *b : window->findChildren<QPushButton *>()) {
                if (b->text() == QStringLiteral("存盘"))
                    QMetaObject::invokeMethod(b, &QPushButton::click, Qt::QueuedConnection);
            }
            break;
        }
        case 4: // the label dialog
            if (!modal || modal->windowTitle() != QStringLiteral("存盘命名"))
                return;
            say(QStringLiteral("label dialog: ") + shownTitle(modal));
            for (QPushButton *b : modal->findChildren<QPushButton *>()) {
                if (b->text() == QStringLiteral("确定"))
                    b->click();
            }
            break;
        case 6:
            if (modal)
                return;
            visibleTitled(QStringLiteral("澄心阁3.8.6"))->close();
            break;
        default:
            return;
        }
        ++m_step;
    }

    QTimer m_timer;
    QDeadlineTimer m_deadline{60000};
    int m_step = 0;
};

// Installed when the program creates its application object, in the child role only.
void startUser()
{
    if (qEnvironmentVariableIsSet(childVariable))
        new User(qApp);
}
Q_COREAPP_STARTUP_FUNCTION(startUser)

} // namespace

class tst_WindowTitles : public QObject {
    Q_OBJECT
private slots:
    void untitledBoxesShowTheProgramsNameAndTitledWindowsTheirOwn();
};

void tst_WindowTitles::untitledBoxesShowTheProgramsNameAndTitledWindowsTheirOwn()
{
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    QVERIFY2(!xvfbRun.isEmpty(), "xvfb-run is missing: run scripts/install-deps");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty(),
             "xprop is missing: run scripts/install-deps");
    QTemporaryDir folder;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // On a real display the desktop's own plugins leave allocations in modules that are gone
    // before a sanitizer build's leak check, where no suppression can name them; the program's
    // own leaks are checked by the tests on the offscreen platform.
    if (env.contains(QStringLiteral("ASAN_OPTIONS")))
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(folder.path());
    child.start(xvfbRun, {QStringLiteral("-a"), QCoreApplication::applicationFilePath()});
    QVERIFY(child.waitForFinished(120000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const QString err = QString::fromUtf8(child.readAllStandardError());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(out + err));
    QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The birth-data line the program writes ("2010 5 3 8") is not a title.
    lines.removeIf([](const QString &l) { return l.startsWith(QLatin1String("2010 ")); });
    const QStringList expected = {
        QStringLiteral("birth dialog: 定制起名"), QStringLiteral("box 请输入姓: 请输入姓"),
        QStringLiteral("birth dialog: 定制起名"), QStringLiteral("main window: 澄心阁3.8.6"),
        QStringLiteral("label dialog: 存盘命名"),
    };
    QCOMPARE(lines.mid(0, expected.size()), expected);
    // The box of the save has no title: the program's name stands there, no internal word.
    QVERIFY2(lines.size() == expected.size() + 1, qPrintable(out));
    QVERIFY2(lines[expected.size()].endsWith(QStringLiteral("存盘成功！: 澄心阁")),
             qPrintable(out));
}

int main(int argc, char *argv[])
{
    return programOrTests<tst_WindowTitles>(argc, argv, childVariable);
}

#include "tst_WindowTitles.moc"
