#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The data files are scrambled with one 11-byte key. Only these constants are stored; the key
// is derived from them at run time, so the packing tool and the reader cannot drift apart.
namespace ScrambleKeyConstants {
inline constexpr std::uint32_t SEED = 0x6C5E3A91u;
inline constexpr std::uint32_t MULTIPLIER = 1103515245u;
inline constexpr std::uint32_t INCREMENT = 12345u;
inline constexpr int LENGTH = 11;
} // namespace ScrambleKeyConstants

using ScrambleKey = std::array<std::uint8_t, ScrambleKeyConstants::LENGTH>;

// Built on first use, then shared for the life of the process.
const ScrambleKey &scrambleKey();

// XORs data in place as if it started at file offset `offset`.
void scrambleInPlace(char *data, long long size, long long offset = 0);
