#pragma once

#include "FourPillars.h"

#include "data/FiveElement.h"

#include <QString>

#include <array>
#include <optional>

namespace Datagen {

enum class StrengthClass { FollowWeak, Dominant, Weak, Strong };

// Everything the strength method finds in one chart, kept for review.
struct ChartReading {
    // Indexed by FiveElement ordinal.
    std::array<int, 5> raw{};
    std::array<int, 5> multiplier{};
    std::array<int, 5> score{};

    FiveElement seasonElement = FiveElement::Wood;
    FiveElement self = FiveElement::Wood;
    FiveElement output = FiveElement::Wood;
    FiveElement wealth = FiveElement::Wood;
    FiveElement power = FiveElement::Wood;
    FiveElement resource = FiveElement::Wood;

    int total = 0;
    int support = 0; // self plus resource

    bool rooted = false;
    bool powerPresent = false;
    bool balanced = false;
    StrengthClass strengthClass = StrengthClass::Strong;

    FiveElement primary = FiveElement::Wood;
    FiveElement secondary = FiveElement::Wood;
    std::array<bool, 5> helpful{}; // by ordinal

    int climate = 0;
    bool cold = false;
    bool hot = false;
    std::optional<FiveElement> climateElement;

    FiveElement favoured = FiveElement::Wood;

    int scoreOf(FiveElement e) const { return score[Elements::ordinal(e)]; }
};

// The favoured element of a chart: strength by weighted hidden stems and season, then the
// climate of extreme charts. Integer arithmetic only, so every platform writes the same table.
class ChartStrength {
public:
    static ChartReading read(const FourPillars &chart);
    static QString className(StrengthClass c);
    // Several lines for a maintainer reviewing one chart.
    static QString describe(const FourPillars &chart, const ChartReading &reading);
};

} // namespace Datagen
