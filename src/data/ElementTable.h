#pragma once

#include "FiveElement.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// The favoured element per birth date and double-hour, from "c.db3": records of a 32-bit key
// and a one-byte element code. The key is a dense mixed-radix number, so the codes are kept
// in an array indexed by it.
class ElementTable {
public:
    // Keys of the years 1940 to 2199; a record outside them has no place and is dropped.
    static constexpr qint32 KEY_LIMIT = 4608 * 260;

    // Reads until the end of the data (also inside a record: that record is dropped); the
    // later of two records with one key wins. Any other failure ends the loading with a trace
    // and keeps what was read.
    static ElementTable load(const QString &path);
    // The plain content that load reads back: one 5-byte record per (key, code), in order.
    static QByteArray encode(const std::vector<std::pair<qint32, char>> &records);

    // The stored code, or nothing when the table lacks the key.
    std::optional<char> code(qint32 key) const;
    qsizetype entryCount() const { return m_entries; }

    // doubleHour + 12 day + 384 (month - 1) + 4608 (year - 1940); a birth from 23:00 counts
    // as the first double-hour of the next day.
    static qint32 elementKey(int year, int month, int day, int hour);

    // "0"-"9" by the code modulo 5, "a"-"e" from 0; nothing for any other code.
    static std::optional<FiveElement> elementOfCode(char code);

    // The favoured element's Chinese name. A birth the table lacks, or a code that is no
    // element, means a damaged installation: the fatal data error.
    QString favouredElement(int year, int month, int day, int hour) const;

private:
    void store(qint32 key, char code);

    // 0 marks a key without a record (0 is no element code either).
    std::vector<char> m_codes;
    qsizetype m_entries = 0;
};
