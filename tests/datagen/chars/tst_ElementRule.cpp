/*
 * Checks how a character gets its element: certain radicals decide it alone, otherwise the first
 * sound of the pinyin reading does, and without a reading nothing is decided. Each row of
 * choose_data() gives a radical number and a reading, and choose() compares both the element and
 * the rule that decided it. Elements and rules travel through the table as integers.
 */
#include "ElementRule.h"

#include <QTest>

class tst_ElementRule : public QObject {
    Q_OBJECT
private slots:
    void choose_data();
    void choose();
};

void tst_ElementRule::choose_data()
{
    QTest::addColumn<int>("radical");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<int>("element"); // -1: nothing decided
    QTest::addColumn<int>("decided");
    // Comparing the deciding rule as well catches a row that reaches the right element by the
    // wrong way.
    const int byRadical = int(ElementRule::Decided::Radical);
    const int byInitial = int(ElementRule::Decided::Initial);
    const int gold = Elements::ordinal(FiveElement::Gold);
    const int wood = Elements::ordinal(FiveElement::Wood);
    const int water = Elements::ordinal(FiveElement::Water);
    const int fire = Elements::ordinal(FiveElement::Fire);
    const int earth = Elements::ordinal(FiveElement::Earth);
    // The radical wins over the reading (河 hé: 水 by radical 85, 木 by its initial).
    QTest::newRow("水 85 over h") << 85 << QStringLiteral("hé") << water << byRadical;
    QTest::newRow("艸 140") << 140 << QStringLiteral("fāng") << wood << byRadical;
    QTest::newRow("日 72") << 72 << QStringLiteral("míng") << fire << byRadical;
    QTest::newRow("阜 170") << 170 << QStringLiteral("chén") << earth << byRadical;
    QTest::newRow("刀 18") << 18 << QStringLiteral("liú") << gold << byRadical;
    QTest::newRow("冫 15") << 15 << QStringLiteral("bīng") << water << byRadical;
    // Other radicals: the initial.
    QTest::newRow("zh before z") << 64 << QStringLiteral("zhāng") << gold << byInitial;
    // The digraphs need rows of their own: a lone h gives 木, as the 河 row notes, so ch and sh must
    // be read as a whole.
    QTest::newRow("ch") << 9 << QStringLiteral("chuán") << gold << byInitial;
    QTest::newRow("sh") << 9 << QStringLiteral("shēn") << gold << byInitial;
    QTest::newRow("r") << 9 << QStringLiteral("rén") << gold << byInitial;
    QTest::newRow("b") << 9 << QStringLiteral("bǎo") << water << byInitial;
    QTest::newRow("l") << 9 << QStringLiteral("lún") << fire << byInitial;
    QTest::newRow("k") << 9 << QStringLiteral("kǎi") << wood << byInitial;
    // y and w go with the bare vowels below: all of them give earth.
    QTest::newRow("y") << 40 << QStringLiteral("yǔ") << earth << byInitial;
    QTest::newRow("w") << 40 << QStringLiteral("wén") << earth << byInitial;
    // The reading starts with an accented letter, so the tone mark must not hide the vowel.
    QTest::newRow("vowel with tone mark") << 61 << QStringLiteral("ài") << earth << byInitial;
    QTest::newRow("ê") << 30 << QStringLiteral("ê") << earth << byInitial;
    // A syllable without a vowel is judged by its consonant under the tone mark: ň gives fire and
    // ḿ gives water.
    QTest::newRow("syllabic ň") << 30 << QStringLiteral("ň") << fire << byInitial;
    QTest::newRow("syllabic ḿ") << 30 << QStringLiteral("ḿ") << water << byInitial;
    // Same result as the lower-case zhāng above, so case must not matter.
    QTest::newRow("capital") << 30 << QStringLiteral("Zhāng") << gold << byInitial;
    QTest::newRow("no reading") << 30 << QString() << -1 << int(ElementRule::Decided::Nothing);
}

void tst_ElementRule::choose()
{
    QFETCH(int, radical);
    QFETCH(QString, reading);
    QFETCH(int, element);
    QFETCH(int, decided);
    const ElementRule::Choice c = ElementRule::choose(radical, reading);
    QCOMPARE(int(c.decided), decided);
    // When nothing was decided the element has no meaning, so it is not compared.
    if (element >= 0)
        QCOMPARE(Elements::ordinal(c.element), element);
}

QTEST_GUILESS_MAIN(tst_ElementRule)
#include "tst_ElementRule.moc"
