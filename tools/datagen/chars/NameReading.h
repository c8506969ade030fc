#pragma once

#include <QString>

struct UnihanEntry;

// The reading a parent expects for a character in a name. Unihan's kMandarin puts a grammatical
// reading first for some characters (子 zi, 地 de), so the 通用规范汉字字典 readings decide.
class NameReading {
public:
    enum class Source { Override, Tghz, Mandarin, None };

    struct Choice {
        QString reading;
        Source source = Source::None;
    };

    // The hand-kept override for the character, else the rule on its Unihan entry (may be null).
    static Choice choose(char32_t character, const UnihanEntry *entry);
    // The toned kTGHZ2013 readings: kMandarin's first when it is one of them, else the one most
    // frequent in kHanyuPinlu, else the first. Without any, the first toned kMandarin reading.
    static Choice fromUnihan(const UnihanEntry &entry);
    // Every toned reading the dictionaries give: kTGHZ2013's, then kXHC1983's, then kMandarin's,
    // each once. A character with more than one needs its name reading decided by hand (昳 has
    // dié alone in kTGHZ2013, and yì, the reading of names, in kXHC1983).
    static QStringList tonedReadings(const UnihanEntry &entry);
    // A reading with a tone mark; a neutral-tone reading is grammatical.
    static bool toned(const QString &reading);
    static const char *sourceName(Source source);
};
