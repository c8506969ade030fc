/*
 * Checks the reading of a birth chart, written as four pillars, down to the element it favours. A
 * chart goes from text through FourPillars::parse() to ChartStrength::read(), whose ChartReading
 * holds the scores, the roles of the elements, the strength class and the flags. The table-driven
 * test compares the results of several charts, while the last test follows one chart through its
 * intermediate values, so a failure there points at the step that went wrong.
 */
#include "ChartStrength.h"

#include <QTest>

using namespace Datagen;

class tst_ChartStrength : public QObject {
    Q_OBJECT
private slots:
    void workedCharts_data();
    void workedCharts();
    void scoresOfOneChart();
};

// The worked charts of the method; the class and flags where it states them ("" = not stated).
void tst_ChartStrength::workedCharts_data()
{
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QString>("favoured");
    QTest::addColumn<QString>("strengthClass");
    QTest::addColumn<QString>("flags");
    // The chart is flagged hot and still favours 土, so the flag alone does not decide. In the row
    // "all fire" the same flag goes with 水.
    QTest::newRow("weak, climate not applied")
        << QStringLiteral("丁卯 丙午 庚午 己卯") << QStringLiteral("土") << QStringLiteral("weak")
        << QStringLiteral("hot");
    QTest::newRow("autumn wood") << QStringLiteral("癸未 辛酉 乙酉 丁亥") << QStringLiteral("水")
                                 << QString() << QString();
    QTest::newRow("weak, balanced, cold")
        << QStringLiteral("庚子 戊子 辛酉 戊子") << QStringLiteral("火") << QStringLiteral("weak")
        << QStringLiteral("balanced cold");
    QTest::newRow("strong") << QStringLiteral("庚申 乙酉 庚辰 丙戌") << QStringLiteral("火")
                            << QStringLiteral("strong") << QString();
    QTest::newRow("follow-weak") << QStringLiteral("丙午 庚寅 壬午 壬寅") << QStringLiteral("火")
                                 << QStringLiteral("follow-weak") << QString();
    QTest::newRow("summer earth") << QStringLiteral("壬寅 丁未 己卯 乙亥") << QStringLiteral("木")
                                  << QString() << QString();
    QTest::newRow("winter metal") << QStringLiteral("癸亥 甲子 庚申 丙子") << QStringLiteral("火")
                                  << QString() << QStringLiteral("cold");
    QTest::newRow("all fire") << QStringLiteral("戊午 戊午 丙午 甲午") << QStringLiteral("水")
                              << QString() << QStringLiteral("hot");
    QTest::newRow("dominant") << QStringLiteral("壬子 壬子 壬申 庚子") << QStringLiteral("水")
                              << QStringLiteral("dominant") << QString();
}

void tst_ChartStrength::workedCharts()
{
    QFETCH(QString, chart);
    QFETCH(QString, favoured);
    QFETCH(QString, strengthClass);
    QFETCH(QString, flags);
    const auto pillars = FourPillars::parse(chart);
    QVERIFY(pillars);
    // Writing the pillars back must give the same text, which shows that no pillar was changed or
    // moved in parsing.
    QCOMPARE(pillars->text(), chart);
    const ChartReading r = ChartStrength::read(*pillars);
    // The explanation is made before the checks, so a failure prints how the result came about.
    const QString why = ChartStrength::describe(*pillars, r);
    QVERIFY2(Elements::chinese(r.favoured) == favoured, qPrintable(why));
    if (!strengthClass.isEmpty())
        QVERIFY2(ChartStrength::className(r.strengthClass) == strengthClass, qPrintable(why));
    // The flags a row names must be set; one that is set but not named does not fail the row.
    for (const QString &flag : flags.split(u' ', Qt::SkipEmptyParts)) {
        // Any word but "balanced" and "cold" is looked up as hot, so a new flag needs a branch of
        // its own.
        const bool set = flag == QLatin1String("balanced") ? r.balanced
                         : flag == QLatin1String("cold")   ? r.cold
                                                           : r.hot;
        QVERIFY2(set, qPrintable(flag + QLatin1Char('\n') + why));
    }
}

// Every step of one chart worked by hand: 庚午 辛巳 乙亥 庚辰, a 乙 day in a 巳 month.
void tst_ChartStrength::scoresOfOneChart()
{
    const ChartReading r = ChartStrength::read(*FourPillars::parse(u"庚午 辛巳 乙亥 庚辰"_qs));
    const auto raw = [&r](FiveElement e) { return r.raw[Elements::ordinal(e)]; };
    // Stems 庚 辛 乙 庚; 午 丁6 己4; 巳 丙6 庚3 戊1 twice; 亥 壬6 甲4; 辰 戊6 乙3 癸1.
    QCOMPARE(raw(FiveElement::Gold), 30 + 6);
    QCOMPARE(raw(FiveElement::Wood), 10 + 4 + 3);
    QCOMPARE(raw(FiveElement::Water), 6 + 1);
    QCOMPARE(raw(FiveElement::Fire), 6 + 12);
    QCOMPARE(raw(FiveElement::Earth), 4 + 2 + 6);
    QCOMPARE(r.seasonElement, FiveElement::Fire);
    // In a Fire month the raw values are weighted 15 for Fire, 13 for Earth, 10 for Wood, 7 for
    // Water and 5 for Gold. Gold has the most raw points, 36, and falls to 180, behind Fire with
    // 270.
    QCOMPARE(r.scoreOf(FiveElement::Fire), 18 * 15);
    QCOMPARE(r.scoreOf(FiveElement::Earth), 12 * 13);
    QCOMPARE(r.scoreOf(FiveElement::Wood), 17 * 10);
    QCOMPARE(r.scoreOf(FiveElement::Water), 7 * 7);
    QCOMPARE(r.scoreOf(FiveElement::Gold), 36 * 5);
    // The day stem 乙 is Wood and is the self; the other four roles follow from how their elements
    // relate to Wood.
    QCOMPARE(r.self, FiveElement::Wood);
    QCOMPARE(r.output, FiveElement::Fire);
    QCOMPARE(r.wealth, FiveElement::Earth);
    QCOMPARE(r.power, FiveElement::Gold);
    QCOMPARE(r.resource, FiveElement::Water);
    // 270 + 156 + 170 + 49 + 180 = 825. The support is self and resource, 170 + 49 = 219, about 27
    // percent of the total, and the class is Weak.
    QCOMPARE(r.total, 825);
    QCOMPARE(r.support, 219);
    QVERIFY(r.rooted);
    QVERIFY(r.powerPresent);
    QVERIFY(!r.balanced);
    QCOMPARE(r.strengthClass, StrengthClass::Weak);
    QCOMPARE(r.primary, FiveElement::Water); // W > P fails: resource first
    QCOMPARE(r.secondary, FiveElement::Wood);
    // The sum is 5 + 2 - 4 - 5 + 5 = 3. That is too mild to name a climate element, so the
    // favoured element stays the primary one, Water.
    QCOMPARE(r.climate, (-1 + 6) + (-3 + 5) + (1 - 5) + (-1 - 4) + 5); // 巳 once more
    QVERIFY(!r.climateElement);
    QCOMPARE(r.favoured, FiveElement::Water);
}

QTEST_GUILESS_MAIN(tst_ChartStrength)
#include "tst_ChartStrength.moc"
