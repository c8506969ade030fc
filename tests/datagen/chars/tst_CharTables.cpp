// The committed tables are what the generator computes from the inputs, and the computed tables
// keep out what a parent should not meet.
#include "CharTables.h"
#include "HandLists.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

// The tables are computed once in initTestCase() and the tests then read that one result:
// regenerate() compares it with the committed files, the data-driven tests probe single characters
// and words, and everyWordAsShown() goes through the explanations. One changed rule or hand list
// can therefore fail several tests at once.
class tst_CharTables : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void regenerate();
    void explanationStart_data();
    void explanationStart();
    void commonWords_data();
    void commonWords();
    void everyWordAsShown();
    void dictionaries_data();
    void dictionaries();
    void dictionarySizes();
    void surnames_data();
    void surnames();

private:
    // Empty until initTestCase() has found the inputs; a skip or failure there keeps the tests
    // from running, so they use it unchecked.
    std::unique_ptr<CharTables> m_tables;
};

void tst_CharTables::initTestCase()
{
    const CharTablesInputs inputs =
        CharTablesInputs::defaults(QStringLiteral(CX_SHARED_DATA), QStringLiteral(CX_SOURCE_DIR));
    // Absent inputs skip the class, while inputs that are there but cannot be built from fail it.
    const QString missing = inputs.missing();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("missing input: ") + missing));
    m_tables = std::make_unique<CharTables>(inputs);
    QVERIFY2(m_tables->build(), qPrintable(m_tables->error()));
}

void tst_CharTables::regenerate()
{
    // The files go to a folder of their own, so the test does not overwrite the committed tables.
    const Fixture::WorkFolder dir;
    QVERIFY(m_tables->write(dir.path()));
    const QStringList names = {QStringLiteral("a.txt"), QStringLiteral("b.txt"),
                               QStringLiteral("d.txt"), QStringLiteral("e.txt"),
                               QStringLiteral("f.txt"), QStringLiteral("h.tsv")};
    for (const QString &name : names) {
        QFile generated(QDir(dir.path()).filePath(name));
        QFile committed(QStringLiteral(CX_SOURCE_DIR "/resources/tables/") + name);
        QVERIFY2(generated.open(QIODevice::ReadOnly), qPrintable(name));
        QVERIFY2(committed.open(QIODevice::ReadOnly),
                 qPrintable(name + QStringLiteral(" is not committed")));
        // Both sides are compared as bytes, so a different line end shows up as a differing line.
        const QList<QByteArray> a = generated.readAll().split('\n');
        const QList<QByteArray> b = committed.readAll().split('\n');
        // Walks the common length first so that the message can quote the first differing line;
        // QFAIL returns at once, so one difference is reported per run. With 10 lines against 12,
        // the ten are compared here and the count fails below.
        for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
            // The two texts are put in by a single arg() call, so a percent sign in the first
            // cannot be taken for a place marker.
            if (a[i] != b[i])
                QFAIL(qPrintable(QStringLiteral("%1 line %2 differs: generated \"%3\", committed "
                                                "\"%4\" (run datagen chars)")
                                     .arg(name)
                                     .arg(i + 1)
                                     .arg(QString::fromUtf8(a[i]), QString::fromUtf8(b[i]))));
        }
        QVERIFY2(a.size() == b.size(),
                 qPrintable(QStringLiteral("%1: %2 lines generated, %3 committed")
                                .arg(name)
                                .arg(a.size())
                                .arg(b.size())));
    }
}

void tst_CharTables::explanationStart_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("start");
    // The starts differ in length: some fix the reading alone, others the strokes and the element
    // too. The comma closes the reading, so "昳：yì，" does not match a longer one such as yìn.
    const auto row = [](const char *name, const char *c, const char *start) {
        QTest::newRow(name) << QString::fromUtf8(c) << QString::fromUtf8(start);
    };
    // kMandarin puts the grammatical reading first for these.
    row("子 zǐ", "子", "子：zǐ，康熙笔画3，五行属金。");
    row("地 dì", "地", "地：dì，康熙笔画6，五行属土。");
    row("著 zhù", "著", "著：zhù，");
    row("卓 zhuó", "卓", "卓：zhuó，康熙笔画8，");
    row("罗 luó", "罗", "罗：luó，");
    row("澎 péng", "澎", "澎：péng，");
    // The override list.
    row("长 in names", "长", "长：cháng，");
    row("曾 the surname", "曾", "曾：zēng，");
    row("昳 in names", "昳", "昳：yì，");
    row("偲 as parents read it", "偲", "偲：sī，");
    row("朝 morning", "朝", "朝：zhāo，");
    // The element follows the reading shown, not kMandarin's first.
    row("靓 liàng", "靓", "靓：liàng，康熙笔画15，五行属火。");
    row("翟 zhái", "翟", "翟：zhái，康熙笔画14，五行属金。");
    row("单 shàn", "单", "单：shàn，康熙笔画12，五行属金。");
    row("区 ōu", "区", "区：ōu，康熙笔画11，五行属土。");
    row("乜 niè", "乜", "乜：niè，康熙笔画2，五行属火。");
}

