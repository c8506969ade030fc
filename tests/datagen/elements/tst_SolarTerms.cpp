/*
 * Checks computed solar-term times against three yardsticks: four well-known instants, a CSV file
 * of reference times, and the sun's longitude evaluated at the solver's own answer. Times are
 * compared as seconds on the Beijing clock, counted the way beijingSeconds counts them, so
 * expected and computed values can be subtracted directly. The CSV test is skipped when its file
 * cannot be opened, while the other two need no outside data.
 */
#include "PillarCalendar.h"
#include "SolarTerms.h"

#include <QDateTime>
#include <QFile>
#include <QTest>

#include <cmath>

using namespace Datagen;

class tst_SolarTerms : public QObject {
    Q_OBJECT
private slots:
    void equinoxesAndSolstices_data();
    void equinoxesAndSolstices();
    void referenceTimes();
    void longitudeAtSolution();
};

// beijingSeconds reads its arguments as Beijing clock time, so UTC fields come out eight hours
// early and the sum corrects that. Adding seconds also carries the date: 2000-09-22 17:27 UTC
// becomes 01:27 on the 23rd.
static double beijingFromUtc(int y, int mo, int d, int h, int mi)
{
    return SolarTerms::beijingSeconds(QDate(y, mo, d), h, mi) + 8 * 3600;
}

// Published to the minute (UTC), independent of the reference file.
void tst_SolarTerms::equinoxesAndSolstices_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("longitude");
    QTest::addColumn<double>("expected");
    QTest::newRow("2000 March equinox") << 2000 << 0 << beijingFromUtc(2000, 3, 20, 7, 35);
    QTest::newRow("2000 June solstice") << 2000 << 90 << beijingFromUtc(2000, 6, 21, 1, 48);
    QTest::newRow("2000 September equinox") << 2000 << 180 << beijingFromUtc(2000, 9, 22, 17, 27);
    QTest::newRow("2000 December solstice") << 2000 << 270 << beijingFromUtc(2000, 12, 21, 13, 37);
}

void tst_SolarTerms::equinoxesAndSolstices()
{
    QFETCH(int, year);
    QFETCH(int, longitude);
    QFETCH(double, expected);
    const double got = SolarTerms::beijingInstant(year, longitude);
    // The expected values carry no seconds, so a full minute of difference is allowed.
    QVERIFY2(std::abs(got - expected) <= 60, qPrintable(QString::number(got - expected)));
}

// Every term of the reference file: the twelve month-opening ones through the calendar that
// the table uses, the twelve others through the same solver.
void tst_SolarTerms::referenceTimes()
{
    QFile file(QStringLiteral(CX_SOLAR_TERMS_CSV));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        QSKIP("reference solar-term times not found beside the checkout: " CX_SOLAR_TERMS_CSV);
    const QStringList header = QString::fromUtf8(file.readLine()).trimmed().split(u',');
    // Columns are found by name, so their order in the file is free; a missing one gives -1 and
    // fails the check below.
    const qsizetype yearColumn = header.indexOf(QStringLiteral("year"));
    const qsizetype kindColumn = header.indexOf(QStringLiteral("kind"));
    const qsizetype longitudeColumn = header.indexOf(QStringLiteral("sunLongitudeDeg"));
    const qsizetype timeColumn = header.indexOf(QStringLiteral("beijingTime"));
    QVERIFY(yearColumn >= 0 && kindColumn >= 0 && longitudeColumn >= 0 && timeColumn >= 0);

    PillarCalendar calendar;
    int rows = 0;
    int monthOpening = 0;
    double worst = 0;
    QStringList failures;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(u',');
        QVERIFY2(f.size() == header.size(), qPrintable(line));
        const int year = f[yearColumn].toInt();
        const int longitude = f[longitudeColumn].toInt();
        const QDateTime when =
            QDateTime::fromString(f[timeColumn], QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QVERIFY2(when.isValid(), qPrintable(line));
        const double expected = SolarTerms::beijingSeconds(
            when.date(), when.time().hour(), when.time().minute(), when.time().second());
        double got;
        if (longitude % 30 == 15) {
            // Turns a longitude into an index of monthTerms, which starts at 285° in January. 285
            // gives 0, 315 gives 1, 15 gives (-270 + 360) / 30 = 3, and 255 gives 11. Adding 360
            // keeps the remainder from being negative.
            const int i = ((longitude - 285) % 360 + 360) % 360 / 30;
            got = calendar.monthTerms(year)[i];
            ++monthOpening;
        } else {
            got = SolarTerms::beijingInstant(year, longitude);
        }
        const double error = std::abs(got - expected);
        worst = std::max(worst, error);
        // Misses are collected instead of ending the test, so one run reports every row that is
        // off.
        if (error > 30)
            failures << QStringLiteral("%1 (off by %2 s)").arg(line).arg(got - expected);
        ++rows;
    }
    qInfo("%d terms (%d month-opening), largest difference %.2f s", rows, monthOpening, worst);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    // Without this, a file holding only a header would pass with nothing compared.
    QVERIFY(monthOpening > 0);
}

// The solver stops on the longitude asked for, also across the 0°/360° seam.
void tst_SolarTerms::longitudeAtSolution()
{
    for (int longitude : {0, 15, 255, 285, 345}) {
        const double jd = SolarTerms::crossingTT(1970, longitude);
        double diff = SolarTerms::apparentSunLongitude(jd) - longitude;
        // Brings the difference into -180..180. For longitude 0, a solution at 359.9999999 differs
        // by 359.9999999, which becomes -0.0000001 and not almost a full circle.
        diff -= 360 * std::round(diff / 360);
        QVERIFY2(std::abs(diff) < 1e-6, qPrintable(QString::number(longitude)));
        // Julian days begin at noon, so adding 0.5 before truncating gives the civil day number.
        // The year check rejects a crossing of the same longitude one orbit away.
        QCOMPARE(QDate::fromJulianDay(qint64(jd + 0.5)).year(), 1970);
    }
}

QTEST_GUILESS_MAIN(tst_SolarTerms)
#include "tst_SolarTerms.moc"
