#pragma once

namespace Datagen {

// TT − UT in seconds, from the Espenak–Meeus polynomials (valid 1941 to 2050).
class DeltaT {
public:
    static constexpr int firstYear = 1941;
    static constexpr int lastYear = 2050;

    static double seconds(int year, int month);
};

} // namespace Datagen
