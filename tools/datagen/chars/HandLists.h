#pragma once

#include <span>

struct FormOverride {
    char32_t character;
    char32_t form; // the form whose strokes count
    const char *reason;
};

struct Exclusion {
    char32_t character;
    const char *reason;
};

// The two short hand-kept lists of the character tables; every entry says why it is there.
namespace HandLists {
std::span<const FormOverride> formOverrides();
std::span<const Exclusion> exclusions();
} // namespace HandLists
