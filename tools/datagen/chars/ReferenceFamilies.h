#pragma once

#include "data/FiveElement.h"

#include <QChar>
#include <QDate>
#include <QStringList>

#include <span>

class CharTables;

// Eight families the tables are read against, and what the first-character page shows each of
// them: the candidates a generated record holds and its keys in the page's order.
class ReferenceFamilies {
public:
    struct Family {
        char16_t surname;
        int sex; // 0 girl, 1 boy
        int year, month, day, hour;
    };

    struct Page {
        bool known = false; // the surname is in the table and its stroke count has a row
        FiveElement element = FiveElement::Gold;
        qint64 candidates = 0;
        // The characters of the page's keys in page order; ★ stands for the one-character names.
        QStringList keys;
    };

    static std::span<const Family> all();
    // As the program's table gives it: from 23:00 the next day's first double hour.
    static FiveElement favoured(const Family &family);
    static Page page(const CharTables &tables, const Family &family);
};
