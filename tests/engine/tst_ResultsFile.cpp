/*
 * Pins down how the "results" list is read, appended to and split into entries. readLines() is fed
 * from a QBuffer for the line-end and encoding rules, then from ChunkedDevice, which gives short
 * reads and can fail part way, to show that the lines do not depend on where a read stops. The
 * append tests work on real files through relative paths, so init() puts a fresh work folder in
 * place before each test function and each data row.
 */
#include "TestSupport.h"

#include "engine/ResultsFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace Fixture;

namespace {

// Hands out at most `chunk` bytes per read, so line ends fall across read boundaries.
class ChunkedDevice : public QIODevice {
public:
    ChunkedDevice(QByteArray data, qint64 chunk, qint64 failAt = -1)
        : m_data(std::move(data))
        , m_chunk(chunk)
        , m_failAt(failAt)
    {
        // Unbuffered keeps QIODevice from collecting the short reads in a buffer of its own, which
        // would hide them from the reader under test.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_failAt >= 0 && m_pos >= m_failAt)
            return -1;
        qint64 n = std::min({maxSize, m_chunk, qint64(m_data.size()) - m_pos});
        // Stops a read short of the failure point: with m_chunk 4 and m_failAt 10 the reads give
        // 4, 4 and 2 bytes, then -1. A negative m_failAt switches the failure off.
        if (m_failAt >= 0)
            n = std::min(n, m_failAt - m_pos);
        memcpy(data, m_data.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_chunk;
    qint64 m_failAt;
    qint64 m_pos = 0;
};

} // namespace

// Q_OBJECT in a .cpp file needs the moc output included at the end of that file. QtTest finds the
// private slots through it and pairs an X_data() with its X().
class tst_ResultsFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void readLines_data();
    void readLines();
    void readLinesAcrossSmallReads_data();
    void readLinesAcrossSmallReads();
    void readErrorKeepsEarlierLines();
    void appendLine_data();
    void appendLine();
    void appendCreatesFileInUtf8();
    void appendFailures_data();
    void appendFailures();
    void entries_data();
    void entries();

private:
    std::unique_ptr<WorkFolder> m_folder;
};

void tst_ResultsFile::init()
{
    m_folder.reset(); // back to the previous folder before the next one is made
    // Assigning without the reset would build the new folder first and destroy the old one
    // afterwards, so the return to the previous folder would come last and undo the change.
    m_folder = std::make_unique<WorkFolder>();
}

void tst_ResultsFile::readLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    const QString a = QStringLiteral("0315-093000 全家");
    const QString b = QStringLiteral("0316-101010 爸爸 和 妈妈");
    const QByteArray au = a.toUtf8(), bu = b.toUtf8();
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("LF") << au + "\n" + bu + "\n" << QStringList{a, b};
    QTest::newRow("CRLF") << au + "\r\n" + bu + "\r\n" << QStringList{a, b};
    QTest::newRow("CR") << au + "\r" + bu + "\r" << QStringList{a, b};
    QTest::newRow("mixed ends") << au + "\r\n" + bu + "\n" + au + "\r" << QStringList{a, b, a};
    QTest::newRow("last line without end") << au + "\n" + bu << QStringList{a, b};
    QTest::newRow("single line without end") << au << QStringList{a};
    // Three line ends make three entries: an empty one, the text and another empty one. A file of
    // no bytes, in contrast, has no entry.
    QTest::newRow("empty lines are entries") << "\n" + au + "\n\n" << QStringList{"", a, ""};
    QTest::newRow("only a line end") << QByteArray("\n") << QStringList{""};
    QTest::newRow("CR CR is two lines") << QByteArray("\r\r") << QStringList{"", ""};
    QTest::newRow("LF CR is two lines") << QByteArray("x\n\ry") << QStringList{"x", "", "y"};
    QTest::newRow("CR LF LF") << QByteArray("x\r\n\n") << QStringList{"x", ""};
    QTest::newRow("empty label keeps its blank")
        << QByteArray("0315-093000 \n") << QStringList{"0315-093000 "};
    // Editors that write a byte-order mark must not change the first stamp.
    QTest::newRow("byte-order mark dropped") << "\xEF\xBB\xBF" + au + "\n" << QStringList{a};
    // Anywhere but at the start the mark is part of the line, so the entry names no file.
    QTest::newRow("byte-order mark on a later line")
        << au + "\n\xEF\xBB\xBF" + bu << QStringList{a, QChar(0xFEFF) + b};
    // The literal is split because b is a hex digit and would otherwise become part of the \xff
    // escape.
    QTest::newRow("invalid UTF-8 replaced") << QByteArray("a\xff"
                                                          "b\n")
                                            << QStringList{QStringLiteral("a\uFFFDb")};
}

void tst_ResultsFile::readLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(ResultsFile::readLines(buffer), lines);
}

