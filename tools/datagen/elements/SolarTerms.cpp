/*
 * Finds when the Sun reaches a given apparent longitude and expresses it in Beijing seconds.
 * beijingInstant chains the steps: crossingTT iterates on apparentSunLongitude, then ttToBeijing
 * takes off ΔT and adds eight hours. beijingSeconds puts a civil time on the same scale, so the
 * two compare directly.
 */
#include "SolarTerms.h"

#include "DeltaT.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace Datagen {

namespace {
constexpr double j2000 = 2451545.0;
constexpr double tropicalYear = 365.2422;
constexpr double unixEpochJd = 2440587.5; // 1970-01-01 00:00
constexpr double beijingOffset = 8 * 3600.0;

double wrapDegrees(double d)
{
    d = std::fmod(d, 360.0);
    return d < 0 ? d + 360.0 : d;
}
} // namespace

double SolarTerms::apparentSunLongitude(double jdTT)
{
    // Split the date so ERFA keeps its full precision (TDB taken as TT: well under 2 ms apart).
    const double d1 = j2000;
    const double d2 = jdTT - j2000;
    double pvh[2][3];
    double pvb[2][3];
    eraEpv00(d1, d2, pvh, pvb);
    // eraEpv00 gives the Earth as seen from the Sun; negated, it is the Sun as seen from the
    // Earth.
    double sun[3] = {-pvh[0][0], -pvh[0][1], -pvh[0][2]};
    double rm[3][3];
    eraEcm06(d1, d2, rm);
    double ecliptic[3];
    eraRxp(rm, sun, ecliptic);
    double dpsi = 0;
    double deps = 0;
    eraNut06a(d1, d2, &dpsi, &deps);
    const double aberration = -20.4898 * ERFA_DAS2R / eraPm(sun);
    const double lon = std::atan2(ecliptic[1], ecliptic[0]) + dpsi + aberration;
    return wrapDegrees(lon * ERFA_DR2D);
}

double SolarTerms::crossingTT(int year, double longitudeDeg)
{
    // 285° (minor cold) falls near 6 January: start from the mean motion after it.
    const double target = wrapDegrees(longitudeDeg);
    // The 0.5 moves from noon, where Julian days begin, back to midnight. For 255° the wrapped
    // distance is 330°, about 335 days, so the search starts in early December.
    double jd =
        QDate(year, 1, 6).toJulianDay() - 0.5 + wrapDegrees(target - 285.0) / 360.0 * tropicalYear;
    for (int i = 0; i < 50; ++i) {
        double diff = target - apparentSunLongitude(jd);
        // Takes the short way across 0°: target 0° with the Sun at 359° gives 1°, not -359°.
        diff = wrapDegrees(diff + 180.0) - 180.0;
        const double step = diff / 360.0 * tropicalYear;
        jd += step;
        // 1e-9 day is under a tenth of a millisecond.
        if (std::abs(step) < 1e-9)
            break;
    }
    return jd;
}

double SolarTerms::ttToBeijing(double jdTT)
{
    const QDate date = QDate::fromJulianDay(qint64(std::floor(jdTT + 0.5)));
    const double jdUT = jdTT - DeltaT::seconds(date.year(), date.month()) / 86400.0;
    return (jdUT - unixEpochJd) * 86400.0 + beijingOffset;
}

double SolarTerms::beijingInstant(int year, double longitudeDeg)
{
    return ttToBeijing(crossingTT(year, longitudeDeg));
}

double SolarTerms::beijingSeconds(QDate date, int hour, int minute, int second)
{
    const qint64 days = date.toJulianDay() - QDate(1970, 1, 1).toJulianDay();
    return double(days) * 86400.0 + hour * 3600.0 + minute * 60.0 + second;
}

} // namespace Datagen
