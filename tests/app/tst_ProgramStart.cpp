// The whole program as a user meets it: the real application entry, the real tables and window,
// the birth dialog answered by key presses, the main view, the window closed. The program runs
// in a child process (this executable in its child role), so its exit code is the real one.

#include "Keyboard.h"

#include "app/QuillfernRed.h"

#include <QApplication>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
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

// The simulated user: a chain of steps, each tried every 50 ms until it reports done.
class User : public QObject {
public:
    User()
    {
        m_deadline = QDeadlineTimer(120000);
        m_steps = {
            [] { return fillBirthDialog(); },
            [] { return reportMainView(); },
            [] { return closeWindow(); },
        };
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &User::tick);
        timer->start(50);
    }

private:
    static bool fillBirthDialog()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->windowTitle() != QStringLiteral("定制起名"))
            return false;
        QWidget *focus = QApplication::focusWidget();
        if (!qobject_cast<QLineEdit *>(focus))
            return false;
        typeText(focus, QStringLiteral("王"));
        grab(dialog, QStringLiteral("birth-dialog"));
        // Tab past the sex choice to the date; the year section is selected on entry.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto *date = qobject_cast<QDateEdit *>(QApplication::focusWidget());
        if (!date) {
            say(QStringLiteral("no date field after two tabs"));
            exitChild(4);
        }
        QTest::keyClicks(date, QStringLiteral("2010"));
        say(QStringLiteral("typed date: ") + date->date().toString(Qt::ISODate));
        QTest::keyClick(date, Qt::Key_Return);
        return true;
    }

    static bool reportMainView()
    {
        QWidget *window = topLevelTitled(QStringLiteral("澄心阁3.8.6"));
        if (!window)
            return false;
        QLabel *count = labelStartingWith(window, QStringLiteral("候选名:"));
        if (!count)
            return false;
        grab(window, QStringLiteral("main-view"));
        say(QStringLiteral("title: ") + window->windowTitle());
        say(QStringLiteral("count: ") + count->text().mid(4));
        return true;
    }

    static bool closeWindow()
    {
        QWidget *window = topLevelTitled(QStringLiteral("澄心阁3.8.6"));
        if (!window || QApplication::activeModalWidget())
            return false;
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
    if (qEnvironmentVariableIsSet(childVariable))
        new User;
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
    // Nothing is written by a start that only looks: no stored project, no versions.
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
