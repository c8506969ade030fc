/*
 * Builds the whole element table once and checks its layout byte by byte. A record is a four-byte
 * key, highest byte first, followed by one code character. The tests compare key() with known
 * values, walk through the calendar to see that each slot has its record in ascending order, and
 * check the codes. keyAt() decodes the bytes on its own, so an error in the writer's byte order is
 * not hidden by reading it back with the same code.
 */
#include "ElementTableWriter.h"
#include "PillarCalendar.h"

#include <QTest>

using namespace Datagen;

class tst_ElementTableWriter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void keys_data();
    void keys();
    void oneRecordPerSlot();
    void codes();

private:
    // Filled in initTestCase(), which Qt Test runs before the other tests; they just read it.
    QByteArray m_table;
};

static qint32 keyAt(const QByteArray &table, qsizetype record)
{
    // The bytes are read as unsigned, because a plain char above 127 may be negative and would
    // spoil the higher bits. For example 00 05 58 0C gives 350220.
    const auto *p = reinterpret_cast<const uchar *>(table.constData()) + record * 5;
    return qint32(quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]);
}

void tst_ElementTableWriter::initTestCase()
{
    PillarCalendar calendar;
    m_table = ElementTableWriter::plainContent(calendar);
}

// The lookup's own examples: the generator must write the keys the program asks for.
void tst_ElementTableWriter::keys_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("doubleHour");
    QTest::addColumn<int>("key");
    // Within a day the key grows with the double hour: 232056 + 4 = 232060. Between days there are
    // gaps: from 1990-05-10 to 2016-01-01 are 9367 days or 112404 slots, but the keys differ by
    // 118164. A key difference is therefore not a record distance.
    QTest::newRow("1990-05-10 08:30") << QDate(1990, 5, 10) << 4 << 232060;
    QTest::newRow("1990-05-10 00:20") << QDate(1990, 5, 10) << 0 << 232056;
    QTest::newRow("2016-01-01, last record") << QDate(2016, 1, 1) << 0 << 350220;
    QTest::newRow("1960-06-16") << QDate(1960, 6, 16) << 0 << 94272;
}

void tst_ElementTableWriter::keys()
{
    QFETCH(QDate, date);
    QFETCH(int, doubleHour);
    QFETCH(int, key);
    QCOMPARE(ElementTableWriter::key(date, doubleHour), key);
}

// Exactly the slots of 1950-01-01 to 2015-12-31 and then 2016-01-01 at double hour 0, each
// once, in ascending key order.
void tst_ElementTableWriter::oneRecordPerSlot()
{
    QCOMPARE(m_table.size() % ElementTableWriter::recordSize, 0);
    const qsizetype records = m_table.size() / ElementTableWriter::recordSize;
    // Declared outside the loops because the checks after them need the final index.
    qsizetype r = 0;
    QDate date(1950, 1, 1);
    for (; date <= QDate(2015, 12, 31); date = date.addDays(1)) {
        for (int k = 0; k < 12; ++k, ++r) {
            // Must come before keyAt(), which does not check its range.
            QVERIFY2(r < records, "table too short");
            if (keyAt(m_table, r) != ElementTableWriter::key(date, k))
                QFAIL(qPrintable(QStringLiteral("record %1: key %2, expected %3 (%4 slot %5)")
                                     .arg(r)
                                     .arg(keyAt(m_table, r))
                                     .arg(ElementTableWriter::key(date, k))
                                     .arg(date.toString(Qt::ISODate))
                                     .arg(k)));
            // Strictly greater, so a repeated key fails as well as a wrong order.
            if (r > 0)
                QVERIFY(keyAt(m_table, r) > keyAt(m_table, r - 1));
        }
    }
    // The loops used 24106 days of 12 slots, so r is now 289272, the index of the single record
    // for 2016-01-01.
    QCOMPARE(keyAt(m_table, r), 350220);
    QCOMPARE(records, r + 1);
    QCOMPARE(records, qsizetype(24106 * 12 + 1));
}

void tst_ElementTableWriter::codes()
{
    int count[5] = {};
    // Starts at the fifth byte and steps by a whole record, so it meets the codes alone; i / 5 is
    // the record's index.
    for (qsizetype i = 4; i < m_table.size(); i += 5) {
        const char c = m_table[i];
        QVERIFY2(c >= '0' && c <= '4', qPrintable(QStringLiteral("record %1").arg(i / 5)));
        ++count[c - '0'];
    }
    // A table that never names some element would mean a broken method, not a rare chart.
    for (int n : count)
        QVERIFY(n > 0);
}

QTEST_GUILESS_MAIN(tst_ElementTableWriter)
#include "tst_ElementTableWriter.moc"
