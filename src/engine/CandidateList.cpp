#include "CandidateList.h"

#include "engine/CharRankComparator.h"

#include "data/FatalDataError.h"
#include "data/SettingsRecord.h"

#include <QDebug>
#include <QHash>

#include <algorithm>
#include <numeric>

namespace {

quint64 packKey(const CharKey &key)
{
    return quint64(key.character.unicode()) << 32 | quint32(key.strokes);
}

// Collects the distinct keys of one position, then numbers them in comparator order.
class KeyTable {
public:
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
            if (g.firstStrokes == 0)
                damaged("two-character group with first stroke count 0");
            total += qint64(g.firstChars.size()) * qint64(g.secondChars.size());
        }
        if (total > maxNames)
            damaged("more candidate names than any project holds");
    }

    KeyTable firsts, lasts;
    for (const NameGroup &g : groups) {
        if (g.isSingle()) {
            if (!g.firstChars.isEmpty())
                firsts.intern(SINGLE_NAME_KEY);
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
    std::vector<quint32> seconds;
    for (const NameGroup &g : groups) {
        if (g.isSingle()) {
            if (g.firstChars.isEmpty())
                continue;
            const quint32 star = firstId(SINGLE_NAME_KEY);
            const auto elements = quint8(g.firstElement << 3);
            for (QChar c : g.firstChars) {
                list.m_firstKey.push_back(star);
                list.m_lastKey.push_back(lastId({c, g.firstStrokes}));
                list.m_elements.push_back(elements);
            }
            continue;
        }
        if (g.firstChars.isEmpty())
            continue;
        std::vector<quint32> firstsOfGroup;
        firstsOfGroup.reserve(size_t(g.firstChars.size()));
        for (QChar c : g.firstChars)
            firstsOfGroup.push_back(firstId({c, g.firstStrokes}));
        seconds.clear();
        for (QChar c : g.secondChars)
            seconds.push_back(lastId({c, g.secondStrokes}));
        const auto elements = quint8(g.firstElement | g.secondElement << 3 | TwoChars);
        for (quint32 f : firstsOfGroup) {
            for (quint32 s : seconds) {
                list.m_firstKey.push_back(f);
                list.m_lastKey.push_back(s);
                list.m_elements.push_back(elements);
            }
        }
    }
    return list;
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
    return quint64(2) << 32 | quint32(firstChar(i).unicode()) << 16 | lastChar(i).unicode();
}

qsizetype CandidateList::memoryBytes() const
{
    return qsizetype(m_firstKey.capacity() * sizeof(quint32) +
                     m_lastKey.capacity() * sizeof(quint32) + m_elements.capacity() +
                     (m_firstKeys.capacity() + m_lastKeys.capacity()) * sizeof(CharKey));
}
