// The dictionary rules on a small hand-made corpus: 400 girls' and 200 boys' names, so a
// character leans to the boys when n_boys >= 1.5 n_girls and to the girls when n_girls >= 6 n_boys.
#include "DictionaryRules.h"
#include "NameCorpus.h"
#include "SurnameList.h"

#include <QTemporaryDir>
#include <QTest>

#include "TestSupport.h"

#include <array>

namespace {
// One line of the corpus, as counts of names that initTestCase() adds. The verdicts in
// judge_data() sit right at the thresholds, so changing a count by one can turn a row.
struct Uses {
    char16_t character;
    int girls;
    int boys;
    int asSurname; // names that begin with it (girls' names)
};

// Each character's uses as a one-character given name after the surname 王.
constexpr Uses corpusUses[] = {
    {u'强', 6, 10, 0}, {u'鹏', 6, 9, 0},  {u'峰', 7, 10, 0}, {u'丽', 30, 5, 0}, {u'雯', 29, 5, 0},
    {u'金', 8, 0, 72}, {u'林', 9, 0, 72}, {u'雨', 5, 0, 0},  {u'霞', 4, 0, 0},  {u'頔', 5, 0, 0},
    {u'操', 5, 0, 0},  {u'男', 5, 5, 0},  {u'芙', 4, 4, 0},  {u'岑', 30, 5, 0}, {u'泽', 6, 10, 0},
    {u'淦', 2, 0, 0},  {u'愚', 6, 6, 0},
};
// Both leans mean three times the other sex's rate. With twice as many girls' names, that is 3 *
// 200 / 400 = 1.5 for the boys and 3 * 400 / 200 = 6 for the girls; changing either total moves
// both limits.
constexpr int girlsNames = 400;
constexpr int boysNames = 200;

// The test's own kept list: the committed one is editorial and changes.
constexpr auto kept = std::to_array<KeptCharacter>({
    {U'芙', ExclusionScope::Girls, "rare but fine for a girl"},
    {U'岑', ExclusionScope::Boys, "leans to the girls but fine for a boy"},
    {U'泽', ExclusionScope::Both, "leans to the boys but fine for a girl"},
    {U'淦', ExclusionScope::Both, "kept, but excluded all the same"},
    {U'操', ExclusionScope::Girls, "kept, but excluded all the same"},
});
} // namespace

// The surname list and the corpus are built once and only read afterwards; each row makes its own
// DictionaryRules over them.
class tst_DictionaryRules : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void judge_data();
    void judge();

private:
    SurnameList m_surnames;
    NameCorpus m_corpus;
};

void tst_DictionaryRules::initTestCase()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString list = dir.filePath(QStringLiteral("surnames.tsv"));
    // 林 and 金 must be listed, since a name counts only when its surname is known, and theirs are
    // the surname uses under test.
    Fixture::writeFile(list, QByteArrayLiteral("NameB\tTF\n王\t9\n林\t2\n金\t1\n"));
    QVERIFY(m_surnames.load(list));
    const auto add = [this](const QString &name, const char *gender) {
        QVERIFY(m_corpus.addName(name, QString::fromUtf8(gender), m_surnames));
    };
    for (const Uses &u : corpusUses) {
        const QString given(QChar(u.character));
        for (int i = 0; i < u.girls; ++i)
            add(QStringLiteral("王") + given, "女");
        for (int i = 0; i < u.boys; ++i)
            add(QStringLiteral("王") + given, "男");
        // These names add to the girls' total and to the uses of 乙, a character that no row
        // judges.
        for (int i = 0; i < u.asSurname; ++i)
            add(given + QStringLiteral("乙"), "女");
    }
    // Fills up to the exact total. The table above brings 311 girls' and 69 boys' names; should it
    // ever bring more than the totals, these loops add nothing and the comparisons below fail.
    while (m_corpus.counts(0).names < girlsNames)
        add(QStringLiteral("王乙"), "女");
    while (m_corpus.counts(1).names < boysNames)
        add(QStringLiteral("王乙"), "男");
    QCOMPARE(m_corpus.counts(0).names, girlsNames);
    QCOMPARE(m_corpus.counts(1).names, boysNames);
    QCOMPARE(m_corpus.surnameUses(u'林'), 72);
}

