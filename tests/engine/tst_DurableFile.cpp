#include "TestSupport.h"

#include "engine/DurableFile.h"

#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Fixture;

class tst_DurableFile : public QObject {
    Q_OBJECT
private slots:
    void failuresKeepWhatWasThereAndSayWhy_data();
    void failuresKeepWhatWasThereAndSayWhy();
    void appendEndsACutLastLineFirst_data();
    void appendEndsACutLastLineFirst();
    void replaceLeavesOnlyTheNewFile();
};

void tst_DurableFile::failuresKeepWhatWasThereAndSayWhy_data()
{
    QTest::addColumn<QString>("setup"); // what stands in the way
    QTest::addColumn<bool>("append");   // appendLine, else replace
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("replace: the folder is missing") << "" << false << "nowhere/0315-093000"
                                                    << "nowhere/0315-093000：文件夹不存在";
    QTest::newRow("replace: the folder is a file") << "file" << false << "file/0315-093000"
                                                   << "file/0315-093000：路径中有一项不是文件夹";
    QTest::newRow("replace: a folder of that name") << "folder" << false << "folder"
                                                    << "folder：这个名字已被一个文件夹占用";
    QTest::newRow("append: the folder is missing") << "" << true << "nowhere/results"
                                                   << "nowhere/results：文件夹不存在";
    QTest::newRow("append: a folder of that name") << "folder" << true << "folder"
                                                   << "folder：这个名字已被一个文件夹占用";
    QTest::newRow("append: a FIFO of that name") << "fifo" << true << "fifo"
                                                 << "fifo：它不是普通文件";
    QTest::newRow("append: no permission") << "read-only" << true << "read-only"
                                           << "read-only：没有写入权限";
    QTest::newRow("folder: a file of that name") << "file" << false << "file"
                                                 << "file：同名的文件已存在，它不是文件夹";
}

void tst_DurableFile::failuresKeepWhatWasThereAndSayWhy()
{
    QFETCH(QString, setup);
    QFETCH(bool, append);
    QFETCH(QString, path);
    QFETCH(QString, reason);
    WorkFolder folder;
    if (setup == QLatin1String("file")) {
        writeFile(setup, "keep");
    } else if (setup == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(setup));
    } else if (setup == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo("fifo", 0600), 0);
    } else if (setup == QLatin1String("read-only")) {
        if (::geteuid() == 0)
            QSKIP("permissions do not bind root");
        writeFile(setup, "keep\n");
        QVERIFY(QFile::setPermissions(setup, QFile::ReadOwner));
    }
    QString why;
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    if (tag.startsWith(QLatin1String("folder:")))
        QVERIFY(!DurableFile::ensureFolder(path, &why));
    else if (append)
        QVERIFY(!DurableFile::appendLine(path, "0315-093000 全家", &why));
    else
        QVERIFY(!DurableFile::replace(path, "new", &why));
    QCOMPARE(why, reason);
    if (setup == QLatin1String("file"))
        QCOMPARE(readFile(setup), QByteArray("keep"));
    if (setup == QLatin1String("read-only"))
        QCOMPARE(readFile(setup), QByteArray("keep\n"));
    // Nothing was made where nothing stood.
    QCOMPARE(
        QDir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
        setup.isEmpty() ? QStringList() : QStringList{setup});
}

void tst_DurableFile::appendEndsACutLastLineFirst_data()
{
    QTest::addColumn<QByteArray>("before"); // "-": no file
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("no file") << QByteArray("-") << QByteArray("b\n");
    QTest::newRow("empty file") << QByteArray() << QByteArray("b\n");
    QTest::newRow("ended line") << QByteArray("a\n") << QByteArray("a\nb\n");
    QTest::newRow("cut line") << QByteArray("a") << QByteArray("a\nb\n");
    QTest::newRow("carriage return") << QByteArray("a\r") << QByteArray("a\rb\n");
}

void tst_DurableFile::appendEndsACutLastLineFirst()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    WorkFolder folder;
    if (before != "-")
        writeFile(QStringLiteral("results"), before);
    QString why;
    QVERIFY2(DurableFile::appendLine(QStringLiteral("results"), "b", &why), qPrintable(why));
    QCOMPARE(readFile(QStringLiteral("results")), after);
}

void tst_DurableFile::replaceLeavesOnlyTheNewFile()
{
    WorkFolder folder;
    writeFile(QStringLiteral("version"), "a longer old content");
    QString why;
    QVERIFY2(DurableFile::replace(QStringLiteral("version"), "new", &why), qPrintable(why));
    QCOMPARE(readFile(QStringLiteral("version")), QByteArray("new"));
    QCOMPARE(
        QDir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("version")});
}

QTEST_GUILESS_MAIN(tst_DurableFile)
#include "tst_DurableFile.moc"
