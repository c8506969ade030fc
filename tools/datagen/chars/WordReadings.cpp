/*
 * Holds the syllables of each word and compares the one at a character's place with the reading
 * that character is shown with. add() accepts a word only with one syllable per UTF-16 unit, and
 * readsAs() depends on that when it uses a position in the word as an index into the syllables.
 */
#include "WordReadings.h"

#include "NameReading.h"

#include <QFile>

namespace {
// Decomposing splits ǜ into u, diaeresis and grave; only the grave is dropped, so lǜ becomes lü
// and stays different from lu.
QString letters(const QString &syllable)
{
    QString plain;
    for (const QChar c : syllable.normalized(QString::NormalizationForm_D)) {
        const char16_t u = c.unicode();
        // The four tone marks; ü's diaeresis stays a letter.
        if (u != 0x0304 && u != 0x0301 && u != 0x030C && u != 0x0300)
            plain.append(c);
    }
    return plain.normalized(QString::NormalizationForm_C).toLower();
}
} // namespace

std::optional<WordReadings> WordReadings::read(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot open %1").arg(path);
        return std::nullopt;
    }
    WordReadings out;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // A tab at 0 means an empty word and -1 means no tab; both count as malformed, while blank
        // lines do not.
        if (tab <= 0 || !out.add(line.left(tab), line.mid(tab + 1)))
            ++out.m_malformed;
    }
    return out;
}

bool WordReadings::add(const QString &word, const QString &syllables)
{
    const QStringList parts = syllables.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != word.size())
        return false;
    // A later line for the same word replaces the earlier one. Joining with single blanks lets
    // syllables() split the text back into the same parts.
    m_readings.insert(word, parts.join(QLatin1Char(' ')));
    return true;
}

std::optional<QStringList> WordReadings::syllables(const QString &word) const
{
    const auto it = m_readings.constFind(word);
    if (it == m_readings.constEnd())
        return std::nullopt;
    return it->split(QLatin1Char(' '));
}

bool WordReadings::readsAs(const QString &word, QChar c, const QString &reading) const
{
    const std::optional<QStringList> parts = syllables(word);
    if (!parts || reading.isEmpty())
        return false;
    bool found = false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (word[i] != c)
            continue;
        // One place that reads otherwise refuses the whole word, even if the character's other
        // places match.
        if (!sameSyllable(c, parts->at(i), reading))
            return false;
        found = true;
    }
    return found;
}

bool WordReadings::sameSyllable(QChar c, const QString &syllable, const QString &reading)
{
    // For 不, bú in a word matches the shown bù, since both reduce to bu.
    if (c == u'一' || c == u'不' || !NameReading::toned(syllable))
        return letters(syllable) == letters(reading);
    // Normalizing makes a precomposed ǎ equal to an a followed by a combining caron.
    return syllable.normalized(QString::NormalizationForm_C).toLower() ==
           reading.normalized(QString::NormalizationForm_C).toLower();
}
