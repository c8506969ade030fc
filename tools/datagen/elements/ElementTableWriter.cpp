/*
 * Computes the favoured element for each double hour and packs it behind a sortable key. The whole
 * content is built in memory before the file is written.
 */
#include "ElementTableWriter.h"

#include "ChartStrength.h"
#include "PillarCalendar.h"

#include "data/DataWriter.h"

#include "ToolFiles.h"

namespace Datagen {

qint32 ElementTableWriter::key(QDate date, int doubleHour)
{
    // The factors are 12 slots, 32 days of 12 slots and 12 months of 384, so keys rise with time.
    // 1 January 1950 at slot 0 gives 12 + 0 + 46080 = 46092.
    return doubleHour + 12 * date.day() + 384 * (date.month() - 1) + 4608 * (date.year() - 1940);
}

char ElementTableWriter::code(PillarCalendar &calendar, QDate date, int doubleHour)
{
    const auto chart = calendar.pillarsAt(date, slotHour(doubleHour), 0);
    Q_ASSERT(chart); // every date of the table lies inside the calendar's years
    // The code is a digit character, '0' plus the element's ordinal.
    return char('0' + Elements::ordinal(ChartStrength::read(*chart).favoured));
}

QByteArray ElementTableWriter::plainContent(PillarCalendar &calendar)
{
    DataWriter out;
    const auto add = [&](QDate date, int doubleHour) {
        out.writeInt32(key(date, doubleHour));
        out.writeByte(qint8(code(calendar, date, doubleHour)));
    };
    for (QDate date = firstDate(); date <= lastDate(); date = date.addDays(1)) {
        for (int k = 0; k < 12; ++k)
            add(date, k);
    }
    add(lastDate().addDays(1), 0);
    return out.takeBytes();
}

bool ElementTableWriter::write(const QString &path, QString *error)
{
    PillarCalendar calendar;
    const QByteArray content = plainContent(calendar);
    return ToolFiles::writeFile(path, content, error);
}

} // namespace Datagen
