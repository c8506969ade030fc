#include "TestSupport.h"

#include "ToolFiles.h"

#include <QFileInfo>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

using Fixture::readFile;
using Fixture::writeFile;

namespace {
QString reason(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

ino_t inode(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}
} // namespace

class tst_ToolFiles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void newFileFollowsTheUmask();
    void replacesARegularFileKeepingItsMode();
    void writesWhatALinkPointsTo();
    void writesThroughAFifo();
    void refusedTargets_data();
    void refusedTargets();
    void readFailures_data();
    void readFailures();
    void standardStreamsAreNamed();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ToolFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_ToolFiles::newFileFollowsTheUmask()
{
    const QString path = m_dir->filePath("new");
    const mode_t previous = ::umask(027);
    QString error;
    const bool ok = ToolFiles::writeFile(path, "content", &error);
    ::umask(previous);
    QVERIFY2(ok, qPrintable(error));
    QCOMPARE(readFile(path), QByteArray("content"));
    QCOMPARE(QFileInfo(path).permissions() & 0x0777, QFile::Permissions(0x0640));
    QCOMPARE(entries(m_dir->path()), QStringList{"new"});
}

// A new file renamed over the old one: another inode, the old one's permissions.
void tst_ToolFiles::replacesARegularFileKeepingItsMode()
{
    const QString path = m_dir->filePath("table");
    writeFile(path, "old");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const ino_t before = inode(path);
    QString error;
    QVERIFY2(ToolFiles::writeFile(path, "new", &error), qPrintable(error));
    QCOMPARE(readFile(path), QByteArray("new"));
    QVERIFY(inode(path) != before);
    QCOMPARE(QFileInfo(path).permissions() & 0x0777, QFile::Permissions(0x0640));
    QCOMPARE(entries(m_dir->path()), QStringList{"table"});
}

void tst_ToolFiles::writesWhatALinkPointsTo()
{
    QVERIFY(QDir(m_dir->path()).mkdir("real"));
    const QString target = m_dir->filePath("real/table"), link = m_dir->filePath("link");
    writeFile(target, "old");
    QVERIFY(QFile::link(target, link));
    QString error;
    QVERIFY2(ToolFiles::writeFile(link, "new", &error), qPrintable(error));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readFile(target), QByteArray("new"));
    QCOMPARE(entries(m_dir->filePath("real")), QStringList{"table"});

    // A link to a file that does not exist yet makes that file.
    const QString later = m_dir->filePath("real/later"), dangling = m_dir->filePath("dangling");
    QVERIFY(QFile::link(later, dangling));
    QVERIFY2(ToolFiles::writeFile(dangling, "made", &error), qPrintable(error));
    QVERIFY(QFileInfo(dangling).isSymLink());
    QCOMPARE(readFile(later), QByteArray("made"));
}

void tst_ToolFiles::writesThroughAFifo()
{
    const QString fifo = m_dir->filePath("fifo");
    Fixture::FifoReader reader(fifo);
    QVERIFY(reader.made());
    QString error;
    QVERIFY2(ToolFiles::writeFile(fifo, "through the pipe", &error), qPrintable(error));
    QCOMPARE(reader.finish(), QByteArray("through the pipe"));
    QVERIFY(Fixture::FifoReader::isFifo(fifo));
    QCOMPARE(entries(m_dir->path()), QStringList{"fifo"});
}

void tst_ToolFiles::refusedTargets_data()
{
    QTest::addColumn<QString>("target"); // relative to the test folder
    QTest::addColumn<int>("errorNumber");
    QTest::newRow("a folder") << "folder" << EISDIR;
    QTest::newRow("in a missing folder") << "missing/table" << ENOENT;
    QTest::newRow("in a file") << "file/table" << ENOTDIR;
    QTest::newRow("a loop of links") << "loop" << ELOOP;
}

void tst_ToolFiles::refusedTargets()
{
    QFETCH(QString, target);
    QFETCH(int, errorNumber);
    QVERIFY(QDir(m_dir->path()).mkdir("folder"));
    writeFile(m_dir->filePath("file"), "kept");
    QVERIFY(QFile::link(m_dir->filePath("loop"), m_dir->filePath("loop")));
    const QStringList before = entries(m_dir->path());
    const QString path = m_dir->filePath(target);
    QString error;
    QVERIFY(!ToolFiles::writeFile(path, "content", &error));
    QCOMPARE(error, QStringLiteral("cannot write %1: %2").arg(path, reason(errorNumber)));
    QCOMPARE(entries(m_dir->path()), before);
    QVERIFY(QFileInfo(m_dir->filePath("folder")).isDir());
    QCOMPARE(readFile(m_dir->filePath("file")), QByteArray("kept"));
}

void tst_ToolFiles::readFailures_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("errorNumber");
    QTest::newRow("missing") << "missing" << ENOENT;
    QTest::newRow("a folder") << "." << EISDIR;
}

void tst_ToolFiles::readFailures()
{
    QFETCH(QString, source);
    QFETCH(int, errorNumber);
    const QString path = m_dir->filePath(source);
    QByteArray bytes = "untouched";
    QString error;
    QVERIFY(!ToolFiles::readFile(path, bytes, &error));
    QCOMPARE(error, QStringLiteral("cannot read %1: %2").arg(path, reason(errorNumber)));
    QCOMPARE(bytes, QByteArray("untouched"));
}

void tst_ToolFiles::standardStreamsAreNamed()
{
    QCOMPARE(ToolFiles::failure("read", "-", EISDIR),
             QStringLiteral("cannot read standard input: ") + reason(EISDIR));
    QCOMPARE(ToolFiles::failure("write", "-", EPIPE),
             QStringLiteral("cannot write standard output: ") + reason(EPIPE));
}

QTEST_GUILESS_MAIN(tst_ToolFiles)
#include "tst_ToolFiles.moc"
