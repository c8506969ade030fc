#pragma once

#include <QByteArrayView>

class UnihanTable;

// Kangxi naming strokes: radical (by its full form) plus residual strokes of the counted form.
class KangxiStrokes {
public:
    enum class Source { None, Numeral, RsKangXi, RsUnicode, TotalStrokes };

    struct Count {
        int strokes = 0;
        int radical = 0; // Kangxi radical number of the counted form, 0 when unknown
        Source source = Source::None;
    };

    explicit KangxiStrokes(const UnihanTable &unihan);

    // character: the one written in the name (numerals count by its value);
    // countedForm: the form whose radical and residual strokes are counted.
    Count count(char32_t character, char32_t countedForm) const;

    // Strokes of Kangxi radical 1 to 214 in its full form; 0 outside that range.
    static int radicalStrokes(int radical);
    // The first value of a kRSKangXi / kRSUnicode field ("96.-1", "120'.3 120.5").
    static bool parseRadicalStroke(QByteArrayView value, int &radical, int &residual);
    // 一 … 十 give 1 … 10; every other character 0.
    static int numeralValue(char32_t character);
    static const char *sourceName(Source source);

private:
    const UnihanTable &m_unihan;
};
