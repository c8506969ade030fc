#include "data/DataChains.h"
#include "data/DataErrors.h"
#include "data/FatalDataError.h"
#include "data/Packer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct FatalRaised {};

QByteArray readAll(InputStream &in)
{
    QByteArray out;
    char buf[512];
    for (qint64 n; (n = in.read(buf, sizeof buf)) != InputStream::EndOfData;)
        out.append(buf, n);
    return out;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

class tst_DataFiles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void workingFolderCharInfoComesFirst();
    void builtInCharInfoWhenNoneInWorkingFolder();
    void unopenableWorkingFolderCharInfoIsFatal();
    void missingBuiltInFileIsNoChain();
    void openerSeesEveryOpen();
    void fatalErrorEndsTheProcess();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_oldDir;
    std::vector<QString> m_opened;
};

void tst_DataFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_oldDir = QDir::currentPath();
    QDir::setCurrent(m_dir->path());
    m_opened.clear();
    setFatalDataErrorHandler([] { throw FatalRaised{}; });
}

void tst_DataFiles::cleanup()
{
    DataFiles::setOpener({});
    setFatalDataErrorHandler({});
    QDir::setCurrent(m_oldDir);
    m_dir.reset();
}

void tst_DataFiles::workingFolderCharInfoComesFirst()
{
    writeFile(QStringLiteral("h.db3"), packData("local"));
    DataFiles::setOpener([this](const QString &path) -> std::unique_ptr<QIODevice> {
        m_opened.push_back(path);
        if (path.startsWith(QLatin1Char(':'))) {
            auto b = std::make_unique<QBuffer>();
            b->setData(packData("built-in"));
            b->open(QIODevice::ReadOnly);
            return b;
        }
        auto f = std::make_unique<QFile>(path);
        return f->open(QIODevice::ReadOnly) ? std::move(f) : nullptr;
    });
    auto chain = openCharInfoChain();
    QVERIFY(chain);
    char buf[16];
    const qint64 n = chain->reader().readByte(); // force a read through the chain
    Q_UNUSED(buf);
    QCOMPARE(char(n), 'l');
    QCOMPARE(m_opened, std::vector<QString>{QStringLiteral("h.db3")});
}

void tst_DataFiles::builtInCharInfoWhenNoneInWorkingFolder()
{
    DataFiles::setOpener([this](const QString &path) -> std::unique_ptr<QIODevice> {
        m_opened.push_back(path);
        auto b = std::make_unique<QBuffer>();
        b->setData(packData("built-in"));
        b->open(QIODevice::ReadOnly);
        return b;
    });
    auto chain = openCharInfoChain();
    QVERIFY(chain);
    QCOMPARE(m_opened, std::vector<QString>{QStringLiteral(":/data/h.db3")});
    ScrambledStream direct(std::make_unique<MemoryInputStream>(packData("built-in")), 4096);
    QCOMPARE(readAll(direct.plain()), QByteArray("built-in"));
}

void tst_DataFiles::unopenableWorkingFolderCharInfoIsFatal()
{
    // A folder of that name exists but cannot be read as a file: never fall back silently.
    QVERIFY(QDir().mkdir(QStringLiteral("h.db3")));
    DataFiles::setOpener([this](const QString &path) -> std::unique_ptr<QIODevice> {
        m_opened.push_back(path);
        if (path.startsWith(QLatin1Char(':'))) {
            auto b = std::make_unique<QBuffer>();
            b->setData(packData("built-in"));
            b->open(QIODevice::ReadOnly);
            return b;
        }
        auto f = std::make_unique<QFile>(path);
        return f->open(QIODevice::ReadOnly) ? std::move(f) : nullptr;
    });
    QVERIFY_THROWS_EXCEPTION(FatalRaised, openCharInfoChain());
    QCOMPARE(m_opened, std::vector<QString>{QStringLiteral("h.db3")});
}

void tst_DataFiles::missingBuiltInFileIsNoChain()
{
    // This test links no resources, so the default opener finds none.
    QVERIFY(!openTextChain(DataFiles::builtIn(QStringLiteral("a.db3"))));
    QVERIFY(!openDataChain(DataFiles::builtIn(QStringLiteral("c.db3"))));
}

void tst_DataFiles::openerSeesEveryOpen()
{
    DataFiles::setOpener([this](const QString &path) -> std::unique_ptr<QIODevice> {
        m_opened.push_back(path);
        auto b = std::make_unique<QBuffer>();
        b->setData(packData("x\r\ny"));
        b->open(QIODevice::ReadOnly);
        return b;
    });
    auto text = openTextChain(DataFiles::builtIn(QStringLiteral("d.db3")));
    QVERIFY(text);
    QCOMPARE(text->readLine(), std::optional<QString>(QStringLiteral("x")));
    QCOMPARE(text->readLine(), std::optional<QString>(QStringLiteral("y")));
    QCOMPARE(text->readLine(), std::optional<QString>());
    auto data = openDataChain(DataFiles::builtIn(QStringLiteral("c.db3")));
    QVERIFY(data);
    QCOMPARE(m_opened, (std::vector<QString>{QStringLiteral(":/data/d.db3"),
                                             QStringLiteral(":/data/c.db3")}));
}

void tst_DataFiles::fatalErrorEndsTheProcess()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CX_FATAL_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 255); // -1 as the shell sees it
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()),
             QStringLiteral("数据文件损坏，请重新安装。\n"));
    // Nothing after the error runs: the child would print this line otherwise.
    QVERIFY(!child.readAllStandardError().contains("after fatal"));
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("CX_FATAL_CHILD")) {
        QCoreApplication app(argc, argv);
        fatalDataError();
        fprintf(stderr, "after fatal\n");
    }
    QCoreApplication app(argc, argv);
    tst_DataFiles t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_DataFiles.moc"
