/*
 * Keeps unique characters in power-of-two bucket chains, so that a bit mask picks the bucket and
 * the insertion history fixes the iteration order.
 */
#include "CharSet.h"

#include <algorithm>

CharSet CharSet::copy() const
{
    // Re-adding can reverse a chain: U+0001 then U+0011 share a bucket and iterate as 0011, 0001,
    // but their copy iterates as 0001, 0011.
    CharSet out;
    forEach([&out](QChar c) { out.add(c); });
    return out;
}

bool CharSet::contains(QChar c) const
{
    if (m_chains.empty())
        return false;
    const auto &chain = m_chains[c.unicode() & (m_chains.size() - 1)];
    return std::find(chain.begin(), chain.end(), c.unicode()) != chain.end();
}

void CharSet::add(QChar c)
{
    if (contains(c))
        return;
    ++m_size;
    if (m_chains.empty()) {
        m_chains.resize(16);
    } else if (m_size >= 2 * qsizetype(m_chains.size())) {
        // The size already counts the new character, so the 32nd one doubles 16 buckets to 32, and
        // it is added only after the old ones have moved.
        std::vector<std::vector<char16_t>> grown(m_chains.size() * 2);
        const size_t mask = grown.size() - 1;
        forEach(
            [&grown, mask](QChar old) { grown[old.unicode() & mask].push_back(old.unicode()); });
        m_chains = std::move(grown);
    }
    m_chains[c.unicode() & (m_chains.size() - 1)].push_back(c.unicode());
}

QString CharSet::toString() const
{
    QString out;
    out.reserve(m_size);
    forEach([&out](QChar c) { out.append(c); });
    return out;
}
