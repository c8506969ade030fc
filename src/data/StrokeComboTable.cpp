#include "StrokeComboTable.h"

#include "TableText.h"

#include <QtDebug>

#include <algorithm>

namespace {
const std::vector<qint16> NO_ROW;
} // namespace

const std::vector<qint16> &StrokeComboTable::row(int s) const
{
    if (s < 0 || s >= ROW_COUNT)
        return NO_ROW;
    return m_rows[size_t(s)];
}

void StrokeComboTable::store(int s, std::vector<qint16> &pairs)
{
    // Runs of S of 0 or less are collected like any other and dropped here.
    if (s > 0) {
        std::sort(pairs.begin(), pairs.end());
        m_rows[size_t(s)] = std::move(pairs);
    }
    pairs.clear();
}

StrokeComboTable StrokeComboTable::load(const QString &path)
{
    StrokeComboTable table;
    int currentS = 0;
    std::vector<qint16> pairs;
    const bool complete = TableText::readLines(path, [&](const QString &line) {
        const QList<QStringView> fields = QStringView(line).split(u'_');
        std::optional<qint32> s, f, l;
        if (fields.size() >= 3) {
            s = TableText::parseDecimal(fields[0]);
            f = TableText::parseDecimal(fields[1]);
            l = TableText::parseDecimal(fields[2]);
        }
        if (!s || !f || !l) {
            qWarning("%s: not a stroke combination: \"%s\"", qPrintable(path), qPrintable(line));
            return false;
        }
        // Beyond the last row: there is nowhere to keep it.
        if (*s >= ROW_COUNT)
            return true;
        const auto pair = qint16(quint16(quint32(*f) << 8 | quint32(*l)));
        if (*s != currentS) {
            table.store(currentS, pairs);
            currentS = *s;
        }
        pairs.push_back(pair);
        return true;
    });
    // A failure loses the row being collected; the rows stored before stay.
    if (complete)
        table.store(currentS, pairs);
    return table;
}
