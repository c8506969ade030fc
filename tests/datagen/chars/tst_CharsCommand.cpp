// How `datagen chars` writes: a pipe among its output files is written through, not replaced;
// a missing input is named and nothing is written.
#include "TestSupport.h"

#include "CharTables.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using Fixture::ToolResult;

// Each test runs the datagen executable as a process of its own through chars() and judges it by
// exit code, standard error and the files it leaves. Qt Test calls init() before each test
// function and each data row, so every run starts in a fresh temporary folder.
class tst_CharsCommand : public QObject {
    Q_OBJECT
private slots:
    void init();
    void writesThroughAFifo();
    void fifoReaderGone();
    void reportReaderGone();
    // Inputs that hold too little, and tables far smaller than the committed ones, leave the
    // output folder as it was.
    void implausibleInputChangesNothing_data();
    void implausibleInputChangesNothing();
    void shrunkTableIsWrittenOnlyWithForce();
    void unwritableFolder();
    void missingWordReadings();

private:
    // Passes the shared data folder first and the test's options after it, so a test names only
    // the one input it wants to swap and the others come from the shared data.
    ToolResult chars(const QStringList &options, const Fixture::ToolRun &how = {});
    // An output folder holding copies of the committed tables and a file of its own; its
    // contents by file name.
    QString filledOutputFolder();
    QMap<QString, QByteArray> contents(const QString &folder) const;
    // Held by pointer so that init() can put a new folder in place of the last one.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_CharsCommand::init()
{
    // The tool needs the real inputs even where a test replaces one of them. QSKIP inside init()
    // skips the test function about to run, so a machine without the shared data reports skips,
    // not failures.
    const QString missing = CharTablesInputs::defaults(QStringLiteral(CX_SHARED_DATA)).missing();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("missing input: ") + missing));
    // The assignment destroys the previous QTemporaryDir, which removes its folder, so no output
    // carries over from one row to the next.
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

QString tst_CharsCommand::filledOutputFolder()
{
    const QString out = m_dir->filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    for (const char *name : {"a.txt", "b.txt", "d.txt", "e.txt", "f.txt", "h.tsv"}) {
        const QString file = QLatin1String(name);
        Fixture::writeFile(
            QDir(out).filePath(file),
            Fixture::readFile(QStringLiteral(CX_SOURCE_DIR "/resources/tables/") + file));
    }
    // No table has this name. A run that emptied or replaced the whole folder would lose it, and
    // the comparison of contents() before and after would show that.
    Fixture::writeFile(QDir(out).filePath(QStringLiteral("notes")), "kept");
    return out;
}

QMap<QString, QByteArray> tst_CharsCommand::contents(const QString &folder) const
{
    QMap<QString, QByteArray> files;
    // Hidden entries are listed too, so a temporary file left behind under a dot name turns up as
    // an extra key and fails the comparison.
    for (const QString &name :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        files.insert(name, Fixture::readFile(QDir(folder).filePath(name)));
    return files;
}

void tst_CharsCommand::implausibleInputChangesNothing_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("file"); // made in the test folder: INPUT stands for its path
    QTest::addColumn<QByteArray>("content");
    // Holds only the text after "datagen chars: "; the test adds that prefix and the final
    // newline.
    QTest::addColumn<QString>("message");
    // A valid bzip2 stream of nothing.
    const QByteArray emptyBzip2("BZh9\x17\x72\x45\x38\x50\x90\0\0\0\0", 14);
    // The array was built with an explicit length because the stream holds zero bytes, at which a
    // plain C string would end.
    QTest::newRow("empty Unihan")
        << "--unihan"
        << "unihan/Unihan_RadicalStrokeCounts.txt.bz2" << emptyBzip2
        << "the Unihan files in INPUT: 0 kTGH characters of 16 bits read; a real copy holds at "
           "least 7500";
    // The header line is not counted as a name, hence 0 and not 1 in the message.
    QTest::newRow("corpus of a header line")
        << "--corpus"
        << "corpus/chinese_name_gender_01.csv" << QByteArray("name,gender,nation,province\n")
        << "the name corpus INPUT: 0 girls' names read; a real copy holds at least 1000";
    QTest::newRow("empty word list") << "--jieba"
                                     << "dict.txt" << QByteArray()
                                     << "the word list INPUT: 0 words read; a real copy holds at "
                                        "least 100000";
    QTest::newRow("empty word readings")
        << "--word-readings"
        << "word_pinyin.tsv" << QByteArray()
        << "the word readings INPUT: 0 word readings read; a real copy holds at least 100000";
}

void tst_CharsCommand::implausibleInputChangesNothing()
{
    QFETCH(QString, option);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString path = m_dir->filePath(file);
    // For "dict.txt" the parent is the test folder itself; mkpath() succeeds on a folder that
    // already exists, so both shapes of row pass through here.
    QDir().mkpath(QFileInfo(path).path());
    Fixture::writeFile(path, content);
    // The option names the folder for a file in a folder of its own.
    const QString input = file.contains(QLatin1Char('/')) ? QFileInfo(path).path() : path;
    const QString out = filledOutputFolder();
    // Taken after the folder is filled and before the tool runs. The bad input lies beside the
    // output folder, not in it, so it never enters the comparison.
    const QMap<QString, QByteArray> before = contents(out);
    // Only one input is replaced, so the refusal has to come from that one.
    const ToolResult r = chars({option, input, QStringLiteral("--out"), out});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(QString::fromUtf8(r.err),
             QStringLiteral("datagen chars: %1\n").arg(message.replace("INPUT", input)));
    QCOMPARE(contents(out), before);
}

