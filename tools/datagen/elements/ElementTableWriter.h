#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

namespace Datagen {

class PillarCalendar;

// The plain content of the element table: 5-byte records (big-endian key, code byte) in
// ascending key order, every double hour from 1 January 1950 to 31 December 2015, then
// 1 January 2016 at double hour 0 (where a birth at 23:00 on the last day lands).
class ElementTableWriter {
public:
    static constexpr int recordSize = 5;

    static QDate firstDate() { return QDate(1950, 1, 1); }
    static QDate lastDate() { return QDate(2015, 12, 31); }

    static qint32 key(QDate date, int doubleHour);
    // The clock hour at the middle of a slot: 00:00 for the first, which began at 23:00.
    static int slotHour(int doubleHour) { return 2 * doubleHour; }
    static char code(PillarCalendar &calendar, QDate date, int doubleHour);

    static QByteArray plainContent(PillarCalendar &calendar);
    // Writes through ToolFiles ("-" is standard output); false with the reason when the file
    // cannot be written.
    static bool write(const QString &path, QString *error);
};

} // namespace Datagen
