// The committed tables read as the loaders read them: every line must be taken, none skipped.
#include "TestSupport.h"

#include "data/FiveElement.h"
#include "data/InputStream.h"
#include "data/LineReader.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <array>

namespace {
QString tablePath(const QString &name)
{
    return QStringLiteral(CX_SOURCE_DIR "/resources/tables/") + name;
}

QByteArray readTable(const QString &name)
{
    return Fixture::readFile(tablePath(name));
}

// The lines as the loaders' line reader gives them.
QStringList lines(const QByteArray &bytes)
{
    MemoryInputStream in(bytes);
    LineReader reader(in);
    QStringList out;
    // The loop ends on a missing value, not on an empty line, so blank lines reach the tests and
    // can be rejected there.
    while (const auto line = reader.readLine())
        out.append(*line);
    return out;
}

// The dictionary and surname loaders trim blanks, tabs, CR and LF only.
QString trimmed(const QString &line)
{
    // QString::trimmed() would also remove other white space such as U+3000, and so hide a
    // character that the loaders keep.
    const auto isTrim = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    qsizetype b = 0, e = line.size();
    while (b < e && isTrim(line[b]))
        ++b;
    // The bound e > b keeps the two ends from crossing on a line of blanks, which comes out empty.
    while (e > b && isTrim(line[e - 1]))
        --e;
    return line.mid(b, e - b);
}

// One record of h.tsv: the text shown for a character and its four ranks, where 0 stands for no
// rank.
struct Info {
    QString explanation;
    std::array<int, 4> ranks{};
};
} // namespace

// initTestCase() reads h.tsv into m_info, and checkLabel() then holds each dictionary and surname
// entry against it, so the stroke counts and elements in the text files cannot drift from the
// explanations.
class tst_CharTableFormat : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void strokeCombos_data();
    void strokeCombos();
    void dictionaries_data();
    void dictionaries();
    void surnames();
    void charInfoRanks();

private:
    QHash<QChar, Info> m_info;
    int m_maxStrokes[2] = {0, 0};
    void checkLabel(QChar c, int strokes, const QString &element);
};

void tst_CharTableFormat::initTestCase()
{
    const QByteArray tsv = readTable(QStringLiteral("h.tsv"));
    QVERIFY2(!tsv.isEmpty(), "resources/tables/h.tsv is missing or empty");
    // Looked for in the raw bytes, since the split below is at LF alone and would leave a CR on
    // the last field.
    QVERIFY2(!tsv.contains('\r'), "h.tsv must have LF line ends");
    QVERIFY(tsv.endsWith('\n'));
    int number = 0;
    for (const QByteArray &raw : tsv.split('\n')) {
        // Counted before blank lines are passed over, so the reported number matches the file. The
        // final LF yields one empty piece here.
        ++number;
        if (raw.isEmpty())
            continue;
        const QStringList f = QString::fromUtf8(raw).split(QLatin1Char('\t'));
        const QByteArray where = "h.tsv line " + QByteArray::number(number);
        QVERIFY2(f.size() == 6, where.constData());
        // One UTF-16 unit that is no surrogate, because m_info is keyed by a single QChar.
        QVERIFY2(f[0].size() == 1 && !f[0][0].isSurrogate(), where.constData());
        const QChar c = f[0][0];
        QVERIFY2(f[1].startsWith(c), where.constData()); // gives the character its stroke suffix
        QVERIFY2(!m_info.contains(c), where.constData());
        Info info{f[1], {}};
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            info.ranks[i] = f[2 + i].toInt(&ok);
            // Writing the number back and comparing refuses forms that toInt() accepts, such as
            // "+5" or "05".
            QVERIFY2(ok && info.ranks[i] >= 0 && QString::number(info.ranks[i]) == f[2 + i],
                     where.constData());
        }
        m_info.insert(c, info);
    }
}

