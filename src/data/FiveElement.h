#pragma once

#include <QString>

#include <array>
#include <optional>

// The ordinals are stored in the data files and the settings record: never renumber.
enum class FiveElement { Gold = 0, Wood = 1, Water = 2, Fire = 3, Earth = 4 };

namespace Elements {

inline constexpr std::array<FiveElement, 5> all = {FiveElement::Gold, FiveElement::Wood,
                                                   FiveElement::Water, FiveElement::Fire,
                                                   FiveElement::Earth};

inline constexpr int ordinal(FiveElement e)
{
    return static_cast<int>(e);
}

std::optional<FiveElement> fromOrdinal(int ordinal);
// The element whose one-character name is the whole text; nothing for any other text.
std::optional<FiveElement> fromChinese(const QString &text);
std::optional<FiveElement> fromChinese(QChar c);
QString chinese(FiveElement e);
QChar chineseChar(FiveElement e);

} // namespace Elements
