#pragma once

// A character's place in a two-character given name; the only character of a one-character
// name stands at the last.
enum class Position { First, Last };
