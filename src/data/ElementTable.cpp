/*
 * Finds the favoured element for a birth hour. Loading fills a flat array of codes indexed by key;
 * a lookup turns date and hour into a key, fetches the code and translates it to an element. A
 * damaged or absent file only leaves a warning and a partial or empty table, while a lookup that
 * finds no element is fatal.
 */
#include "ElementTable.h"

#include "DataChains.h"
#include "DataErrors.h"
#include "DataWriter.h"
#include "FatalDataError.h"

#include <QtDebug>

#include <algorithm>

namespace {
bool isLeapYear(int year)
{
    // 2000 is a leap year, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYear(year))
        return 29;
    return month >= 1 && month <= 12 ? DAYS[month - 1] : 31;
}
} // namespace

void ElementTable::store(qint32 key, char code)
{
    // Keys outside the range are dropped, so a bad record cannot force a huge allocation.
    if (key < 0 || key >= KEY_LIMIT)
        return;
    // Grows to at least double, capped at KEY_LIMIT. New slots are zero, which means no entry.
    if (size_t(key) >= m_codes.size())
        m_codes.resize(std::min(std::max(size_t(key) + 1, m_codes.size() * 2), size_t(KEY_LIMIT)));
    char &slot = m_codes[size_t(key)];
    // Together with the decrement below this keeps the count right: replacing a code changes
    // nothing, storing 0 removes an entry, and 0 into an empty slot adds and subtracts one.
    if (slot == 0)
        ++m_entries;
    slot = code;
    if (code == 0)
        --m_entries;
}

QByteArray ElementTable::encode(const std::vector<std::pair<qint32, char>> &records)
{
    DataWriter out;
    for (const auto &[key, code] : records) {
        out.writeInt32(key);
        out.writeByte(qint8(code));
    }
    return out.takeBytes();
}

ElementTable ElementTable::load(const QString &path)
{
    ElementTable table;
    auto chain = openDataChain(path);
    if (!chain) {
        qWarning("%s: cannot be opened", qPrintable(path));
        return table;
    }
    DataReader &in = chain->reader();
    try {
        for (;;) {
            const qint32 key = in.readInt32();
            const char code = char(in.readByte());
            table.store(key, code);
        }
    } catch (const EndOfDataError &) {
        // The normal end, also when it cuts a record short.
    } catch (const DataError &e) {
        qWarning("%s: %s", qPrintable(path), e.what());
    }
    chain->close();
    return table;
}

std::optional<char> ElementTable::code(qint32 key) const
{
    if (key < 0 || size_t(key) >= m_codes.size() || m_codes[size_t(key)] == 0)
        return std::nullopt;
    return m_codes[size_t(key)];
}

qint32 ElementTable::elementKey(int year, int month, int day, int hour)
{
    // Hour 23 belongs to the first slot of the next day: 2010-12-31 23:00 is looked up as
    // 2011-01-01 0:00.
    if (hour == 23) {
        hour = 0;
        if (day >= daysInMonth(year, month)) {
            day = 1;
            if (month >= 12) {
                month = 1;
                ++year;
            } else {
                ++month;
            }
        } else {
            ++day;
        }
    } else if (hour % 2 != 0) {
        // Odd hours round up to the even one, so 7 and 8 share slot 4, and 21 and 22 share slot
        // 11.
        ++hour;
    }
    // A day spans 12 slots, a month 384 and a year 4608. With days up to 31 the slot and day parts
    // reach at most 383, so months never overlap. 2010-5-17 at 8 gives 4 + 204 + 1536 + 322560 =
    // 324304.
    const qint64 key = qint64(hour / 2) + 12 * qint64(day) + 384 * (qint64(month) - 1) +
                       4608 * (qint64(year) - 1940);
    return qint32(quint32(quint64(key)));
}

std::optional<FiveElement> ElementTable::elementOfCode(char code)
{
    // Digits repeat after five, so '2' and '7' name the same element; 'a' to 'e' map to ordinals 0
    // to 4.
    if (code >= '0' && code <= '9')
        return Elements::fromOrdinal((code - '0') % 5);
    if (code >= 'a' && code <= 'e')
        return Elements::fromOrdinal(code - 'a');
    return std::nullopt;
}

QString ElementTable::favouredElement(int year, int month, int day, int hour) const
{
    const qint32 key = elementKey(year, month, day, hour);
    const auto stored = code(key);
    const auto element = stored ? elementOfCode(*stored) : std::nullopt;
    if (!element) {
        qWarning("c.db3: no favoured element for %d-%d-%d %d:00 (key %d)", year, month, day, hour,
                 key);
        // This call must not return, because the element is dereferenced right after the block.
        fatalDataError();
    }
    return Elements::chinese(*element);
}
