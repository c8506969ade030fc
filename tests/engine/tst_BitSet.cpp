#include "engine/BitSet.h"

#include <QTest>

Q_DECLARE_METATYPE(BitSet)

namespace {

QList<qsizetype> setBits(const BitSet &set)
{
    QList<qsizetype> bits;
    set.forEachSetBit([&](qsizetype i) { bits.append(i); });
    return bits;
}

BitSet withBits(qsizetype size, std::initializer_list<qsizetype> bits)
{
    BitSet set = BitSet::forBits(size);
    for (qsizetype i : bits)
        set.set(i);
    return set;
}

} // namespace

class tst_BitSet : public QObject {
    Q_OBJECT
private slots:
    void wordCountForBits_data();
    void wordCountForBits();
    void setGrowsToTheWordNeeded_data();
    void setGrowsToTheWordNeeded();
    void resetAndTestBeyondTheEnd();
    void wordsKeepTheGrowthRule();
    void negativeIndices();
    void bitPositions();
    void clearFrom_data();
    void clearFrom();
    void countAndOrder_data();
    void countAndOrder();
    void copyAndEquality();
};

void tst_BitSet::wordCountForBits_data()
{
    QTest::addColumn<qsizetype>("bits");
    QTest::addColumn<qsizetype>("words");
    QTest::newRow("0") << qsizetype(0) << qsizetype(1);
    QTest::newRow("1") << qsizetype(1) << qsizetype(2);
    QTest::newRow("10 (element mask)") << qsizetype(10) << qsizetype(2);
    QTest::newRow("63") << qsizetype(63) << qsizetype(2);
    QTest::newRow("64") << qsizetype(64) << qsizetype(2);
    QTest::newRow("65") << qsizetype(65) << qsizetype(3);
    QTest::newRow("100") << qsizetype(100) << qsizetype(3);
    QTest::newRow("127") << qsizetype(127) << qsizetype(3);
    QTest::newRow("128") << qsizetype(128) << qsizetype(3);
    QTest::newRow("129") << qsizetype(129) << qsizetype(4);
}

void tst_BitSet::wordCountForBits()
{
    QFETCH(qsizetype, bits);
    QFETCH(qsizetype, words);
    const BitSet set = BitSet::forBits(bits);
    QCOMPARE(set.wordCount(), words);
    QCOMPARE(set.count(), 0);
}

void tst_BitSet::setGrowsToTheWordNeeded_data()
{
    QTest::addColumn<BitSet>("start");
    QTest::addColumn<qsizetype>("bit");
    QTest::addColumn<qsizetype>("words");
    QTest::newRow("inside") << BitSet::forBits(10) << qsizetype(127) << qsizetype(2);
    QTest::newRow("first bit of the next word")
        << BitSet::forBits(10) << qsizetype(128) << qsizetype(3);
    QTest::newRow("several words on") << BitSet::forBits(10) << qsizetype(1000) << qsizetype(16);
    QTest::newRow("from no words") << BitSet() << qsizetype(0) << qsizetype(1);
    QTest::newRow("from no words, high bit") << BitSet() << qsizetype(64) << qsizetype(2);
}

void tst_BitSet::setGrowsToTheWordNeeded()
{
    QFETCH(BitSet, start);
    QFETCH(qsizetype, bit);
    QFETCH(qsizetype, words);
    BitSet set = start;
    set.set(bit);
    QCOMPARE(set.wordCount(), words);
    QVERIFY(set.test(bit));
    QCOMPARE(setBits(set), QList<qsizetype>{bit});
}

void tst_BitSet::resetAndTestBeyondTheEnd()
{
    BitSet set = withBits(10, {3});
    QVERIFY(!set.test(128));
    QVERIFY(!set.test(1 << 30));
    set.reset(128);
    set.reset(1 << 30);
    set.assign(500, false);
    QCOMPARE(set.wordCount(), 2);
    QCOMPARE(set.words(), (std::vector<quint64>{8, 0}));

    BitSet empty;
    QVERIFY(!empty.test(0));
    empty.reset(0);
    QCOMPARE(empty.wordCount(), 0);
}

