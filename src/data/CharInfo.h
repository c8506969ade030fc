#pragma once

#include "Position.h"
#include "Sex.h"

#include <QByteArray>
#include <QChar>
#include <QHash>
#include <QList>
#include <QString>

#include <array>

// The star: in the character information it explains what it stands for, all one-character
// names at the first position.
inline constexpr QChar SINGLE_NAME_CHAR{u'\u2605'};

// Ranks per character: [0] boys first position, [1] boys last, [2] girls first, [3] girls last.
// 0 means no rank.
using CharRanks = std::array<qint32, 4>;

// Every character's explanation and popularity ranks, from "h.db3".
class CharInfo {
public:
    static constexpr qint32 UNRANKED = 100000;

    QHash<QChar, QString> charNotes;
    QHash<QChar, CharRanks> charRanks;

    // The explanation, or the empty text.
    QString charNote(QChar c) const;
    // The stroke count as text when the explanation begins with the character itself, else "".
    QString strokeSuffix(QChar c, int strokes) const;
    // The rank for that sex at that position; no rank (0, or no record) counts as `UNRANKED`.
    qint32 rank(QChar c, Sex sex, Position position) const;
};

// One record of "h.db3": the character (only its first unit is the key), its explanation and
// its four ranks.
struct CharInfoRecord {
    QString character;
    QString note;
    CharRanks ranks{};
};

// The plain content of "h.db3" holding the records, as loadCharInfo reads it once packed.
// Throws std::length_error for a text of more than 65535 bytes.
QByteArray encodeCharInfo(const QList<CharInfoRecord> &records);

// Reads the working-folder "h.db3" when one exists, else the built-in copy, then adds the star
// entry. A file that cannot be opened, or that holds no complete record, is the fatal data error.
CharInfo loadCharInfo();
