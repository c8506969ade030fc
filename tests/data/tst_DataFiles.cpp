/*
 * Checks which file the chain-opening functions choose, what they return when there is none, and
 * that a fatal data error really ends the process. Creating a FixtureOpener is enough to make it
 * serve and record the opens, so the tests make their own and compare its opened list with the
 * expected names. The last test starts this same program again as a child, and main uses an
 * environment variable to tell the two runs apart.
 */
#include "data/DataChains.h"
#include "data/DataErrors.h"
#include "data/FatalDataError.h"
#include "data/Packer.h"

#include "FixtureOpener.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace Fixture;

class tst_DataFiles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void workingFolderCharInfoComesFirst();
    void builtInCharInfoWhenNoneInWorkingFolder();
    void unopenableWorkingFolderCharInfoIsFatal_data();
    void unopenableWorkingFolderCharInfoIsFatal();
    void missingBuiltInFileIsNoChain();
    void openerSeesEveryOpen();
    void fatalErrorEndsTheProcess();

private:
    std::unique_ptr<WorkFolder> m_folder;
};

void tst_DataFiles::init()
{
    // A new folder for the test, so an h.db3 made by one test is not found by the next.
    m_folder = std::make_unique<WorkFolder>();
}

void tst_DataFiles::cleanup()
{
    m_folder.reset();
}

void tst_DataFiles::workingFolderCharInfoComesFirst()
{
    writeFile(QStringLiteral("h.db3"), packData("local"));
    FixtureOpener opener;
    opener.serve(QStringLiteral(":/data/h.db3"), packData("built-in"));
    auto chain = openCharInfoChain();
    QVERIFY(chain);
    // The first letter tells the two contents apart: l for the local copy, b for the built-in one.
    QCOMPARE(chain->reader().readByte(), qint8('l'));
    // One name in the list means the built-in file was not even tried.
    QCOMPARE(opener.opened, QStringList{QStringLiteral("h.db3")});
}

void tst_DataFiles::builtInCharInfoWhenNoneInWorkingFolder()
{
    FixtureOpener opener;
    opener.serve(QStringLiteral(":/data/h.db3"), packData("built-in"));
    auto chain = openCharInfoChain();
    QVERIFY(chain);
    QCOMPARE(chain->reader().readByte(), qint8('b'));
    // h.db3 is not listed, so its absence from the folder was found without asking the opener to
    // open it.
    QCOMPARE(opener.opened, QStringList{QStringLiteral(":/data/h.db3")});
}

void tst_DataFiles::unopenableWorkingFolderCharInfoIsFatal_data()
{
    QTest::addColumn<bool>("link");
    QTest::newRow("a folder") << false;
    QTest::newRow("a link to nothing") << true;
}

// A name that is taken but unreadable must end in a fatal error even though a good built-in file
// is served.
void tst_DataFiles::unopenableWorkingFolderCharInfoIsFatal()
{
    // An entry of that name that cannot be read as a file: never fall back silently.
    QFETCH(bool, link);
    if (link)
        QVERIFY(QFile::link(QStringLiteral("gone"), QStringLiteral("h.db3")));
    else
        QVERIFY(QDir().mkdir(QStringLiteral("h.db3")));
    // A link with no target must count as an entry too. A check such as QFile::exists follows the
    // link, would report nothing there, and would lead to the built-in file.
    QVERIFY(DataFiles::hasWorkingFolderEntry(QStringLiteral("h.db3")));
    FixtureOpener opener;
    opener.serve(QStringLiteral(":/data/h.db3"), packData("built-in"));
    QVERIFY(isFatal([] { openCharInfoChain(); }));
    QCOMPARE(opener.opened, QStringList{QStringLiteral("h.db3")});
}

void tst_DataFiles::missingBuiltInFileIsNoChain()
{
    // This test links no resources, so the default opener finds none.
    QVERIFY(!openTextChain(DataFiles::builtIn(QStringLiteral("a.db3"))));
    // A missing built-in file gives an empty pointer from both functions rather than a fatal
    // error, so the caller must test the result.
    QVERIFY(!openDataChain(DataFiles::builtIn(QStringLiteral("c.db3"))));
}

void tst_DataFiles::openerSeesEveryOpen()
{
    FixtureOpener opener;
    opener.serve(QStringLiteral(":/data/d.db3"), packData("x\r\ny"));
    opener.serve(QStringLiteral(":/data/c.db3"), packData("x\r\ny"));
    auto text = openTextChain(DataFiles::builtIn(QStringLiteral("d.db3")));
    QVERIFY(text);
    QCOMPARE(text->readLine(), std::optional<QString>(QStringLiteral("x")));
    QCOMPARE(text->readLine(), std::optional<QString>(QStringLiteral("y")));
    // An empty optional marks the end of the text, as distinct from an empty line.
    QCOMPARE(text->readLine(), std::optional<QString>());
    auto data = openDataChain(DataFiles::builtIn(QStringLiteral("c.db3")));
    QVERIFY(data);
    QCOMPARE(opener.opened,
             (QStringList{QStringLiteral(":/data/d.db3"), QStringLiteral(":/data/c.db3")}));
}

// Unlike the tests built on isFatal, this one lets the error end a real process and looks at its
// exit code and output from outside.
void tst_DataFiles::fatalErrorEndsTheProcess()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Sends the child into the first branch of main; without it the child would run the tests and
    // start a child of its own.
    env.insert(QStringLiteral("CX_FATAL_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    // The process must exit by itself; a crash would also end it, but not with NormalExit.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 255); // -1 as the shell sees it
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()),
             QStringLiteral("数据文件损坏，请重新安装。\n"));
    // Nothing after the error runs: the child would print this line otherwise.
    QVERIFY(!child.readAllStandardError().contains("after fatal"));
}

// Written out instead of a QTEST main macro because the child run has to reach fatalDataError
// before any test starts.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("CX_FATAL_CHILD")) {
        QCoreApplication app(argc, argv);
        fatalDataError();
        // Reached only if fatalDataError returns; the parent looks for this text on the error
        // output and fails if it is there.
        fprintf(stderr, "after fatal\n");
    }
    QCoreApplication app(argc, argv);
    tst_DataFiles t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_DataFiles.moc"
