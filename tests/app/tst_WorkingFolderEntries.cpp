#include "EngineFixture.h"
#include "ScriptedPrompts.h"

#include "app/GeneratingMainWindow.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>

#include <sys/stat.h>

using namespace Fixture;

namespace {

const char *const childVariable = "CX_WORKING_FOLDER_CHILD";

// The child: a start as the user meets it, in a working folder prepared by the parent. It
// prints what the engine holds, or ends in the fatal data error.
int startInChild()
{
    ScriptedPrompts prompts;
    prompts.births.enqueue(BirthData{QChar(u'王'), 2010, 5, 17, 8, 30, true});
    GeneratingMainWindow window(QStringLiteral("pqd"), 362, &prompts);
    window.createLook();
    window.buildSplash();
    window.openShell();
    window.loadSession();
    const NamingEngine &e = window.engine();
    std::printf("versions %d label %s count %d\n", int(e.savedVersions().size()),
                e.currentLabel() ? qPrintable(*e.currentLabel()) : "none", e.selectedCount());
    return 0;
}

} // namespace

class tst_WorkingFolderEntries : public QObject {
    Q_OBJECT
private slots:
    void aFifoNeverFreezesTheStart_data();
    void aFifoNeverFreezesTheStart();
};

void tst_WorkingFolderEntries::aFifoNeverFreezesTheStart_data()
{
    QTest::addColumn<QString>("fifo");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output"); // its last line
    // Damaged project files are the fatal data error.
    QTest::newRow("set.db") << "set.db" << 255 << QByteArray("数据文件损坏，请重新安装。");
    QTest::newRow("h.db3") << "h.db3" << 255 << QByteArray("数据文件损坏，请重新安装。");
    // No saved versions; then the factory defaults, the label left without value.
    QTest::newRow("results") << "results" << 0 << QByteArray("versions 1 label 全家 count ");
    QTest::newRow("the newest saved file")
        << "saved/0101-000000" << 0 << QByteArray("versions 2 label none count ");
}

void tst_WorkingFolderEntries::aFifoNeverFreezesTheStart()
{
    QFETCH(QString, fifo);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);
    WorkFolder folder;
    QVERIFY(QDir().mkdir(QStringLiteral("saved")));
    if (fifo == QLatin1String("set.db"))
        writeCharInfo(standardCharRecords()); // with both files the project is resumed
    if (fifo.startsWith(QLatin1String("saved/")))
        writeFile(QStringLiteral("results"), "0101-000000 妈妈\n");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(folder.path());
    child.start(QCoreApplication::applicationFilePath(), {});
    // A start takes well under a second; a child still waiting on the FIFO is a freeze.
    if (!child.waitForFinished(15000)) {
        child.kill();
        child.waitForFinished();
        QFAIL("the start froze");
    }
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), exitCode);
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    QVERIFY2(lines.last().startsWith(output), lines.last().constData());
    if (exitCode == 0)
        QVERIFY(lines.last().mid(output.size()).toInt() > 0);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(childVariable))
        return startInChild();
    tst_WorkingFolderEntries test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_WorkingFolderEntries.moc"
