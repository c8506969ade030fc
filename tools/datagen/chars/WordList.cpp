/*
 * Sorts out which dictionary words may stand beside which character. Each line is judged once as a
 * whole word, then tested again for each different character in it, and what passes is gathered in
 * m_byChar. The THUOCL sets must be filled before the dictionary lines arrive, because a line is
 * never judged again. Order, duplicates and the cut to five are settled in finish(), so words() is
 * meant to be called after it.
 */
#include "WordList.h"

#include "HandLists.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

WordList::WordList(QSet<QChar> standard, WordReadings readings, ReadingOf readingOf)
    : m_standard(std::move(standard))
    , m_readings(std::move(readings))
    , m_readingOf(std::move(readingOf))
{
    for (const BlockedWord &w : HandLists::blockedWords())
        m_blocked.insert(QString::fromUtf8(w.word));
    for (const KeptWord &w : HandLists::keptWords())
        m_kept.insert(QString::fromUtf8(w.word));
}

bool WordList::loadLists(const QString &folder)
{
    static const std::array<std::pair<List, const char *>, 4> files = {{
        {List::Places, "THUOCL_diming.txt"},
        {List::Figures, "THUOCL_lishimingren.txt"},
        {List::Idioms, "THUOCL_chengyu.txt"},
        {List::Poetry, "THUOCL_poem.txt"},
    }};
    static const QRegularExpression lineEnd(QStringLiteral("[\r\n]+"));
    for (const auto &[list, name] : files) {
        QFile f(QDir(folder).filePath(QLatin1String(name)));
        if (!f.open(QIODevice::ReadOnly)) {
            m_error = QStringLiteral("cannot open %1").arg(f.fileName());
            return false;
        }
        // Word, then blanks or a tab and its frequency; one file has a byte-order mark and
        // CR line ends.
        QString text = QString::fromUtf8(f.readAll());
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        for (const QString &line : text.split(lineEnd, Qt::SkipEmptyParts)) {
            // A line without a tab is taken whole, and trimming drops the blanks that stand before
            // the tab.
            const QString word = line.section(QLatin1Char('\t'), 0, 0).trimmed();
            if (!word.isEmpty())
                addListWord(list, word);
        }
        // An empty set would let its words through judge() without any sign, so it counts as a
        // failure.
        if (m_lists[size_t(list)].isEmpty()) {
            m_error = QStringLiteral("%1 holds no word").arg(f.fileName());
            return false;
        }
    }
    return true;
}

void WordList::addListWord(List list, const QString &word)
{
    m_lists[size_t(list)].insert(word);
}

bool WordList::load(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot open %1").arg(path);
        return false;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        addLine(line);
    finish();
    return true;
}

// The first test that fails names the verdict, so the order decides what the counts show. A
// blocked word stays out even when it is also kept. Being kept waives the place, figure and tag
// tests only: a kept word tagged ns passes at frequency 20 and is Rare at 19.
WordList::Verdict WordList::judge(const QString &word, const QString &tag, qint64 frequency) const
{
    // size() counts UTF-16 units, so one character outside the basic plane has size 2 and gets
    // past this test; the surrogate test below refuses it.
    if (word.size() < 2 || word.size() > 4)
        return Verdict::Shape;
    for (const QChar c : word) {
        if (c.isSurrogate() || c.script() != QChar::Script_Han)
            return Verdict::Shape;
        if (!m_standard.contains(c))
            return Verdict::NotStandard;
    }
    if (m_blocked.contains(word))
        return Verdict::Blocked;
    if (!m_kept.contains(word)) {
        if (m_lists[size_t(List::Places)].contains(word))
            return Verdict::Place;
        if (m_lists[size_t(List::Figures)].contains(word))
            return Verdict::Figure;
        // These tags refuse a word even when it is an idiom or a poetic word; only the plain nr
        // tag gives way to those two lists.
        static const QSet<QString> properNames = {QStringLiteral("nrfg"), QStringLiteral("nrt"),
                                                  QStringLiteral("ns"), QStringLiteral("nt"),
                                                  QStringLiteral("nz")};
        // jieba tags some idioms and poetic words as person names.
        if ((tag == QLatin1String("nr") && !m_lists[size_t(List::Idioms)].contains(word) &&
             !m_lists[size_t(List::Poetry)].contains(word)) ||
            properNames.contains(tag))
            return Verdict::ProperName;
    }
    if (frequency < minFrequency)
        return Verdict::Rare;
    if (!m_readings.syllables(word))
        return Verdict::Unread;
    return Verdict::Shown;
}

