/*
 * Picks one of four polynomials by the decimal year and returns its value, without checking the
 * year against the class's range.
 */
#include "DeltaT.h"

namespace Datagen {

double DeltaT::seconds(int year, int month)
{
    // The middle of the month: January 2000 gives about 2000.04.
    const double y = year + (month - 0.5) / 12.0;
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    const double t = y - 2000;
    if (y < 2005) {
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t +
               0.000651814 * t * t * t * t + 0.00002373599 * t * t * t * t * t;
    }
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
}

} // namespace Datagen
