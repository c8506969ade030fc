/*
 * Checks the stroke counts used for naming, from the strokes of a radical up to whole characters.
 * The middle tests feed hand-written Unihan values to the parser and to a table in memory, which
 * shows the order in which the sources are tried. Only the last test needs real files: it turns
 * each character into the form to be counted and looks that up in the loaded Unihan table. If
 * those files are absent it is skipped and the others still run.
 */
#include "CharTables.h"
#include "KangxiStrokes.h"
#include "TraditionalForms.h"
#include "UnihanTable.h"

#include <QFileInfo>
#include <QTest>

class tst_KangxiStrokes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void radicalStrokes_data();
    void radicalStrokes();
    void parseRadicalStroke_data();
    void parseRadicalStroke();
    void fallbacks_data();
    void fallbacks();
    void namingStrokes_data();
    void namingStrokes();

private:
    UnihanTable m_unihan;
    TraditionalForms m_forms;
    // Names the absent input; empty when both tables are ready. Only namingStrokes() reads it.
    QString m_missing;
};

void tst_KangxiStrokes::initTestCase()
{
    const CharTablesInputs in = CharTablesInputs::defaults(QStringLiteral(CX_SHARED_DATA));
    // An absent file and a broken one are told apart: absence is noted for a later skip, while a
    // file that is there but does not load fails at once, and Qt Test then runs none of the tests.
    if (!QFileInfo::exists(in.unihanFolder + QStringLiteral("/Unihan_RadicalStrokeCounts.txt.bz2")))
        m_missing = QStringLiteral("Unihan files in ") + in.unihanFolder;
    else if (!m_unihan.load(in.unihanFolder))
        QFAIL(qPrintable(m_unihan.error()));
    else if (!m_forms.open(in.openccConfig))
        m_missing = m_forms.error();
}

void tst_KangxiStrokes::radicalStrokes_data()
{
    QTest::addColumn<int>("radical");
    QTest::addColumn<int>("strokes");
    // The pairs are the first and last radical of each stroke count, such as 7 and 29 for two
    // strokes, so a boundary that is off by one shows up. 0 and 215 lie outside the 214 radicals
    // and give 0.
    const QList<std::pair<int, int>> cases = {
        {0, 0},    {1, 1},    {6, 1},    {7, 2},    {29, 2},   {30, 3},   {60, 3},
        {61, 4},   {94, 4},   {95, 5},   {117, 5},  {118, 6},  {146, 6},  {147, 7},
        {166, 7},  {167, 8},  {175, 8},  {176, 9},  {186, 9},  {187, 10}, {194, 10},
        {195, 11}, {200, 11}, {201, 12}, {204, 12}, {205, 13}, {208, 13}, {209, 14},
        {210, 14}, {211, 15}, {212, 16}, {213, 16}, {214, 17}, {215, 0}};
    for (const auto &[radical, strokes] : cases)
        QTest::addRow("radical %d", radical) << radical << strokes;
}

void tst_KangxiStrokes::radicalStrokes()
{
    QFETCH(int, radical);
    QFETCH(int, strokes);
    QCOMPARE(KangxiStrokes::radicalStrokes(radical), strokes);
}

void tst_KangxiStrokes::parseRadicalStroke_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("radical");
    QTest::addColumn<int>("residual");
    // The residual can be negative, for a form written with fewer strokes than its radical.
    QTest::newRow("negative residual") << QByteArray("96.-1") << true << 96 << -1;
    // The apostrophe marks a simplified radical and is not part of the number.
    QTest::newRow("simplified radical") << QByteArray("120'.3") << true << 120 << 3;
    QTest::newRow("first of several") << QByteArray("75.4 86.4") << true << 75 << 4;
    QTest::newRow("empty") << QByteArray() << false << 0 << 0;
    QTest::newRow("no dot") << QByteArray("75") << false << 0 << 0;
    QTest::newRow("radical out of range") << QByteArray("215.1") << false << 0 << 0;
}

