/*
 * Works out how many strokes a character counts for: a Unihan radical-stroke value is split into
 * radical and residual, the radical number becomes the strokes of its full form, and the two are
 * added. count() tries the fields of the counted form in a fixed order, then lets a numeral
 * replace the strokes. The table is held by reference, so it must outlive this object.
 */
#include "KangxiStrokes.h"

#include "UnihanTable.h"

#include <array>

KangxiStrokes::KangxiStrokes(const UnihanTable &unihan)
    : m_unihan(unihan)
{
}

int KangxiStrokes::radicalStrokes(int radical)
{
    // Last radical number of each stroke group, 1 to 17 strokes.
    static constexpr std::array<int, 17> lastOfGroup = {6,   29,  60,  94,  117, 146, 166, 175, 186,
                                                        194, 200, 204, 208, 210, 211, 213, 214};
    if (radical < 1 || radical > 214)
        return 0;
    // The groups ascend, so the first bound not below the radical gives its strokes: 120 is above
    // 117 but within 146, index 5, so 6 strokes.
    for (int i = 0; i < int(lastOfGroup.size()); ++i) {
        if (radical <= lastOfGroup[i])
            return i + 1;
    }
    return 0;
}

bool KangxiStrokes::parseRadicalStroke(QByteArrayView value, int &radical, int &residual)
{
    value = value.trimmed();
    const qsizetype blank = value.indexOf(' ');
    if (blank >= 0)
        value = value.first(blank);
    const qsizetype dot = value.indexOf('.');
    // Rejects a value without a dot as well as one with nothing before it, such as ".3".
    if (dot <= 0)
        return false;
    // Apostrophes mark a simplified form of the radical; the count uses the full form.
    QByteArray radicalText = value.first(dot).toByteArray();
    radicalText.replace('\'', "");
    bool ok1 = false, ok2 = false;
    radical = radicalText.toInt(&ok1);
    // The residual may be negative: "96.-1" gives radical 96 with 5 strokes and residual -1, so
    // count() arrives at 4.
    residual = value.sliced(dot + 1).toInt(&ok2);
    return ok1 && ok2 && radicalStrokes(radical) > 0;
}

int KangxiStrokes::numeralValue(char32_t character)
{
    static constexpr std::array<char32_t, 10> numerals = {U'一', U'二', U'三', U'四', U'五',
                                                          U'六', U'七', U'八', U'九', U'十'};
    for (int i = 0; i < int(numerals.size()); ++i) {
        if (numerals[i] == character)
            return i + 1;
    }
    return 0;
}

KangxiStrokes::Count KangxiStrokes::count(char32_t character, char32_t countedForm) const
{
    Count result;
    const UnihanEntry *entry = m_unihan.find(countedForm);
    int radical = 0, residual = 0;
    if (entry && parseRadicalStroke(entry->rsKangXi, radical, residual)) {
        result = {radicalStrokes(radical) + residual, radical, Source::RsKangXi};
    } else if (entry && parseRadicalStroke(entry->rsUnicode, radical, residual)) {
        result = {radicalStrokes(radical) + residual, radical, Source::RsUnicode};
    } else if (entry && entry->totalStrokes > 0) {
        result = {entry->totalStrokes, 0, Source::TotalStrokes};
    }
    // Tests the written character, not the counted form, and runs last so that it beats each
    // Unihan source. The radical found above is kept.
    if (const int value = numeralValue(character)) {
        result.strokes = value;
        result.source = Source::Numeral;
    }
    return result;
}

const char *KangxiStrokes::sourceName(Source source)
{
    switch (source) {
    case Source::None:
        return "none";
    case Source::Numeral:
        return "numeral";
    case Source::RsKangXi:
        return "kRSKangXi";
    case Source::RsUnicode:
        return "kRSUnicode";
    case Source::TotalStrokes:
        return "kTotalStrokes";
    }
    return "";
}
