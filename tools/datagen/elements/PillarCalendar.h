#pragma once

#include "FourPillars.h"

#include <QDate>

#include <array>
#include <map>
#include <optional>

namespace Datagen {

// The four pillars of a Beijing clock time. The month-opening terms of each year are solved once
// and kept, so a whole table costs a few hundred solutions.
class PillarCalendar {
public:
    static constexpr int firstYear = 1941; // the span of the ΔT polynomials
    static constexpr int lastYear = 2050;

    // The twelve month-opening terms of a calendar year in date order (minor cold first) and the
    // month branch each one opens.
    static double termLongitude(int i) { return (285 + 30 * i) % 360; }
    static int termBranch(int i) { return (i + 1) % 12; }

    // The minute counts only against the solar terms. Nothing outside firstYear..lastYear or for
    // an impossible time.
    std::optional<FourPillars> pillarsAt(QDate date, int hour, int minute);

    // Beijing instants (see SolarTerms) of the year's month-opening terms, in date order.
    const std::array<double, 12> &monthTerms(int year);

private:
    std::map<int, std::array<double, 12>> m_terms;
};

} // namespace Datagen
