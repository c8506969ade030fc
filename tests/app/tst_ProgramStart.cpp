// The whole program as a user meets it: the real application entry, the real tables and window,
// the birth dialog answered by key presses, then every step: the five elements, a character
// page, the names one by one down to a short list, the expert review, saving, undo, closing. The
// program runs in a child process (this executable in its child role), so its exit code is the real
// one.

#include "Keyboard.h"
#include "PaneText.h"
#include "TestSupport.h"

#include "ProgramOrTests.h"
#include "engine/ServiceLinks.h"
#include "web/BrowserProbe.h"
#include "web/WebPane.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

const char *const childVariable = "CX_PROGRAM_START_CHILD";
// The service address the child uses in place of the build's.
const char *const serviceVariable = "CX_PROGRAM_START_SERVICE";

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
        m_deadline = QDeadlineTimer(60000);
        m_steps = {
            [] { return fillBirthDialog(); },
            [] { return reportMainView(); },
            [] { return closeNetworkMessage(QStringLiteral("start")); },
            [] { return clickTab(2); },
            [] { return closeNetworkMessage(QStringLiteral("bazi")); },
            [] { return bestElementOnly(); },
            [] { return clickNext(2); },
            [] { return keepOneFirstCharacter(); },
            [] { return clickNext(3); },
            [] { return clickNext(4); },
            [] { return narrowNames(); },
            [] { return sendToReview(); },
            [] { return closeNetworkMessage(QStringLiteral("review")); },
            [] { return save(); },
            [] { return confirmLabel(); },
            [] { return closeSavedMessage(); },
            [] { return undo(); },
            [] { return closeWindow(); },
        };
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &User::tick);
        const int pause = qEnvironmentVariableIntValue("CX_USER_PAUSE_MS");
        timer->start(pause > 0 ? pause : 10);
    }

