/*
 * Works out a chart by comparing a Beijing clock time with the twelve month-opening terms of its
 * calendar year. pillarsAt takes month branch and year from that comparison, the day from the
 * Julian day number and the hour from the clock. The year's stem then fixes the month's stem, and
 * the day's stem the hour's.
 */
#include "PillarCalendar.h"

#include "Sexagenary.h"
#include "SolarTerms.h"

namespace Datagen {

const std::array<double, 12> &PillarCalendar::monthTerms(int year)
{
    auto it = m_terms.find(year);
    if (it == m_terms.end()) {
        std::array<double, 12> terms{};
        for (int i = 0; i < 12; ++i)
            terms[i] = SolarTerms::beijingInstant(year, termLongitude(i));
        it = m_terms.emplace(year, terms).first;
    }
    return it->second;
}

std::optional<FourPillars> PillarCalendar::pillarsAt(QDate date, int hour, int minute)
{
    if (!date.isValid() || date.year() < firstYear || date.year() > lastYear || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59) {
        return std::nullopt;
    }
    const double instant = SolarTerms::beijingSeconds(date, hour, minute);
    const auto &terms = monthTerms(date.year());

    // Before minor cold the month is still the one that major snow opened the year before.
    int monthBranch = 0;
    for (int i = 0; i < 12 && terms[i] <= instant; ++i)
        monthBranch = termBranch(i);
    // The pillar year turns at terms[1], the 315° term, not on 1 January.
    const int pillarYear = instant < terms[1] ? date.year() - 1 : date.year();

    // 1984 gives index 0.
    const int yearIndex = ((pillarYear - 4) % 60 + 60) % 60;
    const int yearStem = Sexagenary::stem(yearIndex);
    const int monthStem = ((yearStem % 5) * 2 + 2 + (monthBranch - 2 + 12) % 12) % 10;

    // From 23:00 the day is already the next one, as the first double hour is.
    const qint64 jdn = date.toJulianDay() + (hour == 23 ? 1 : 0);
    // 1 October 1949, day number 2433191, gives index 0.
    const int dayIndex = int(((jdn - 11) % 60 + 60) % 60);
    const int hourBranch = ((hour + 1) / 2) % 12;
    const int hourStem = ((Sexagenary::stem(dayIndex) % 5) * 2 + hourBranch) % 10;

    // Each stem is an even number plus its branch's offset, so parities match and index returns a
    // value.
    return FourPillars{yearIndex, *Sexagenary::index(monthStem, monthBranch), dayIndex,
                       *Sexagenary::index(hourStem, hourBranch)};
}

} // namespace Datagen
