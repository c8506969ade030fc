#pragma once

#include "data/CharInfo.h"

#include <QChar>

// One character at one given-name position, with its stroke count: the key of the per-position
// counts.
struct CharKey {
    QChar character;
    qint32 strokes = 0;

    friend constexpr bool operator==(const CharKey &a, const CharKey &b)
    {
        return a.character == b.character && a.strokes == b.strokes;
    }
};

// Stands for every one-character name at the first position.
inline constexpr CharKey SINGLE_NAME_KEY{SINGLE_NAME_CHAR, 0};
