#include "ScrambleKey.h"

namespace {
using ScrambleKeyConstants::LENGTH;

ScrambleKey buildKey()
{
    using namespace ScrambleKeyConstants;
    ScrambleKey key{};
    std::uint32_t state = SEED;
    for (int i = 0; i < LENGTH; ++i) {
        state = state * MULTIPLIER + INCREMENT;
        key[std::size_t(i)] = std::uint8_t(state >> 23);
    }
    return key;
}

// The key repeated, so that a piece of up to PIECE bytes from any key offset is one plain XOR
// against it, which the compiler vectorises.
constexpr long long PIECE = 4096;
using KeyStream = std::array<std::uint8_t, PIECE + LENGTH>;

KeyStream buildStream()
{
    const ScrambleKey &key = scrambleKey();
    KeyStream stream{};
    for (std::size_t i = 0; i < stream.size(); ++i)
        stream[i] = key[i % LENGTH];
    return stream;
}
} // namespace

const ScrambleKey &scrambleKey()
{
    static const ScrambleKey key = buildKey();
    return key;
}

void scrambleInPlace(char *data, long long size, long long offset)
{
    static const KeyStream stream = buildStream();
    auto *bytes = reinterpret_cast<std::uint8_t *>(data);
    long long k = offset % LENGTH;
    while (size > 0) {
        const long long n = size < PIECE ? size : PIECE;
        const std::uint8_t *key = stream.data() + k;
        for (long long i = 0; i < n; ++i)
            bytes[i] ^= key[i];
        bytes += n;
        size -= n;
        k = (k + n) % LENGTH;
    }
}
