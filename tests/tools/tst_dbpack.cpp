#include "TestSupport.h"

#include "data/CharInfo.h"
#include "data/DataChains.h"
#include "data/DataErrors.h"
#include "data/Packer.h"
#include "data/ScrambleKey.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

#include <csignal>
#include <random>

#include <grp.h>
#include <sys/resource.h>

using Fixture::randomBytes;
using Fixture::readFile;
using Fixture::writeFile;

namespace {
Fixture::ToolResult dbpack(const QStringList &args, const Fixture::ToolRun &how = {})
{
    return Fixture::runTool(QStringLiteral(DBPACK), args, how);
}

// Larger than any pipe's buffer, so a reader that has gone is noticed while writing.
const qsizetype beyondPipeBuffer = 2 << 20;
// The most that dbpack reads: 64 MiB.
const qint64 inputLimit = qint64(64) << 20;

// A file of that many zero bytes that takes no room on the disk.
bool makeSparseFile(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}
} // namespace

class tst_dbpack : public QObject {
    Q_OBJECT
private slots:
    void init();
    void roundTrip_data();
    void roundTrip();
    void charInfoRecords();
    void badInputFails_data();
    void badInputFails();
    void usage_data();
    void usage();
    void unreadableInput();
    void writesThroughAFifo();
    void standardInputAndOutput();
    void fifoReaderGone();
    void standardOutputReaderGone();
    void failedWriteKeepsTheOldFile();
    void overLongInputIsRefused_data();
    void overLongInputIsRefused();
    void inputOfTheLimitIsPacked();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_dbpack::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_dbpack::roundTrip_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("\0", 1);
    QTest::newRow("text") << QStringLiteral("1画：\r\n乙(木)一(土)\n").toUtf8();
    QTest::newRow("random") << randomBytes(70000, 11);
    QTest::newRow("repetitive") << QByteArray(300000, 'z');
}

void tst_dbpack::roundTrip()
{
    QFETCH(QByteArray, plain);
    const QString in = m_dir->filePath("plain"), stored = m_dir->filePath("stored"),
                  out = m_dir->filePath("out");
    writeFile(in, plain);
    QCOMPARE(dbpack({"pack", in, stored}).exitCode, 0);
    QCOMPARE(dbpack({"unpack", stored, out}).exitCode, 0);
    QCOMPARE(readFile(out), plain);

    // The stored form is a zlib stream XOR a key of period 11.
    QByteArray bytes = readFile(stored);
    const ScrambleKey &key = scrambleKey();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(quint8(bytes[i]) ^ key[size_t(i % 11)]);
    QByteArray inflated(plain.size() + 1, Qt::Uninitialized);
    uLongf size = uLongf(inflated.size());
    QCOMPARE(uncompress(reinterpret_cast<Bytef *>(inflated.data()), &size,
                        reinterpret_cast<const Bytef *>(bytes.constData()), uLong(bytes.size())),
             Z_OK);
    inflated.resize(qsizetype(size));
    QCOMPARE(inflated, plain);
}

void tst_dbpack::charInfoRecords()
{
    const QString tsv = m_dir->filePath("h.tsv"), stored = m_dir->filePath("h.db3");
    // The largest text and the largest rank that still load as written.
    const QString longest(65535, QLatin1Char('x'));
    writeFile(tsv, QStringLiteral("文\t文：wén\t12\t0\t3\t2147483647\n\n华\t华：huá\t1\t2\t3\t4\r\n"
                                  "x\t%1\t0\t0\t0\t0\n")
                       .arg(longest)
                       .toUtf8());
    const Fixture::ToolResult r = dbpack({"pack-charinfo", tsv, stored});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    // The program reads it back as written: the packed file as the working folder's "h.db3".
    const Fixture::WorkFolder folder;
    writeFile(QStringLiteral("h.db3"), readFile(stored));
    const Fixture::ThrowingFatalError fatal;
    const CharInfo info = loadCharInfo();
    QCOMPARE(info.charNotes.size(), 4); // and the star
    QCOMPARE(info.charNote(QChar(u'文')), QStringLiteral("文：wén"));
    QCOMPARE(info.charRanks.value(QChar(u'文')), (CharRanks{12, 0, 3, 2147483647}));
    QCOMPARE(info.charNote(QChar(u'华')), QStringLiteral("华：huá"));
    QCOMPARE(info.charRanks.value(QChar(u'华')), (CharRanks{1, 2, 3, 4}));
    QCOMPARE(info.charNote(QChar(u'x')), longest);
    QCOMPARE(info.charRanks.value(QChar(u'x')), (CharRanks{0, 0, 0, 0}));
}

