/*
 * Feeds Unihan lines into a UnihanTable and checks which reading NameReading picks from the parsed
 * entry. fromUnihan() applies the general rule and reports the field it used, choose() puts a
 * decision made for single characters before that rule, and tonedReadings() lists the candidates
 * that carry a tone. The rows hold raw lines, so parsing and choosing are tested together. A test
 * parses first and asks afterwards, because the entries it hands over belong to its local table.
 */
#include "NameReading.h"
#include "UnihanTable.h"

#include <QTest>

// Qt Test runs the private slots in the order of declaration. A slot named like another plus _data
// fills the rows for that one, so the two names must change together.
class tst_NameReading : public QObject {
    Q_OBJECT
private slots:
    void fromUnihan_data();
    void fromUnihan();
    void toned_data();
    void toned();
    void overrideFirst();
    void tonedReadings_data();
    void tonedReadings();
    void decidedForNames_data();
    void decidedForNames();
};

void tst_NameReading::fromUnihan_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<int>("source");
    // The source travels as an int, so the column needs no metatype for the enum; the test casts
    // the result in the same way.
    const int tghz = int(NameReading::Source::Tghz);
    const int mandarin = int(NameReading::Source::Mandarin);
    // The real Unihan 15 lines of these characters.
    QTest::newRow("子: the only toned kTGHZ2013 reading")
        << QByteArray("U+5B50\tkHanyuPinlu\tzi(6853) zǐ(1114)\nU+5B50\tkMandarin\tzi\n"
                      "U+5B50\tkTGHZ2013\t491.190:zǐ\n")
        << QStringLiteral("zǐ") << tghz;
    // de leads in frequency (7394 against 4976), in kMandarin and in kTGHZ2013, and still loses
    // because it has no tone mark.
    QTest::newRow("地: the neutral de is never chosen")
        << QByteArray("U+5730\tkHanyuPinlu\tde(7394) dì(4976)\nU+5730\tkMandarin\tde dì\n"
                      "U+5730\tkTGHZ2013\t069.070:de 072.060:dì\n")
        << QStringLiteral("dì") << tghz;
    QTest::newRow("长: kMandarin's reading when it is toned and listed")
        << QByteArray("U+957F\tkHanyuPinlu\tzhǎng(1879) cháng(1179)\nU+957F\tkMandarin\tzhǎng\n"
                      "U+957F\tkTGHZ2013\t038.110:cháng 466.110:zhǎng\n")
        << QStringLiteral("zhǎng") << tghz;
    // zháo (545) is more frequent than zhù (275) but is not in kTGHZ2013, so frequency decides
    // just between the listed zhù and zhuó (125).
    QTest::newRow("著: kMandarin's zhe is not listed, the more frequent wins")
        << QByteArray("U+8457\tkHanyuPinlu\tzhe(10643) zháo(545) zhù(275) zhuó(125) zhāo(15)\n"
                      "U+8457\tkMandarin\tzhe\nU+8457\tkTGHZ2013\t485.190:zhù 490.040:zhuó\n")
        << QStringLiteral("zhù") << tghz;
    // zhuō is toned, yet kTGHZ2013 does not list it, so kMandarin cannot bring it in.
    QTest::newRow("卓: no frequency, the first listed")
        << QByteArray("U+5353\tkMandarin\tzhuō\nU+5353\tkTGHZ2013\t489.180:zhuó\n")
        << QStringLiteral("zhuó") << tghz;
    // Made up: kMandarin's reading is listed although kHanyuPinlu prefers another.
    QTest::newRow("kMandarin before frequency")
        << QByteArray("U+957F\tkHanyuPinlu\tzhǎng(1879) cháng(1179)\nU+957F\tkMandarin\tcháng\n"
                      "U+957F\tkTGHZ2013\t038.110:cháng 466.110:zhǎng\n")
        << QStringLiteral("cháng") << tghz;
    // Places joined by a comma share the reading after the colon: this is one candidate, not two.
    QTest::newRow("one reading at two places")
        << QByteArray("U+4E11\tkMandarin\tchǒu\nU+4E11\tkTGHZ2013\t049.010,049.020:chǒu\n")
        << QStringLiteral("chǒu") << tghz;
    QTest::newRow("no kTGHZ2013: the first toned kMandarin")
        << QByteArray("U+3400\tkMandarin\tqiū\n") << QStringLiteral("qiū") << mandarin;
    // An empty reading goes together with Source::None.
    QTest::newRow("only neutral readings: none")
        << QByteArray("U+4E48\tkMandarin\tme\nU+4E48\tkTGHZ2013\t245.150:me\n") << QString()
        << int(NameReading::Source::None);
}

