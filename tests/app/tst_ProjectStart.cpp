/*
 * Runs GeneratingMainWindow::loadSession() on scripted answers and checks which birth data it
 * refuses, what the refusal box shows, what reaches stdout and which engine results. The window
 * needs createLook(), buildSplash() and openShell() first, and the answers must be queued before
 * loadSession(), which asks for them while it runs. Each data row gets a working folder of its
 * own, because the project files found there decide between resuming and generating. The
 * executable has two roles: with the child variable set it performs one start that ends in Cancel,
 * so that the parent can read its exit code.
 */
#include "EngineFixture.h"
#include "Keyboard.h"
#include "ScriptedPrompts.h"
#include "StdoutCapture.h"
#include "WidgetNames.h"

#include "app/GeneratingMainWindow.h"
#include "engine/ChannelEngine.h"
#include "ui/BirthDataDialog.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

using namespace Fixture;

// Lets the optional be a column type. Rows must stream exactly this type, which is why they spell
// out std::optional<BirthData> instead of passing a bare BirthData.
Q_DECLARE_METATYPE(std::optional<BirthData>)

namespace {

// The minute is fixed at 30 and does not show in the stdout line: birth(u'王', 1950) is written as
// "1950 5 17 8".
BirthData birth(const QString &surname, int year, int month = 5, int day = 17, int hour = 8,
                bool male = true)
{
    return BirthData{surname, year, month, day, hour, 30, male};
}

// Scripted prompts whose birth dialog is the real one, typed into: each answer is the surname
// field's text, born on 17 May 2010 at 8:00.
class TypedBirthPrompts : public ScriptedPrompts {
public:
    QStringList typed;

    std::optional<BirthData> birthData(QWidget *parent) override
    {
        // Counted before the check for an empty script, so an unscripted call shows up both here
        // and in unexpected.
        ++birthDialogs;
        if (typed.isEmpty()) {
            unexpected.append(QStringLiteral("birth dialog"));
            return std::nullopt;
        }
        const QString text = typed.takeFirst();
        // Queued before ask() because ask() blocks until the dialog closes. The zero timer fires
        // inside the dialog's own event loop, when the dialog is already the active modal widget.
        QTimer::singleShot(0, qApp, [text] {
            auto *dialog = dynamic_cast<BirthDataDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            typeText(surnameField(dialog), text);
            dateField(dialog)->setDate(QDate(2010, 5, 17));
            timeField(dialog)->setTime(QTime(8, 0));
            okButton(dialog)->click();
        });
        return BirthDataDialog::ask(parent);
    }
};

// The generating window of this build over scripted prompts, its splash open.
struct StartFixture {
    // Stops short of loadSession(), so that a test can first queue its answers and start capturing
    // stdout.
    StartFixture()
        : window(QStringLiteral("pqd"), 362, &prompts)
    {
        window.createLook();
        window.buildSplash();
        window.openShell();
    }

    // Declared before window, which is given its address: members are destroyed in reverse order,
    // so the prompts outlive the window.
    ScriptedPrompts prompts;
    GeneratingMainWindow window;
};

// Its presence selects the child role, and its value names the rejection to play.
const char *const childVariable = "CX_PROJECT_START_CHILD";

// The child's side of the exit-code test: answers the first rejection with Cancel.
int cancelInChild(const QByteArray &which)
{
    // One birth answer and one Cancel are queued: a start that asked again instead of ending would
    // find no second answer in the script.
    StartFixture f;
    if (which == "empty")
        f.prompts.births.enqueue(std::nullopt);
    else if (which == "year")
        f.prompts.births.enqueue(birth(QChar(u'王'), 1949));
    else
        f.prompts.births.enqueue(birth(QChar(u'x'), 2010));
    f.prompts.answers.enqueue(QMessageBox::Cancel);
    f.window.loadSession();
    // Differs from the 255 the parent expects, so a loadSession() that returns is noticed.
    return 99; // not reached when Cancel ends the program
}

} // namespace

class tst_ProjectStart : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row, not just once per test function.
    void init();
    void rejections_data();
    void rejections();
    void surnameRefusedThenAcceptedSeesOnlyTheSecondAttempt();
    void aSurnameOfSeveralCharactersIsRefusedNotCut_data();
    void aSurnameOfSeveralCharactersIsRefusedNotCut();
    void storedProjectNeedsBothFiles_data();
    void storedProjectNeedsBothFiles();
    void cancelEndsAtOnceWithMinusOne_data();
    void cancelEndsAtOnceWithMinusOne();

private:
    // Owns the current row's folder; the child process is started in it too.
    std::unique_ptr<WorkFolder> m_folder;
};

// Assignment alone would build the new folder while the old one still stood, and the old one's
// destructor would then lead the process back out of the new folder.
void tst_ProjectStart::init()
{
    m_folder.reset(); // it restores the folder it found, so it must go first
    m_folder = std::make_unique<WorkFolder>();
}