// Word by word the set grows as it does bit by bit, and an empty set keeps the rule of forBits.
void tst_BitSet::wordsKeepTheGrowthRule()
{
    BitSet set = withBits(10, {3});
    QCOMPARE(set.word(0), quint64(8));
    QCOMPARE(set.word(7), quint64(0));
    QCOMPARE(set.word(-1), quint64(0));
    set.setWord(5, 0);
    QCOMPARE(set.wordCount(), 2);
    set.setWord(4, 0x10);
    QCOMPARE(set.wordCount(), 5);
    BitSet bitwise = withBits(10, {3});
    bitwise.set(4 * 64 + 4);
    QCOMPARE(set, bitwise);
    set.setWord(-1, 1);
    QCOMPARE(set, bitwise);

    set.assignEmpty(100);
    QCOMPARE(set, BitSet::forBits(100));
    set.assignEmpty(0);
    QCOMPARE(set, BitSet::forBits(0));
}

void tst_BitSet::negativeIndices()
{
    BitSet set = withBits(64, {0, 63, 64});
    const BitSet before = set;
    QVERIFY(!set.test(-1));
    QVERIFY(!set.test(-64));
    set.set(-1);
    set.reset(-1);
    set.reset(-64);
    QCOMPARE(set, before);
}

void tst_BitSet::bitPositions()
{
    // Bit i is bit i mod 64 of word i / 64: the saved files depend on it.
    const BitSet set = withBits(100, {0, 5, 63, 64, 99});
    QCOMPARE(set.words(), (std::vector<quint64>{0x8000000000000021ull, 0x0000000800000001ull, 0}));
}

void tst_BitSet::clearFrom_data()
{
    QTest::addColumn<qsizetype>("from");
    QTest::addColumn<QList<qsizetype>>("left");
    const QList<qsizetype> all{0, 1, 62, 63, 64, 65, 127, 128, 190};
    QTest::newRow("from 0") << qsizetype(0) << QList<qsizetype>{};
    QTest::newRow("negative") << qsizetype(-5) << QList<qsizetype>{};
    QTest::newRow("inside word 0") << qsizetype(63) << QList<qsizetype>{0, 1, 62};
    QTest::newRow("at a word start") << qsizetype(64) << QList<qsizetype>{0, 1, 62, 63};
    QTest::newRow("inside word 1") << qsizetype(65) << QList<qsizetype>{0, 1, 62, 63, 64};
    QTest::newRow("at the last bit") << qsizetype(190) << all.first(8);
    QTest::newRow("after the last bit") << qsizetype(191) << all;
    QTest::newRow("at the end of the words") << qsizetype(256) << all;
    QTest::newRow("beyond the end") << qsizetype(10000) << all;
}

void tst_BitSet::clearFrom()
{
    QFETCH(qsizetype, from);
    QFETCH(QList<qsizetype>, left);
    BitSet set = withBits(190, {0, 1, 62, 63, 64, 65, 127, 128, 190});
    QCOMPARE(set.wordCount(), 4);
    set.clearFrom(from);
    QCOMPARE(setBits(set), left);
    QCOMPARE(set.wordCount(), 4);
    QCOMPARE(set.count(), left.size());
}

void tst_BitSet::countAndOrder_data()
{
    QTest::addColumn<BitSet>("set");
    QTest::addColumn<QList<qsizetype>>("bits");
    QTest::newRow("empty") << BitSet::forBits(100) << QList<qsizetype>{};
    QTest::newRow("no words") << BitSet() << QList<qsizetype>{};
    QTest::newRow("scattered") << withBits(300, {299, 0, 64, 63, 128})
                               << QList<qsizetype>{0, 63, 64, 128, 299};
    QList<qsizetype> full;
    for (qsizetype i = 0; i < 128; ++i)
        full.append(i);
    QTest::newRow("full words") << BitSet({~0ull, ~0ull}) << full;
}

void tst_BitSet::countAndOrder()
{
    QFETCH(BitSet, set);
    QFETCH(QList<qsizetype>, bits);
    QCOMPARE(set.count(), bits.size());
    QCOMPARE(setBits(set), bits);
}

void tst_BitSet::copyAndEquality()
{
    BitSet set = withBits(100, {7});
    const BitSet copy = set;
    QCOMPARE(copy.wordCount(), 3);
    QCOMPARE(copy, set);
    set.set(8);
    QVERIFY(copy != set);
    QVERIFY(!copy.test(8));
    // Same bits, different word counts: not equal, as the files would differ.
    QVERIFY(BitSet({1}) != BitSet({1, 0}));
}

QTEST_GUILESS_MAIN(tst_BitSet)
#include "tst_BitSet.moc"