void tst_NameReading::fromUnihan()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, reading);
    QFETCH(int, source);
    UnihanTable table;
    table.addLines(lines);
    // A row may describe one character only, since the next line takes the first entry. The check
    // also keeps cbegin() from being read on an empty table.
    QCOMPARE(table.entries().size(), 1);
    const NameReading::Choice c = NameReading::fromUnihan(table.entries().cbegin().value());
    QCOMPARE(c.reading, reading);
    QCOMPARE(int(c.source), source);
}

// A tone is one of the four marks. The dots of ü and the hat of ê belong to the letter and do not
// count, while lǜ carries dots and tone at once and does. In ń the mark sits on a consonant and
// still counts.
void tst_NameReading::toned_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<bool>("toned");
    QTest::newRow("macron") << QStringLiteral("yī") << true;
    QTest::newRow("acute") << QStringLiteral("dé") << true;
    QTest::newRow("caron") << QStringLiteral("zǐ") << true;
    QTest::newRow("grave") << QStringLiteral("dì") << true;
    QTest::newRow("ü with a tone") << QStringLiteral("lǜ") << true;
    QTest::newRow("neutral") << QStringLiteral("zi") << false;
    QTest::newRow("ü alone") << QStringLiteral("lü") << false;
    QTest::newRow("ê alone") << QStringLiteral("ê") << false;
    QTest::newRow("syllabic ń") << QStringLiteral("ń") << true;
    QTest::newRow("empty") << QString() << false;
}

void tst_NameReading::toned()
{
    QFETCH(QString, reading);
    QFETCH(bool, toned);
    QCOMPARE(NameReading::toned(reading), toned);
}

void tst_NameReading::overrideFirst()
{
    // 曾 as a surname reads zēng; the rule gives céng.
    UnihanTable table;
    table.addLines("U+66FE\tkMandarin\tcéng\nU+66FE\tkTGHZ2013\t033.120:céng 461.030:zēng\n");
    // The entry lives in the table, so the table must outlast the pointer.
    const UnihanEntry *e = table.find(U'曾');
    QVERIFY(e);
    // The rule alone still gives céng, which shows that the override is applied in choose() and
    // not in fromUnihan().
    QCOMPARE(NameReading::fromUnihan(*e).reading, QStringLiteral("céng"));
    const NameReading::Choice c = NameReading::choose(U'曾', e);
    QCOMPARE(c.reading, QStringLiteral("zēng"));
    QCOMPARE(int(c.source), int(NameReading::Source::Override));
    // choose() accepts a null entry; with no data and no override the reading is empty.
    QCOMPARE(NameReading::choose(U'子', nullptr).reading, QString());
}

