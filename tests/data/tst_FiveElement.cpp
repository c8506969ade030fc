#include "data/FiveElement.h"

#include <QTest>

class tst_FiveElement : public QObject {
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void rejectsOtherTexts_data();
    void rejectsOtherTexts();
    void ordinalsOutOfRange();
    void allInOrdinalOrder();
};

void tst_FiveElement::names_data()
{
    QTest::addColumn<int>("ordinal");
    QTest::addColumn<QString>("name");
    QTest::newRow("Gold") << 0 << QStringLiteral("金");
    QTest::newRow("Wood") << 1 << QStringLiteral("木");
    QTest::newRow("Water") << 2 << QStringLiteral("水");
    QTest::newRow("Fire") << 3 << QStringLiteral("火");
    QTest::newRow("Earth") << 4 << QStringLiteral("土");
}

void tst_FiveElement::names()
{
    QFETCH(int, ordinal);
    QFETCH(QString, name);
    const auto e = Elements::fromOrdinal(ordinal);
    QVERIFY(e.has_value());
    QCOMPARE(Elements::ordinal(*e), ordinal);
    QCOMPARE(Elements::chinese(*e), name);
    QCOMPARE(Elements::fromChinese(name), e);
}

void tst_FiveElement::rejectsOtherTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("two elements") << QStringLiteral("金木");
    QTest::newRow("element and blank") << QStringLiteral("金 ");
    QTest::newRow("other character") << QStringLiteral("喜");
    QTest::newRow("latin") << QStringLiteral("G");
}

void tst_FiveElement::rejectsOtherTexts()
{
    QFETCH(QString, text);
    QVERIFY(!Elements::fromChinese(text).has_value());
}

void tst_FiveElement::ordinalsOutOfRange()
{
    QVERIFY(!Elements::fromOrdinal(-1));
    QVERIFY(!Elements::fromOrdinal(5));
}

void tst_FiveElement::allInOrdinalOrder()
{
    int expected = 0;
    for (FiveElement e : Elements::all)
        QCOMPARE(Elements::ordinal(e), expected++);
    QCOMPARE(expected, 5);
}

QTEST_GUILESS_MAIN(tst_FiveElement)
#include "tst_FiveElement.moc"
