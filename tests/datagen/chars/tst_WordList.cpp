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
        if (c != u'頔')
            out.insert(c);
    }
    return out;
}

const QString fixtureWords = QStringLiteral(
    "阳台长江北大毓婷花园李白梅毒万紫千红一劳永逸王小明阳光頔好五个字的词大明楼房明月明天"
    "不来梅花自怨艾水杨酸树因");
} // namespace

class tst_WordList : public QObject {
    Q_OBJECT
private slots:
    void judge_data();
    void judge();
    void wordsByFrequency();
    void loadLists();
    void loadListsMissing();
    void handListsAgree();

private:
    static WordList fixture();
};

WordList tst_WordList::fixture()
{
    WordList w(standardOf(fixtureWords));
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
    QTest::addColumn<int>("verdict");
    using V = WordList::Verdict;
    const auto row = [](const char *name, const char *word, const char *tag, V v) {
        QTest::newRow(name) << QString::fromUtf8(word) << QString::fromUtf8(tag) << int(v);
    };
    row("ordinary noun", "阳台", "n", V::Shown);
    row("place name tag", "长江", "ns", V::ProperName);
    row("organisation tag", "北大", "nt", V::ProperName);
    row("other proper name tag", "毓婷", "nz", V::ProperName);
    row("transcribed name tag", "王小明", "nrt", V::ProperName);
    row("THUOCL place name, tagged n", "花园", "n", V::Place);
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
    row("person-name tag, in THUOCL_poem", "万紫千红", "nr", V::Shown);
    row("person-name tag, in THUOCL_chengyu", "一劳永逸", "nr", V::Shown);
    row("person-name tag, on the kept list", "阳光", "nr", V::Shown);
    row("person-name tag elsewhere", "王小明", "nr", V::ProperName);
    row("a character outside the standard list", "頔好", "a", V::NotStandard);
    row("one character", "好", "a", V::Shape);
    row("five characters", "五个字的词", "n", V::Shape);
    row("not Han", "A好", "n", V::Shape);
}

void tst_WordList::judge()
{
    QFETCH(QString, word);
    QFETCH(QString, tag);
    QFETCH(int, verdict);
    QCOMPARE(int(fixture().judge(word, tag)), verdict);
}

void tst_WordList::wordsByFrequency()
{
    WordList w = fixture();
    for (const char *line : {"明天 50 t", "大明 900 ns", "明月 50 n", "楼房 70 n", "明天 40 t",
                             "阳光 3451 nr", "明明 20 d", "broken line", "明 5"})
        w.addLine(QString::fromUtf8(line));
    w.finish();
    // Equal frequencies by the word; a word listed twice shows once; proper names left out.
    QCOMPARE(w.words(u'明'),
             (QStringList{QStringLiteral("明天"), QStringLiteral("明月"), QStringLiteral("明明")}));
    QCOMPARE(w.words(u'明', 2), (QStringList{QStringLiteral("明天"), QStringLiteral("明月")}));
    QCOMPARE(w.words(u'阳'), QStringList{QStringLiteral("阳光")});
    QCOMPARE(w.leftOut(WordList::Verdict::ProperName), 1);
    QCOMPARE(w.keptDespiteTag(), 1);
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
    WordList w(standardOf(fixtureWords));
    QVERIFY2(w.loadLists(dir.path()), qPrintable(w.error()));
    QCOMPARE(int(w.judge(QStringLiteral("花园"), QStringLiteral("n"))),
             int(WordList::Verdict::Place));
    QCOMPARE(int(w.judge(QStringLiteral("楼房"), QStringLiteral("n"))),
             int(WordList::Verdict::Place));
    QCOMPARE(int(w.judge(QStringLiteral("李白"), QStringLiteral("nr"))),
             int(WordList::Verdict::Figure));
    QCOMPARE(int(w.judge(QStringLiteral("一劳永逸"), QStringLiteral("nr"))),
             int(WordList::Verdict::Shown));
    QCOMPARE(int(w.judge(QStringLiteral("万紫千红"), QStringLiteral("nr"))),
             int(WordList::Verdict::Shown));
}

void tst_WordList::loadListsMissing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Fixture::writeFile(dir.filePath(QStringLiteral("THUOCL_diming.txt")), QByteArray("花园\t1\n"));
    WordList w;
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
        QVERIFY2(*HandLists::categoryName(w.category), qPrintable(word));
        blocked.insert(word);
    }
    for (const KeptWord &w : HandLists::keptWords())
        QVERIFY2(!blocked.contains(QString::fromUtf8(w.word)), w.word);
}

QTEST_GUILESS_MAIN(tst_WordList)
#include "tst_WordList.moc"
