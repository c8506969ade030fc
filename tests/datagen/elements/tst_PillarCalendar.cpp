/*
 * Checks the calendar against fixed charts, at the month boundaries it reports itself, and with
 * input it must refuse, then checks the numbering of the sixty stem-branch pairs. Each data
 * function supplies rows that its matching slot fetches one at a time, with a fresh calendar per
 * row. The boundary test takes term times in seconds from monthTerms, turns them back into date,
 * hour and minute, and asks pillarsAt about the minutes on both sides. A refused time is an empty
 * result, not a chart.
 */
#include "PillarCalendar.h"
#include "Sexagenary.h"
#include "SolarTerms.h"

#include <QTest>

#include <cmath>

using namespace Datagen;

class tst_PillarCalendar : public QObject {
    Q_OBJECT
private slots:
    void pillars_data();
    void pillars();
    void monthChangesAtEachTerm_data();
    void monthChangesAtEachTerm();
    void outsideCalendar_data();
    void outsideCalendar();
    void sexagenaryRoundTrip();
};

void tst_PillarCalendar::pillars_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("expected");
    // The expected text gives year, month, day and hour in that order. January still belongs to
    // the previous year: (1949 - 4) % 60 = 25, which is 己丑.
    QTest::newRow("1950-01-01 00:00, before minor cold and spring")
        << QDate(1950, 1, 1) << 0 << 0 << QStringLiteral("己丑 丙子 丙申 戊子");
    QTest::newRow("1988-02-15 23:00 takes the next day")
        << QDate(1988, 2, 15) << 23 << 0 << QStringLiteral("戊辰 甲寅 辛丑 戊子");
    // 2000-01-01 is a 戊午 day; at 23:00 the day rolls over but the year does not.
    QTest::newRow("2000-01-01 12:00")
        << QDate(2000, 1, 1) << 12 << 0 << QStringLiteral("己卯 丙子 戊午 戊午");
    QTest::newRow("1999-12-31 23:30")
        << QDate(1999, 12, 31) << 23 << 30 << QStringLiteral("己卯 丙子 戊午 壬子");
    // Together with the row above, this brackets the day change: 丁巳 at 22:59, 戊午 at 23:30, with
    // the hour stem following the new day.
    QTest::newRow("22:59 stays on its day")
        << QDate(1999, 12, 31) << 22 << 59 << QStringLiteral("己卯 丙子 丁巳 辛亥");
    QTest::newRow("01:00 is the second double hour")
        << QDate(2000, 1, 1) << 1 << 0 << QStringLiteral("己卯 丙子 戊午 癸丑");
}

void tst_PillarCalendar::pillars()
{
    QFETCH(QDate, date);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QString, expected);
    PillarCalendar calendar;
    const auto chart = calendar.pillarsAt(date, hour, minute);
    QVERIFY(chart);
    QCOMPARE(chart->text(), expected);
}

void tst_PillarCalendar::monthChangesAtEachTerm_data()
{
    QTest::addColumn<int>("year");
    for (int year : {1950, 1984, 2015})
        QTest::newRow(qPrintable(QString::number(year))) << year;
}

// One minute either side of each month-opening term: the month branch (and at spring's start
// the year) changes there and nowhere else.
void tst_PillarCalendar::monthChangesAtEachTerm()
{
    QFETCH(int, year);
    PillarCalendar calendar;
    const auto &terms = calendar.monthTerms(year);
    const auto at = [&calendar](double seconds) {
        // Times before 1970 are negative, so the day must be rounded down: -1 s is day -1, second
        // 86399. Truncation would give day 0 and a negative second.
        const qint64 days = qint64(std::floor(seconds / 86400));
        const int secondOfDay = int(seconds - double(days) * 86400);
        return calendar.pillarsAt(QDate(1970, 1, 1).addDays(days), secondOfDay / 3600,
                                  secondOfDay % 3600 / 60);
    };
    for (int i = 0; i < 12; ++i) {
        // pillarsAt takes whole minutes, so a term at 10:15:40 is probed at 10:15 and 10:16.
        const double minuteBefore = std::floor(terms[i] / 60) * 60;
        const auto before = at(minuteBefore);
        const auto after = at(minuteBefore + 60);
        QVERIFY(before && after);
        if (i > 0)
            QVERIFY(terms[i] > terms[i - 1] + 25 * 86400);
        const QString where = QStringLiteral("%1 term %2").arg(year).arg(i);
        // Adding 11 modulo 12 steps one branch back without going negative: 0 becomes 11.
        QVERIFY2(Sexagenary::branch(before->month) == (PillarCalendar::termBranch(i) + 11) % 12,
                 qPrintable(where));
        QVERIFY2(Sexagenary::branch(after->month) == PillarCalendar::termBranch(i),
                 qPrintable(where));
        // Term 0 falls in January and term 1 starts the new year. For 1984 and term 1, before is
        // (1984 - 1 - 4) % 60 = 59 and after is 1980 % 60 = 0.
        const int yearBefore = ((year - (i <= 1 ? 1 : 0) - 4) % 60 + 60) % 60;
        const int yearAfter = ((year - (i < 1 ? 1 : 0) - 4) % 60 + 60) % 60;
        QVERIFY2(before->year == yearBefore && after->year == yearAfter, qPrintable(where));
    }
}

void tst_PillarCalendar::outsideCalendar_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::newRow("before the ΔT polynomials") << QDate(1940, 12, 31) << 12 << 0;
    QTest::newRow("after them") << QDate(2051, 1, 1) << 0 << 0;
    QTest::newRow("no such date") << QDate(1990, 2, 30) << 0 << 0;
    // Hour 24 must be refused, not carried into the next day.
    QTest::newRow("hour 24") << QDate(1990, 2, 1) << 24 << 0;
    QTest::newRow("minute 60") << QDate(1990, 2, 1) << 0 << 60;
    QTest::newRow("negative hour") << QDate(1990, 2, 1) << -1 << 0;
}

void tst_PillarCalendar::outsideCalendar()
{
    QFETCH(QDate, date);
    QFETCH(int, hour);
    QFETCH(int, minute);
    PillarCalendar calendar;
    QVERIFY(!calendar.pillarsAt(date, hour, minute));
}

void tst_PillarCalendar::sexagenaryRoundTrip()
{
    for (int n = 0; n < 60; ++n) {
        // Stem and branch both advance by one per step, with periods 10 and 12, so only pairs of
        // equal parity occur, 60 out of 120.
        QCOMPARE(Sexagenary::index(Sexagenary::stem(n), Sexagenary::branch(n)), n);
        QCOMPARE(Sexagenary::parse(Sexagenary::text(n)), n);
    }
    QCOMPARE(Sexagenary::text(0), QStringLiteral("甲子"));
    QCOMPARE(Sexagenary::text(59), QStringLiteral("癸亥"));
    QVERIFY(!Sexagenary::index(0, 1)); // 甲丑 is no pair
    QVERIFY(!Sexagenary::parse(u"甲丑"));
    QVERIFY(!Sexagenary::parse(u"甲"));
    QVERIFY(!Sexagenary::parse(u"子甲"));
}

QTEST_GUILESS_MAIN(tst_PillarCalendar)
#include "tst_PillarCalendar.moc"
