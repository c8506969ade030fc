#pragma once

#include <QString>

#include <optional>

namespace Datagen {

// A BaZi chart: four sexagenary indices (0 to 59).
struct FourPillars {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;

    // "庚午 辛巳 甲子 己巳"
    QString text() const;
    static std::optional<FourPillars> parse(const QString &text);

    friend bool operator==(const FourPillars &, const FourPillars &) = default;
};

} // namespace Datagen
