#pragma once

#include <QDate>

namespace Datagen {

// Instants are Beijing clock time (UTC+8) counted in seconds from 1970-01-01 00:00 Beijing, so
// a civil date and time converts without any astronomy.
class SolarTerms {
public:
    // The Sun's apparent geocentric ecliptic longitude, degrees in [0, 360).
    static double apparentSunLongitude(double jdTT);
    // The instant (Julian date, TT) at which that longitude is reached in the given calendar year.
    static double crossingTT(int year, double longitudeDeg);
    static double ttToBeijing(double jdTT);
    static double beijingInstant(int year, double longitudeDeg);
    static double beijingSeconds(QDate date, int hour, int minute, int second = 0);
};

} // namespace Datagen
