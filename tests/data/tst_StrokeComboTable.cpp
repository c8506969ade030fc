/*
 * Feeds small packed tables to StrokeComboTable::load() in place of the built-in file and compares
 * the result with an expected text. The data rows carry the input bytes, rowsText() flattens the
 * loaded table into one string, and rows() compares the two. A malformed line must give a warning
 * and end the reading, so that rows finished before it stay and the row being collected is lost.
 * pairParts() checks the packing of two stroke counts into one 16-bit value without a file.
 */
#include "FixtureOpener.h"

#include "data/Packer.h"
#include "data/StrokeComboTable.h"

#include <QRegularExpression>
#include <QTest>

namespace {
const QString PATH = QStringLiteral(":/data/a.db3");

// "12:1280,1543;13:258": the stored rows with their pair values.
QString rowsText(const StrokeComboTable &table)
{
    QStringList rows;
    // The count starts at 0, so a row stored for S 0 would show in the text and fail the
    // comparison.
    for (int s = 0; s < StrokeComboTable::ROW_COUNT; ++s) {
        if (table.row(s).empty())
            continue;
        QStringList values;
        for (qint16 v : table.row(s))
            values.append(QString::number(v));
        rows.append(QString::number(s) + ':' + values.join(','));
    }
    return rows.join(';');
}
} // namespace

class tst_StrokeComboTable : public QObject {
    Q_OBJECT
private slots:
    void init();
    void rows_data();
    void rows();
    void unreadableFile_data();
    void unreadableFile();
    void pairParts();
};

void tst_StrokeComboTable::init()
{
    // A message announced with ignoreMessage() is taken out first and does not count here; other
    // warnings fail the test.
    QTest::failOnWarning(QRegularExpression("."));
}

void tst_StrokeComboTable::rows_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<bool>("trace");

    // A pair is stored as F * 256 + L: 12_6_11 gives 6 * 256 + 11 = 1547, and 12_5_0 gives 1280,
    // which sorts first.
    QTest::newRow("sorted rows") << QByteArray("12_6_11\n12_5_0\n12_6_7\n13_1_2")
                                 << QStringLiteral("12:1280,1543,1547;13:258") << false;
    QTest::newRow("CRLF") << QByteArray("12_6_11\r\n12_5_0\r\n12_6_7\r\n13_1_2\r\n")
                          << QStringLiteral("12:1280,1543,1547;13:258") << false;
    QTest::newRow("later run replaces the row")
        << QByteArray("3_1_2\n4_1_1\n3_2_2") << QStringLiteral("3:514;4:257") << false;
    QTest::newRow("S of 0 or less dropped")
        << QByteArray("0_1_1\n0_2_2\n-2_1_1\n5_1_0") << QStringLiteral("5:256") << false;
    QTest::newRow("duplicates kept")
        << QByteArray("7_2_1\n7_1_1\n7_2_1") << QStringLiteral("7:257,513,513") << false;
    QTest::newRow("further fields ignored")
        << QByteArray("7_1_1_x_9") << QStringLiteral("7:257") << false;
    // 200 * 256 + 1 = 51201 does not fit a signed 16-bit value and becomes 51201 - 65536 = -14335,
    // which sorts before 257.
    QTest::newRow("cut to 16 bits, signed order")
        << QByteArray("5_1_1\n5_200_1") << QStringLiteral("5:-14335,257") << false;
    // The line for 40 stands inside the run of 12 and must not end it; otherwise 12_2_2 would
    // start a new run and leave 514 alone.
    QTest::newRow("S of 31 or more skipped") << QByteArray("12_1_1\n40_1_1\n12_2_2\n31_1_1\n30_1_0")
                                             << QStringLiteral("12:257,514;30:256") << false;

    // Twenty good lines, then a bad one while the run of 12 is being collected.
    QByteArray twenty;
    QStringList expected;
    for (int s = 1; s <= 9; ++s) {
        twenty += QByteArray::number(s) + "_1_1\n" + QByteArray::number(s) + "_2_0\n";
        expected.append(QString::number(s) + ":257,512");
    }
    twenty += "12_1_1\n12_2_2\n";
    QTest::newRow("bad line after twenty good ones") << twenty + "12_6_x\n13_1_1\n"
                                                     << expected.join(';') << true;

    const QString five = QStringLiteral("5:256");
    // The bad line cuts into the run of 6, so 6 is lost with it and 7 is never reached; 5,
    // finished earlier, remains.
    for (const char *bad :
         {"6_1", "6__1", "6_1_ 2", "6_a_1", "", "+6_1_1", "6_1_99999999999", "6-1-1", "６_1_1"})
        QTest::newRow(qPrintable(QStringLiteral("malformed \"%1\"").arg(QString::fromUtf8(bad))))
            << QByteArray("5_1_0\n6_1_1\n") + bad + "\n7_1_1\n"
            << five << true;
}

void tst_StrokeComboTable::rows()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, rows);
    QFETCH(bool, trace);
    FixtureOpener files;
    files.serve(PATH, packData(text));
    // ignoreMessage() also fails the test when the warning does not come, so it is set only for
    // the rows that expect one.
    if (trace)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^:/data/a.db3: "));
    const StrokeComboTable table = StrokeComboTable::load(PATH);
    QCOMPARE(rowsText(table), rows);
    // The loader opens this file exactly once and no other.
    QCOMPARE(files.opened, QStringList{PATH});
}

void tst_StrokeComboTable::unreadableFile_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("missing") << false << QByteArray();
    QTest::newRow("not a data file") << true << QByteArray("plain text");
    QTest::newRow("cut zlib stream") << true << packData("5_1_0\n").left(6);
}

void tst_StrokeComboTable::unreadableFile()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, stored);
    FixtureOpener files;
    if (present)
        files.serve(PATH, stored);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^:/data/a.db3: "));
    const StrokeComboTable table = StrokeComboTable::load(PATH);
    QCOMPARE(rowsText(table), QString());
}

void tst_StrokeComboTable::pairParts()
{
    QCOMPARE(StrokeComboTable::firstStrokes(qint16(6 << 8 | 11)), 6);
    QCOMPARE(StrokeComboTable::lastStrokes(qint16(6 << 8 | 11)), 11);
    QCOMPARE(StrokeComboTable::lastStrokes(qint16(5 << 8)), 0);
    // -14335 is 0xC801: the high byte C8 is read as signed, so it gives -56 and not 200, and the
    // low byte gives 1.
    QCOMPARE(StrokeComboTable::firstStrokes(qint16(-14335)), -56);
    QCOMPARE(StrokeComboTable::lastStrokes(qint16(-14335)), 1);
    QVERIFY(StrokeComboTable().row(31).empty());
    QVERIFY(StrokeComboTable().row(-1).empty());
}

QTEST_GUILESS_MAIN(tst_StrokeComboTable)
#include "tst_StrokeComboTable.moc"
