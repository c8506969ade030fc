/*
 * Assigns one of five elements to a character, trying its radical first and the first letter of
 * its reading only when the radical has no entry. The functions keep no state, and an empty
 * optional hands the decision to the next rule. When both fail, the result still holds Earth by
 * default, so a caller must look at the decided field before using the element.
 */
#include "ElementRule.h"

std::optional<FiveElement> ElementRule::byRadical(int radical)
{
    switch (radical) {
    case 75:  // 木
    case 140: // 艸
    case 118: // 竹
        return FiveElement::Wood;
    case 86: // 火
    case 72: // 日
        return FiveElement::Fire;
    case 32:  // 土
    case 46:  // 山
    case 102: // 田
    case 170: // 阜
    case 163: // 邑
        return FiveElement::Earth;
    case 167: // 金
    case 18:  // 刀
        return FiveElement::Gold;
    case 85:  // 水
    case 173: // 雨
    case 15:  // 冫
        return FiveElement::Water;
    default:
        return std::nullopt;
    }
}

std::optional<FiveElement> ElementRule::byInitial(const QString &reading)
{
    // Tone marks are combining marks after decomposition (ǹ, ḿ, ê): the base letter decides.
    QString plain;
    // In zhāng the macron splits off as a nonspacing mark and is dropped, which leaves zhang and
    // so Gold.
    for (const QChar c : reading.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain.append(c.toLower());
    }
    if (plain.isEmpty())
        return std::nullopt;
    if (plain.startsWith(QLatin1String("zh")) || plain.startsWith(QLatin1String("ch")) ||
        plain.startsWith(QLatin1String("sh")))
        return FiveElement::Gold;
    switch (plain.at(0).unicode()) {
    case 'b':
    case 'p':
    case 'm':
    case 'f':
        return FiveElement::Water;
    case 'd':
    case 't':
    case 'n':
    case 'l':
        return FiveElement::Fire;
    case 'g':
    case 'k':
    case 'h':
        return FiveElement::Wood;
    case 'j':
    case 'q':
    case 'x':
    case 'r':
    case 'z':
    case 'c':
    case 's':
        return FiveElement::Gold;
    case 'y':
    case 'w':
    case 'a':
    case 'o':
    case 'e':
        return FiveElement::Earth;
    // No pinyin syllable starts with i, u or v, and ü decomposes to u, so these end here without
    // an element.
    default:
        return std::nullopt;
    }
}

ElementRule::Choice ElementRule::choose(int radical, const QString &reading)
{
    // The radical wins over the reading: radical 85 read as lì is Water, though its l alone would
    // give Fire.
    if (const auto e = byRadical(radical))
        return {*e, Decided::Radical};
    if (const auto e = byInitial(reading))
        return {*e, Decided::Initial};
    return {};
}

const char *ElementRule::decidedName(Decided decided)
{
    switch (decided) {
    case Decided::Radical:
        return "radical";
    case Decided::Initial:
        return "initial";
    case Decided::Nothing:
        return "nothing";
    }
    return "";
}