void tst_dbpack::badInputFails_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message"); // IN stands for the input's path

    const QByteArray stored = packData(QByteArray(5000, 'a'));
    QTest::newRow("unpack garbage")
        << "unpack" << QByteArray("not a stored file") << "IN: corrupt compressed data";
    QTest::newRow("unpack cut short") << "unpack" << stored.left(stored.size() - 3)
                                      << "IN: the compressed data ends before the end of the zlib "
                                         "stream";

    const auto row = [](const char *name, const QByteArray &tsv, const QString &message) {
        QTest::newRow(name) << "pack-charinfo" << tsv << message;
    };
    row("no records", "", "IN: no records; the program refuses a character file without one");
    row("blank lines only", "\n\r\n\n",
        "IN: no records; the program refuses a character file without one");
    row("too few fields", "文\t文\t1\n",
        "IN: line 1: 3 tab-separated fields; expected 6 (character, explanation, four ranks)");
    row("too many fields", "文\t文\t1\t2\t3\t4\t5\n", "IN: line 1: 7 tab-separated fields");
    row("two characters", "文华\t文\t1\t2\t3\t4\n",
        "IN: line 1: the character field \"文华\" is not exactly one character of one 16-bit "
        "unit");
    row("empty character", "文\t文\t1\t2\t3\t4\n\t文\t1\t2\t3\t4\n",
        "IN: line 2: the character field \"\" is not exactly one character");
    row("outside 16 bits", "\xF0\xA0\x80\x80\tx\t1\t2\t3\t4\n",
        "IN: line 1: the character field \"\xF0\xA0\x80\x80\" is not exactly one character");
    row("byte-order mark", "\xEF\xBB\xBF文\t文\t1\t2\t3\t4\n", "IN: line 1: the character field");
    row("invalid byte", "文\t文\t1\t2\t3\t4\n华\t\xFF\t1\t2\t3\t4\n",
        "IN: line 2: the text is not valid UTF-8");
    row("encoded surrogate", "文\t\xED\xA0\x80\t1\t2\t3\t4\n",
        "IN: line 1: the text is not valid UTF-8");
    row("overlong form", "文\t\xC0\xAF\t1\t2\t3\t4\n", "IN: line 1: the text is not valid UTF-8");
    row("rank not a number", "文\t文\t1\t2\tx\t4\n",
        "IN: line 1: rank 2 (girls, first position) \"x\" is not a number");
    row("rank with a blank", "文\t文\t1\t 2\t3\t4\n",
        "IN: line 1: rank 1 (boys, last position) \" 2\" is not a number");
    row("empty rank", "文\t文\t1\t2\t3\t\n",
        "IN: line 1: rank 3 (girls, last position) \"\" is not a number");
    row("negative rank", "文\t文\t1\t2\t3\t-1\n",
        "IN: line 1: rank 3 (girls, last position) \"-1\" is negative; a rank is 0 (none) or "
        "more");
    row("rank past 32 bits", "文\t文\t2147483648\t2\t3\t4\n",
        "IN: line 1: rank 0 (boys, first position) \"2147483648\" does not fit in 32 bits (at "
        "most 2147483647)");
    row("explanation too long",
        QByteArray("文\t") + QByteArray(65536, 'x') + QByteArray("\t1\t2\t3\t4\n"),
        "IN: line 1: the explanation takes 65536 bytes; a stored text holds at most 65535");
    // A character outside 16 bits takes six bytes in a stored text, not four.
    row("explanation too long when stored",
        QByteArray("文\t") + QByteArray(65532, 'x') + "\xF0\xA0\x80\x80" +
            QByteArray("\t1\t2\t3\t4\n"),
        "IN: line 1: the explanation takes 65538 bytes");
    row("the star", "\xE2\x98\x85\tx\t1\t2\t3\t4\n",
        "IN: line 1: ★ is the program's own entry for one-character names");
    row("same character twice", "文\ta\t1\t2\t3\t4\n华\tb\t1\t2\t3\t4\n文\tc\t1\t2\t3\t4\n",
        "IN: line 3: 文 already has a record on line 1");
}

