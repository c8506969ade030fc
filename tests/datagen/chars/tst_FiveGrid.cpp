/*
 * Checks the arithmetic on stroke counts that sorts names into lucky and unlucky. Surname strokes
 * s and given-name strokes f and l become five grids, each grid is reduced to a number up to 81
 * with a luck, and allowed() accepts or refuses the combination for a sex. The last two tests take
 * the whole generated table and check its size and its order.
 */
#include "FiveGrid.h"

#include <QTest>

class tst_FiveGrid : public QObject {
    Q_OBJECT
private slots:
    void grids_data();
    void grids();
    void reduce_data();
    void reduce();
    void allowed_data();
    void allowed();
    void counts_data();
    void counts();
    void tableOrder();
};

void tst_FiveGrid::grids_data()
{
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("f");
    QTest::addColumn<int>("l");
    QTest::addColumn<QList<int>>("expected"); // heaven, person, earth, total, outer
    // 15 + 1, 15 + 7, 7 + 11, 15 + 7 + 11 and 11 + 1.
    QTest::newRow("two-character given name") << 15 << 7 << 11 << QList<int>{16, 22, 18, 33, 12};
    // l = 0 stands for no second character. Earth and outer then take 1 in its place, 9 + 1 = 10
    // and 1 + 1 = 2, while the total stays 7 + 9 = 16.
    QTest::newRow("one-character given name") << 7 << 9 << 0 << QList<int>{8, 16, 10, 16, 2};
}

void tst_FiveGrid::grids()
{
    QFETCH(int, s);
    QFETCH(int, f);
    QFETCH(int, l);
    QFETCH(QList<int>, expected);
    const FiveGrid::Grids g = FiveGrid::grids(s, f, l);
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE((QList<int>{g.heaven, g.person, g.earth, g.total, g.outer}), expected);
}

void tst_FiveGrid::reduce_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("reduced");
    QTest::addColumn<int>("luck");
    QTest::newRow("81 stays") << 81 << 81 << int(FiveGrid::Luck::Good);
    // Numbers above 81 drop by 80 until they fit: 82 gives 2, and 165 gives 85, then 5. 81 itself
    // does not become 1.
    QTest::newRow("82 is 2") << 82 << 2 << int(FiveGrid::Luck::Bad);
    QTest::newRow("88 is 8") << 88 << 8 << int(FiveGrid::Luck::Good);
    QTest::newRow("165 is 5") << 165 << 5 << int(FiveGrid::Luck::Good);
    QTest::newRow("half 29") << 29 << 29 << int(FiveGrid::Luck::Half);
    QTest::newRow("bad 22") << 22 << 22 << int(FiveGrid::Luck::Bad);
}

void tst_FiveGrid::reduce()
{
    QFETCH(int, grid);
    QFETCH(int, reduced);
    QFETCH(int, luck);
    QCOMPARE(FiveGrid::reduce(grid), reduced);
    // luck() gets the unreduced grid, so it has to do the reduction itself.
    QCOMPARE(int(FiveGrid::luck(grid)), luck);
}

void tst_FiveGrid::allowed_data()
{
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("f");
    QTest::addColumn<int>("l");
    QTest::addColumn<bool>("girls");
    QTest::addColumn<bool>("boys");
    QTest::newRow("S15 F7 L11: 人格 22 is 凶") << 15 << 7 << 11 << false << false;
    // 人格 21 and 总格 33 are leader numbers: refused for girls only.
    QTest::newRow("S1 F20 L3: 人格 21") << 1 << 20 << 3 << false << true;
    // Person is only 1 + 2 = 3 here, so the total of 33 does the refusing. Heaven is 1 + 1 = 2, a
    // bad number by reduce_data(), yet boys are allowed: a bad heaven grid does not refuse a
    // combination.
    QTest::newRow("S1 F2 L30: 总格 33") << 1 << 2 << 30 << false << true;
}

void tst_FiveGrid::allowed()
{
    QFETCH(int, s);
    QFETCH(int, f);
    QFETCH(int, l);
    QFETCH(bool, girls);
    QFETCH(bool, boys);
    QCOMPARE(FiveGrid::allowed(s, f, l, true), girls);
    QCOMPARE(FiveGrid::allowed(s, f, l, false), boys);
}

void tst_FiveGrid::counts_data()
{
    QTest::addColumn<bool>("girl");
    QTest::addColumn<int>("rowOne");
    QTest::addColumn<int>("total");
    // The girls' table is the shorter one because leader numbers are refused for girls only.
    QTest::newRow("girls") << true << 53 << 1845;
    QTest::newRow("boys") << false << 79 << 2796;
}

void tst_FiveGrid::counts()
{
    QFETCH(bool, girl);
    QFETCH(int, rowOne);
    QFETCH(int, total);
    const std::vector<FiveGrid::Combo> table = FiveGrid::table(girl, 30);
    QCOMPARE(int(table.size()), total);
    QCOMPARE(int(std::count_if(table.begin(), table.end(),
                               [](const FiveGrid::Combo &c) { return c.s == 1; })),
             rowOne);
}

void tst_FiveGrid::tableOrder()
{
    // The loader collects a row from consecutive lines: S, then F, then L ascending.
    const std::vector<FiveGrid::Combo> table = FiveGrid::table(false, 30);
    for (size_t i = 1; i < table.size(); ++i) {
        const FiveGrid::Combo &a = table[i - 1];
        const FiveGrid::Combo &b = table[i];
        // Strictly less, so a repeated combination fails as well as a misplaced one. The message
        // gives the index of the later entry.
        QVERIFY2(std::tie(a.s, a.f, a.l) < std::tie(b.s, b.f, b.l), qPrintable(QString::number(i)));
    }
}

QTEST_GUILESS_MAIN(tst_FiveGrid)
#include "tst_FiveGrid.moc"