private:
    static QWidget *mainWindow() { return topLevelTitled(QStringLiteral("澄心阁3.8.6")); }
    static QTabWidget *tabs() { return mainWindow()->findChild<QTabWidget *>(); }
    static QWidget *page(int index) { return tabs()->widget(index); }
    static QString count()
    {
        return labelStartingWith(mainWindow(), QStringLiteral("候选名:"))->text().mid(4);
    }
    static QPushButton *button(QWidget *within, const QString &text)
    {
        for (QPushButton *b : within->findChildren<QPushButton *>()) {
            if (b->text() == text && b->isVisible())
                return b;
        }
        return nullptr;
    }
    static bool busy() { return QApplication::activeModalWidget() != nullptr; }
    static void press(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    // A stretched box is toggled near its left edge, where the indicator is.
    static void toggle(QCheckBox *box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    }
    static QList<QCheckBox *> visibleBoxes(QWidget *within)
    {
        QList<QCheckBox *> out;
        for (QCheckBox *b : within->findChildren<QCheckBox *>()) {
            if (b->isVisible())
                out.append(b);
        }
        return out;
    }

    static bool fillBirthDialog()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->windowTitle() != QStringLiteral("定制起名"))
            return false;
        QWidget *focus = QApplication::focusWidget();
        if (!qobject_cast<QLineEdit *>(focus))
            return false;
        typeText(focus, QStringLiteral("王"));
        // Tab past the sex choice to the date, whose year section is selected on entry, then
        // to the time.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto *date = qobject_cast<QDateEdit *>(QApplication::focusWidget());
        if (!date) {
            say(QStringLiteral("no date field after two tabs"));
            exitChild(4);
        }
        // Each full section moves on by itself: 2010, then month 5, then day 3.
        QTest::keyClicks(date, QStringLiteral("201053"));
        QTest::keyClick(date, Qt::Key_Tab);
        auto *time = qobject_cast<QTimeEdit *>(QApplication::focusWidget());
        if (!time) {
            say(QStringLiteral("no time field after the date"));
            exitChild(4);
        }
        QTest::keyClicks(time, QStringLiteral("08:00"));
        grab(dialog, QStringLiteral("birth-dialog"));
        say(QStringLiteral("typed: ") + date->date().toString(Qt::ISODate) + QLatin1Char(' ') +
            time->time().toString(QStringLiteral("HH:mm")));
        QTest::keyClick(time, Qt::Key_Return);
        return true;
    }

    static bool reportMainView()
    {
        QWidget *window = mainWindow();
        QTabWidget *t = window ? window->findChild<QTabWidget *>() : nullptr;
        QLabel *c = window ? labelStartingWith(window, QStringLiteral("候选名:")) : nullptr;
        if (!t || !c)
            return false;
        auto *startPane = t->widget(0)->findChild<WebPane *>();
        say(QStringLiteral("title: ") + window->windowTitle());
        say(QStringLiteral("count: ") + count());
        say(QStringLiteral("start pane: ") + (startPane && hasBrowser(startPane)
                                                  ? QStringLiteral("browser")
                                                  : QStringLiteral("text")));
        // The start page is loading: its placeholder stands until the page fails.
        say(QStringLiteral("start pane loading: ") +
            (startPane && (startPane->isLoading() || busy()) ? QStringLiteral("yes")
                                                             : QStringLiteral("no")));
        grab(window, QStringLiteral("main-view"));
        return true;
    }

    static bool closeNetworkMessage(const QString &which)
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return false;
        say(which + QStringLiteral(" message: ") + box->text());
        QTest::keyClick(box, Qt::Key_Return);
        return true;
    }

    static bool clickTab(int index)
    {
        if (busy())
            return false;
        QTabBar *bar = tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        say(QStringLiteral("step shown: ") + tabs()->tabText(tabs()->currentIndex()));
        return true;
    }

    static bool clickNext(int from)
    {
        if (busy())
            return false;
        press(button(page(from), QStringLiteral("下一步")));
        say(QStringLiteral("step shown: ") + tabs()->tabText(tabs()->currentIndex()));
        grab(mainWindow(), QStringLiteral("step-%1").arg(tabs()->currentIndex()));
        return true;
    }

    static bool bestElementOnly()
    {
        if (busy())
            return false;
        press(button(page(2), QStringLiteral("仅用最佳五行")));
        say(QStringLiteral("count after the best element: ") + count());
        return true;
    }

    static bool keepOneFirstCharacter()
    {
        if (busy())
            return false;
        QWidget *p = page(3);
        press(button(p, QStringLiteral("全不选")));
        const QList<QCheckBox *> boxes = visibleBoxes(p);
        if (boxes.isEmpty()) {
            say(QStringLiteral("no character boxes"));
            exitChild(5);
        }
        toggle(boxes.front());
        say(QStringLiteral("kept first character: ") + boxes.front()->text());
        press(button(p, QStringLiteral("勾选生效")));
        say(QStringLiteral("count after the first characters: ") + count());
        return true;
    }

    // One round a call: untick all, keep up to five names, confirm; done once the page offers
    // the expert review.
    static bool narrowNames()
    {
        if (busy())
            return false;
        QWidget *p = page(5);
        if (button(p, QStringLiteral("加入\"专家点评\"候选"))) {
            say(QStringLiteral("names left: ") + count());
            grab(mainWindow(), QStringLiteral("names"));
            return true;
        }
        press(button(p, QStringLiteral("全不选")));
        const QList<QCheckBox *> boxes = visibleBoxes(p);
        for (qsizetype i = 0; i < std::min<qsizetype>(5, boxes.size()); ++i)
            toggle(boxes[i]);
        press(button(p, QStringLiteral("勾选生效(进入下一组)")));
        say(QStringLiteral("names after a round: ") + count());
        return false;
    }

    static bool sendToReview()
    {
        if (busy())
            return false;
        press(button(page(5), QStringLiteral("加入\"专家点评\"候选")));
        say(QStringLiteral("step shown: ") + tabs()->tabText(tabs()->currentIndex()));
        return true;
    }

    static bool save()
    {
        if (busy())
            return false;
        // The label dialog opens inside the press, so the press comes from the event loop and
        // this step ends at once; the next one answers the dialog.
        QMetaObject::invokeMethod(
            qApp, [] { press(button(mainWindow(), QStringLiteral("存盘"))); },
            Qt::QueuedConnection);
        return true;
    }

    static bool confirmLabel()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->windowTitle() != QStringLiteral("存盘命名"))
            return false;
        auto *field = dialog->findChild<QComboBox *>();
        if (!field || !field->lineEdit())
            return false;
        grab(dialog, QStringLiteral("save-dialog"));
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
        return true;
    }

    static bool closeSavedMessage()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return false;
        say(QStringLiteral("saved: ") + box->text());
        QTest::keyClick(box, Qt::Key_Return);
        return true;
    }

    static bool undo()
    {
        if (busy())
            return false;
        const QString before = count();
        press(button(mainWindow(), QStringLiteral("回退")));
        say(QStringLiteral("undo: ") + before + QStringLiteral(" -> ") + count());
        grab(mainWindow(), QStringLiteral("after-undo"));
        return true;
    }

    static bool closeWindow()
    {
        QWidget *window = mainWindow();
        if (!window || busy())
            return false;
        // Should the window ask, the user declines; it has just saved and should not ask.
        QTimer::singleShot(0, qApp, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                say(QStringLiteral("on closing: ") + box->text());
                box->button(QMessageBox::No)->click();
            }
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
            QWidget *modal = QApplication::activeModalWidget();
            say(QStringLiteral("the simulated user gave up at step %1 (%2 %3 open)")
                    .arg(m_next)
                    .arg(QString::fromLatin1(modal ? modal->metaObject()->className() : "nothing"),
                         modal ? modal->windowTitle() : QString()));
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
    ServiceLinks::setServiceBase(qEnvironmentVariable(serviceVariable));
    new User(qApp); // ends with the program's application object
}
Q_COREAPP_STARTUP_FUNCTION(startUser)

} // namespace

