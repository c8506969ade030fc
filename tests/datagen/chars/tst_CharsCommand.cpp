// How `datagen chars` writes: a pipe among its output files is written through, not replaced;
// a missing input is named and nothing is written.
#include "TestSupport.h"

#include "CharTables.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using Fixture::ToolResult;

class tst_CharsCommand : public QObject {
    Q_OBJECT
private slots:
    void init();
    void writesThroughAFifo();
    void fifoReaderGone();
    void reportReaderGone();
    void unwritableFolder();
    void missingWordReadings();

private:
    ToolResult chars(const QStringList &options, const Fixture::ToolRun &how = {});
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_CharsCommand::init()
{
    const QString missing = CharTablesInputs::defaults(QStringLiteral(CX_SHARED_DATA)).missing();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("missing input: ") + missing));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

ToolResult tst_CharsCommand::chars(const QStringList &options, const Fixture::ToolRun &how)
{
    return Fixture::runTool(QStringLiteral(CX_DATAGEN),
                            QStringList{QStringLiteral("chars"), QStringLiteral("--shared-data"),
                                        QStringLiteral(CX_SHARED_DATA)} +
                                options,
                            how);
}

void tst_CharsCommand::writesThroughAFifo()
{
    const QString fifo = m_dir->filePath(QStringLiteral("h.tsv"));
    Fixture::FifoReader reader(fifo);
    QVERIFY(reader.made());
    const ToolResult r = chars({QStringLiteral("--out"), m_dir->path()});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QCOMPARE(reader.finish(),
             Fixture::readFile(QStringLiteral(CX_SOURCE_DIR "/resources/tables/h.tsv")));
    QVERIFY(Fixture::FifoReader::isFifo(fifo));
    QCOMPARE(Fixture::readFile(m_dir->filePath(QStringLiteral("a.txt"))),
             Fixture::readFile(QStringLiteral(CX_SOURCE_DIR "/resources/tables/a.txt")));
}

void tst_CharsCommand::fifoReaderGone()
{
    const QString fifo = m_dir->filePath(QStringLiteral("h.tsv"));
    Fixture::FifoReader reader(fifo, 1);
    QVERIFY(reader.made());
    const ToolResult r = chars({QStringLiteral("--out"), m_dir->path()});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(QString::fromUtf8(r.err),
             QStringLiteral("datagen chars: cannot write %1: Broken pipe\n").arg(fifo));
    QCOMPARE(reader.finish().size(), 1);
    QVERIFY(Fixture::FifoReader::isFifo(fifo));
}

void tst_CharsCommand::reportReaderGone()
{
    const ToolResult r =
        chars({QStringLiteral("--report")}, Fixture::ToolRun::withOutputReaderGone());
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, QByteArray("datagen chars: cannot write standard output: Broken pipe\n"));
}

void tst_CharsCommand::unwritableFolder()
{
    const QString file = m_dir->filePath(QStringLiteral("file"));
    Fixture::writeFile(file, "kept");
    const ToolResult r = chars({QStringLiteral("--out"), file});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(QString::fromUtf8(r.err),
             QStringLiteral("datagen chars: cannot write %1/a.txt: Not a directory\n").arg(file));
    QCOMPARE(Fixture::readFile(file), QByteArray("kept"));
}

void tst_CharsCommand::missingWordReadings()
{
    const QString path = m_dir->filePath(QStringLiteral("word_pinyin.tsv"));
    const ToolResult r = chars({QStringLiteral("--word-readings"), path, QStringLiteral("--out"),
                                m_dir->filePath(QStringLiteral("out"))});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(QString::fromUtf8(r.err),
             QStringLiteral("datagen chars: missing input: the word readings %1\n").arg(path));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("out"))));
}

QTEST_GUILESS_MAIN(tst_CharsCommand)
#include "tst_CharsCommand.moc"
