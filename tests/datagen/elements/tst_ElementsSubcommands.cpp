/*
 * Runs the datagen program as a separate process and checks what a caller sees: exit code,
 * standard output and the exact error text. The subcommand elements writes the whole table to a
 * file, a named pipe or standard output, pillars turns lines of birth times into charts, and
 * element explains one birth given as arguments. Each test starts in a new work folder, so
 * relative file names do not meet files of another test. Pipes without a reader, unreadable input
 * and the borders of the calendar and of the table are covered too.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using Fixture::ToolResult;
using Fixture::ToolRun;

namespace {
// CX_DATAGEN is the path of the program and has to be defined by the build as a string literal.
ToolResult datagen(const QStringList &args, const ToolRun &how = {})
{
    return Fixture::runTool(QStringLiteral(CX_DATAGEN), args, how);
}

ToolResult pillars(const QByteArray &input)
{
    return datagen({QStringLiteral("pillars")}, Fixture::ToolRun::withInput(input));
}

// The element table's size: every double hour of 1950 to 2015 and one record more.
constexpr qsizetype tableBytes = (24106 * 12 + 1) * 5;
} // namespace

class tst_ElementsSubcommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void elementsTwiceGiveTheSameBytes();
    void elementsReportsAnUnwritableFile();
    void elementsWritesThroughAFifo();
    void elementsToStandardOutput();
    void elementsReaderGone();
    void pillarsOneLinePerInput();
    void pillarsBadLines_data();
    void pillarsBadLines();
    void pillarsLongLine();
    void pillarsTableSpan_data();
    void pillarsTableSpan();
    void pillarsUnreadableInput_data();
    void pillarsUnreadableInput();
    void pillarsReaderGone();
    void elementShowsTheChart_data();
    void elementShowsTheChart();
    void elementBadArguments_data();
    void elementBadArguments();

private:
    // Held by pointer so that init() can destroy one folder and make another.
    std::unique_ptr<Fixture::WorkFolder> m_folder;
};

// Qt Test calls this before each test function and before each row of a data-driven one. Without
// the reset, make_unique would build the new folder before the assignment destroyed the old one.
void tst_ElementsSubcommands::init()
{
    m_folder.reset(); // back to the previous folder before the next one is made
    m_folder = std::make_unique<Fixture::WorkFolder>();
}

void tst_ElementsSubcommands::elementsTwiceGiveTheSameBytes()
{
    const ToolResult a = datagen({QStringLiteral("elements"), QStringLiteral("a.plain")});
    QVERIFY2(a.exitCode == 0, a.err.constData());
    const ToolResult b = datagen({QStringLiteral("elements"), QStringLiteral("b.plain")});
    QVERIFY2(b.exitCode == 0, b.err.constData());
    const QByteArray bytes = Fixture::readFile(QStringLiteral("a.plain"));
    // 289273 records of 5 bytes are 1446365 bytes. The size check keeps two equally empty or cut
    // files from passing as the same.
    QCOMPARE(bytes.size(), tableBytes);
    QVERIFY(bytes == Fixture::readFile(QStringLiteral("b.plain")));
}

void tst_ElementsSubcommands::elementsReportsAnUnwritableFile()
{
    const ToolResult r =
        datagen({QStringLiteral("elements"), QStringLiteral("no/such/folder/c.plain")});
    // A failed write ends with 1; wrong arguments end with 2, as elementBadArguments() checks.
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, QByteArray("datagen elements: cannot write no/such/folder/c.plain: No such "
                               "file or directory\n"));
}

void tst_ElementsSubcommands::elementsWritesThroughAFifo()
{
    const QString fifo = QDir(m_folder->path()).filePath(QStringLiteral("c.plain"));
    // Opening a named pipe for writing waits for a reader, so the reader is set up before the
    // program runs.
    Fixture::FifoReader reader(fifo);
    QVERIFY(reader.made());
    const ToolResult r = datagen({QStringLiteral("elements"), fifo});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QCOMPARE(reader.finish().size(), tableBytes);
    // The path must still be a pipe: a program that wrote a temporary file and renamed it over the
    // target would have replaced it.
    QVERIFY(Fixture::FifoReader::isFifo(fifo));
}

void tst_ElementsSubcommands::elementsToStandardOutput()
{
    // A single dash as file name stands for standard output.
    const ToolResult r = datagen({QStringLiteral("elements"), QStringLiteral("-")});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QCOMPARE(r.out.size(), tableBytes);
}

void tst_ElementsSubcommands::elementsReaderGone()
{
    const QString fifo = QDir(m_folder->path()).filePath(QStringLiteral("c.plain"));
    // This reader leaves after one byte. The table is far larger than a pipe usually buffers, so
    // the writer is still writing when the reader goes.
    Fixture::FifoReader reader(fifo, 1);
    QVERIFY(reader.made());
    const ToolResult r = datagen({QStringLiteral("elements"), fifo});
    // A write to a pipe without a reader raises SIGPIPE, which ends a process by default. Exit
    // code 1 with a message shows that the program gets the error instead.
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(QString::fromUtf8(r.err),
             QStringLiteral("datagen elements: cannot write %1: Broken pipe\n").arg(fifo));
    QCOMPARE(reader.finish().size(), 1);
    QVERIFY(Fixture::FifoReader::isFifo(fifo));

    // The same failure on standard output, where the message names the stream and not a path.
    const ToolResult out = datagen({QStringLiteral("elements"), QStringLiteral("-")},
                                   Fixture::ToolRun::withOutputReaderGone());
    QCOMPARE(out.exitCode, 1);
    QCOMPARE(out.err, QByteArray("datagen elements: cannot write standard output: Broken pipe\n"));
}

void tst_ElementsSubcommands::pillarsOneLinePerInput()
{
    // Blank lines give blank lines; tabs and carriage returns are blanks too.
    const ToolResult r = pillars("1950 1 1 0 0\n"
                                 "not a time\n"
                                 "\n"
                                 "  1988 2 15 23 0  \n"
                                 " \t \r\n"
                                 "1990 2 30 0 0\n"
                                 "1988\t2\t15 23\t0\r\n"
                                 "2000 1 1 1 0");
    QCOMPARE(r.exitCode, 1); // some lines were not times
    QCOMPARE(QString::fromUtf8(r.out), QStringLiteral("己丑 丙子 丙申 戊子\n"
                                                      "invalid\n"
                                                      "\n"
                                                      "戊辰 甲寅 辛丑 戊子\n"
                                                      "\n"
                                                      "invalid\n"
                                                      "戊辰 甲寅 辛丑 戊子\n"
                                                      "己卯 丙子 戊午 癸丑\n"));
    QCOMPARE(r.err, QByteArray("datagen pillars: line 2 \"not a time\": too few fields: 3, "
                               "expected 5 (Y M D h m)\n"
                               "datagen pillars: line 6 \"1990 2 30 0 0\": impossible date "
                               "1990-2-30\n"));

    // When all lines are good the exit code is 0 and nothing goes to standard error.
    const ToolResult ok = pillars("1950 1 1 0 0\n");
    QCOMPARE(ok.exitCode, 0);
    QCOMPARE(QString::fromUtf8(ok.out), QStringLiteral("己丑 丙子 丙申 戊子\n"));
    QVERIFY(ok.err.isEmpty());
}

void tst_ElementsSubcommands::pillarsBadLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("too few fields")
        << QByteArray("1990 5 10 7") << QByteArray("too few fields: 4, expected 5 (Y M D h m)");
    QTest::newRow("too many fields") << QByteArray("1990 5 10 7 0 0 0")
                                     << QByteArray("too many fields: 7, expected 5 (Y M D h m)");
    QTest::newRow("not a number") << QByteArray("1990 5 10 7h 0")
                                  << QByteArray("\"7h\" is not a number");
    // A sign needs digits after it: "-" is no number, while -1 further down is one and fails by
    // its range.
    QTest::newRow("a sign alone") << QByteArray("1990 - 10 7 0")
                                  << QByteArray("\"-\" is not a number");
    QTest::newRow("year before") << QByteArray("1940 12 31 12 0")
                                 << QByteArray("year 1940 is outside 1941 to 2050");
    QTest::newRow("year after") << QByteArray("2051 1 1 0 0")
                                << QByteArray("year 2051 is outside 1941 to 2050");
    // The 30 digits are too many for any integer type, yet the year is reported as out of range
    // and not as something else. Of a long field the first 20 characters are quoted, then an
    // ellipsis.
    QTest::newRow("huge year") << QByteArray("123456789012345678901234567890 1 1 0 0")
                               << QByteArray("year 12345678901234567890… is outside 1941 to 2050");
    QTest::newRow("no 30 February")
        << QByteArray("1990 2 30 0 0") << QByteArray("impossible date 1990-2-30");
    QTest::newRow("month 13") << QByteArray("1990 13 1 0 0")
                              << QByteArray("impossible date 1990-13-1");
    // A day or month that does not exist is reported as an impossible date with the numbers as
    // given, without padding.
    QTest::newRow("day 0") << QByteArray("1990 1 0 0 0") << QByteArray("impossible date 1990-1-0");
    QTest::newRow("hour 24") << QByteArray("1990 1 1 24 0")
                             << QByteArray("hour 24 is outside 0 to 23");
    QTest::newRow("negative hour")
        << QByteArray("1990 1 1 -1 0") << QByteArray("hour -1 is outside 0 to 23");
    QTest::newRow("minute 60") << QByteArray("1990 1 1 0 60")
                               << QByteArray("minute 60 is outside 0 to 59");
}

void tst_ElementsSubcommands::pillarsBadLines()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, reason);
    const ToolResult r = pillars(line + '\n');
    QCOMPARE(r.exitCode, 1);
    // A bad line still produces an output line, so line n of the output belongs to line n of the
    // input.
    QCOMPARE(r.out, QByteArray("invalid\n"));
    QCOMPARE(QString::fromUtf8(r.err),
             QString::fromUtf8("datagen pillars: line 1 \"" + line + "\": " + reason + '\n'));
}

// Only the start of a long line is kept and quoted; the fields are still counted.
void tst_ElementsSubcommands::pillarsLongLine()
{
    // 1 << 20 characters make a line of over a megabyte.
    const QByteArray tail(1 << 20, 'x');
    const ToolResult r = pillars("1990 5 10 7 0 " + tail + "\n1990 5 10 7 " + tail + "\n");
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QByteArray("invalid\ninvalid\n"));
    // 80 characters of a line are quoted. "1990 5 10 7 0 " takes 14 of them, which leaves 66 of
    // the tail; the second line starts with 12 and leaves 68. In the first line the tail is a
    // sixth field, in the second it is the minute, so the reasons differ.
    const QByteArray first = "1990 5 10 7 0 " + tail.left(80 - 14);
    const QByteArray second = "1990 5 10 7 " + tail.left(80 - 12);
    QCOMPARE(QString::fromUtf8(r.err),
             QString::fromUtf8("datagen pillars: line 1 \"" + first +
                               "…\": too many fields: 6, expected 5 (Y M D h m)\n"
                               "datagen pillars: line 2 \"" +
                               second + "…\": \"" + tail.left(20) + "…\" is not a number\n"));
}

void tst_ElementsSubcommands::pillarsTableSpan_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("inTable");
    QTest::newRow("before") << QByteArray("1949 12 31 22 59") << false;
    // From 23:00 a birth belongs to the next day's first slot, here 1950-01-01, the table's first.
    QTest::newRow("23:00 before the first day") << QByteArray("1949 12 31 23 0") << true;
    // 23:59 on the last day falls in the slot of 2016-01-01 at double hour 0. The table's one
    // extra record is for this, and it serves 0:59 in the next row too.
    QTest::newRow("last day") << QByteArray("2015 12 31 23 59") << true;
    QTest::newRow("first hour after") << QByteArray("2016 1 1 0 59") << true;
    QTest::newRow("after") << QByteArray("2016 1 1 1 0") << false;
    QTest::newRow("calendar's last minute") << QByteArray("2050 12 31 23 59") << false;
}

// A birth the table has no entry for still gets its chart, with a note.
void tst_ElementsSubcommands::pillarsTableSpan()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, inTable);
    const ToolResult r = pillars(line + '\n');
    // A birth outside the table is not an error: the exit code stays 0 and standard error carries
    // just a note.
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.endsWith('\n') && !r.out.startsWith("invalid"), r.out.constData());
    QCOMPARE(r.err, inTable ? QByteArray()
                            : QByteArray("datagen pillars: line 1: the table has no entry for "
                                         "this birth; it covers 1950-01-01 to 2015-12-31\n"));
}

void tst_ElementsSubcommands::pillarsUnreadableInput_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("a folder") << true << QByteArray("Is a directory");
    QTest::newRow("open for writing only") << false << QByteArray("Bad file descriptor");
}

void tst_ElementsSubcommands::pillarsUnreadableInput()
{
    QFETCH(bool, folder);
    QFETCH(QByteArray, reason);
    // The file has to exist, because the open() below does not create it.
    Fixture::writeFile(QStringLiteral("file"), "");
    const QByteArray path =
        QFile::encodeName(QDir(m_folder->path()).filePath(folder ? "." : "file"));
    ToolRun how;
    // Replaces the program's standard input. The path is encoded beforehand, so the function makes
    // nothing but system calls. Opening succeeds in both cases and reading fails: a folder cannot
    // be read as a file, and the other descriptor is open for writing only.
    how.childSetup = [path, folder] {
        const int fd = ::open(path.constData(), folder ? O_RDONLY : O_WRONLY);
        // Exit code 97 differs from the expected 1, so a failed setup is not taken for the
        // program's own error.
        if (fd < 0 || ::dup2(fd, 0) != 0)
            ::_exit(97);
    };
    const ToolResult r = datagen({QStringLiteral("pillars")}, how);
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, "datagen pillars: cannot read standard input: " + reason + '\n');
}

void tst_ElementsSubcommands::pillarsReaderGone()
{
    QByteArray input;
    // A chart line is 28 bytes in UTF-8, so the full output would be 140000 bytes. The program
    // must stop with one message, not one per line.
    for (int i = 0; i < 5000; ++i)
        input += "1990 5 10 7 0\n";
    const ToolResult r =
        datagen({QStringLiteral("pillars")}, Fixture::ToolRun::withOutputReaderGone(input));
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, QByteArray("datagen pillars: cannot write standard output: Broken pipe\n"));
}

void tst_ElementsSubcommands::elementShowsTheChart_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("chart");
    QTest::addColumn<bool>("inTable");
    // 07:00 belongs to the slot read at 08:00; 23:00 to the next day's first.
    QTest::newRow("odd hour") << QStringList{"1990", "5", "10", "7"}
                              << QStringLiteral("key 232060, double hour 4")
                              << QStringLiteral("chart: 庚午 辛巳 乙亥 庚辰") << true;
    QTest::newRow("23:00") << QStringList{"1988", "2", "15", "23"}
                           << QStringLiteral("read at 1988-02-16 00:00")
                           << QStringLiteral("chart: 戊辰 甲寅 辛丑 戊子") << true;
    QTest::newRow("23:00 before the table")
        << QStringList{"1949", "12", "31", "23"} << QStringLiteral("read at 1950-01-01 00:00")
        << QStringLiteral("chart: 己丑 丙子 丙申 戊子") << true;
    // "chart: " alone asks for a chart of any content; the point of the row is the note about the
    // table.
    QTest::newRow("before the table")
        << QStringList{"1949", "12", "31", "22"} << QStringLiteral("read at 1949-12-31 22:00")
        << QStringLiteral("chart: ") << false;
    QTest::newRow("first year") << QStringList{"1941", "1", "1", "0"}
                                << QStringLiteral("read at 1941-01-01 00:00")
                                << QStringLiteral("chart: ") << false;
    // Its slot's middle lies past the calendar, so the slot is read at its start.
    QTest::newRow("last hour") << QStringList{"2050", "12", "31", "23"}
                               << QStringLiteral("read at 2050-12-31 23:00")
                               << QStringLiteral("chart: 庚午 戊子 丙戌 戊子") << false;
}

void tst_ElementsSubcommands::elementShowsTheChart()
{
    QFETCH(QStringList, args);
    QFETCH(QString, slot);
    QFETCH(QString, chart);
    QFETCH(bool, inTable);
    const ToolResult r = datagen(QStringList{QStringLiteral("element")} + args);
    QCOMPARE(r.exitCode, 0);
    const QString out = QString::fromUtf8(r.out);
    // The expected texts are parts of the output, so other lines may change without breaking the
    // test.
    QVERIFY2(out.contains(slot) && out.contains(chart), qPrintable(out));
    QVERIFY2(out.contains(QLatin1String("class: ")) && out.contains(QLatin1String("favoured: ")),
             qPrintable(out));
    // The note must appear when the birth has no entry and must be absent when it has one; both
    // directions are checked.
    QCOMPARE(out.contains(QLatin1String("the table has no entry for this birth; it covers "
                                        "1950-01-01 to 2015-12-31\n")),
             !inTable);
}

void tst_ElementsSubcommands::elementBadArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("reason");
    QTest::newRow("none") << QStringList{} << "too few fields: 0, expected 4 (Y M D h)";
    // Unlike pillars, element takes no minute, and a fifth argument is refused instead of ignored.
    QTest::newRow("with a minute")
        << QStringList{"1990", "5", "10", "7", "0"} << "too many fields: 5, expected 4 (Y M D h)";
    QTest::newRow("not a number") << QStringList{"1990", "May", "10", "7"}
                                  << "\"May\" is not a number";
    // The year range is the birth's, as for pillars, also at 23:00 of the year's last day.
    QTest::newRow("year before") << QStringList{"1940", "12", "31", "23"}
                                 << "year 1940 is outside 1941 to 2050";
    QTest::newRow("year after") << QStringList{"2051", "1", "1", "0"}
                                << "year 2051 is outside 1941 to 2050";
    QTest::newRow("impossible date")
        << QStringList{"1990", "2", "30", "7"} << "impossible date 1990-2-30";
    QTest::newRow("hour 24") << QStringList{"1990", "2", "3", "24"} << "hour 24 is outside 0 to 23";
}

void tst_ElementsSubcommands::elementBadArguments()
{
    QFETCH(QStringList, args);
    QFETCH(QString, reason);
    const ToolResult r = datagen(QStringList{QStringLiteral("element")} + args);
    // Wrong arguments end with 2 and repeat the usage line after the reason, while standard output
    // stays empty.
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(QString::fromUtf8(r.err),
             QStringLiteral("datagen element: %1\nusage: datagen element Y M D h (a Beijing birth "
                            "time of 1941 to 2050, h 0 to 23)\n")
                 .arg(reason));
    QVERIFY(r.out.isEmpty());
}

QTEST_GUILESS_MAIN(tst_ElementsSubcommands)
#include "tst_ElementsSubcommands.moc"