// Names made of three characters a sex, each used a thousand times: enough names, too few
// characters, so the stroke-combination and dictionary tables come out far shorter.
void tst_CharsCommand::shrunkTableIsWrittenOnlyWithForce()
{
    const QString corpus = m_dir->filePath(QStringLiteral("corpus"));
    QDir().mkpath(corpus);
    QByteArray csv = "name,gender,nation,province\n";
    // 1200 names a sex pass the minimum of 1000 girls' names, so the run gets beyond the
    // plausibility check and reaches the comparison of table sizes. Round i = 4 takes index 1 of
    // each string and adds 王娜 and 李强.
    for (int i = 0; i < 1200; ++i) {
        csv += QStringLiteral("王%1,女,汉族,山东\n李%2,男,汉族,山东\n")
                   .arg(QStringLiteral("丽娜芳")[i % 3], QStringLiteral("伟强军")[i % 3])
                   .toUtf8();
    }
    Fixture::writeFile(QDir(corpus).filePath(QStringLiteral("names.csv")), csv);
    const QString out = filledOutputFolder();
    const QMap<QString, QByteArray> before = contents(out);
    const QStringList options = {QStringLiteral("--corpus"), corpus, QStringLiteral("--out"), out};

    const ToolResult refused = chars(options);
    QCOMPARE(refused.exitCode, 1);
    const QString err = QString::fromUtf8(refused.err);
    // Counted from the copy and not written as a number, so regenerating the committed table does
    // not break the test.
    const qsizetype committed = before.value(QStringLiteral("a.txt")).count('\n');
    // Only the start and the end of the message are compared; the generated line count between
    // them depends on the real inputs and is left open.
    QVERIFY2(err.startsWith(QStringLiteral("datagen chars: the generated a.txt has ")) &&
                 err.endsWith(QStringLiteral(" lines, the committed one %1; nothing written "
                                             "(--force writes it)\n")
                                  .arg(committed)),
             qPrintable(err));
    QCOMPARE(contents(out), before);

    // The same options and the same folder, which the refused run is known to have left unchanged,
    // so --force is the only difference between the two runs.
    const ToolResult forced = chars(options + QStringList{QStringLiteral("--force")});
    QVERIFY2(forced.exitCode == 0, forced.err.constData());
    const QByteArray combos = Fixture::readFile(QDir(out).filePath(QStringLiteral("a.txt")));
    QVERIFY(!combos.isEmpty());
    // Proves that the short table really replaced the copy: it must have fewer than half the
    // lines. Against 1000 committed lines, 499 would pass and 500 would not.
    QVERIFY(combos.count('\n') * 2 < committed);
}

void tst_CharsCommand::writesThroughAFifo()
{
    const QString fifo = m_dir->filePath(QStringLiteral("h.tsv"));
    // The reader has to be there before the tool starts, because opening a pipe for writing
    // normally blocks until someone opens it for reading.
    Fixture::FifoReader reader(fifo);
    QVERIFY(reader.made());
    const ToolResult r = chars({QStringLiteral("--out"), m_dir->path()});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    // With the default inputs the tool must reproduce the committed table byte for byte, so this
    // also fails when the committed tables no longer match the inputs or the rules.
    QCOMPARE(reader.finish(),
             Fixture::readFile(QStringLiteral(CX_SOURCE_DIR "/resources/tables/h.tsv")));
    // Writing a temporary file and renaming it over the path would leave a regular file here.
    QVERIFY(Fixture::FifoReader::isFifo(fifo));
    QCOMPARE(Fixture::readFile(m_dir->filePath(QStringLiteral("a.txt"))),
             Fixture::readFile(QStringLiteral(CX_SOURCE_DIR "/resources/tables/a.txt")));
}

void tst_CharsCommand::fifoReaderGone()
{
    const QString fifo = m_dir->filePath(QStringLiteral("h.tsv"));
    // This reader takes one byte and then goes away, so the tool's writing fails partway.
    Fixture::FifoReader reader(fifo, 1);
    QVERIFY(reader.made());
    const ToolResult r = chars({QStringLiteral("--out"), m_dir->path()});
    // An exit code with a message shows that the tool handles the write error itself; the default
    // action of SIGPIPE would have killed it silently.
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(QString::fromUtf8(r.err),
             QStringLiteral("datagen chars: cannot write %1: Broken pipe\n").arg(fifo));
    QCOMPARE(reader.finish().size(), 1);
    QVERIFY(Fixture::FifoReader::isFifo(fifo));
}

void tst_CharsCommand::reportReaderGone()
{
    // The same failure on standard output, where the report goes; no output folder is involved.
    const ToolResult r =
        chars({QStringLiteral("--report")}, Fixture::ToolRun::withOutputReaderGone());
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, QByteArray("datagen chars: cannot write standard output: Broken pipe\n"));
}

void tst_CharsCommand::unwritableFolder()
{
    const QString file = m_dir->filePath(QStringLiteral("file"));
    Fixture::writeFile(file, "kept");
    // The output folder named here is a regular file, so the system refuses to open any path below
    // it.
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
    // The inputs are checked before the output folder is made, so a failed run leaves no empty
    // folder behind.
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("out"))));
}

QTEST_GUILESS_MAIN(tst_CharsCommand)
#include "tst_CharsCommand.moc"
