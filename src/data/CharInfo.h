#pragma once

#include <QChar>
#include <QHash>
#include <QString>

#include <array>

// Ranks per character: [0] boys first position, [1] boys last, [2] girls first, [3] girls last.
// 0 means no rank.
using CharRanks = std::array<qint32, 4>;

// Every character's explanation and popularity ranks, from "h.db3".
class CharInfo {
public:
    static constexpr qint32 unranked = 100000;

    QHash<QChar, QString> charNotes;
    QHash<QChar, CharRanks> charRanks;

    // The explanation, or the empty text.
    QString charNote(QChar c) const;
    // The stroke count as text when the explanation begins with the character itself, else "".
    QString strokeSuffix(QChar c, int strokes) const;
    // The rank in one column; no rank (0, or no record) counts as `unranked`.
    qint32 rank(QChar c, int column) const;
};

// Reads the working-folder "h.db3" when one exists, else the built-in copy, then adds the star
// entry. A file that cannot be opened, or that holds no complete record, is the fatal data error.
CharInfo loadCharInfo();
