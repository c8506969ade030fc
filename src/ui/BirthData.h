#pragma once

#include <QString>

// The birth data as the user entered it: clock time as typed, no seconds, no place, no zone.
struct BirthData {
    // The surname field's text, trimmed; a surname is one character, anything longer is refused
    // by the start-up rather than cut to its first character.
    QString surname;
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;
    int hour = 0;   // 0 to 23
    int minute = 0; // 0 to 59
    bool male = true;
};
