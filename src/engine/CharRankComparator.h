#pragma once

#include "engine/CharKey.h"

#include "data/Position.h"
#include "data/Sex.h"

class CharInfo;

// The order of a count map: the character's rank for the child's sex and the position (no rank
// counts as 100000), then the character code, then the stroke count.
class CharRankComparator {
public:
    CharRankComparator(const CharInfo &info, Sex sex, Position position);

    // Negative, zero or positive; zero exactly when character and strokes are equal.
    int compare(const CharKey &a, const CharKey &b) const;
    bool operator()(const CharKey &a, const CharKey &b) const { return compare(a, b) < 0; }

private:
    const CharInfo *m_info;
    Sex m_sex;
    Position m_position;
};
