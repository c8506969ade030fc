#pragma once

#include "engine/CandidateInfo.h"
#include "engine/CharKey.h"

#include <QString>

#include <span>
#include <utility>
#include <vector>

class CharRankComparator;
struct NameGroup;

// Every candidate given name in library order, stored flat: per name its first- and last-position
// key numbers and one byte of element data. The text, strokes and elements of a name are read
// back from those, so a long list costs nine bytes per name and no heap string.
//
// Beside the per-name arrays it keeps the shape the names were expanded from, which the filters
// work on instead of single names: the groups (a grid of rows, one per first character, and
// columns, one per second character; a one-character group is one row of the star), the runs
// of consecutive names with equal element byte, and per key where its names lie.
class CandidateList {
public:
    // More names than any real project holds: a record that expands to more is damaged.
    static constexpr qsizetype MAX_NAMES = 20'000'000;

    // Element byte: bits 0-2 first element, bits 3-5 last element, bit 6 set for two characters.
    static constexpr quint8 TWO_CHARS = 0x40;
    static constexpr quint8 elementByte(int first, int last, bool twoChars)
    {
        return quint8(first | last << 3 | (twoChars ? TWO_CHARS : 0));
    }
    static constexpr bool isTwoChars(quint8 elements) { return elements & TWO_CHARS; }
    static constexpr int firstElementOf(quint8 elements) { return elements & 7; }
    static constexpr int lastElementOf(quint8 elements) { return (elements >> 3) & 7; }

    // Names begin + row * columns + column, for row < rows and column < columns.
    struct Group {
        qsizetype begin = 0;
        quint32 rows = 0;
        quint32 columns = 0;
        quint32 rowKeys = 0;    // where its rows' first-key numbers start in rowKeys()
        quint32 columnKeys = 0; // where its columns' last-key numbers start in columnKeys()
        quint8 elements = 0;

        qsizetype end() const { return begin + qsizetype(rows) * qsizetype(columns); }
        qsizetype rowBegin(quint32 row) const { return begin + qsizetype(row) * columns; }
    };
    // Consecutive names of equal element byte: whole groups [firstGroup, endGroup).
    struct Run {
        qsizetype begin = 0;
        qsizetype end = 0;
        quint32 firstGroup = 0;
        quint32 endGroup = 0;
        quint8 elements = 0;
    };
    struct Row {
        quint32 group;
        quint32 row;
    };
    struct Column {
        quint32 group;
        quint32 column;
    };
    using Range = std::pair<qsizetype, qsizetype>;

    CandidateList() = default;

    // Two-character groups give first x second names (first characters outer), one-character
    // groups one name per character. Element ordinals outside 0 to 4, a two-character group with
    // first stroke count 0 and more than MAX_NAMES names in all are the fatal data error. The key
    // tables come out sorted by the two comparators.
    static CandidateList expand(const std::vector<NameGroup> &groups,
                                const CharRankComparator &firstOrder,
                                const CharRankComparator &lastOrder);

    qsizetype size() const { return qsizetype(m_elements.size()); }
    bool isEmpty() const { return m_elements.empty(); }

    QString at(qsizetype i) const;
    QString operator[](qsizetype i) const { return at(i); }

    bool isSingle(qsizetype i) const { return !isTwoChars(m_elements[size_t(i)]); }
    // The first character, or a null character for a one-character name.
    QChar firstChar(qsizetype i) const
    {
        return isSingle(i) ? QChar() : m_firstKeys[m_firstKey[size_t(i)]].character;
    }
    QChar lastChar(qsizetype i) const { return m_lastKeys[m_lastKey[size_t(i)]].character; }
    CandidateInfo info(qsizetype i) const;

    quint32 firstKeyIndex(qsizetype i) const { return m_firstKey[size_t(i)]; }
    quint32 lastKeyIndex(qsizetype i) const { return m_lastKey[size_t(i)]; }
    int firstElementOrdinal(qsizetype i) const { return firstElementOf(m_elements[size_t(i)]); }
    int lastElementOrdinal(qsizetype i) const { return lastElementOf(m_elements[size_t(i)]); }

    // The key tables, in comparator order; a name's key numbers index them.
    const std::vector<CharKey> &firstKeys() const { return m_firstKeys; }
    const std::vector<CharKey> &lastKeys() const { return m_lastKeys; }

    // The ascending, non-overlapping [begin, end) index ranges of the names whose first-position
    // key number is keyIndex; the star's ranges hold every one-character name.
    std::vector<Range> firstKeyRanges(quint32 keyIndex) const;

    // Where the names of a key lie: the group rows of a first key, the group columns of a last
    // key, in ascending order of their names.
    std::span<const Row> rowsOfFirstKey(quint32 keyIndex) const;
    std::span<const Column> columnsOfLastKey(quint32 keyIndex) const;
    // The key numbers whose character is c, fewest strokes first.
    std::span<const quint32> firstKeysOf(QChar c) const
    {
        return keysOf(m_firstByChar, m_firstKeys, c);
    }
    std::span<const quint32> lastKeysOf(QChar c) const
    {
        return keysOf(m_lastByChar, m_lastKeys, c);
    }

    const std::vector<Group> &groups() const { return m_groups; }
    const std::vector<Run> &runs() const { return m_runs; }
    // The first-key number of every group row and the last-key number of every group column.
    const std::vector<quint32> &rowKeys() const { return m_rowKeys; }
    const std::vector<quint32> &columnKeys() const { return m_columnKeys; }

    // A number that identifies a one- or two-character text, for lookups without strings; 0 for
    // texts of any other length, which no candidate has.
    static quint64 textCode(const QString &text);
    quint64 textCode(qsizetype i) const;

private:
    static std::span<const quint32> keysOf(const std::vector<quint32> &byChar,
                                           const std::vector<CharKey> &keys, QChar c);
    void buildIndexes();

    std::vector<quint32> m_firstKey;
    std::vector<quint32> m_lastKey;
    std::vector<quint8> m_elements;
    std::vector<CharKey> m_firstKeys;
    std::vector<CharKey> m_lastKeys;

    std::vector<Group> m_groups;
    std::vector<Run> m_runs;
    std::vector<quint32> m_rowKeys;
    std::vector<quint32> m_columnKeys;
    // Per key, its rows / columns: entries [start[k], start[k + 1]) (compressed rows).
    std::vector<quint32> m_rowStart;
    std::vector<Row> m_rows;
    std::vector<quint32> m_columnStart;
    std::vector<Column> m_columns;
    // Key numbers sorted by character, then strokes.
    std::vector<quint32> m_firstByChar;
    std::vector<quint32> m_lastByChar;
};