void tst_dbpack::badInputFails()
{
    QFETCH(QString, mode);
    QFETCH(QByteArray, input);
    QFETCH(QString, message);
    const QString in = m_dir->filePath("bad"), out = m_dir->filePath("bad.out");
    writeFile(in, input);
    const Fixture::ToolResult r = dbpack({mode, in, out});
    QCOMPARE(r.exitCode, 1);
    const QString err = QString::fromUtf8(r.err);
    QVERIFY2(err.startsWith(QStringLiteral("dbpack: ") + QString(message).replace("IN", in)),
             qPrintable(err));
    QVERIFY(!QFile::exists(out));
}

void tst_dbpack::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // IN and OUT stand for the paths

    // The mode is checked before any file is read or written.
    QTest::newRow("unknown mode") << QStringList{"squash", "IN", "OUT"} << 2
                                  << "dbpack: unknown mode squash\nusage: dbpack";
    QTest::newRow("no arguments") << QStringList{} << 2
                                  << "dbpack: expected a mode and two files, got 0 arguments";
    QTest::newRow("one too many") << QStringList{"pack", "IN", "OUT", "x"} << 2
                                  << "dbpack: expected a mode and two files, got 4 arguments";
    QTest::newRow("missing input") << QStringList{"pack", "IN", "OUT"} << 1
                                   << "dbpack: cannot read IN: No such file or directory";
    QTest::newRow("folder as input")
        << QStringList{"pack", "DIR", "OUT"} << 1 << "dbpack: cannot read DIR: Is a directory";
    QTest::newRow("folder as output")
        << QStringList{"pack", "FILE", "DIR"} << 1 << "dbpack: cannot write DIR: Is a directory";
    QTest::newRow("output in no folder") << QStringList{"pack", "FILE", "IN/x"} << 1
                                         << "dbpack: cannot write IN/x: No such file or directory";
}

void tst_dbpack::usage()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString in = m_dir->filePath("missing"), out = m_dir->filePath("out"),
                  file = m_dir->filePath("file"), dir = m_dir->path();
    writeFile(file, "plain");
    const auto fill = [&](QString text) {
        return text.replace("OUT", out).replace("IN", in).replace("FILE", file).replace("DIR", dir);
    };
    for (QString &a : args)
        a = fill(a);
    const Fixture::ToolResult r = dbpack(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(r.err).startsWith(fill(message)), r.err.constData());
    QVERIFY(!QFile::exists(out));
    QVERIFY(QFileInfo(dir).isDir());
}

void tst_dbpack::unreadableInput()
{
    const QString in = m_dir->filePath("secret"), out = m_dir->filePath("out");
    writeFile(in, "plain");
    QVERIFY(QFile::setPermissions(in, {}));
    Fixture::ToolRun how;
    // Root reads every file: the tool runs as the unprivileged user instead.
    if (::geteuid() == 0) {
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ExeOwner | QFile::ExeOther));
        how.childSetup = [] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(99);
        };
    }
    const Fixture::ToolResult r = dbpack({"pack", in, out}, how);
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(QString::fromUtf8(r.err),
             QStringLiteral("dbpack: cannot read %1: Permission denied\n").arg(in));
}

void tst_dbpack::writesThroughAFifo()
{
    const QString in = m_dir->filePath("plain"), fifo = m_dir->filePath("fifo");
    const QByteArray plain = randomBytes(beyondPipeBuffer, 3);
    writeFile(in, plain);
    Fixture::FifoReader reader(fifo);
    QVERIFY(reader.made());
    const Fixture::ToolResult r = dbpack({"pack", in, fifo});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QCOMPARE(reader.finish(), packData(plain));
    QVERIFY(Fixture::FifoReader::isFifo(fifo));
}

