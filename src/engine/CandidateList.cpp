/*
 * Expands groups of characters into a flat, numbered list of candidate names and answers questions
 * about them by position. expand checks the groups, gives each distinct character and stroke count
 * a number in rank order, and lays out every group as a grid of rows (first characters) and
 * columns (last characters). buildIndexes then derives the lookups from key to places and from
 * character to keys. One-character names share one special first key and keep their character in
 * the last position, a convention the accessors at the end depend on.
 */
#include "CandidateList.h"

#include "engine/CharRankComparator.h"

#include "data/FatalDataError.h"
#include "data/SettingsRecord.h"

#include <QDebug>
#include <QHash>

#include <algorithm>
#include <numeric>

namespace {

// The character sits above bit 32 and the strokes below it. The quint32 cast stops a negative
// stroke count from spreading its sign bits over the character.
quint64 packKey(const CharKey &key)
{
    return quint64(key.character.unicode()) << 32 | quint32(key.strokes);
}

// Collects the distinct keys of one position, then numbers them in comparator order.
class KeyTable {
public:
    // Numbers run 0, 1, 2 in order of first appearance and a repeated key gets its old number. The
    // same sequence of calls on a fresh table therefore gives the same numbers, which expand uses.
    quint32 intern(const CharKey &key)
    {
        const auto it = m_ids.constFind(packKey(key));
        if (it != m_ids.constEnd())
            return *it;
        const auto id = quint32(m_keys.size());
        m_ids.insert(packKey(key), id);
        m_keys.push_back(key);
        return id;
    }

    // Sorts the keys; returns, per provisional number, the sorted number.
    std::vector<quint32> sort(const CharRankComparator &order, std::vector<CharKey> &sorted) const
    {
        // byOrder goes from sorted position to provisional number and remap is its inverse. If
        // keys 0, 1, 2 rank as 2, 0, 1, byOrder is {2, 0, 1} and remap is {1, 2, 0}.
        std::vector<quint32> byOrder(m_keys.size());
        std::iota(byOrder.begin(), byOrder.end(), 0u);
        std::sort(byOrder.begin(), byOrder.end(),
                  [&](quint32 a, quint32 b) { return order(m_keys[a], m_keys[b]); });
        std::vector<quint32> remap(m_keys.size());
        sorted.clear();
        sorted.reserve(m_keys.size());
        for (size_t pos = 0; pos < byOrder.size(); ++pos) {
            remap[byOrder[pos]] = quint32(pos);
            sorted.push_back(m_keys[byOrder[pos]]);
        }
        return remap;
    }

private:
    QHash<quint64, quint32> m_ids;
    std::vector<CharKey> m_keys;
};

bool validOrdinal(qint32 ordinal)
{
    return ordinal >= 0 && ordinal <= 4;
}

[[noreturn]] void damaged(const char *why)
{
    qWarning("settings record: %s", why);
    fatalDataError();
}

} // namespace

