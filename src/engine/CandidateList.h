#pragma once

#include "engine/CandidateInfo.h"
#include "engine/CharKey.h"

#include <QString>

#include <vector>

class CharRankComparator;
struct NameGroup;

// Every candidate given name in library order, stored flat: per name its first- and last-position
// key numbers and one byte of element data. The text, strokes and elements of a name are read
// back from those, so a long list costs nine bytes per name and no heap string.
class CandidateList {
public:
    // More names than any real project holds: a record that expands to more is damaged.
    static constexpr qsizetype maxNames = 20'000'000;

    CandidateList() = default;

    // Two-character groups give first x second names (first characters outer), one-character
    // groups one name per character. Element ordinals outside 0 to 4, a two-character group with
    // first stroke count 0 and more than maxNames names in all are the fatal data error. The key
    // tables come out sorted by the two comparators.
    static CandidateList expand(const std::vector<NameGroup> &groups,
                                const CharRankComparator &firstOrder,
                                const CharRankComparator &lastOrder);

    qsizetype size() const { return qsizetype(m_elements.size()); }
    bool isEmpty() const { return m_elements.empty(); }

    QString at(qsizetype i) const;
    QString operator[](qsizetype i) const { return at(i); }

    bool isSingle(qsizetype i) const { return !(m_elements[size_t(i)] & TwoChars); }
    // The first character, or a null character for a one-character name.
    QChar firstChar(qsizetype i) const
    {
        return isSingle(i) ? QChar() : m_firstKeys[m_firstKey[size_t(i)]].character;
    }
    QChar lastChar(qsizetype i) const { return m_lastKeys[m_lastKey[size_t(i)]].character; }
    CandidateInfo info(qsizetype i) const;

    quint32 firstKeyIndex(qsizetype i) const { return m_firstKey[size_t(i)]; }
    quint32 lastKeyIndex(qsizetype i) const { return m_lastKey[size_t(i)]; }
    int firstElementOrdinal(qsizetype i) const { return m_elements[size_t(i)] & 7; }
    int lastElementOrdinal(qsizetype i) const { return (m_elements[size_t(i)] >> 3) & 7; }

    // The key tables, in comparator order; a name's key numbers index them.
    const std::vector<CharKey> &firstKeys() const { return m_firstKeys; }
    const std::vector<CharKey> &lastKeys() const { return m_lastKeys; }

    // A number that identifies a one- or two-character text, for lookups without strings; 0 for
    // texts of any other length, which no candidate has.
    static quint64 textCode(const QString &text);
    quint64 textCode(qsizetype i) const;

    // Heap bytes of the per-name arrays and key tables.
    qsizetype memoryBytes() const;

    // Raw per-name arrays for the linear passes.
    const quint32 *firstKeyData() const { return m_firstKey.data(); }
    const quint32 *lastKeyData() const { return m_lastKey.data(); }
    const quint8 *elementData() const { return m_elements.data(); }

    // Element byte: bits 0-2 first element, bits 3-5 last element, bit 6 set for two characters.
    static constexpr quint8 TwoChars = 0x40;

private:
    std::vector<quint32> m_firstKey;
    std::vector<quint32> m_lastKey;
    std::vector<quint8> m_elements;
    std::vector<CharKey> m_firstKeys;
    std::vector<CharKey> m_lastKeys;
};