void tst_CharTables::explanationStart()
{
    QFETCH(QString, character);
    QFETCH(QString, start);
    const QString text = m_tables->explanation(character[0]);
    QVERIFY2(text.startsWith(start), qPrintable(text));
}

void tst_CharTables::commonWords_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("shown");
    // Character and word together form the row name, so one character can have several rows that
    // are told apart in the output.
    const auto row = [](const char *c, const char *word, bool shown) {
        QTest::addRow("%s %s", c, word) << QString::fromUtf8(c) << QString::fromUtf8(word) << shown;
    };
    row("梅", "梅毒", false);     // disease
    row("杨", "水性杨花", false); // insult
    row("毓", "毓婷", false);     // a brand, tagged nz
    row("艾", "艾滋病", false);
    row("冠", "冠心病", false);
    row("铭", "墓志铭", false);
    row("海", "海洋", false); // a THUOCL place name (the list holds common nouns too)
    row("光", "阳光", true);  // tagged nr, kept
    row("光", "光荣", true);
    row("卓", "卓越", true);
    // Read as a parent reads them: places, unkind idioms, chemicals and fragments out, the plain
    // words in.
    row("梅", "不来梅", false);
    row("阳", "当阳", false);
    row("毓", "毓璜顶", false);
    row("艾", "自怨自艾", false);
    row("艾", "艾因", false);
    row("杨", "水杨酸", false);
    row("美", "美元", false);
    row("梅", "梅花", true);
    row("杨", "杨树", true);
    row("冠", "冠军", true);
    row("美", "美好", true);
    // Only words that read the character as it is shown.
    row("少", "多少", false);
    row("少", "减少", false);
    row("少", "少年", true);
    row("斗", "战斗", false);
    row("朝", "王朝", false);
    row("朝", "朝气", true);
    row("长", "增长", false);
    row("长", "市长", false);
    row("长", "局长", false); // the word readings have it wrong: blocked
    row("长", "长期", true);
    row("率", "效率", false);
    row("率", "率领", true);
    // Only words a parent knows, and none unkind.
    row("鲁", "宋斤鲁削", false);
    row("豫", "犹豫不决", false);
}

void tst_CharTables::commonWords()
{
    QFETCH(QString, character);
    QFETCH(QString, word);
    QFETCH(bool, shown);
    const QString text = m_tables->explanation(character[0]);
    const qsizetype at = text.indexOf(QStringLiteral("常见词："));
    // With no word left the sentence is left out.
    if (at < 0 && !shown)
        return;
    // Reached without the sentence only by a row whose word should be shown, and that row fails
    // here.
    QVERIFY2(at > 0, qPrintable(text));
    // The marker is four characters long and the text closes with "。", so "常见词：光荣、阳光。" becomes
    // "光荣" and "阳光".
    const QStringList words =
        text.mid(at + 4).chopped(1).split(QStringLiteral("、"), Qt::SkipEmptyParts);
    // Whole words are compared, so a longer word that contains this one does not count.
    QVERIFY2(words.contains(word) == shown, qPrintable(text));
}

void tst_CharTables::everyWordAsShown()
{
    // Read apart from the generator: jieba's frequencies and the blocked list.
    QFile jieba(QStringLiteral("/usr/lib/python3/dist-packages/jieba/dict.txt"));
    QVERIFY(jieba.open(QIODevice::ReadOnly));
    QHash<QString, qint64> frequency;
    for (const QByteArray &line : jieba.readAll().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        // Lines with fewer than two fields, such as the empty piece after the last LF, are left
        // out.
        if (f.size() >= 2) {
            // A new word starts at 0, and a word listed twice keeps its larger count: 15 and then
            // 40 give 40.
            qint64 &n = frequency[QString::fromUtf8(f[0])];
            n = std::max(n, f[1].toLongLong());
        }
    }
    QSet<QString> blocked;
    for (const BlockedWord &w : HandLists::blockedWords())
        blocked.insert(QString::fromUtf8(w.word));
    // Read again from the input file rather than taken from m_tables, like the other two sources.
    const std::optional<WordReadings> readings =
        WordReadings::read(CharTablesInputs::defaults(QStringLiteral(CX_SHARED_DATA)).wordReadings);
    QVERIFY(readings);
    int words = 0;
    for (const QChar c : m_tables->infoCharacters()) {
        const QString text = m_tables->explanation(c);
        const qsizetype at = text.indexOf(QStringLiteral("常见词："));
        if (at < 0)
            continue;
        // The reading the explanation shows, between the first "：" and "，".
        const QString reading =
            text.section(QStringLiteral("："), 1).section(QStringLiteral("，"), 0, 0);
        for (const QString &w :
             text.mid(at + 4).chopped(1).split(QStringLiteral("、"), Qt::SkipEmptyParts)) {
            ++words;
            const QString where = QStringLiteral("%1 %2 %3").arg(c).arg(reading, w);
            // A word jieba does not list has the value 0 and fails as well.
            QVERIFY2(frequency.value(w) >= 20, qPrintable(where));
            QVERIFY2(!blocked.contains(w), qPrintable(where));
            // The word has to give the character the reading shown: 多少 would fail under 少 when it
            // is shown as read in 少年.
            QVERIFY2(readings->readsAs(w, c, reading), qPrintable(where));
        }
    }
    // If the marker text changed, the loop would skip every character and check no word; this
    // count makes that a failure.
    QVERIFY(words > 10000);
}