// Positions follow the order of the groups, and within a group the last character changes fastest:
// first characters AB with second characters XY give AX, AY, BX, BY.
CandidateList CandidateList::expand(const std::vector<NameGroup> &groups,
                                    const CharRankComparator &firstOrder,
                                    const CharRankComparator &lastOrder)
{
    // Validate and size everything before allocating per-name storage.
    qint64 total = 0;
    for (const NameGroup &g : groups) {
        if (!validOrdinal(g.firstElement))
            damaged("element ordinal out of range");
        if (g.isSingle()) {
            total += g.firstChars.size();
        } else {
            if (!validOrdinal(g.secondElement))
                damaged("element ordinal out of range");
            // CandidateInfo recognises a one-character name by first stroke count 0, so a
            // two-character name must not carry it.
            if (g.firstStrokes == 0)
                damaged("two-character group with first stroke count 0");
            total += qint64(g.firstChars.size()) * qint64(g.secondChars.size());
        }
        // Tested after each group, so the sum stops growing at the first group that passes the
        // limit.
        if (total > MAX_NAMES)
            damaged("more candidate names than any project holds");
    }

    KeyTable firsts, lasts;
    for (const NameGroup &g : groups) {
        if (g.isSingle()) {
            // Interned only when the group has names, so that the sorted keys hold none without a
            // name.
            if (!g.firstChars.isEmpty())
                firsts.intern(SINGLE_NAME_KEY);
            // The only character of a name counts as its last one, though the group stores its
            // strokes in the first-position field.
            for (QChar c : g.firstChars)
                lasts.intern({c, g.firstStrokes});
        } else if (!g.firstChars.isEmpty()) {
            for (QChar c : g.firstChars)
                firsts.intern({c, g.firstStrokes});
            for (QChar c : g.secondChars)
                lasts.intern({c, g.secondStrokes});
        }
    }

    CandidateList list;
    const std::vector<quint32> firstRemap = firsts.sort(firstOrder, list.m_firstKeys);
    const std::vector<quint32> lastRemap = lasts.sort(lastOrder, list.m_lastKeys);
    // Keys are interned again below in the same order, so provisional numbers repeat.
    KeyTable firstIds, lastIds;
    auto firstId = [&](const CharKey &k) { return firstRemap[firstIds.intern(k)]; };
    auto lastId = [&](const CharKey &k) { return lastRemap[lastIds.intern(k)]; };

    list.m_firstKey.reserve(size_t(total));
    list.m_lastKey.reserve(size_t(total));
    list.m_elements.reserve(size_t(total));
    for (const NameGroup &g : groups) {
        // Must skip the same groups as the interning loop above. Otherwise a second character of
        // an empty group could get a number past the end of lastRemap.
        if (g.firstChars.isEmpty())
            continue;
        Group group;
        // Taken before the group's names are appended, so it is the position of its first name.
        group.begin = list.size();
        group.rowKeys = quint32(list.m_rowKeys.size());
        group.columnKeys = quint32(list.m_columnKeys.size());
        if (g.isSingle()) {
            // One row of the star; the characters are its columns.
            group.rows = 1;
            group.columns = quint32(g.firstChars.size());
            // The element goes into the second slot for the same reason as the strokes: info reads
            // it back as the last element.
            group.elements = elementByte(0, g.firstElement, false);
            list.m_rowKeys.push_back(firstId(SINGLE_NAME_KEY));
            for (QChar c : g.firstChars)
                list.m_columnKeys.push_back(lastId({c, g.firstStrokes}));
        } else {
            group.rows = quint32(g.firstChars.size());
            group.columns = quint32(g.secondChars.size());
            group.elements = elementByte(g.firstElement, g.secondElement, true);
            for (QChar c : g.firstChars)
                list.m_rowKeys.push_back(firstId({c, g.firstStrokes}));
            for (QChar c : g.secondChars)
                list.m_columnKeys.push_back(lastId({c, g.secondStrokes}));
        }
        // These pointers are taken after the last push_back to the two key arrays for this group,
        // since growth may move their storage. The loops below append to other vectors only.
        const quint32 *rowKeys = list.m_rowKeys.data() + group.rowKeys;
        const quint32 *columnKeys = list.m_columnKeys.data() + group.columnKeys;
        for (quint32 r = 0; r < group.rows; ++r) {
            for (quint32 c = 0; c < group.columns; ++c) {
                list.m_firstKey.push_back(rowKeys[r]);
                list.m_lastKey.push_back(columnKeys[c]);
                list.m_elements.push_back(group.elements);
            }
        }
        list.m_groups.push_back(group);
    }
    list.buildIndexes();
    return list;
}

// Needs the groups and sorted keys complete. It appends to m_runs, so it is meant to run once on a
// new list.
void CandidateList::buildIndexes()
{
    for (quint32 g = 0; g < quint32(m_groups.size()); ++g) {
        const Group &group = m_groups[g];
        // Stored groups follow one another without gaps, so neighbours with the same element byte
        // merge into one run: bytes a, a, b give the runs of groups [0, 2) and [2, 3).
        if (!m_runs.empty() && m_runs.back().elements == group.elements) {
            m_runs.back().end = group.end();
            m_runs.back().endGroup = g + 1;
        } else {
            m_runs.push_back({group.begin, group.end(), g, g + 1, group.elements});
        }
    }

    // Counting sort by key keeps the groups' order, so each key's places ascend.
    auto index = [](size_t keyCount, auto &&forEachPlace, std::vector<quint32> &start,
                    auto &places) {
        start.assign(keyCount + 1, 0);
        // Counting one slot ahead makes the running sums below turn start[k] into the first place
        // of key k. Keys 0, 2, 0 out of three give {0, 2, 0, 1}, then {0, 2, 2, 3}: key 1 has an
        // empty range and the last entry is the total.
        forEachPlace([&](quint32 key, auto) { ++start[key + 1]; });
        for (size_t k = 0; k < keyCount; ++k)
            start[k + 1] += start[k];
        places.resize(start[keyCount]);
        // A copy, because these cursors advance while start must keep the range limits for the
        // lookups.
        std::vector<quint32> next(start.begin(), start.end() - 1);
        forEachPlace([&](quint32 key, auto place) { places[next[key]++] = place; });
    };
    index(
        m_firstKeys.size(),
        [this](auto &&f) {
            for (quint32 g = 0; g < quint32(m_groups.size()); ++g) {
                for (quint32 r = 0; r < m_groups[g].rows; ++r)
                    f(m_rowKeys[m_groups[g].rowKeys + r], Row{g, r});
            }
        },
        m_rowStart, m_rows);
    index(
        m_lastKeys.size(),
        [this](auto &&f) {
            for (quint32 g = 0; g < quint32(m_groups.size()); ++g) {
                for (quint32 c = 0; c < m_groups[g].columns; ++c)
                    f(m_columnKeys[m_groups[g].columnKeys + c], Column{g, c});
            }
        },
        m_columnStart, m_columns);

    auto byChar = [](const std::vector<CharKey> &keys, std::vector<quint32> &out) {
        out.resize(keys.size());
        std::iota(out.begin(), out.end(), 0u);
        // Keys of one character end up side by side, ordered by strokes, which the binary searches
        // in keysOf require.
        std::sort(out.begin(), out.end(), [&](quint32 a, quint32 b) {
            return std::pair(keys[a].character.unicode(), keys[a].strokes) <
                   std::pair(keys[b].character.unicode(), keys[b].strokes);
        });
    };
    byChar(m_firstKeys, m_firstByChar);
    byChar(m_lastKeys, m_lastByChar);
}

