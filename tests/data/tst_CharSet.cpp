/*
 * Pins down the iteration order and bucket growth of CharSet, a hash set of characters whose order
 * is part of its expected behaviour. setOf adds characters one by one, and the tests compare
 * toString() of the set or of its copy() with an exact sequence. Order depends on the character
 * code modulo the bucket count and on the order of adding, so a change to growth or chaining shows
 * up here.
 */
#include "data/CharSet.h"

#include <QTest>

namespace {
// Both ends are included: 0x4E00 to 0x4E20 gives 33 characters. to must be below 0xFFFF, or c
// wraps to 0 and the loop does not end.
QString range(char16_t from, char16_t to)
{
    QString s;
    for (char16_t c = from; c <= to; ++c)
        s.append(QChar(c));
    return s;
}

QString reversed(QString s)
{
    std::reverse(s.begin(), s.end());
    return s;
}

CharSet setOf(const QString &added)
{
    CharSet set;
    for (QChar c : added)
        set.add(c);
    return set;
}
} // namespace

class tst_CharSet : public QObject {
    Q_OBJECT
private slots:
    void copyOrder_data();
    void copyOrder();
    void growth();
    void duplicatesAddNothing();
};

void tst_CharSet::copyOrder_data()
{
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("copied");
    QTest::newRow("same remainder keeps first-added order")
        << QString::fromUtf16(u"\u4E01\u4E00\u4E10\u4E20")
        << QString::fromUtf16(u"\u4E00\u4E10\u4E20\u4E01");
    // With 33 characters there are 32 buckets, and 0x4E00 and 0x4E20 share remainder 0. In this
    // row and the next, the one added last comes out first.
    QTest::newRow("33 ascending") << range(0x4E00, 0x4E20) << QChar(0x4E20) + range(0x4E00, 0x4E1F);
    QTest::newRow("33 descending")
        << reversed(range(0x4E00, 0x4E20))
        << QString(QChar(0x4E00)) + QChar(0x4E20) + range(0x4E01, 0x4E1F);
    // Up to 31 characters the copy is by code modulo 16, then by first-added order.
    QTest::newRow("31 mixed") << range(0x5010, 0x501F) + reversed(range(0x6000, 0x600E)) << [] {
        QString s;
        for (char16_t r = 0; r < 16; ++r) {
            s.append(QChar(char16_t(0x5010 + r)));
            if (r < 15)
                s.append(QChar(char16_t(0x6000 + r)));
        }
        return s;
    }();
    QTest::newRow("empty") << QString() << QString();
}

void tst_CharSet::copyOrder()
{
    QFETCH(QString, added);
    QFETCH(QString, copied);
    const CharSet set = setOf(added);
    const CharSet copy = set.copy();
    QCOMPARE(copy.toString(), copied);
    QCOMPARE(copy.size(), set.size());
    for (QChar c : added)
        QVERIFY(copy.contains(c));
}

void tst_CharSet::growth()
{
    CharSet set;
    // Buckets are not made until the first add, so contains must cope with a count of 0.
    QCOMPARE(set.bucketCount(), 0);
    QVERIFY(!set.contains(QChar(u'a')));
    const QString chars = range(0x4E00, 0x4E00 + 127);
    for (qsizetype i = 0; i < chars.size(); ++i) {
        set.add(chars[i]);
        const qsizetype n = i + 1;
        // The count doubles on the add that brings the size to twice the buckets: the 31st
        // character still leaves 16, the 32nd makes it 32.
        const int expected = n < 32 ? 16 : n < 64 ? 32 : n < 128 ? 64 : 128;
        QCOMPARE(set.bucketCount(), expected);
    }
    // After the rebuild at 128, iteration is by bucket of 128, each chain front to back.
    QCOMPARE(set.toString(), chars);
}

void tst_CharSet::duplicatesAddNothing()
{
    CharSet set = setOf(QString::fromUtf16(u"\u4E01\u4E00\u4E01\u4E10\u4E00"));
    QCOMPARE(set.size(), 3);
    // 0x4E10 stands before 0x4E00, since a new character goes to the front of its chain; adding
    // 0x4E00 again does not move it.
    QCOMPARE(set.toString(), QString::fromUtf16(u"\u4E10\u4E00\u4E01"));
}

QTEST_GUILESS_MAIN(tst_CharSet)
#include "tst_CharSet.moc"