void tst_dbpack::standardInputAndOutput()
{
    const QByteArray plain = "1画：\n乙(木)一(土)\n";
    const Fixture::ToolResult packed =
        dbpack({"pack", "-", "-"}, Fixture::ToolRun::withInput(plain));
    QVERIFY2(packed.exitCode == 0, packed.err.constData());
    QCOMPARE(packed.out, packData(plain));
    const Fixture::ToolResult unpacked =
        dbpack({"unpack", "-", "-"}, Fixture::ToolRun::withInput(packed.out));
    QCOMPARE(unpacked.exitCode, 0);
    QCOMPARE(unpacked.out, plain);
}

void tst_dbpack::fifoReaderGone()
{
    const QString in = m_dir->filePath("plain"), fifo = m_dir->filePath("fifo");
    writeFile(in, randomBytes(beyondPipeBuffer, 4));
    Fixture::FifoReader reader(fifo, 1);
    QVERIFY(reader.made());
    const Fixture::ToolResult r = dbpack({"pack", in, fifo});
    QCOMPARE(reader.finish().size(), 1);
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(QString::fromUtf8(r.err),
             QStringLiteral("dbpack: cannot write %1: Broken pipe\n").arg(fifo));
    QVERIFY(Fixture::FifoReader::isFifo(fifo));
}

void tst_dbpack::standardOutputReaderGone()
{
    const QString in = m_dir->filePath("plain");
    writeFile(in, randomBytes(beyondPipeBuffer, 5));
    const Fixture::ToolResult r =
        dbpack({"pack", in, "-"}, Fixture::ToolRun::withOutputReaderGone());
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, QByteArray("dbpack: cannot write standard output: Broken pipe\n"));
}

// A disk that fills up, played by a file-size limit: the old file stays whole and no temporary
// file is left behind.
void tst_dbpack::failedWriteKeepsTheOldFile()
{
    const QString in = m_dir->filePath("plain"), out = m_dir->filePath("out");
    writeFile(in, randomBytes(200000, 6));
    writeFile(out, "the old content");
    Fixture::ToolRun how;
    how.childSetup = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100000, 100000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    };
    const Fixture::ToolResult r = dbpack({"pack", in, out}, how);
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(QString::fromUtf8(r.err),
             QStringLiteral("dbpack: cannot write %1: File too large\n").arg(out));
    QCOMPARE(readFile(out), QByteArray("the old content"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"out", "plain"}));
}

void tst_dbpack::overLongInputIsRefused_data()
{
    QTest::addColumn<QString>("input"); // FILE stands for a file one byte past the limit
    QTest::newRow("file one byte past the limit") << "FILE";
    QTest::newRow("endless device") << "/dev/zero";
}

// Refused with its name and the limit, before more of it is held; nothing is written.
void tst_dbpack::overLongInputIsRefused()
{
    QFETCH(QString, input);
    if (input == QLatin1String("FILE")) {
        input = m_dir->filePath("long");
        QVERIFY(makeSparseFile(input, inputLimit + 1));
    }
    const QString out = m_dir->filePath("out");
    for (const char *mode : {"pack", "unpack", "pack-charinfo"}) {
        const Fixture::ToolResult r = dbpack({mode, input, out});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(QString::fromUtf8(r.err),
                 QStringLiteral("dbpack: cannot read %1: more than the limit of 67108864 bytes\n")
                     .arg(input));
        QVERIFY(!QFile::exists(out));
    }
}

void tst_dbpack::inputOfTheLimitIsPacked()
{
    const QString in = m_dir->filePath("limit"), out = m_dir->filePath("out");
    QVERIFY(makeSparseFile(in, inputLimit));
    const Fixture::ToolResult r = dbpack({"pack", in, out});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QCOMPARE(unpackData(readFile(out)).size(), inputLimit);
}

QTEST_GUILESS_MAIN(tst_dbpack)
#include "tst_dbpack.moc"