void tst_ProjectStart::rejections_data()
{
    QTest::addColumn<std::optional<BirthData>>("first");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("acceptedYear");

    // Both limits are inclusive: 1949 and 2016 are refused, and the second attempts use 1950 and
    // 2015, the outermost years accepted.
    const QString year = QStringLiteral("出生年份必须在1950到2015之间");
    // A disengaged optional stands for a birth dialog that gave no data. There is nothing to
    // write, so only the second attempt's line is expected.
    QTest::newRow("no surname") << std::optional<BirthData>() << "请输入姓"
                                << "请输入姓" << QByteArray("1950 5 17 8\n") << 1950;
    QTest::newRow("1949") << std::optional<BirthData>(birth(QChar(u'王'), 1949)) << "出生年份不支持"
                          << year << QByteArray("1950 5 17 8\n") << 1950;
    QTest::newRow("2016") << std::optional<BirthData>(birth(QChar(u'王'), 2016)) << "出生年份不支持"
                          << year << QByteArray("2015 5 17 8\n") << 2015;
    // U+3000, the full-width space, is one character and so not a missing surname. Its year passes
    // and its line is written before the surname is refused, hence two lines here against one in
    // the rows above.
    QTest::newRow("not a surname, its line still written")
        << std::optional<BirthData>(birth(QChar(0x3000), 2001, 1, 2, 23)) << "输入无效"
        << "请检查姓是否正确输入" << QByteArray("2001 1 2 23\n2015 5 17 8\n") << 2015;
}

void tst_ProjectStart::rejections()
{
    QFETCH(std::optional<BirthData>, first);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QByteArray, lines);
    QFETCH(int, acceptedYear);

    StartFixture f;
    f.prompts.births.enqueue(first);
    f.prompts.births.enqueue(birth(QChar(u'王'), acceptedYear));
    // Ok asks for the birth data again; Cancel would end the process and the test run with it.
    f.prompts.answers.enqueue(QMessageBox::Ok);
    StdoutCapture out;
    f.window.loadSession();
    QCOMPARE(out.text(), lines);

    QCOMPARE(f.prompts.birthDialogs, 2);
    QCOMPARE(f.prompts.messages.size(), 1);
    const Prompts::Message &m = f.prompts.messages.front().message;
    QCOMPARE(m.title, title);
    QCOMPARE(m.text, text);
    QCOMPARE(m.icon, QMessageBox::NoIcon);
    QCOMPARE(m.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(f.prompts.messages.front().parent, f.window.shell());

    // Tells a generated project from a resumed one, whose engine is not a ChannelEngine.
    QVERIFY(dynamic_cast<ChannelEngine *>(&f.window.engine()));
    QCOMPARE(f.window.engine().birthYear(), acceptedYear);
    QCOMPARE(f.window.engine().channelCode(), QStringLiteral("pqd"));
    QCOMPARE(f.window.engine().channelNumber(), 362);
    QVERIFY(f.window.engine().fullCombination());
    QVERIFY(f.window.engine().selectedCount() > 0);
    QCOMPARE(f.window.shell()->windowTitle(), QStringLiteral("澄心阁3.8.6"));
    // A generated project lives in memory only.
    QVERIFY(!QFile::exists(QStringLiteral("set.db")));
}

void tst_ProjectStart::surnameRefusedThenAcceptedSeesOnlyTheSecondAttempt()
{
    StartFixture f;
    // The refused attempt differs from the accepted one in surname, year, day and sex, so a value
    // carried over from it would show in the checks below.
    f.prompts.births.enqueue(birth(QChar(u'x'), 1990, 5, 10, 8, true));
    f.prompts.births.enqueue(birth(QChar(u'李'), 2010, 5, 3, 8, false));
    f.prompts.answers.enqueue(QMessageBox::Ok);
    StdoutCapture out;
    f.window.loadSession();
    QCOMPARE(out.text(), QByteArray("1990 5 10 8\n2010 5 3 8\n"));
    const NamingEngine &e = f.window.engine();
    QCOMPARE(e.surname(), QChar(u'李'));
    QVERIFY(!e.male());
    QCOMPARE(e.birthYear(), 2010);
    QCOMPARE(e.birthDay(), 3);
    QCOMPARE(e.birthMinute(), 30);
    QCOMPARE(e.birthPlace(), QString());
}

void tst_ProjectStart::aSurnameOfSeveralCharactersIsRefusedNotCut_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("a compound surname") << QStringLiteral("欧阳") << true;
    // The trailing blank is dropped before the length counts, so this is the surname 王 and is
    // accepted at once.
    QTest::newRow("one character and a blank") << QStringLiteral("王 ") << false;
    QTest::newRow("a full name") << QStringLiteral("王小明") << true;
}

