/*
 * Counts candidates per key in a vector parallel to the sorted keys.
 */
#include "CharCounts.h"

#include <algorithm>

CharCounts::CharCounts(std::vector<CharKey> sortedKeys, CharRankComparator order)
    : m_keys(std::move(sortedKeys))
    , m_counts(m_keys.size(), 0)
    , m_order(order)
{
}

qsizetype CharCounts::indexOf(const CharKey &key) const
{
    // The keys must be sorted by this same comparator, or the binary search misses keys that
    // exist.
    const auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key, m_order);
    if (it == m_keys.end() || !(*it == key))
        return -1;
    return qsizetype(it - m_keys.begin());
}

qint32 CharCounts::value(const CharKey &key) const
{
    const qsizetype k = indexOf(key);
    return k < 0 ? 0 : m_counts[size_t(k)];
}

void CharCounts::clearCounts()
{
    std::fill(m_counts.begin(), m_counts.end(), 0);
}