void tst_KangxiStrokes::parseRadicalStroke()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, ok);
    QFETCH(int, radical);
    QFETCH(int, residual);
    int r = 0, s = 0;
    QCOMPARE(KangxiStrokes::parseRadicalStroke(value, r, s), ok);
    // After a failure the two outputs are not looked at, so callers should not rely on them
    // either.
    if (ok) {
        QCOMPARE(r, radical);
        QCOMPARE(s, residual);
    }
}

void tst_KangxiStrokes::fallbacks_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("strokes");
    QTest::addColumn<int>("source");
    // Each source would give another answer, so the count alone shows which was used: radical 85
    // has 4 strokes and 4 + 7 = 11, kRSUnicode would give 4 + 3 = 7 and kTotalStrokes 10.
    QTest::newRow("kRSKangXi first")
        << QByteArray("U+4E00\tkRSKangXi\t85.7\nU+4E00\tkRSUnicode\t85.3\n"
                      "U+4E00\tkTotalStrokes\t10\n")
        << 11 << int(KangxiStrokes::Source::RsKangXi);
    // Radical 120 counts its full 6 strokes although marked as simplified: 6 + 3 = 9, not the
    // total of 6.
    QTest::newRow("kRSUnicode without kRSKangXi")
        << QByteArray("U+4E00\tkRSUnicode\t120'.3\nU+4E00\tkTotalStrokes\t6\n") << 9
        << int(KangxiStrokes::Source::RsUnicode);
    // Of several totals the first is taken.
    QTest::newRow("kTotalStrokes last") << QByteArray("U+4E00\tkTotalStrokes\t6 5\n") << 6
                                        << int(KangxiStrokes::Source::TotalStrokes);
    QTest::newRow("nothing") << QByteArray("U+4E00\tkMandarin\tyī\n") << 0
                             << int(KangxiStrokes::Source::None);
}

void tst_KangxiStrokes::fallbacks()
{
    QFETCH(QByteArray, lines);
    QFETCH(int, strokes);
    QFETCH(int, source);
    UnihanTable table;
    table.addLines(lines);
    // U+4E00 is not a numeral here: the counted form is U+4E00, the written character U+4E01.
    const KangxiStrokes::Count c = KangxiStrokes(table).count(U'丁', U'一');
    QCOMPARE(c.strokes, strokes);
    QCOMPARE(int(c.source), source);
}

void tst_KangxiStrokes::namingStrokes_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("strokes");
    // Simplified characters count in their traditional form with the full radical: 陈 is 陳, 8 + 8 =
    // 16. 范 stays itself, 6 + 5 = 11, and is not taken for 範 with 15. The numerals from 一 to 十
    // count as their value, so 四 is 4 and 十 is 10.
    const QList<std::pair<const char *, int>> cases = {
        {"王", 4},  {"李", 7},  {"张", 11}, {"刘", 15}, {"陈", 16}, {"河", 9},  {"涛", 18},
        {"思", 9},  {"芳", 10}, {"文", 4},  {"华", 14}, {"明", 8},  {"杰", 12}, {"婷", 12},
        {"轩", 10}, {"梓", 11}, {"涵", 12}, {"浩", 11}, {"宇", 6},  {"一", 1},  {"二", 2},
        {"三", 3},  {"四", 4},  {"五", 5},  {"六", 6},  {"七", 7},  {"八", 8},  {"九", 9},
        {"十", 10}, {"于", 3},  {"范", 11}, {"艳", 24}};
    for (const auto &[character, strokes] : cases)
        QTest::newRow(character) << QString::fromUtf8(character) << strokes;
}

void tst_KangxiStrokes::namingStrokes()
{
    if (!m_missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("missing input: ") + m_missing));
    QFETCH(QString, character);
    QFETCH(int, strokes);
    // One UTF-16 unit is enough because all the cases lie in the basic plane; a character beyond
    // it would need its surrogate pair joined first.
    const char32_t c = character.at(0).unicode();
    QCOMPARE(KangxiStrokes(m_unihan).count(c, m_forms.countedForm(c)).strokes, strokes);
}

QTEST_GUILESS_MAIN(tst_KangxiStrokes)
#include "tst_KangxiStrokes.moc"
