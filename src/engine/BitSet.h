#pragma once

#include <QtGlobal>

#include <bit>
#include <cstdint>
#include <vector>

// std::popcount is one instruction only where the compiler may use POPCNT, which the x86-64
// baseline lacks (GCC then calls a library routine per word). Code that counts many bits runs
// inside BitCount::dispatch: it is built twice, once for processors with the instruction, and a
// flag read at run time picks one. Plain functions, so every compiler links it: clang 14 cannot
// call a target_clones function from another file.
namespace BitCount {
#if defined(__x86_64__) && defined(__GNUC__)
inline bool hasPopcnt()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("popcnt") != 0;
    }();
    return has;
}
// flatten pulls the callee's inline code (every std::popcount in it) into the build at hand. The
// callee comes by value, so its captures can live in registers.
template <typename F> __attribute__((target("popcnt"), flatten)) auto withPopcnt(F f)
{
    return f();
}
template <typename F> __attribute__((flatten)) auto portable(F f)
{
    return f();
}
template <typename F> auto dispatch(F &&f)
{
    return hasPopcnt() ? withPopcnt(f) : portable(f);
}
#else
template <typename F> auto dispatch(F &&f)
{
    return f();
}
#endif
} // namespace BitCount

// A growable set of bit indices in 64-bit words. The word count is part of the saved-version
// format: a set made for n bits holds n / 64 + 1 words when n is a multiple of 64 and n / 64 + 2
// otherwise; setting a bit beyond the last word grows the set to exactly the words needed.
class BitSet {
public:
    BitSet() = default;
    explicit BitSet(std::vector<quint64> words)
        : m_words(std::move(words))
    {
    }

    static BitSet forBits(qsizetype bits);

    bool test(qsizetype i) const
    {
        const auto w = size_t(i >> 6);
        return i >= 0 && w < m_words.size() && (m_words[w] >> (i & 63) & 1u);
    }
    void set(qsizetype i);
    void reset(qsizetype i)
    {
        const auto w = size_t(i >> 6);
        if (i >= 0 && w < m_words.size())
            m_words[w] &= ~(quint64(1) << (i & 63));
    }
    void assign(qsizetype i, bool value) { value ? set(i) : reset(i); }

    // Number of set bits.
    qsizetype count() const;
    qsizetype wordCount() const { return qsizetype(m_words.size()); }
    const std::vector<quint64> &words() const { return m_words; }
    // Word w; 0 beyond the last word.
    quint64 word(qsizetype w) const
    {
        return w >= 0 && size_t(w) < m_words.size() ? m_words[size_t(w)] : 0;
    }
    // Replaces word w. Bits beyond the last word grow the set to exactly the words needed, as
    // setting them one by one would; clearing there changes nothing.
    void setWord(qsizetype w, quint64 bits)
    {
        if (w < 0)
            return;
        if (size_t(w) >= m_words.size()) {
            if (!bits)
                return;
            m_words.resize(size_t(w) + 1, 0);
        }
        m_words[size_t(w)] = bits;
    }

    // Clears every bit at or beyond `bits`, keeping the word count.
    void clearFrom(qsizetype bits);
    // Becomes an empty set made for `bits` bits (as forBits), keeping its storage.
    void assignEmpty(qsizetype bits);

    template <typename F> void forEachSetBit(F &&f) const
    {
        for (size_t w = 0; w < m_words.size(); ++w) {
            quint64 word = m_words[w];
            while (word) {
                f(qsizetype(w * 64 + size_t(std::countr_zero(word))));
                word &= word - 1;
            }
        }
    }

    // Equal word vectors (the word count counts, as it does in the files).
    bool operator==(const BitSet &other) const = default;

private:
    std::vector<quint64> m_words;
};