// The lists are compared with their order: the kTGHZ2013 readings as the field gives them, then
// what kXHC1983 adds. For 昳, dié stands in three fields and appears once, followed by yì.
void tst_NameReading::tonedReadings_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QStringList>("readings");
    // The real Unihan 15 lines of these characters.
    QTest::newRow("昳: kXHC1983 adds the reading of names")
        << QByteArray("U+6633\tkMandarin\tdié\nU+6633\tkTGHZ2013\t076.040:dié\n"
                      "U+6633\tkXHC1983\t0251.160:dié 1371.010:yì\n")
        << QStringList{QStringLiteral("dié"), QStringLiteral("yì")};
    // kMandarin names zhǎng, but that does not move it to the front: cháng comes first, as in
    // kTGHZ2013.
    QTest::newRow("长: two kTGHZ2013 readings")
        << QByteArray("U+957F\tkMandarin\tzhǎng\nU+957F\tkTGHZ2013\t038.110:cháng 466.110:zhǎng\n")
        << QStringList{QStringLiteral("cháng"), QStringLiteral("zhǎng")};
    QTest::newRow("地: the neutral de does not count")
        << QByteArray("U+5730\tkMandarin\tde dì\nU+5730\tkTGHZ2013\t069.070:de 072.060:dì\n")
        << QStringList{QStringLiteral("dì")};
    QTest::newRow("丑: one reading at two places")
        << QByteArray("U+4E11\tkMandarin\tchǒu\nU+4E11\tkTGHZ2013\t049.010,049.020:chǒu\n")
        << QStringList{QStringLiteral("chǒu")};
    // Without the two dictionary fields the kMandarin reading is the list.
    QTest::newRow("only kMandarin")
        << QByteArray("U+3400\tkMandarin\tqiū\n") << QStringList{QStringLiteral("qiū")};
}

void tst_NameReading::tonedReadings()
{
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, readings);
    UnihanTable table;
    table.addLines(lines);
    QCOMPARE(table.entries().size(), 1);
    QCOMPARE(NameReading::tonedReadings(table.entries().cbegin().value()), readings);
}

void tst_NameReading::decidedForNames_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("decided");
    // Characters of several readings whose rule reading is not the reading of names.
    QTest::newRow("昳 yì, not dié")
        << QByteArray("U+6633\tkMandarin\tdié\nU+6633\tkTGHZ2013\t076.040:dié\n"
                      "U+6633\tkXHC1983\t0251.160:dié 1371.010:yì\n")
        << QStringLiteral("dié") << QStringLiteral("yì");
    QTest::newRow("偲 sī, not cāi")
        << QByteArray("U+5072\tkMandarin\tcāi\nU+5072\tkTGHZ2013\t030.030:cāi\n"
                      "U+5072\tkXHC1983\t0098.060:cāi 1085.030:sī\n")
        << QStringLiteral("cāi") << QStringLiteral("sī");
    QTest::newRow("少 shào, not shǎo")
        << QByteArray(
               "U+5C11\tkHanyuPinlu\tshǎo(1187) shao(362) shào(323)\nU+5C11\tkMandarin\tshǎo\n"
               "U+5C11\tkTGHZ2013\t327.180:shǎo 328.010:shào\n")
        << QStringLiteral("shǎo") << QStringLiteral("shào");
    // Rule and decision agree here, so the source checked by the test is what tells the override
    // from the rule.
    QTest::newRow("娜 nà, as parents read it, not nuó")
        << QByteArray("U+5A1C\tkMandarin\tnà\nU+5A1C\tkTGHZ2013\t260.140:nà 271.060:nuó\n")
        << QStringLiteral("nà") << QStringLiteral("nà");
}

void tst_NameReading::decidedForNames()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, rule);
    QFETCH(QString, decided);
    UnihanTable table;
    table.addLines(lines);
    // The iterator gives the code point as key and the entry as value, and choose() needs both.
    // The row's lines must yield an entry, as it is read straight away.
    const auto it = table.entries().cbegin();
    QCOMPARE(NameReading::fromUnihan(it.value()).reading, rule);
    const NameReading::Choice c = NameReading::choose(it.key(), &it.value());
    QCOMPARE(c.reading, decided);
    // The source must be Override even where the reading would have been the same.
    QCOMPARE(int(c.source), int(NameReading::Source::Override));
}

QTEST_GUILESS_MAIN(tst_NameReading)
#include "tst_NameReading.moc"
