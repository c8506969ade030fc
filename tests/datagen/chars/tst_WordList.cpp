/*
 * Checks which words may be shown as examples for a character, and in which order. A WordList is
 * built from the standard characters, the word readings and a function that gives a character's
 * shown reading; it then takes its topic lists, by hand or from files. judge() gives a verdict on
 * one word, while addLine() and finish() collect a frequency list that words() and the counters
 * answer from. The anonymous namespace holds a small vocabulary shared by the tests, and the last
 * test checks the hand-kept lists against each other.
 */
#include "WordList.h"

#include "HandLists.h"

#include <QTemporaryDir>
#include <QTest>

#include "TestSupport.h"

namespace {
// Every character of the words below except 頔 stands for the 通用规范汉字表.
QSet<QChar> standardOf(const QString &text)
{
    QSet<QChar> out;
    for (const QChar c : text) {
        // Leaving 頔 out gives judge_data a character that is not standard, as in 頔好.
        if (c != u'頔')
            out.insert(c);
    }
    return out;
}

// The words run together because standardOf() takes single characters; borders and repeats do not
// matter. A word added to judge_data needs its characters here, or it can come out as NotStandard.
const QString fixtureWords = QStringLiteral(
    "阳台长江北大毓婷花园李白梅毒万紫千红一劳永逸王小明阳光頔好五个字的词大明楼房明月明天"
    "不来梅花自怨艾水杨酸树因");

// The readings of the fixture's words that may be shown.
WordReadings fixtureReadings()
{
    // 楼台 is absent on purpose: its characters have readings below but the word has none, which is
    // the Unread case.
    WordReadings r;
    for (const auto &[word, reading] :
         {std::pair{"阳台", "yáng tái"}, std::pair{"梅花", "méi huā"},
          std::pair{"杨树", "yáng shù"}, std::pair{"万紫千红", "wàn zǐ qiān hóng"},
          std::pair{"一劳永逸", "yì láo yǒng yì"}, std::pair{"阳光", "yáng guāng"},
          std::pair{"明天", "míng tiān"}, std::pair{"大明", "dà míng"},
          std::pair{"明月", "míng yuè"}, std::pair{"楼房", "lóu fáng"},
          std::pair{"明明", "míng míng"}})
        r.add(QString::fromUtf8(word), QString::fromUtf8(reading));
    return r;
}

// Every character reads as in the fixture's words.
QString fixtureReading(QChar c)
{
    // Built once, on the first call. 一 is yī here although 一劳永逸 starts with yì, so that word is
    // shown only if the tone change of 一 is allowed for.
    static const QHash<QChar, QString> readings = {
        {u'阳', QStringLiteral("yáng")},  {u'台', QStringLiteral("tái")},
        {u'梅', QStringLiteral("méi")},   {u'花', QStringLiteral("huā")},
        {u'杨', QStringLiteral("yáng")},  {u'树', QStringLiteral("shù")},
        {u'光', QStringLiteral("guāng")}, {u'明', QStringLiteral("míng")},
        {u'天', QStringLiteral("tiān")},  {u'大', QStringLiteral("dà")},
        {u'月', QStringLiteral("yuè")},   {u'楼', QStringLiteral("lóu")},
        {u'房', QStringLiteral("fáng")},  {u'万', QStringLiteral("wàn")},
        {u'紫', QStringLiteral("zǐ")},    {u'千', QStringLiteral("qiān")},
        {u'红', QStringLiteral("hóng")},  {u'一', QStringLiteral("yī")},
        {u'劳', QStringLiteral("láo")},   {u'永', QStringLiteral("yǒng")},
        {u'逸', QStringLiteral("yì")}};
    // A character that is not in the table gives an empty string, which means it has no shown
    // reading.
    return readings.value(c);
}
} // namespace

class tst_WordList : public QObject {
    Q_OBJECT
private slots:
    void judge_data();
    void judge();
    void wordsByFrequency();
    void wordReading_data();
    void wordReading();
    void readReadings();
    void loadLists();
    void loadListsMissing();
    void handListsAgree();

private:
    static WordList fixture();
};

// Puts one word on each of the four topic lists, so that judge() can be tested without list files.
WordList tst_WordList::fixture()
{
    WordList w(standardOf(fixtureWords), fixtureReadings(), fixtureReading);
    w.addListWord(WordList::List::Places, QStringLiteral("花园"));
    w.addListWord(WordList::List::Figures, QStringLiteral("李白"));
    w.addListWord(WordList::List::Idioms, QStringLiteral("一劳永逸"));
    w.addListWord(WordList::List::Poetry, QStringLiteral("万紫千红"));
    return w;
}

