/*
 * Converts between element values, their ordinals and their one-character Chinese names, all
 * through one small table indexed by ordinal.
 */
#include "FiveElement.h"

namespace {
// The order must match the ordinals of FiveElement: index 2 holds 水, which is Water.
constexpr char16_t NAMES[5] = {u'金', u'木', u'水', u'火', u'土'};
}

namespace Elements {

std::optional<FiveElement> fromOrdinal(int ordinal)
{
    if (ordinal < 0 || ordinal > 4)
        return std::nullopt;
    return static_cast<FiveElement>(ordinal);
}

std::optional<FiveElement> fromChinese(QChar c)
{
    for (int i = 0; i < 5; ++i) {
        if (c.unicode() == NAMES[i])
            return static_cast<FiveElement>(i);
    }
    return std::nullopt;
}

std::optional<FiveElement> fromChinese(const QString &text)
{
    // An empty text and a longer one such as 金木 both give nothing.
    if (text.size() != 1)
        return std::nullopt;
    return fromChinese(text.at(0));
}

QChar chineseChar(FiveElement e)
{
    return QChar(NAMES[ordinal(e)]);
}

QString chinese(FiveElement e)
{
    return QString(chineseChar(e));
}

} // namespace Elements