// An empty element marks a surname, for which the stroke count alone is compared. A failed check
// returns from this helper only; the calling loop goes on, with the test already recorded as
// failed.
void tst_CharTableFormat::checkLabel(QChar c, int strokes, const QString &element)
{
    const auto it = m_info.constFind(c);
    QVERIFY2(it != m_info.constEnd(), qPrintable(QString(c) + QStringLiteral(" has no record")));
    // The comma closes the number: for 1 stroke the text "康熙笔画1，" is not found in "康熙笔画11，".
    QVERIFY2(it->explanation.contains(QStringLiteral("康熙笔画%1，").arg(strokes)),
             qPrintable(it->explanation));
    if (element.isEmpty())
        return;
    // A dictionary character: reading, strokes, element, its meaning, then its common words.
    const QRegularExpression shape(QStringLiteral("^%1：[^，。：]+，康熙笔画%2，五行属%3。[^。]+。"
                                                  "(常见词：[^。]+。)?$")
                                       .arg(QRegularExpression::escape(QString(c)))
                                       .arg(strokes)
                                       .arg(element));
    QVERIFY2(shape.match(it->explanation).hasMatch(), qPrintable(it->explanation));
}

void tst_CharTableFormat::dictionaries_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("sex");
    QTest::newRow("girls") << QStringLiteral("d.txt") << 0;
    QTest::newRow("boys") << QStringLiteral("e.txt") << 1;
}

void tst_CharTableFormat::dictionaries()
{
    QFETCH(QString, file);
    QFETCH(int, sex);
    const QStringList all = lines(readTable(file));
    QVERIFY2(!all.isEmpty(), qPrintable(file + QStringLiteral(" is missing or empty")));
    static const QRegularExpression header(QStringLiteral("^(\\d+)画：$"));
    int strokes = 0;
    int entries = 0;
    QSet<QChar> seen;
    for (int i = 0; i < all.size(); ++i) {
        const QString line = trimmed(all[i]);
        const QByteArray where = (file + QStringLiteral(" line %1").arg(i + 1)).toUtf8();
        QVERIFY2(!line.isEmpty(), where.constData());
        // A line with this ending counts as a header and must then match the strict form, so "五画："
        // fails instead of being read as entries.
        if (line.endsWith(QStringLiteral("画："))) {
            ++strokes;
            const QRegularExpressionMatch m = header.match(line);
            // Headers must run 1, 2, 3 and so on without a gap; strokeCombos() relies on this when
            // it takes the number of headers as the largest stroke count.
            QVERIFY2(m.hasMatch() && m.captured(1).toInt() == strokes, where.constData());
            continue;
        }
        QVERIFY2(strokes > 0, where.constData()); // entries before the first header
        // Each entry closes with a bracket, so "甲(木)乙(木)" splits into "甲(木", "乙(木" and an empty
        // last piece, which the loop leaves out.
        const QStringList pieces = line.split(QLatin1Char(')'));
        QVERIFY2(trimmed(pieces.last()).isEmpty(), where.constData());
        for (int p = 0; p + 1 < pieces.size(); ++p) {
            const qsizetype open = pieces[p].indexOf(QLatin1Char('('));
            QVERIFY2(open >= 0, where.constData());
            const QString character = trimmed(pieces[p].left(open));
            const QString element = trimmed(pieces[p].mid(open + 1));
            QVERIFY2(character.size() == 1 && element.size() == 1 &&
                         Elements::fromChinese(element).has_value(),
                     where.constData());
            // The set spans the whole file, so a character listed under two stroke counts fails as
            // well.
            QVERIFY2(!seen.contains(character[0]), where.constData());
            seen.insert(character[0]);
            ++entries;
            checkLabel(character[0], strokes, element);
        }
    }
    QVERIFY(entries > 0);
    m_maxStrokes[sex] = strokes;
}

void tst_CharTableFormat::strokeCombos_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("dictionary");
    QTest::newRow("girls") << QStringLiteral("a.txt") << QStringLiteral("d.txt");
    QTest::newRow("boys") << QStringLiteral("b.txt") << QStringLiteral("e.txt");
}