void WordList::addLine(const QString &line)
{
    const QStringList fields = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Lines with fewer than two fields are not counted as read. A line whose frequency is not a
    // number is counted as read but under no verdict.
    if (fields.size() < 2)
        return;
    ++m_wordsRead;
    const QString &word = fields[0];
    // A missing tag comes back empty, which matches no proper-name tag.
    const QString tag = fields.value(2);
    bool ok = false;
    const qint64 frequency = fields[1].toLongLong(&ok);
    if (!ok)
        return;
    const Verdict verdict = judge(word, tag, frequency);
    if (verdict != Verdict::Shown) {
        // The verdict is the index, so m_leftOut needs as many places as Verdict has values, now
        // ten.
        ++m_leftOut[size_t(verdict)];
        return;
    }
    // Counted before the readings are compared, so the word is included even if no character ends
    // up showing it.
    if (tag == QLatin1String("nr"))
        ++m_keptDespiteTag;
    for (int i = 0; i < word.size(); ++i) {
        if (word.indexOf(word[i]) != i) // a character repeated in the word counts once
            continue;
        // Calling an empty std::function would throw, so without m_readingOf each character counts
        // as OtherReading. A word can be shown beside one of its characters and left out beside
        // another.
        if (m_readingOf && m_readings.readsAs(word, word[i], m_readingOf(word[i])))
            m_byChar[word[i]].append({frequency, word});
        else
            ++m_leftOut[size_t(Verdict::OtherReading)];
    }
}

void WordList::finish()
{
    for (auto it = m_byChar.begin(); it != m_byChar.end(); ++it) {
        QList<Word> &list = it.value();
        // Equal frequencies are ordered by the text, so the result does not depend on the order of
        // the dictionary lines.
        const auto before = [](const Word &a, const Word &b) {
            return a.frequency != b.frequency ? a.frequency > b.frequency : a.text < b.text;
        };
        std::sort(list.begin(), list.end(), before);
        // A word listed twice in the dictionary shows once, at its higher frequency.
        QSet<QString> seen;
        // Relies on the sort above: of the same word at 50 and at 30, the entry with 50 comes
        // first and stays.
        list.removeIf([&seen](const Word &w) {
            if (seen.contains(w.text))
                return true;
            seen.insert(w.text);
            return false;
        });
        // Cut after the duplicates are gone, so they take none of the five places. The minimum
        // keeps resize() from padding a shorter list with empty words.
        list.resize(std::min<qsizetype>(list.size(), 5));
    }
}

QStringList WordList::words(QChar c, int limit) const
{
    QStringList result;
    for (const Word &w : m_byChar.value(c)) {
        // Tested before appending, so a limit of 0 gives nothing; a limit above five still gives
        // at most the five that finish() left.
        if (result.size() == limit)
            break;
        result.append(w.text);
    }
    return result;
}

const char *WordList::verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Shown:
        return "shown";
    case Verdict::Shape:
        return "not two to four Han characters";
    case Verdict::NotStandard:
        return "a character outside kTGH";
    case Verdict::Blocked:
        return "on the blocked list";
    case Verdict::Place:
        return "a THUOCL place name";
    case Verdict::Figure:
        return "a THUOCL historical figure";
    case Verdict::ProperName:
        return "a proper-name tag";
    case Verdict::Rare:
        // Stops the build when minFrequency changes, so that the number in the text below is
        // changed with it.
        static_assert(minFrequency == 20);
        return "frequency under 20";
    case Verdict::Unread:
        return "not in the word readings";
    case Verdict::OtherReading:
        return "another reading at the character";
    }
    return "";
}