void tst_WordList::judge_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<qint64>("frequency");
    QTest::addColumn<int>("verdict");
    using V = WordList::Verdict;
    // The default frequency of 100 is well above the limit of 20, so a row about another verdict
    // does not end as Rare.
    const auto row = [](const char *name, const char *word, const char *tag, V v,
                        qint64 frequency = 100) {
        QTest::newRow(name) << QString::fromUtf8(word) << QString::fromUtf8(tag) << frequency
                            << int(v);
    };
    row("ordinary noun", "阳台", "n", V::Shown);
    row("place name tag", "长江", "ns", V::ProperName);
    row("organisation tag", "北大", "nt", V::ProperName);
    row("other proper name tag", "毓婷", "nz", V::ProperName);
    row("transcribed name tag", "王小明", "nrt", V::ProperName);
    // The tag n would let the word through; the verdict comes from the place list. 花园 also has no
    // word reading, so the list is asked before Unread can arise.
    row("THUOCL place name, tagged n", "花园", "n", V::Place);
    // The list wins over the person-name tag: the verdict is Figure, not ProperName.
    row("THUOCL historical figure", "李白", "nr", V::Figure);
    row("on the blocked list", "梅毒", "n", V::Blocked);
    // Places the tags miss, unkind idioms, chemicals and fragments are blocked too; the plain
    // words beside them stay.
    row("blocked, a foreign place the tags miss", "不来梅", "n", V::Blocked);
    row("blocked, an unkind idiom", "自怨自艾", "i", V::Blocked);
    row("blocked, a chemical", "水杨酸", "n", V::Blocked);
    row("blocked, a fragment", "艾因", "n", V::Blocked);
    row("the plain word beside them stays", "梅花", "n", V::Shown);
    row("the tree stays", "杨树", "n", V::Shown);
    // The tag nr is doubtful, so an idiom, a line of poetry or a word on the kept list overrules
    // it. 王小明 below is on none of these and stays a proper name.
    row("person-name tag, in THUOCL_poem", "万紫千红", "nr", V::Shown);
    row("person-name tag, in THUOCL_chengyu", "一劳永逸", "nr", V::Shown);
    row("person-name tag, on the kept list", "阳光", "nr", V::Shown);
    row("person-name tag elsewhere", "王小明", "nr", V::ProperName);
    row("a character outside the standard list", "頔好", "a", V::NotStandard);
    // Words of two to four Han characters have the right shape: one and five are refused here,
    // while 万紫千红 with four passes above.
    row("one character", "好", "a", V::Shape);
    row("five characters", "五个字的词", "n", V::Shape);
    row("not Han", "A好", "n", V::Shape);
    // Words a parent knows: at least 20 in jieba's count, and read in the word readings.
    row("frequency 20 is enough", "梅花", "n", V::Shown, 20);
    row("frequency 19 is rare", "梅花", "n", V::Rare, 19);
    // The kept list lifts the tag but not the frequency limit.
    row("rare and on the kept list", "阳光", "nr", V::Rare, 3);
    row("blocked before rare", "梅毒", "n", V::Blocked, 3);
    row("a proper name before rare", "长江", "ns", V::ProperName, 3);
    row("not in the word readings", "楼台", "n", V::Unread);
}

void tst_WordList::judge()
{
    QFETCH(QString, word);
    QFETCH(QString, tag);
    QFETCH(qint64, frequency);
    QFETCH(int, verdict);
    // Each row gets a new fixture, so no verdict depends on the rows before it.
    QCOMPARE(int(fixture().judge(word, tag, frequency)), verdict);
}

