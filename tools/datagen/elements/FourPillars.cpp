/*
 * Turns a chart into four pairs separated by single spaces and back, leaving each pair to
 * Sexagenary; both directions use the order year, month, day, hour.
 */
#include "FourPillars.h"

#include "Sexagenary.h"

#include <QStringList>

namespace Datagen {

QString FourPillars::text() const
{
    return QStringList{Sexagenary::text(year), Sexagenary::text(month), Sexagenary::text(day),
                       Sexagenary::text(hour)}
        .join(QLatin1Char(' '));
}

std::optional<FourPillars> FourPillars::parse(const QString &text)
{
    // Extra spaces between pairs or at either end are ignored.
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return std::nullopt;
    int n[4];
    for (int i = 0; i < 4; ++i) {
        const auto index = Sexagenary::parse(parts[i]);
        if (!index)
            return std::nullopt;
        n[i] = *index;
    }
    return FourPillars{n[0], n[1], n[2], n[3]};
}

} // namespace Datagen