class tst_ProgramStart : public QObject {
    Q_OBJECT
private slots:
    void aUserWalksEveryStepSavesUndoesAndCloses();
};

void tst_ProgramStart::aUserWalksEveryStepSavesUndoesAndCloses()
{
    QTemporaryDir folder;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // No service is reachable, whatever address the build was given, and no name is looked up:
    // the service is a port of 127.0.0.1 that refuses, and every other request of the browser
    // goes to a proxy there.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 refused = closed.serverPort();
    closed.close();
    env.insert(QString::fromLatin1(serviceVariable),
               QStringLiteral("http://127.0.0.1:%1").arg(refused));
    env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
               QStringLiteral("--proxy-server=127.0.0.1:%1").arg(refused));
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(folder.path());
    // Arguments of any kind change nothing, the toolkit's own included.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("-platform"), QStringLiteral("nowhere"), QStringLiteral("--x=1")});
    QVERIFY(child.waitForFinished(240000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const QString err = QString::fromUtf8(child.readAllStandardError());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(err));
    QVERIFY2(child.exitCode() == 0, qPrintable(out + err));

    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    auto has = [&](const QString &line) { return lines.contains(line); };
    // The number after the last line that starts with the text; -1 when there is none.
    auto number = [&](const QString &start) {
        for (qsizetype i = lines.size() - 1; i >= 0; --i) {
            if (lines[i].startsWith(start))
                return lines[i].mid(start.size()).toInt();
        }
        return -1;
    };
    const QString network =
        QStringLiteral("您的网络不给力，请稍后再试。筛选名字和保存不需要网络，您仍可以"
                       "进入其他步骤进行筛选。");

    // The birth dialog, answered by key presses; its line; the main view.
    QVERIFY2(has(QStringLiteral("typed: 2010-05-03 08:00")), qPrintable(out));
    QVERIFY2(has(QStringLiteral("2010 5 3 8")), qPrintable(out));
    QVERIFY2(has(QStringLiteral("title: 澄心阁3.8.6")), qPrintable(out));
    const int start = number(QStringLiteral("count: "));
    QVERIFY2(start > 0, qPrintable(out));

    // The start page tried the service and, with none there, said so; the program went on.
    QVERIFY2(has(QStringLiteral("start pane: browser")), qPrintable(out));
    QVERIFY2(has(QStringLiteral("start pane loading: yes")), qPrintable(out));
    QVERIFY2(has(QStringLiteral("start message: ") + network), qPrintable(out));
    QVERIFY2(has(QStringLiteral("bazi message: ") + network), qPrintable(out));

    // Each step narrowed the candidates.
    const int afterElement = number(QStringLiteral("count after the best element: "));
    const int afterFirst = number(QStringLiteral("count after the first characters: "));
    const int left = number(QStringLiteral("names left: "));
    QVERIFY2(afterElement > 0 && afterElement <= start, qPrintable(out));
    QVERIFY2(afterFirst > 0 && afterFirst < afterElement, qPrintable(out));
    QVERIFY2(left > 0 && left <= 10, qPrintable(out));
    QVERIFY2(has(QStringLiteral("step shown: 选首字")) && has(QStringLiteral("step shown: 逐个选")),
             qPrintable(out));

    // The short list went to the review page.
    QVERIFY2(has(QStringLiteral("step shown: 专家点评")), qPrintable(out));
    QVERIFY2(has(QStringLiteral("review message: ") + network), qPrintable(out));

    // Saved under the proposed label, one step undone, closed without a question.
    qsizetype savedLine = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QStringLiteral("saved: ")))
            savedLine = i;
    }
    QVERIFY2(savedLine >= 0, qPrintable(out));
    static const QRegularExpression savedText(
        QStringLiteral("^saved: 全家(\\d{4}-\\d{6})存盘成功！$"));
    const QRegularExpressionMatch match = savedText.match(lines[savedLine]);
    QVERIFY2(match.hasMatch(), qPrintable(lines[savedLine]));
    QCOMPARE(QString::fromUtf8(Fixture::readFile(folder.filePath(QStringLiteral("results")))),
             match.captured(1) + QStringLiteral(" 全家\n"));
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("saved/")) + match.captured(1)));
    const QString undoLine = [&] {
        for (const QString &l : lines) {
            if (l.startsWith(QStringLiteral("undo: ")))
                return l;
        }
        return QString();
    }();
    const QStringList undone = undoLine.mid(6).split(QStringLiteral(" -> "));
    QVERIFY2(undone.size() == 2 && undone[0].toInt() == left && undone[1].toInt() > left,
             qPrintable(undoLine));
    QVERIFY2(!out.contains(QStringLiteral("on closing:")), qPrintable(out));
    // A generated project is never written down itself.
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("set.db"))));
}

int main(int argc, char *argv[])
{
    return programOrTests<tst_ProgramStart>(argc, argv, childVariable);
}

#include "tst_ProgramStart.moc"
