/*
 * Sizes, grows, counts and truncates a bit set stored in 64-bit words.
 */
#include "BitSet.h"

namespace {
size_t wordsFor(qsizetype bits)
{
    // 0 bits give 1 word, 64 give 2 and 65 give 3, so a spare word follows those needed.
    return size_t(bits % 64 == 0 ? bits / 64 + 1 : bits / 64 + 2);
}
} // namespace

BitSet BitSet::forBits(qsizetype bits)
{
    return BitSet(std::vector<quint64>(wordsFor(bits), 0));
}

void BitSet::assignEmpty(qsizetype bits)
{
    m_words.assign(wordsFor(bits), 0);
}

void BitSet::set(qsizetype i)
{
    if (i < 0)
        return;
    const auto w = size_t(i >> 6);
    if (w >= m_words.size())
        m_words.resize(w + 1, 0);
    m_words[w] |= quint64(1) << (i & 63);
}

qsizetype BitSet::count() const
{
    return BitCount::dispatch([this] {
        qsizetype n = 0;
        for (quint64 w : m_words)
            n += std::popcount(w);
        return n;
    });
}

void BitSet::clearFrom(qsizetype bits)
{
    if (bits < 0)
        bits = 0;
    size_t w = size_t(bits >> 6);
    if (w >= m_words.size())
        return;
    // For bits = 70 the mask is 63 in word 1, keeping bits 64 to 69. At a multiple of 64 it is 0
    // and clears the word.
    m_words[w] &= (quint64(1) << (bits & 63)) - 1;
    for (++w; w < m_words.size(); ++w)
        m_words[w] = 0;
}