void tst_ProjectStart::aSurnameOfSeveralCharactersIsRefusedNotCut()
{
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    // StartFixture holds plain ScriptedPrompts, so the same three steps are repeated here around
    // the prompts that type into the real dialog.
    TypedBirthPrompts prompts;
    GeneratingMainWindow window(QStringLiteral("pqd"), 362, &prompts);
    window.createLook();
    window.buildSplash();
    window.openShell();
    // The second text and the Ok are used only when the first text is refused; in the accepted row
    // they stay queued and nothing checks for leftovers.
    prompts.typed = {typed, QStringLiteral("李")};
    prompts.answers.enqueue(QMessageBox::Ok);
    StdoutCapture out;
    window.loadSession();

    QCOMPARE(prompts.birthDialogs, refused ? 2 : 1);
    // Its line is written, as for every attempt whose year is accepted.
    QCOMPARE(out.text(), QByteArray(refused ? "2010 5 17 8\n2010 5 17 8\n" : "2010 5 17 8\n"));
    QCOMPARE(window.engine().surname(), refused ? QChar(u'李') : QChar(u'王'));
    if (refused) {
        QCOMPARE(prompts.messages.size(), 1);
        const Prompts::Message &m = prompts.messages.front().message;
        QCOMPARE(m.title, QStringLiteral("输入无效"));
        QCOMPARE(m.text, QStringLiteral("请检查姓是否正确输入"));
        QCOMPARE(m.icon, QMessageBox::NoIcon);
        QCOMPARE(m.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    } else {
        QVERIFY(prompts.messages.isEmpty());
    }
    // Catches a prompt the script has no answer for, such as a third birth dialog.
    QVERIFY(prompts.unexpected.isEmpty());
}

void tst_ProjectStart::storedProjectNeedsBothFiles_data()
{
    QTest::addColumn<bool>("withSettings");
    QTest::addColumn<bool>("withCharInfo");
    QTest::addColumn<bool>("resumed");
    // Resuming needs both files; one alone counts for nothing and leads to the birth dialog, just
    // as none does.
    QTest::newRow("both: resumed") << true << true << true;
    QTest::newRow("set.db only: generated") << true << false << false;
    QTest::newRow("h.db3 only: generated") << false << true << false;
    QTest::newRow("neither: generated") << false << false << false;
}

void tst_ProjectStart::storedProjectNeedsBothFiles()
{
    QFETCH(bool, withSettings);
    QFETCH(bool, withCharInfo);
    QFETCH(bool, resumed);
    if (withSettings)
        writeFile(QStringLiteral("set.db"), encodeSettings(standardRecord()));
    if (withCharInfo)
        writeCharInfo(standardCharRecords());
    StartFixture f;
    // Stays unused when the project is resumed. The surname 张 differs from the stored 王, so the
    // surname check shows which source was taken.
    f.prompts.births.enqueue(birth(QChar(u'张'), 1985, 11, 20, 23, false));
    f.window.loadSession();
    QCOMPARE(f.prompts.birthDialogs, resumed ? 0 : 1);
    QCOMPARE(f.window.engine().surname(), resumed ? QChar(u'王') : QChar(u'张'));
    QCOMPARE(dynamic_cast<ChannelEngine *>(&f.window.engine()) != nullptr, !resumed);
    QCOMPARE(f.window.shell()->windowTitle(), QStringLiteral("澄心阁3.8.6"));
    QVERIFY(f.prompts.unexpected.isEmpty());
}

void tst_ProjectStart::cancelEndsAtOnceWithMinusOne_data()
{
    QTest::addColumn<QByteArray>("which");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("no surname") << QByteArray("empty") << QByteArray();
    QTest::newRow("year") << QByteArray("year") << QByteArray();
    // The line is written before the surname check, and it must still reach the parent although
    // the process ends at once.
    QTest::newRow("surname") << QByteArray("surname") << QByteArray("2010 5 17 8\n");
}

void tst_ProjectStart::cancelEndsAtOnceWithMinusOne()
{
    QFETCH(QByteArray, which);
    QFETCH(QByteArray, output);
    // Cancel ends the whole process, so it has to happen in a child.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childVariable), QString::fromLatin1(which));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    // The folder is still empty, so the child finds no stored project and reaches the birth
    // dialog.
    child.setWorkingDirectory(m_folder->path());
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    // The system keeps only the low eight bits of an exit status, so -1 arrives as 255.
    QCOMPARE(child.exitCode(), 255);
    QCOMPARE(child.readAllStandardOutput(), output);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Checked before the tests run; otherwise the child would run them too and start children of
    // its own.
    if (qEnvironmentVariableIsSet(childVariable))
        return cancelInChild(qgetenv(childVariable));
    tst_ProjectStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ProjectStart.moc"
