#pragma once

#include "data/FiveElement.h"

#include <QtGlobal>

// Stroke and element data of one candidate name. A one-character name has firstStrokes 0 and its
// only character in the last-position fields.
struct CandidateInfo {
    qint32 firstStrokes = 0;
    FiveElement firstElement = FiveElement::Gold;
    qint32 lastStrokes = 0;
    FiveElement lastElement = FiveElement::Gold;

    bool isSingle() const { return firstStrokes == 0; }

    friend bool operator==(const CandidateInfo &, const CandidateInfo &) = default;
};
