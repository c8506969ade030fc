/*
 * Turns text fields into a checked birth time and maps that time to its slot in the element table.
 * parse() tests the fields in a fixed order and stops at the first problem, each test relying on
 * those before it. slotDate() and doubleHour() belong together: both move on at 23:00, so a key
 * built from one of them and the plain date or hour would name the wrong slot.
 */
#include "BirthTime.h"

#include "ElementTableWriter.h"
#include "PillarCalendar.h"

namespace Datagen {

namespace {

// A field as a message shows it: a huge one cut short.
QString shown(const QString &field)
{
    constexpr qsizetype kept = 20;
    return field.size() > kept ? field.left(kept) + QStringLiteral("…") : field;
}

// A decimal number, optionally negative. Values too large for any field come back as a value
// past every range, so the range check names them.
std::optional<qint64> number(const QString &field)
{
    const bool negative = field.startsWith(QLatin1Char('-'));
    const qsizetype start = negative ? 1 : 0;
    // An empty field and a lone minus sign hold no digit and are refused.
    if (start == field.size())
        return std::nullopt;
    qint64 value = 0;
    for (qsizetype i = start; i < field.size(); ++i) {
        const QChar c = field[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // Stops growing at 1000000000000 or more, so the value stays below ten times that and
        // cannot overflow. The remaining characters are still checked: a letter after forty digits
        // makes the field no number.
        if (value < 1000000000000)
            value = value * 10 + (c.unicode() - '0');
    }
    return negative ? -value : value;
}

} // namespace

int BirthTime::firstYear()
{
    return PillarCalendar::firstYear;
}

int BirthTime::lastYear()
{
    return PillarCalendar::lastYear;
}

QString BirthTime::form(bool withMinute)
{
    return withMinute ? QStringLiteral("Y M D h m") : QStringLiteral("Y M D h");
}

QString BirthTime::fieldCountProblem(qsizetype count, bool withMinute)
{
    const int expected = withMinute ? 5 : 4;
    if (count == expected)
        return QString();
    return QStringLiteral("too %1 fields: %2, expected %3 (%4)")
        .arg(count < expected ? QStringLiteral("few") : QStringLiteral("many"))
        .arg(count)
        .arg(expected)
        .arg(form(withMinute));
}

std::optional<BirthTime> BirthTime::parse(const QList<QString> &fields, bool withMinute,
                                          QString *reason)
{
    const auto refuse = [reason](const QString &why) -> std::optional<BirthTime> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    const QString countProblem = fieldCountProblem(fields.size(), withMinute);
    if (!countProblem.isEmpty())
        return refuse(countProblem);
    // The count check above guarantees four or five fields, so the loop stays within these five
    // places.
    qint64 v[5] = {0, 0, 0, 0, 0};
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const auto n = number(fields[i]);
        if (!n)
            return refuse(QStringLiteral("\"%1\" is not a number").arg(shown(fields[i])));
        v[i] = *n;
    }
    if (v[0] < firstYear() || v[0] > lastYear()) {
        return refuse(QStringLiteral("year %1 is outside %2 to %3")
                          .arg(shown(fields[0]))
                          .arg(firstYear())
                          .arg(lastYear()));
    }
    // A month or day out of range becomes 0, which QDate rejects. A plain cast could turn a huge
    // value into a valid one: 4294967297 would commonly become 1. QDate itself finds dates such as
    // 30 February.
    const QDate date(int(v[0]), v[1] >= 1 && v[1] <= 12 ? int(v[1]) : 0,
                     v[2] >= 1 && v[2] <= 31 ? int(v[2]) : 0);
    if (!date.isValid()) {
        return refuse(QStringLiteral("impossible date %1-%2-%3")
                          .arg(fields[0], shown(fields[1]), shown(fields[2])));
    }
    if (v[3] < 0 || v[3] > 23)
        return refuse(QStringLiteral("hour %1 is outside 0 to 23").arg(shown(fields[3])));
    if (withMinute && (v[4] < 0 || v[4] > 59))
        return refuse(QStringLiteral("minute %1 is outside 0 to 59").arg(shown(fields[4])));
    return BirthTime{date, int(v[3]), withMinute ? int(v[4]) : 0};
}

QDate BirthTime::slotDate() const
{
    // 23:00 on 31 December 2015 gives 1 January 2016.
    return hour == 23 ? date.addDays(1) : date;
}

int BirthTime::doubleHour() const
{
    // Hours 23 and 0 give 0, hours 1 and 2 give 1, and 21 and 22 give 11; the remainder brings the
    // 12 from hour 23 back to 0.
    return (hour + 1) / 2 % 12;
}

bool BirthTime::inTable() const
{
    // The slot is tested and not the birth date, so 23:00 on 31 December 1949 is already in the
    // table.
    const QDate slot = slotDate();
    if (slot >= ElementTableWriter::firstDate() && slot <= ElementTableWriter::lastDate())
        return true;
    // The table's one record past its last day, where a birth at 23:00 on that day lands.
    return slot == ElementTableWriter::lastDate().addDays(1) && doubleHour() == 0;
}

QString BirthTime::notInTable()
{
    return QStringLiteral("the table has no entry for this birth; it covers %1 to %2")
        .arg(ElementTableWriter::firstDate().toString(Qt::ISODate),
             ElementTableWriter::lastDate().toString(Qt::ISODate));
}

} // namespace Datagen
