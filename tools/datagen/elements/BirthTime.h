#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace Datagen {

// A Beijing birth time as the review tools take it, "Y M D h" or "Y M D h m", with the one check
// both apply: the reason names what is wrong.
struct BirthTime {
    QDate date;
    int hour = 0;
    int minute = 0;

    // Births of these years only (the span of the solar-term calendar).
    static int firstYear();
    static int lastYear();

    // "Y M D h m" or "Y M D h".
    static QString form(bool withMinute);
    // Empty when the count is right, else "too few fields: ..." or "too many fields: ...".
    static QString fieldCountProblem(qsizetype count, bool withMinute);
    // Checks, in this order: the field count, that each field is a number, the year range, the
    // date, the hour and the minute. Nothing, with the reason, when one fails.
    static std::optional<BirthTime> parse(const QList<QString> &fields, bool withMinute,
                                          QString *reason);

    // The table slot the program's lookup finds for this birth: from 23:00 the next day's
    // first double hour.
    QDate slotDate() const;
    int doubleHour() const;
    // Whether the shipped table has an entry for that slot.
    bool inTable() const;
    // "the table has no entry for this birth; it covers 1950-01-01 to 2015-12-31"
    static QString notInTable();
};

} // namespace Datagen
