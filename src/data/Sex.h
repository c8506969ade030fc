#pragma once

// The child's sex. The stored forms keep their own: the settings record's `male` flag (true for
// a boy), the character ranks' columns (boys first, CharRanks).
enum class Sex { Girl, Boy };

constexpr Sex sexOf(bool male)
{
    return male ? Sex::Boy : Sex::Girl;
}
