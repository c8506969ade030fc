#pragma once

#include "data/FiveElement.h"

#include <QString>

#include <optional>

// The element of a character: by its Kangxi radical when that radical carries one, otherwise by
// the initial of the reading its explanation shows, so the label and the element agree.
class ElementRule {
public:
    enum class Decided { Radical, Initial, Nothing };

    struct Choice {
        FiveElement element = FiveElement::Earth;
        Decided decided = Decided::Nothing;
    };

    static Choice choose(int radical, const QString &reading);
    static std::optional<FiveElement> byRadical(int radical);
    // Nothing for an empty reading or one that begins with no Latin letter.
    static std::optional<FiveElement> byInitial(const QString &reading);
    static const char *decidedName(Decided decided);
};
