#pragma once

#include "engine/CharKey.h"
#include "engine/CharRankComparator.h"

#include <vector>

// The count map of one position. Its key set is fixed when the candidate list is built and kept
// sorted by the rank comparator, so counts are a dense vector indexed by key number and the
// map's order is vector order.
class CharCounts {
public:
    CharCounts(std::vector<CharKey> sortedKeys, CharRankComparator order);

    qsizetype size() const { return qsizetype(m_keys.size()); }
    const CharKey &key(qsizetype k) const { return m_keys[size_t(k)]; }
    qint32 count(qsizetype k) const { return m_counts[size_t(k)]; }
    const std::vector<CharKey> &keys() const { return m_keys; }
    const CharRankComparator &order() const { return m_order; }

    // The key's number, or -1 when no candidate has it.
    qsizetype indexOf(const CharKey &key) const;
    bool contains(const CharKey &key) const { return indexOf(key) >= 0; }
    // The key's count; 0 for a key no candidate has.
    qint32 value(const CharKey &key) const;

    void add(qsizetype k, qint32 delta) { m_counts[size_t(k)] += delta; }
    void clearCounts();

private:
    std::vector<CharKey> m_keys;
    std::vector<qint32> m_counts;
    CharRankComparator m_order;
};
