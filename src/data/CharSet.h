#pragma once

#include <QChar>
#include <QString>

#include <vector>

// A set of UTF-16 code units whose iteration order is part of the behaviour: the settings
// record writes characters in this order, and saved results store positions that follow from
// it. Chained buckets indexed by code AND (B - 1); B starts at 16 and doubles when the size
// reaches 2B; new entries go to the front of their chain; a rebuild visits the old chains in
// bucket order, front to back, putting each character at the front of its new chain.
class CharSet {
public:
    CharSet() = default;
    CharSet(CharSet &&) = default;
    CharSet &operator=(CharSet &&) = default;
    // A memberwise copy would keep the source's layout; copy() re-adds in iteration order,
    // which is the order callers rely on.
    CharSet(const CharSet &) = delete;
    CharSet &operator=(const CharSet &) = delete;

    CharSet copy() const;

    void add(QChar c);
    bool contains(QChar c) const;
    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    int bucketCount() const { return int(m_chains.size()); }

    // The characters in iteration order.
    QString toString() const;

    template <typename Fn> void forEach(Fn fn) const
    {
        for (const auto &chain : m_chains) {
            for (auto it = chain.rbegin(); it != chain.rend(); ++it)
                fn(QChar(*it));
        }
    }

private:
    // Each chain is stored back to front: its last element is the front of the chain.
    std::vector<std::vector<char16_t>> m_chains;
    qsizetype m_size = 0;
};
