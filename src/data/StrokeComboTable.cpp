#include "StrokeComboTable.h"

#include "DataChains.h"
#include "DataErrors.h"
#include "TableText.h"

#include <QtDebug>

#include <algorithm>

namespace {
const std::vector<qint16> noRow;
} // namespace

const std::vector<qint16> &StrokeComboTable::row(int s) const
{
    if (s < 0 || s >= rowCount)
        return noRow;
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

void StrokeComboTable::load(const QString &path)
{
    auto chain = openTextChain(path);
    if (!chain) {
        qWarning("%s: cannot be opened", qPrintable(path));
        return;
    }
    int currentS = 0;
    std::vector<qint16> pairs;
    try {
        while (const auto line = chain->readLine()) {
            const QList<QStringView> fields = QStringView(*line).split(u'_');
            std::optional<qint32> s, f, l;
            if (fields.size() >= 3) {
                s = TableText::parseDecimal(fields[0]);
                f = TableText::parseDecimal(fields[1]);
                l = TableText::parseDecimal(fields[2]);
            }
            if (!s || !f || !l) {
                qWarning("%s: not a stroke combination: \"%s\"", qPrintable(path),
                         qPrintable(*line));
                chain->close();
                return;
            }
            // Beyond the last row: there is nowhere to keep it.
            if (*s >= rowCount)
                continue;
            const auto pair = qint16(quint16(quint32(*f) << 8 | quint32(*l)));
            if (*s != currentS) {
                store(currentS, pairs);
                currentS = *s;
            }
            pairs.push_back(pair);
        }
        store(currentS, pairs);
    } catch (const DataError &e) {
        qWarning("%s: %s", qPrintable(path), e.what());
    }
    chain->close();
}