void tst_CharTables::dictionaries_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("forGirls");
    QTest::addColumn<bool>("forBoys");
    // The two flags are independent: 文 is in both dictionaries, 王 in neither, 丽 and 强 in one each.
    const auto row = [](const char *name, const char *c, bool girls, bool boys) {
        QTest::newRow(name) << QString::fromUtf8(c) << girls << boys;
    };
    row("强 leans to the boys", "强", false, true);
    row("鹏 leans to the boys", "鹏", false, true);
    row("丽 leans to the girls", "丽", true, false);
    row("馨 leans to the girls", "馨", true, false);
    row("王 is mainly a surname", "王", false, false);
    row("吴 is mainly a surname", "吴", false, false);
    row("林 is a name as well", "林", true, true);
    row("男 is excluded for girls", "男", false, true);
    row("四 is excluded", "四", false, false);
    row("操 is excluded", "操", false, false);
    row("文 is for both", "文", true, true);
    // Five uses, the lean at three times, the kept list, and the second reading whole.
    row("泽 leans to the boys", "泽", false, true);
    row("哲 leans to the boys", "哲", false, true);
    row("轩 leans to the boys", "轩", false, true);
    row("博 leans to the boys", "博", false, true);
    row("芙 is kept for girls", "芙", true, false);
    row("岑 is kept for boys against its lean", "岑", true, true);
    row("璋 is a son's by meaning", "璋", false, true);
    row("珈 is a woman's hair jewel", "珈", false, false);
    row("在 is no name character", "在", false, false);
    row("再 is no name character", "再", false, false);
    row("问 is no name character", "问", false, false);
    row("淋 calls up a disease", "淋", false, false);
}

void tst_CharTables::dictionaries()
{
    QFETCH(QString, character);
    QFETCH(bool, forGirls);
    QFETCH(bool, forBoys);
    // The order follows dictionary(): index 0 holds the girls' characters, index 1 the boys'.
    const bool expected[2] = {forGirls, forBoys};
    for (int sex = 0; sex < 2; ++sex) {
        const QList<CharTables::DictEntry> &dict = m_tables->dictionary(sex);
        // Both dictionaries are searched for each row, so a character that turns up for the wrong
        // sex fails too.
        const bool in =
            std::any_of(dict.cbegin(), dict.cend(), [&](const CharTables::DictEntry &e) {
                return e.character == character[0];
            });
        QVERIFY2(in == expected[sex], sex == 0 ? "girls" : "boys");
    }
}

void tst_CharTables::dictionarySizes()
{
    // The rows above name single characters and could still pass if a stricter rule emptied much
    // of a dictionary; these floors catch that.
    QVERIFY2(m_tables->dictionary(0).size() >= 450,
             qPrintable(QString::number(m_tables->dictionary(0).size())));
    QVERIFY2(m_tables->dictionary(1).size() >= 600,
             qPrintable(QString::number(m_tables->dictionary(1).size())));
}

void tst_CharTables::surnames_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("listed");
    // The pairs matter in both directions: dropping the slip 沉 must leave 沈 in the table.
    const auto row = [](const char *name, const char *c, bool listed) {
        QTest::newRow(name) << QString::fromUtf8(c) << listed;
    };
    row("候 is a slip for 侯", "候", false);
    row("侯", "侯", true);
    row("曽 is outside kTGH", "曽", false);
    row("卲 is outside kTGH but a real surname", "卲", true);
    row("曾", "曾", true);
    row("菜 is a slip", "菜", false);
    row("懂 is a slip for 董", "懂", false);
    row("董", "董", true);
    row("王", "王", true);
    // Near-forms and same-sound neighbours of common surnames at the list's tail.
    row("沉 is a slip for 沈", "沉", false);
    row("沈", "沈", true);
    row("粱 is a slip for 梁", "粱", false);
    row("梁", "梁", true);
    row("闰 is a slip for 闫", "闰", false);
    row("闫", "闫", true);
    row("薜 may be a real rare surname: kept", "薜", true);
}

void tst_CharTables::surnames()
{
    QFETCH(QString, character);
    QFETCH(bool, listed);
    bool found = false;
    // The table is a list of lines, and a character found in one of them counts; once it is found,
    // the later lines are not searched.
    for (const QList<QChar> &line : m_tables->surnameTable())
        found = found || line.contains(character[0]);
    QCOMPARE(found, listed);
}

// The macro sets up a QCoreApplication and no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_CharTables)
#include "tst_CharTables.moc"