void tst_WordList::wordsByFrequency()
{
    WordList w = fixture();
    // A line is word, frequency, tag. The last two have too few fields; they add no word and do
    // not change the counts checked below.
    for (const char *line : {"明天 50 t", "大明 900 ns", "明月 50 n", "楼房 70 n", "明天 40 t",
                             "阳光 3451 nr", "明明 20 d", "明楼 19 n", "broken line", "明 5"})
        w.addLine(QString::fromUtf8(line));
    // All lines go in before finish(), and the questions come after it, when the words are sorted
    // and repeats are merged.
    w.finish();
    // Equal frequencies by the word; a word listed twice shows once; proper names and rare
    // words left out.
    QCOMPARE(w.words(u'明'),
             (QStringList{QStringLiteral("明天"), QStringLiteral("明月"), QStringLiteral("明明")}));
    // The second argument limits the length of the list; the most frequent words stay. 明天 and 明月
    // both have 50, and 天 (U+5929) sorts before 月 (U+6708).
    QCOMPARE(w.words(u'明', 2), (QStringList{QStringLiteral("明天"), QStringLiteral("明月")}));
    QCOMPARE(w.words(u'阳'), QStringList{QStringLiteral("阳光")});
    // 大明 is the proper name, in spite of its 900; 明楼 with 19 is the rare word; 阳光 is the one kept
    // against its tag nr.
    QCOMPARE(w.leftOut(WordList::Verdict::ProperName), 1);
    QCOMPARE(w.leftOut(WordList::Verdict::Rare), 1);
    QCOMPARE(w.keptDespiteTag(), 1);
}

void tst_WordList::wordReading_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("reading"); // the character's shown reading
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("syllables"); // empty: the word readings lack the word
    QTest::addColumn<bool>("shown");
    // The row's name is put together from its values, with "(not read)" where the syllables are
    // empty.
    const auto row = [](const char *c, const char *reading, const char *word, const char *syllables,
                        bool shown) {
        QTest::addRow("%s %s %s", c, word, *syllables ? syllables : "(not read)")
            << QString::fromUtf8(c) << QString::fromUtf8(reading) << QString::fromUtf8(word)
            << QString::fromUtf8(syllables) << shown;
    };
    // 少 is shown as shào but reads shǎo in this word, so the word would teach the wrong reading.
    row("少", "shào", "多少", "duō shǎo", false);
    row("少", "shào", "少年", "shào nián", true);
    row("朝", "zhāo", "王朝", "wáng cháo", false);
    row("朝", "zhāo", "朝霞", "zhāo xiá", true);
    // A toneless syllable is the neutral tone of the same syllable, not any other.
    row("分", "fēn", "部分", "bù fen", true);
    // de is not dì without its tone but another syllable, so the neutral-tone rule does not help.
    row("地", "dì", "慢慢地", "màn màn de", false);
    // 一 and 不 change their tone before the next syllable.
    row("一", "yī", "一样", "yí yàng", true);
    row("一", "yī", "一起", "yì qǐ", true);
    row("不", "bù", "不是", "bú shì", true);
    row("一", "yī", "统一", "tǒng yī", true);
    row("衣", "yī", "衣服", "yì fu", false); // only 一 and 不 lose their tone
    // Every place of a repeated character reads as shown.
    row("长", "cháng", "长长", "cháng cháng", true);
    row("长", "cháng", "长长", "cháng zhǎng", false);
    row("绿", "lǜ", "绿色", "lǜ sè", true);
    row("朝", "zhāo", "朝阳", "", false);
    row("朝", "", "朝霞", "zhāo xiá", false); // no shown reading: no word
}

void tst_WordList::wordReading()
{
    QFETCH(QString, character);
    QFETCH(QString, reading);
    QFETCH(QString, word);
    QFETCH(QString, syllables);
    QFETCH(bool, shown);
    WordReadings readings;
    // With empty syllables the readings stay empty, which makes the word Unread. Otherwise add()
    // must accept the row, so a wrong syllable count fails here and not in a later check.
    if (!syllables.isEmpty())
        QVERIFY(readings.add(word, syllables));
    const QChar c = character[0];
    // The word's other characters read as the word reads them.
    const QStringList parts = syllables.split(QLatin1Char(' '));
    // The function holds references to the locals above, so they must outlive the list. The tested
    // character gets the row's reading and the others get the syllable at their place: for 少年, 年
    // is at index 1 and gives nián. Thus only the tested character can disagree.
    WordList w(standardOf(word), readings, [&](QChar asked) {
        return asked == c ? reading : parts.value(word.indexOf(asked));
    });
    // Frequency 100 and tag n pass the other checks, leaving the decision to the readings.
    w.addLine(word + QStringLiteral(" 100 n"));
    w.finish();
    QCOMPARE(w.words(c).contains(word), shown);
    // A word is left out for one reason at most: 朝阳 without syllables counts as Unread, 多少 as
    // OtherReading, and 少年 as neither.
    const bool unread = syllables.isEmpty();
    QCOMPARE(w.leftOut(WordList::Verdict::Unread), unread ? 1 : 0);
    QCOMPARE(w.leftOut(WordList::Verdict::OtherReading), !unread && !shown ? 1 : 0);
}

