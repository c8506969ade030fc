#include "ScrambleKey.h"

namespace {
ScrambleKey buildKey()
{
    using namespace ScrambleKeyConstants;
    ScrambleKey key{};
    std::uint32_t state = seed;
    for (int i = 0; i < length; ++i) {
        state = state * multiplier + increment;
        key[std::size_t(i)] = std::uint8_t(state >> 23);
    }
    return key;
}
} // namespace

const ScrambleKey &scrambleKey()
{
    static const ScrambleKey key = buildKey();
    return key;
}

void scrambleInPlace(char *data, long long size, long long offset)
{
    const ScrambleKey &key = scrambleKey();
    auto k = std::size_t(offset % ScrambleKeyConstants::length);
    for (long long i = 0; i < size; ++i) {
        data[i] = char(std::uint8_t(data[i]) ^ key[k]);
        if (++k == ScrambleKeyConstants::length)
            k = 0;
    }
}