// The places of a key ascend, so comparing with the last range is enough to merge. Rows of 4 names
// beginning at 10 and 14 become the single range [10, 18).
std::vector<CandidateList::Range> CandidateList::firstKeyRanges(quint32 keyIndex) const
{
    std::vector<Range> ranges;
    for (const Row &place : rowsOfFirstKey(keyIndex)) {
        const Group &g = m_groups[place.group];
        const qsizetype begin = g.rowBegin(place.row);
        const qsizetype end = begin + g.columns;
        if (begin == end)
            continue;
        // Rows of one key that touch (a character listed twice, or two groups) are one range.
        if (!ranges.empty() && ranges.back().second == begin)
            ranges.back().second = end;
        else
            ranges.emplace_back(begin, end);
    }
    return ranges;
}

std::span<const CandidateList::Row> CandidateList::rowsOfFirstKey(quint32 keyIndex) const
{
    if (keyIndex >= m_firstKeys.size())
        return {};
    // m_rowStart has one entry more than there are keys, so keyIndex + 1 is valid for the last key
    // too. The span points into this list and lasts only as long as m_rows is unchanged.
    return std::span<const Row>(m_rows).subspan(m_rowStart[keyIndex],
                                                m_rowStart[keyIndex + 1] - m_rowStart[keyIndex]);
}

std::span<const CandidateList::Column> CandidateList::columnsOfLastKey(quint32 keyIndex) const
{
    if (keyIndex >= m_lastKeys.size())
        return {};
    return std::span<const Column>(m_columns).subspan(
        m_columnStart[keyIndex], m_columnStart[keyIndex + 1] - m_columnStart[keyIndex]);
}

// One character can have several keys with different stroke counts; the result is the slice of
// byChar holding their indices, empty when the character does not occur.
std::span<const quint32> CandidateList::keysOf(const std::vector<quint32> &byChar,
                                               const std::vector<CharKey> &keys, QChar c)
{
    const auto lo = std::lower_bound(byChar.begin(), byChar.end(), c, [&](quint32 k, QChar ch) {
        return keys[k].character.unicode() < ch.unicode();
    });
    // The comparator takes its arguments the other way round than above: upper_bound passes the
    // searched value first, lower_bound the element.
    const auto hi = std::upper_bound(lo, byChar.end(), c, [&](QChar ch, quint32 k) {
        return ch.unicode() < keys[k].character.unicode();
    });
    return {byChar.data() + (lo - byChar.begin()), size_t(hi - lo)};
}

QString CandidateList::at(qsizetype i) const
{
    if (isSingle(i))
        return QString(lastChar(i));
    const QChar units[2] = {firstChar(i), lastChar(i)};
    return QString(units, 2);
}

CandidateInfo CandidateList::info(qsizetype i) const
{
    CandidateInfo info;
    // For a one-character name the first fields keep their defaults, and the stroke count 0 is
    // what marks it as single.
    if (!isSingle(i)) {
        info.firstStrokes = m_firstKeys[m_firstKey[size_t(i)]].strokes;
        info.firstElement = FiveElement(firstElementOrdinal(i));
    }
    info.lastStrokes = m_lastKeys[m_lastKey[size_t(i)]].strokes;
    info.lastElement = FiveElement(lastElementOrdinal(i));
    return info;
}

quint64 CandidateList::textCode(const QString &text)
{
    // The length goes above bit 32, so texts of one and two characters cannot share a code: "AB"
    // gives 0x200410042. Other lengths give 0, which no name in the list has.
    if (text.size() == 1)
        return quint64(1) << 32 | text.at(0).unicode();
    if (text.size() == 2)
        return quint64(2) << 32 | quint32(text.at(0).unicode()) << 16 | text.at(1).unicode();
    return 0;
}

quint64 CandidateList::textCode(qsizetype i) const
{
    if (isSingle(i))
        return quint64(1) << 32 | lastChar(i).unicode();
    // Must match the code of the same name as text. The quint32 cast keeps the shift unsigned; as
    // an int, a character from 0x8000 up would reach the sign bit and spoil the length above it.
    return quint64(2) << 32 | quint32(firstChar(i).unicode()) << 16 | lastChar(i).unicode();
}
