#pragma once

#include <QChar>

// The birth data as the user entered it: clock time as typed, no seconds, no place, no zone.
struct BirthData {
    QChar surname;
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;
    int hour = 0;   // 0 to 23
    int minute = 0; // 0 to 59
    bool male = true;
};