void tst_DictionaryRules::judge_data()
{
    QTest::addColumn<QChar>("character");
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("verdict");
    // The verdict that the kept list overruled, or In where it had nothing to overrule.
    QTest::addColumn<int>("keptFrom");
    using V = DictionaryRules::Verdict;
    const auto row = [](const char *name, char16_t c, int sex, V v, V keptFrom = V::In) {
        QTest::newRow(name) << QChar(c) << sex << int(v) << int(keptFrom);
    };
    // 10 of 200 boys' names is 5%, 6 of 400 girls' names is 1.5%: a lean of 3.3.
    row("leans 3.3x to the boys with 10 uses: out", u'强', 0, V::LeansOther);
    // 9 reaches 1.5 * 6, so the lean is there, but nine uses are too few to act on it.
    row("leans 3x to the boys with 9 uses: in", u'鹏', 0, V::In);
    // Ten uses are enough, but 10 stays below 1.5 * 7 = 10.5.
    row("leans under 3x with 10 uses: in", u'峰', 0, V::In);
    // 30 is exactly 6 * 5, so the limit itself counts as leaning; 29 in the next row falls short.
    row("leans 3x to the girls with 30 uses: out", u'丽', 1, V::LeansOther);
    row("leans under 3x to the girls: in", u'雯', 1, V::In);
    row("the girls' own character is not judged against itself", u'丽', 0, V::In);
    // 8 given-name uses against 72 as a surname make 1/9; 林 has 9 against 72, which is 1/8 and
    // still passes.
    row("surname used 1/9 as often in given names: out", u'金', 0, V::MainlySurname);
    row("surname used 1/8 as often in given names: in", u'林', 0, V::In);
    row("five uses: in", u'雨', 0, V::In);
    row("four uses: out", u'霞', 0, V::FewUses);
    row("unused by that sex", u'雨', 1, V::FewUses);
    row("not in the standard list", u'頔', 0, V::NotStandard);
    row("excluded for both", u'愚', 1, V::Excluded);
    row("son preference, for girls", u'男', 0, V::Excluded);
    row("son preference does not apply to boys", u'男', 1, V::In);
    // The kept list answers for too few uses and for the lean, for its own sex only, and
    // never for the exclusion list.
    row("kept for girls with four uses: in", u'芙', 0, V::In, V::FewUses);
    row("kept for girls only: four boys' uses stay too few", u'芙', 1, V::FewUses);
    row("kept for boys against the lean", u'岑', 1, V::In, V::LeansOther);
    row("not kept for girls, where it needs no help", u'岑', 0, V::In);
    row("kept for both against the lean", u'泽', 0, V::In, V::LeansOther);
    // 操 has five girls' uses and would pass that check unaided, so only the exclusion can put it
    // out.
    row("kept and excluded: out", u'操', 0, V::Excluded);
    row("kept with two uses and excluded: out", u'淦', 0, V::Excluded);
    row("kept, but never used by that sex: no use to keep", u'淦', 1, V::FewUses);
}

void tst_DictionaryRules::judge()
{
    QFETCH(QChar, character);
    QFETCH(int, sex);
    QFETCH(int, verdict);
    QFETCH(int, keptFrom);
    QSet<QChar> standard = {u'乙'};
    for (const Uses &u : corpusUses) {
        // Leaving out this one character makes its row the only one that can fail for the standard
        // list.
        if (u.character != u'頔')
            standard.insert(QChar(u.character));
    }
    const DictionaryRules rules(m_corpus, m_surnames, standard, kept);
    // Starts at a value that no row expects, so the test fails if judge() leaves it unset.
    DictionaryRules::Verdict answered = DictionaryRules::Verdict::NotStandard;
    QCOMPARE(int(rules.judge(character, sex, &answered)), verdict);
    QCOMPARE(int(answered), keptFrom);
}

QTEST_GUILESS_MAIN(tst_DictionaryRules)
#include "tst_DictionaryRules.moc"