void tst_WordList::readReadings()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("word_pinyin.tsv"));
    // A CR line end, a line whose syllables do not match its characters, a line without a tab.
    Fixture::writeFile(path, QByteArray("多少\tduō shǎo\n少年\tshào nián\r\n长长\tcháng\n"
                                        "没有制表符\n\n"));
    QString error;
    const std::optional<WordReadings> r = WordReadings::read(path, &error);
    QVERIFY2(r, qPrintable(error));
    // 多少 and 少年 are read. 长长 with one syllable for two characters and the line without a tab are
    // malformed; the blank line is in neither count.
    QCOMPARE(r->size(), 2);
    QCOMPARE(r->malformed(), 2);
    // If the carriage return were kept, the second syllable would not equal nián.
    QCOMPARE(r->syllables(QStringLiteral("少年")),
             (QStringList{QStringLiteral("shào"), QStringLiteral("nián")}));
    QVERIFY(!r->syllables(QStringLiteral("长长")));
    // A file that cannot be opened gives no value and puts its path in the error, unlike malformed
    // lines, which are just counted.
    QVERIFY(!WordReadings::read(dir.filePath(QStringLiteral("missing.tsv")), &error));
    QVERIFY2(error.contains(QStringLiteral("missing.tsv")), qPrintable(error));
}

void tst_WordList::loadLists()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // THUOCL_diming comes with a byte-order mark and CR line ends, the others with blanks.
    Fixture::writeFile(dir.filePath(QStringLiteral("THUOCL_diming.txt")),
                       QByteArray("\xEF\xBB\xBF花园\t100\r楼房\t50\r"));
    Fixture::writeFile(dir.filePath(QStringLiteral("THUOCL_lishimingren.txt")),
                       QByteArray("李白\t10\n"));
    Fixture::writeFile(dir.filePath(QStringLiteral("THUOCL_chengyu.txt")),
                       QByteArray("一劳永逸 \t 12\n"));
    Fixture::writeFile(dir.filePath(QStringLiteral("THUOCL_poem.txt")),
                       QByteArray("万紫千红\t3\n\n"));
    // No word is added by hand here, so the verdicts on listed words show what the files gave.
    WordList w(standardOf(fixtureWords), fixtureReadings(), fixtureReading);
    QVERIFY2(w.loadLists(dir.path()), qPrintable(w.error()));
    const auto judged = [&w](const char *word, const char *tag) {
        return int(w.judge(QString::fromUtf8(word), QString::fromUtf8(tag), 100));
    };
    // 花园 is found only if the byte-order mark before it is dropped, and 楼房 only if a carriage
    // return alone ends a line. Otherwise 楼房, which has a reading, would be Shown.
    QCOMPARE(judged("花园", "n"), int(WordList::Verdict::Place));
    QCOMPARE(judged("楼房", "n"), int(WordList::Verdict::Place));
    QCOMPARE(judged("李白", "nr"), int(WordList::Verdict::Figure));
    // With the tag nr these two would be proper names if their files had not been read.
    QCOMPARE(judged("一劳永逸", "nr"), int(WordList::Verdict::Shown));
    QCOMPARE(judged("万紫千红", "nr"), int(WordList::Verdict::Shown));
}

void tst_WordList::loadListsMissing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Fixture::writeFile(dir.filePath(QStringLiteral("THUOCL_diming.txt")), QByteArray("花园\t1\n"));
    WordList w;
    // One file of four is there. Loading must fail as a whole, with an error that names a missing
    // file.
    QVERIFY(!w.loadLists(dir.path()));
    QVERIFY2(w.error().contains(QStringLiteral("THUOCL_lishimingren.txt")), qPrintable(w.error()));
}

void tst_WordList::handListsAgree()
{
    // A word on both lists is blocked silently; a word listed twice may carry two categories.
    QSet<QString> blocked;
    for (const BlockedWord &w : HandLists::blockedWords()) {
        const QString word = QString::fromUtf8(w.word);
        QVERIFY2(!blocked.contains(word), qPrintable(word + QStringLiteral(" is blocked twice")));
        // The star reads the first character of the name, so a category with an empty name fails.
        QVERIFY2(*HandLists::categoryName(w.category), qPrintable(word));
        blocked.insert(word);
    }
    // This loop needs the complete set, so it must stay after the one that fills it.
    for (const KeptWord &w : HandLists::keptWords())
        QVERIFY2(!blocked.contains(QString::fromUtf8(w.word)), w.word);
}

QTEST_GUILESS_MAIN(tst_WordList)
#include "tst_WordList.moc"