void tst_ResultsFile::readLinesAcrossSmallReads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("chunk");
    QTest::addColumn<QStringList>("lines");

    const QString a = QStringLiteral("0315-093000 全家");
    // "全" is three bytes: with one-byte reads the UTF-8 of a character is split too.
    QTest::newRow("CRLF split, 1-byte reads")
        << (a + "\r\n" + a).toUtf8() << qint64(1) << QStringList{a, a};
    const QByteArray ab = QByteArray("ab\r\ncd\r\n");
    // The first read is "ab\r" and the second starts with "\n". A reader that forgot the CR would
    // report an empty line between "ab" and "cd".
    QTest::newRow("CR ends a read") << ab << qint64(3) << QStringList{"ab", "cd"};
    QTest::newRow("final CR ends a read") << ab << qint64(7) << QStringList{"ab", "cd"};
    QByteArray longLine(5000, 'x');
    // Counting from 0, CR is byte 4095 and LF byte 4096. The device allows 1 << 20 bytes per read,
    // so here the reader's own request size decides where the split falls.
    QTest::newRow("CRLF across the 4096 boundary")
        << longLine.left(4095) + "\r\nz" << qint64(1 << 20)
        << QStringList{QString(longLine.left(4095)), "z"};
}

void tst_ResultsFile::readLinesAcrossSmallReads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, chunk);
    QFETCH(QStringList, lines);
    ChunkedDevice device(bytes, chunk);
    QCOMPARE(ResultsFile::readLines(device), lines);
}

void tst_ResultsFile::readErrorKeepsEarlierLines()
{
    // Five reads of two bytes deliver "one\ntwo\nth", then the device fails. The begun "th" is
    // dropped, whereas an unended last line at a normal end of data is kept.
    ChunkedDevice device("one\ntwo\nthr", 2, 10);
    // The macro would take the comma between the braces as an argument separator, hence the
    // parentheses.
    QCOMPARE(ResultsFile::readLines(device), (QStringList{"one", "two"}));
}

void tst_ResultsFile::appendLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    const QByteArray line = QStringLiteral("0315-093000 全家").toUtf8();
    QTest::newRow("absent file") << QByteArray() << line + "\n";
    QTest::newRow("after LF lines") << QByteArray("a\nb\n") << "a\nb\n" + line + "\n";
    // The new line ends in LF whatever the file used before. The older ends stay, and readLines()
    // copes with the mixture.
    QTest::newRow("after CRLF lines") << QByteArray("a\r\n") << "a\r\n" + line + "\n";
    // The existing last line has no end: it must stay an entry of its own.
    QTest::newRow("after an unended line") << QByteArray("a") << "a\n" + line + "\n";
}

void tst_ResultsFile::appendLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    if (!before.isEmpty())
        writeFile("results", before);
    QString error;
    QVERIFY(ResultsFile::appendLine("results", QStringLiteral("0315-093000 全家"), &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(readFile("results"), after);
}

void tst_ResultsFile::appendCreatesFileInUtf8()
{
    QString error;
    QVERIFY(ResultsFile::appendLine("results", QStringLiteral("0101-000000 妈妈"), &error));
    // An empty label leaves the blank as the last character. Trimming it would give a line that
    // parseEntry() rejects, as in the "no blank" row.
    QVERIFY(ResultsFile::appendLine("results", QStringLiteral("0101-000001 "), &error));
    QFile f("results");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(ResultsFile::readLines(f),
             (QStringList{QStringLiteral("0101-000000 妈妈"), QStringLiteral("0101-000001 ")}));
}

void tst_ResultsFile::appendFailures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("line");
    QTest::newRow("parent is a regular file") << "plain/results"
                                              << "0101-000000 a";
    QTest::newRow("path is a folder") << "folder"
                                      << "0101-000000 a";
    // Either character would split one entry in two when the list is read again, so the line is
    // refused rather than altered.
    QTest::newRow("line feed in the line") << "results"
                                           << "0101-000000 a\n0101-000000 b";
    QTest::newRow("carriage return in the line") << "results"
                                                 << "0101-000000 a\rb";
}

void tst_ResultsFile::appendFailures()
{
    QFETCH(QString, path);
    QFETCH(QString, line);
    writeFile("plain", QByteArray());
    QVERIFY(QDir().mkdir("folder"));

    QString error;
    QVERIFY(!ResultsFile::appendLine(path, line, &error));
    QVERIFY(!error.isEmpty());
    // A refused line must not leave a new, empty file behind either.
    QVERIFY(!QFile::exists("results"));
}

void tst_ResultsFile::entries_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("names");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("label");
    QTest::newRow("stamp and label") << "0315-093000 全家" << true << "0315-093000"
                                     << "全家";
    // The first blank separates, so the second one already belongs to the label, as does the one
    // at the end.
    QTest::newRow("blanks in the label") << "0315-093000  爸爸 和 妈妈 " << true << "0315-093000"
                                         << " 爸爸 和 妈妈 ";
    QTest::newRow("empty label") << "0315-093000 " << true << "0315-093000"
                                 << "";
    QTest::newRow("no blank") << "0315-093000" << false << ""
                              << "";
    QTest::newRow("blank first") << " label" << false << ""
                                 << "";
    QTest::newRow("another folder") << "../results x" << false << ""
                                    << "";
}

void tst_ResultsFile::entries()
{
    QFETCH(QString, line);
    QFETCH(bool, names);
    QFETCH(QString, fileName);
    QFETCH(QString, label);
    const auto entry = ResultsFile::parseEntry(line);
    QCOMPARE(entry.has_value(), names);
    if (!entry)
        return;
    QCOMPARE(entry->fileName, fileName);
    QCOMPARE(entry->label, label);
    // parseEntry() and formatEntry() are inverses for these lines. A line that names no file has
    // nothing to rebuild, hence the return above.
    QCOMPARE(ResultsFile::formatEntry(fileName, label), line);
}

QTEST_GUILESS_MAIN(tst_ResultsFile)
#include "tst_ResultsFile.moc"
