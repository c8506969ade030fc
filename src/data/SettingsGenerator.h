#pragma once

#include "CharDictionary.h"
#include "CharSet.h"
#include "ElementTable.h"
#include "Sex.h"
#include "StrokeComboTable.h"
#include "SurnameTable.h"

#include <QString>

#include <optional>

class QIODevice;

// Writes the settings record of a generating start from the shipped tables. Nothing is read
// when it is created: its first use reads "a.db3" then "b.db3"; loadElementTable reads
// "c.db3"; the first writeSettings (or charsFor) reads "d.db3", "e.db3", then "f.db3". Each
// file is read once per generator; the program uses the one shared() generator, tests build
// their own.
class SettingsGenerator {
public:
    SettingsGenerator() = default;
    SettingsGenerator(const SettingsGenerator &) = delete;
    SettingsGenerator &operator=(const SettingsGenerator &) = delete;

    // The process's one generator.
    static SettingsGenerator &shared();

    // Reads the favoured-element table, once; reports nothing.
    void loadElementTable();

    // Writes one complete record into output (opened for writing when it is not open yet) and
    // closes it. False, with nothing written, for a surname the surname table lacks or whose
    // stroke count has no row in the table of the child's sex.
    bool writeSettings(const QString &channelCode, qint32 channelNumber, QChar surname, int year,
                       int month, int day, int hour, int minute, const QString &birthPlace, Sex sex,
                       QIODevice &output);

    // The characters of that stroke count and element in the dictionary of that sex, in the
    // order the record stores them; empty for a value that is no sex.
    CharSet charsFor(qint32 strokes, FiveElement element, Sex sex);
    // The dictionary of the sex; nothing for a value that is no sex.
    const CharDictionary *forSex(Sex sex);
    std::optional<qint32> surnameStrokes(QChar surname);
    QString favouredElement(int year, int month, int day, int hour);

    const StrokeComboTable &girlCombos();
    const StrokeComboTable &boyCombos();

    static QString baziFallbackText();
    static QString quickFallbackText();

private:
    void ensureCombos();
    void ensureDictionaries();

    bool m_combosLoaded = false;
    bool m_elementsLoaded = false;
    bool m_dictionariesLoaded = false;
    StrokeComboTable m_girlCombos;
    StrokeComboTable m_boyCombos;
    ElementTable m_elements;
    CharDictionary m_girlDictionary;
    CharDictionary m_boyDictionary;
    SurnameTable m_surnames;
};