void tst_CharTableFormat::strokeCombos()
{
    QFETCH(QString, file);
    QFETCH(QString, dictionary);
    const QStringList all = lines(readTable(file));
    QVERIFY2(!all.isEmpty(), qPrintable(file + QStringLiteral(" is missing or empty")));
    // The largest stroke count of the dictionary is the number of its headers.
    int maxStrokes = 0;
    for (const QString &line : lines(readTable(dictionary)))
        maxStrokes += trimmed(line).endsWith(QStringLiteral("画：")) ? 1 : 0;
    static const QRegularExpression shape(QStringLiteral("^(\\d+)_(\\d+)_(\\d+)$"));
    QSet<int> finishedRows;
    int current = 0, maxF = 0;
    for (int i = 0; i < all.size(); ++i) {
        const QByteArray where = (file + QStringLiteral(" line %1").arg(i + 1)).toUtf8();
        // The line is matched as read, without trimming, so a trailing blank fails.
        const QRegularExpressionMatch m = shape.match(all[i]);
        QVERIFY2(m.hasMatch(), where.constData());
        const int s = m.captured(1).toInt(), f = m.captured(2).toInt(), l = m.captured(3).toInt();
        // S stays within the rows that the loader keeps; 127 for F and 255 for L make 127 * 256 +
        // 255 = 32767, the largest signed 16-bit value.
        QVERIFY2(s >= 1 && s <= 30 && f >= 1 && f <= 127 && l >= 0 && l <= 255, where.constData());
        QVERIFY2(f <= maxStrokes && l <= maxStrokes, where.constData());
        if (s != current) {
            // A second run of lines for one S would replace the first.
            QVERIFY2(!finishedRows.contains(s), where.constData());
            // With S running 1, 2, 1, the step to 2 records 1 as finished and the return to 1
            // fails above. The starting 0 is recorded too, which does not matter since S is at
            // least 1.
            finishedRows.insert(current);
            current = s;
        }
        maxF = std::max(maxF, f);
    }
    // No change of S follows the last run, so it is recorded here.
    finishedRows.insert(current);
    for (int s = 1; s <= 30; ++s)
        QVERIFY2(finishedRows.contains(s), qPrintable(QStringLiteral("no row for %1").arg(s)));
    QVERIFY(maxF > 0);
}

void tst_CharTableFormat::surnames()
{
    const QStringList all = lines(readTable(QStringLiteral("f.txt")));
    QVERIFY2(!all.isEmpty(), "f.txt is missing or empty");
    QSet<QChar> seen;
    int previous = 0;
    for (int i = 0; i < all.size(); ++i) {
        const QString line = trimmed(all[i]);
        const QByteArray where = QStringLiteral("f.txt line %1").arg(i + 1).toUtf8();
        const qsizetype mark = line.indexOf(QStringLiteral("画"));
        // Fails both without 画 (-1) and without a count before it (0).
        QVERIFY2(mark > 0, where.constData());
        bool ok = false;
        const int strokes = line.left(mark).toInt(&ok);
        QVERIFY2(ok && QString::number(strokes) == line.left(mark), where.constData());
        QVERIFY2(strokes > previous && strokes <= 30, where.constData()); // a row exists for it
        previous = strokes;
        // Stricter than the loader, which passes over empty and two-character pieces in silence.
        for (const QString &piece : trimmed(line.mid(mark + 1)).split(QStringLiteral("、"))) {
            QVERIFY2(piece.size() == 1 && !piece[0].isSurrogate(), where.constData());
            QVERIFY2(!seen.contains(piece[0]), where.constData());
            seen.insert(piece[0]);
            checkLabel(piece[0], strokes, QString());
        }
    }
}

void tst_CharTableFormat::charInfoRanks()
{
    // In each column a rank is given once (ranked characters outside the tables leave gaps).
    for (int column = 0; column < 4; ++column) {
        QList<int> ranks;
        for (const Info &info : std::as_const(m_info)) {
            // Unranked characters share the 0, which would otherwise count as a repeated rank.
            if (info.ranks[column] > 0)
                ranks.append(info.ranks[column]);
        }
        std::sort(ranks.begin(), ranks.end());
        // This also guards first() below against an empty list.
        QVERIFY(!ranks.isEmpty());
        // Once sorted, equal ranks are neighbours: 1, 2, 4 passes and 1, 2, 2 fails.
        QVERIFY(std::adjacent_find(ranks.begin(), ranks.end()) == ranks.end());
        QCOMPARE(ranks.first(), 1);
    }
}

QTEST_GUILESS_MAIN(tst_CharTableFormat)
#include "tst_CharTableFormat.moc"
