/*
 * Picks one reading for a character: a hand-kept override wins, otherwise the dictionary readings
 * of its Unihan entry are ranked. toned() is the filter shared by the ranking and by
 * tonedReadings(), so readings without a tone mark drop out of both.
 */
#include "NameReading.h"

#include "HandLists.h"
#include "UnihanTable.h"

NameReading::Choice NameReading::choose(char32_t character, const UnihanEntry *entry)
{
    // Overrides come before the entry is looked at, so they also serve a character with a null
    // entry, and their text is not tested for a tone.
    for (const ReadingOverride &o : HandLists::readingOverrides()) {
        if (o.character == character)
            return {QString::fromUtf8(o.reading), Source::Override};
    }
    return entry ? fromUnihan(*entry) : Choice{};
}

NameReading::Choice NameReading::fromUnihan(const UnihanEntry &entry)
{
    QStringList toned;
    for (const QString &r : entry.tghz) {
        if (NameReading::toned(r))
            toned.append(r);
    }
    if (!toned.isEmpty()) {
        // The list holds toned readings only, so a toneless or empty mandarin never matches here.
        if (toned.contains(entry.mandarin))
            return {entry.mandarin, Source::Tghz};
        QString best = toned.first();
        // Starting at -1 with a strict comparison, a tie keeps the earlier reading, and without
        // any frequency the first stays. With "zhe(10643) zháo(545)", zhe is not in the toned
        // list, so its higher number does not count.
        int bestFrequency = -1;
        for (const QString &r : toned) {
            for (const auto &[reading, frequency] : entry.pinlu) {
                if (reading == r && frequency > bestFrequency) {
                    best = r;
                    bestFrequency = frequency;
                }
            }
        }
        return {best, Source::Tghz};
    }
    for (const QString &r : entry.mandarinAll) {
        if (NameReading::toned(r))
            return {r, Source::Mandarin};
    }
    return {};
}

QStringList NameReading::tonedReadings(const UnihanEntry &entry)
{
    QStringList out;
    for (const QStringList *list : {&entry.tghz, &entry.xhc, &entry.mandarinAll}) {
        for (const QString &r : *list) {
            if (toned(r) && !out.contains(r))
                out.append(r);
        }
    }
    return out;
}

bool NameReading::toned(const QString &reading)
{
    // Tone marks decompose to a macron, acute, caron or grave (ü's diaeresis and ê's circumflex
    // are letters, not tones).
    for (const QChar c : reading.normalized(QString::NormalizationForm_D)) {
        // After decomposition ǚ is u, diaeresis, caron: the diaeresis is passed over and the caron
        // matches.
        const char16_t u = c.unicode();
        if (u == 0x0304 || u == 0x0301 || u == 0x030C || u == 0x0300)
            return true;
    }
    return false;
}

const char *NameReading::sourceName(Source source)
{
    switch (source) {
    case Source::Override:
        return "override";
    case Source::Tghz:
        return "kTGHZ2013";
    case Source::Mandarin:
        return "kMandarin";
    case Source::None:
        break;
    }
    return "none";
}
