/*
 * Keeps which candidate names are still chosen as one bit per name in m_selection, and narrows or
 * widens that set by element, by character or by single name. The constructor reads the record,
 * expands the names and loads the version listed last. After that the filter operations change the
 * selection word by word and keep the per-character counts in step with it. They also mark the
 * words they touch in m_unsnapped, so that commitStep can store an undo snapshot by copying few
 * words. The remaining methods save versions and build texts and service addresses from the
 * record.
 */
#include "NamingEngine.h"

#include "engine/ResultsFile.h"
#include "engine/SavedVersionFile.h"
#include "engine/ServiceLinks.h"

#include "data/FatalDataError.h"
#include "data/InputStream.h"
#include "data/ProgramWords.h"
#include "data/RegularFile.h"
#include "data/TableText.h"

#include <QDebug>
#include <QFile>
#include <QHash>

#include <memory>

namespace {

const QString FACTORY_ENTRY = QStringLiteral("出厂版本");
const QString DEFAULT_LABEL = ProgramWords::defaultLabel();
// Only the first 20 mainstream entries can become recommendations. A name repeated among them is
// taken once, so there may be fewer than 20.
constexpr int RECOMMENDED_ENTRIES = 20;

// Whether any bit at or beyond `from` is set.
bool hasBitFrom(const BitSet &set, qsizetype from)
{
    for (qsizetype w = from >> 6; w < set.wordCount(); ++w) {
        quint64 word = set.word(w);
        // Only the first word can hold bits below from: with from 70 the scan starts at word 1 and
        // drops its bits 0 to 5.
        if (w == from >> 6)
            word &= ~quint64(0) << (from & 63);
        if (word)
            return true;
    }
    return false;
}

} // namespace

// The names are expanded from m_record's groups and both count maps take their keys from m_names,
// so these members must be initialized in this order. With a null record the settings come from
// readSettingsFile() instead of a stream.
NamingEngine::NamingEngine(InputStream *record)
    : m_charInfo(loadCharInfo())
    , m_record(record ? readSettings(*record) : readSettingsFile())
    , m_names(CandidateList::expand(m_record.groups, rankOrder(Position::First),
                                    rankOrder(Position::Last)))
    , m_firstCounts(m_names.firstKeys(), rankOrder(Position::First))
    , m_lastCounts(m_names.lastKeys(), rankOrder(Position::Last))
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    // The reader validated the summary already; this only turns it into elements.
    const std::optional<BaziElements> bazi = parseBaziSummary(m_record.baziSummary);
    if (!bazi)
        fatalDataError();
    m_bestElement = bazi->best;
    // Stored as 1 or 0; resetFilters allows just the elements whose value is 1.
    for (int e = 0; e < 5; ++e)
        m_usableElements[size_t(e)] = bazi->usable[size_t(e)] ? 1 : 0;

    // Mainstream library and recommendations.
    QSet<quint64> mainstreamCodes;
    QHash<QString, qsizetype> recommendedAt;
    for (qsizetype i = 0; i < m_record.mainstreamNames.size(); ++i) {
        const QString &name = m_record.mainstreamNames.at(i);
        m_mainstreamNames.insert(name);
        // A text that is not one or two characters long has code 0 and is left out, since no
        // candidate could match it.
        if (const quint64 code = CandidateList::textCode(name))
            mainstreamCodes.insert(code);
        if (i < RECOMMENDED_ENTRIES && !recommendedAt.contains(name)) {
            recommendedAt.insert(name, m_recommended.size());
            // The index stays -1 for a recommendation that no candidate matches.
            m_recommended.append({name, -1});
        }
    }
    QHash<quint64, qsizetype> pending; // text code -> place in m_recommended
    for (qsizetype r = 0; r < m_recommended.size(); ++r) {
        if (const quint64 code = CandidateList::textCode(m_recommended.at(r).first))
            pending.insert(code, r);
    }
    const qsizetype n = m_names.size();
    m_inMainstream = BitSet::forBits(n);
    // Recommendations are taken from the mainstream names, so without any mainstream code there is
    // nothing to look up for them either.
    if (!mainstreamCodes.isEmpty()) {
        for (qsizetype i = 0; i < n; ++i) {
            const quint64 code = m_names.textCode(i);
            if (!mainstreamCodes.contains(code))
                continue;
            // Several candidates can share a text and differ in strokes. All of them enter the
            // mainstream set, but the recommendation takes the first in library order, because its
            // code leaves pending once it is found.
            m_inMainstream.set(i);
            if (!pending.isEmpty()) {
                const auto it = pending.constFind(code);
                if (it != pending.constEnd()) {
                    m_recommended[*it].second = qint32(i);
                    pending.erase(it);
                }
            }
        }
    }

    buildExemptions();
    // Scratch for removeByLastChars: 0 means that no removed column of the group has been seen
    // yet, and that method has to leave every entry at 0 again.
    m_groupColumns.assign(m_names.groups().size(), 0);

    // The expanded lists replace these.
    m_record.groups = {};
    m_record.mainstreamNames = {};

    // This flag and the fingerprint must be set before loadSavedVersions: its fallback to
    // resetFilters reads the flag through libraryWord, and the fingerprint tells other projects'
    // versions apart. A project read from a stream starts with the full combination, one read from
    // the settings file with the mainstream library.
    m_fullCombination = record != nullptr;
    m_projectFingerprint = SavedVersionFile::fingerprint(m_record.surname, m_names);
    loadSavedVersions();
}

// The stream is a temporary that lives until the delegated constructor has finished, which covers
// all reading from it. Its pointer is not null, so this path starts with the full combination.
NamingEngine::NamingEngine(const QByteArray &record)
    : NamingEngine(std::make_unique<MemoryInputStream>(record).get())
{
}

NamingEngine::~NamingEngine() = default;

void NamingEngine::setClock(Clock clock)
{
    // An empty clock brings back the system time, so saveVersion can call m_clock without a check.
    m_clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); });
}

// --- the candidate set ---

namespace {

constexpr quint64 ALL_BITS = ~quint64(0);

// The bits of word w that lie in [begin, end); w is one of the words the range touches.
quint64 rangeMask(qsizetype w, qsizetype begin, qsizetype end)
{
    // For the range [60, 70), word 0 gives bits 60 to 63 and word 1 gives bits 0 to 5. The shifts
    // stay below 64 only because the range touches word w; for another word they could reach 64,
    // which is undefined.
    const qsizetype low = w * 64;
    quint64 mask = ALL_BITS;
    if (begin > low)
        mask <<= begin - low;
    if (end < low + 64)
        mask &= ALL_BITS >> (low + 64 - end);
    return mask;
}

qsizetype firstWord(qsizetype begin)
{
    return begin >> 6;
}

qsizetype lastWord(qsizetype end)
{
    // end is exclusive: a range that ends at 64 has word 0 as its last word, not word 1.
    return (end - 1) >> 6;
}

// Whether an element byte passes the element mask at each position: the one rule of the
// element filter, shared by applyFilters and setElementAllowed. Required characters come on
// top, each operation applying them its own way.
class ElementFilter {
public:
    explicit ElementFilter(const BitSet &mask)
    {
        // Mask bits 0 to 4 belong to the first position and bits 5 to 9 to the last, each in order
        // of element ordinal.
        for (int e = 0; e < 5; ++e) {
            m_first[e] = mask.test(e);
            m_last[e] = mask.test(5 + e);
        }
    }
    bool firstPasses(quint8 elements) const
    {
        // A one-character name has no first character, so the first position never rejects it.
        return !CandidateList::isTwoChars(elements) ||
               m_first[CandidateList::firstElementOf(elements)];
    }
    bool lastPasses(quint8 elements) const
    {
        return m_last[CandidateList::lastElementOf(elements)];
    }

private:
    bool m_first[5];
    bool m_last[5];
};

// Calls f with every key number of a position that one of the removed (character, strokes) keys
// matches (strokes 0 matching any) and that some current candidate still has.
template <typename KeysOf, typename F>
void forEachRemovedKey(const std::vector<CharKey> &removed, const std::vector<CharKey> &keys,
                       const CharCounts &counts, KeysOf keysOf, F f)
{
    for (const CharKey &key : removed) {
        for (quint32 k : keysOf(key.character)) {
            // A key whose count is already 0 is skipped, which saves walking its rows or columns
            // when none of its names is left.
            if ((key.strokes == 0 || keys[k].strokes == key.strokes) && counts.count(k) > 0)
                f(k);
        }
    }
}

// Sets the bits [begin, end).
void setRange(BitSet &set, qsizetype begin, qsizetype end)
{
    // The words at both ends can hold bits outside the range, so the mask is joined to the old
    // word.
    for (qsizetype w = firstWord(begin); begin < end && w <= lastWord(end); ++w)
        set.setWord(w, set.word(w) | rangeMask(w, begin, end));
}

} // namespace

// Words of a bit set from word `first` on; none beyond `count` of them.
struct NamingEngine::WordView {
    const quint64 *data;
    qsizetype first;
    qsizetype count;

    quint64 at(qsizetype w) const
    {
        // Words outside the view read as 0, and w is a word number of the whole selection, so a
        // short buffer of one group's changed words can be used like the full set.
        w -= first;
        return w >= 0 && w < count ? data[w] : 0;
    }
    qsizetype popcount(qsizetype begin, qsizetype end) const
    {
        qsizetype n = 0;
        for (qsizetype w = firstWord(begin); w <= lastWord(end); ++w)
            n += std::popcount(at(w) & rangeMask(w, begin, end));
        return n;
    }
    template <typename F> void forEachBit(qsizetype begin, qsizetype end, F &&f) const
    {
        for (qsizetype w = firstWord(begin); w <= lastWord(end); ++w) {
            quint64 word = at(w) & rangeMask(w, begin, end);
            while (word) {
                // The lowest bit comes first, so f gets the indices in ascending order; the next
                // line then clears that bit.
                f(w * 64 + std::countr_zero(word));
                word &= word - 1;
            }
        }
    }
};

void NamingEngine::buildExemptions()
{
    // m_exemptFirst and m_exemptLast mark the names that a required character keeps whatever its
    // element. Each set is allocated at its first match, so applyFilters can take a word count of
    // 0 to mean that the position has no exemptions.
    const QString &firsts = m_record.requiredFirstChars;
    const QString &lasts = m_record.requiredLastChars;
    const qsizetype n = m_names.size();
    // Only two-character names have a first character to exempt.
    for (quint32 k = 0; k < quint32(m_names.firstKeys().size()); ++k) {
        if (m_names.firstKeys()[k] == SINGLE_NAME_KEY ||
            !firsts.contains(m_names.firstKeys()[k].character))
            continue;
        for (const CandidateList::Row &place : m_names.rowsOfFirstKey(k)) {
            const CandidateList::Group &g = m_names.groups()[place.group];
            if (m_exemptFirst.wordCount() == 0)
                m_exemptFirst = BitSet::forBits(n);
            setRange(m_exemptFirst, g.rowBegin(place.row), g.rowBegin(place.row) + g.columns);
        }
    }
    for (quint32 k = 0; k < quint32(m_names.lastKeys().size()); ++k) {
        if (!lasts.contains(m_names.lastKeys()[k].character))
            continue;
        for (const CandidateList::Column &place : m_names.columnsOfLastKey(k)) {
            const CandidateList::Group &g = m_names.groups()[place.group];
            if (m_exemptLast.wordCount() == 0)
                m_exemptLast = BitSet::forBits(n);
            // A column's names lie group.columns apart, one in each row, so they are set singly
            // rather than as a range.
            for (quint32 r = 0; r < g.rows; ++r)
                m_exemptLast.set(g.rowBegin(r) + place.column);
        }
    }
}

quint64 NamingEngine::libraryWord(qsizetype w) const
{
    // The full combination gives all 64 bits, even past the last name, so callers must cut the
    // word to their own range, as applyFilters and changeGroup do.
    return m_fullCombination ? ALL_BITS : m_inMainstream.word(w);
}

void NamingEngine::setSelectionWord(qsizetype w, quint64 bits)
{
    // Changing a word without marking it would let snapshotSelection leave a stale word in the old
    // snapshot it recycles.
    m_selection.setWord(w, bits);
    m_unsnapped.set(w);
}

void NamingEngine::markUnsnapped(qsizetype from, qsizetype to)
{
    // from and to are word numbers, not name indices. m_unsnapped has one bit per selection word,
    // so one of its words covers 4096 names.
    setRange(m_unsnapped, from, to);
}

void NamingEngine::resetFilters()
{
    // The selection has to be empty first because applyFilters only adds bits. The character
    // counts are out of date afterwards until recountChars runs.
    m_selection.assignEmpty(m_names.size());
    markUnsnapped(0, m_selection.wordCount());
    m_elementMask = BitSet::forBits(10);
    for (int e = 0; e < 5; ++e) {
        if (m_usableElements[size_t(e)] == 1) {
            m_elementMask.set(e);
            m_elementMask.set(5 + e);
        }
    }
    applyFilters();
}

void NamingEngine::applyFilters()
{
    const ElementFilter filter(m_elementMask);
    const bool exemptFirst = m_exemptFirst.wordCount() > 0;
    const bool exemptLast = m_exemptLast.wordCount() > 0;
    for (const CandidateList::Run &run : m_names.runs()) {
        const bool firstPasses = filter.firstPasses(run.elements);
        const bool lastPasses = filter.lastPasses(run.elements);
        // A position that fails lets through only the names its required characters keep.
        if ((!firstPasses && !exemptFirst) || (!lastPasses && !exemptLast))
            continue;
        for (qsizetype w = firstWord(run.begin); w <= lastWord(run.end); ++w) {
            // Starts with the run's library names in this word; each failing position then cuts
            // them down to the names its required characters keep. When both positions fail, a
            // name needs both exemptions.
            quint64 add = rangeMask(w, run.begin, run.end) & libraryWord(w);
            if (!firstPasses)
                add &= m_exemptFirst.word(w);
            if (!lastPasses)
                add &= m_exemptLast.word(w);
            // Neighbouring runs can share a word, so the bits are added to what an earlier run put
            // there.
            if (add)
                m_selection.setWord(w, m_selection.word(w) | add);
        }
        markUnsnapped(firstWord(run.begin), lastWord(run.end) + 1);
    }
}

// Counts the set bits of one row with the given sign, for its first key and for the last keys of
// the columns hit. bits holds either the selection itself or just the names that changed.
void NamingEngine::countRow(const CandidateList::Group &group, quint32 row, const WordView &bits,
                            int sign)
{
    BitCount::dispatch([&, row, sign] {
        const qsizetype begin = group.rowBegin(row);
        const qsizetype end = begin + group.columns;
        const qsizetype n = bits.popcount(begin, end);
        if (n == 0)
            return;
        m_firstCounts.add(m_names.rowKeys()[group.rowKeys + row], qint32(sign * n));
        const quint32 *columnKeys = m_names.columnKeys().data() + group.columnKeys;
        // A full row meets every column once, so its bits need not be walked.
        if (n == group.columns) {
            for (quint32 c = 0; c < group.columns; ++c)
                m_lastCounts.add(columnKeys[c], sign);
            return;
        }
        // The offset within the row is the column: in a row that begins at 100, name 103 belongs
        // to column 3.
        bits.forEachBit(begin, end,
                        [&](qsizetype i) { m_lastCounts.add(columnKeys[i - begin], sign); });
    });
}

void NamingEngine::countGroup(const CandidateList::Group &group, const WordView &bits, int sign)
{
    BitCount::dispatch([&, sign] {
        // Rows whose names all count add to every column once, at the end.
        const quint32 *rowKeys = m_names.rowKeys().data() + group.rowKeys;
        // In a group of 500 rows and 300 columns that is chosen whole, this makes 500 first-key
        // and 300 last-key updates instead of two for each of 150,000 names.
        qint32 fullRows = 0;
        for (quint32 r = 0; r < group.rows; ++r) {
            const qsizetype begin = group.rowBegin(r);
            const qsizetype n = bits.popcount(begin, begin + group.columns);
            if (n == group.columns) {
                m_firstCounts.add(rowKeys[r], qint32(sign * n));
                ++fullRows;
            } else if (n > 0) {
                countRow(group, r, bits, sign);
            }
        }
        if (fullRows) {
            const quint32 *columnKeys = m_names.columnKeys().data() + group.columnKeys;
            for (quint32 c = 0; c < group.columns; ++c)
                m_lastCounts.add(columnKeys[c], sign * fullRows);
        }
    });
}

// Rewrites the group's selection words with what op returns and counts only the bits that flipped.
// op may only add names when sign is +1 and only remove them when it is -1, because all flipped
// bits are counted with that one sign.
template <typename Op>
void NamingEngine::changeGroup(const CandidateList::Group &group, int sign, Op op)
{
    const qsizetype first = firstWord(group.begin);
    const qsizetype last = lastWord(group.end());
    m_changed.assign(size_t(last - first + 1), 0);
    bool changed = false;
    for (qsizetype w = first; w <= last; ++w) {
        const quint64 mask = rangeMask(w, group.begin, group.end());
        const quint64 old = m_selection.word(w);
        // A group need not start or end on a word boundary, so the bits outside the mask belong to
        // its neighbours and keep their old value.
        const quint64 now = (op(w, mask, old) & mask) | (old & ~mask);
        if (now != old) {
            m_selection.setWord(w, now);
            m_changed[size_t(w - first)] = old ^ now;
            changed = true;
        }
    }
    if (changed) {
        markUnsnapped(first, last + 1);
        countGroup(group, WordView{m_changed.data(), first, last - first + 1}, sign);
    }
}

void NamingEngine::recountChars()
{
    // Counts from nothing, for callers that replaced the selection as a whole. The smaller changes
    // correct the counts themselves through countRow, countGroup or adjustCounts.
    m_firstCounts.clearCounts();
    m_lastCounts.clearCounts();
    const WordView bits{m_selection.words().data(), 0, m_selection.wordCount()};
    for (const CandidateList::Group &group : m_names.groups())
        countGroup(group, bits, +1);
    m_selectedCount = qint32(m_selection.count());
}

std::vector<qsizetype> NamingEngine::candidatesOfFirstKey(quint32 keyIndex) const
{
    std::vector<qsizetype> found;
    if (keyIndex >= quint32(m_firstCounts.size()))
        return found;
    // The key's names lie in a few index ranges: only their words are read, and reading stops
    // once the key's count is reached.
    const auto expected = size_t(m_firstCounts.count(keyIndex));
    found.reserve(expected);
    const WordView bits{m_selection.words().data(), 0, m_selection.wordCount()};
    for (const auto &[begin, end] : m_names.firstKeyRanges(keyIndex)) {
        if (found.size() >= expected)
            break;
        bits.forEachBit(begin, end, [&](qsizetype i) { found.push_back(i); });
    }
    return found;
}

void NamingEngine::adjustCounts(qsizetype index, int delta)
{
    m_firstCounts.add(m_names.firstKeyIndex(index), delta);
    m_lastCounts.add(m_names.lastKeyIndex(index), delta);
}

void NamingEngine::select(qsizetype index)
{
    // An index that is out of range or already chosen is ignored, so a repeated call cannot raise
    // the counts twice.
    if (index < 0 || index >= m_names.size() || m_selection.test(index))
        return;
    // Index 130, for example, is bit 2 of word 2.
    setSelectionWord(index >> 6, m_selection.word(index >> 6) | quint64(1) << (index & 63));
    adjustCounts(index, +1);
}

void NamingEngine::deselect(qsizetype index)
{
    if (!m_selection.test(index) || index >= m_names.size())
        return;
    setSelectionWord(index >> 6, m_selection.word(index >> 6) & ~(quint64(1) << (index & 63)));
    // Only the per-character counts change here; removeNames lowers m_selectedCount once for all
    // the names it took out.
    adjustCounts(index, -1);
}

// --- filter operations and undo ---

void NamingEngine::setElementAllowed(bool firstPosition, FiveElement element, bool allowed)
{
    const int e = Elements::ordinal(element);
    m_elementMask.assign(firstPosition ? e : 5 + e, allowed);
    const ElementFilter filter(m_elementMask);
    const BitSet &exempt = firstPosition ? m_exemptFirst : m_exemptLast;
    for (const CandidateList::Run &run : m_names.runs()) {
        // Only runs with this element at this position are concerned. One-character names have no
        // first character, so a change at the first position passes them over.
        if (firstPosition ? !CandidateList::isTwoChars(run.elements) ||
                                CandidateList::firstElementOf(run.elements) != e
                          : CandidateList::lastElementOf(run.elements) != e)
            continue;
        // Turning on needs the other position to pass by its element alone.
        if (allowed &&
            !(firstPosition ? filter.lastPasses(run.elements) : filter.firstPasses(run.elements)))
            continue;
        for (quint32 g = run.firstGroup; g < run.endGroup; ++g) {
            const CandidateList::Group &group = m_names.groups()[g];
            if (allowed)
                changeGroup(group, +1, [&](qsizetype w, quint64 mask, quint64 old) {
                    // Adds all library names of the group, so names taken out earlier by character
                    // or singly come back as well.
                    return old | (mask & libraryWord(w));
                });
            else
                changeGroup(group, -1, [&](qsizetype w, quint64 mask, quint64 old) {
                    // Names held by a required character at this position stay, although their
                    // element is now switched off.
                    return old & ~(mask & ~exempt.word(w));
                });
        }
    }
    // changeGroup corrects only the per-character counts, so the total is taken from the bits. The
    // step is recorded even when no name changed.
    m_selectedCount = qint32(m_selection.count());
    commitStep();
}

void NamingEngine::removeByFirstChars(const std::vector<CharKey> &removed)
{
    if (m_selectedCount == 0)
        return;
    // A name matches through its key at the position; a key's names are whole group rows. At
    // the first position the star's key (★, 0) is that of every one-character name.
    BitCount::dispatch([&] {
        forEachRemovedKey(
            removed, m_names.firstKeys(), m_firstCounts,
            [&](QChar c) { return m_names.firstKeysOf(c); },
            [&](quint32 k) {
                for (const CandidateList::Row &place : m_names.rowsOfFirstKey(k)) {
                    const CandidateList::Group &group = m_names.groups()[place.group];
                    const qsizetype begin = group.rowBegin(place.row);
                    const qsizetype end = begin + group.columns;
                    const qsizetype first = firstWord(begin);
                    const qsizetype last = lastWord(end);
                    // Receives just the names that go, so that countRow with -1 takes away exactly
                    // those. Entry 0 stands for selection word first, which is why the WordView
                    // below is given that offset.
                    m_changed.assign(size_t(last - first + 1), 0);
                    for (qsizetype w = first; w <= last; ++w) {
                        const quint64 old = m_selection.word(w);
                        const quint64 gone = old & rangeMask(w, begin, end);
                        if (gone) {
                            m_selection.setWord(w, old & ~gone);
                            m_changed[size_t(w - first)] = gone;
                            m_selectedCount -= std::popcount(gone);
                        }
                    }
                    markUnsnapped(first, last + 1);
                    countRow(group, place.row, WordView{m_changed.data(), first, last - first + 1},
                             -1);
                }
            });
    });
}

void NamingEngine::removeByLastChars(const std::vector<CharKey> &removed)
{
    if (m_selectedCount == 0)
        return;
    // A last key's names are whole group columns, so every candidate of a removed key goes and
    // its count becomes 0. Each group that holds one is cleared row by row through the mask of
    // its removed columns, and each row's first key loses what the row lost.
    BitCount::dispatch([&] {
        std::vector<quint32> keys, groups;
        m_columns.clear();
        forEachRemovedKey(
            removed, m_names.lastKeys(), m_lastCounts,
            [&](QChar c) { return m_names.lastKeysOf(c); },
            [&](quint32 k) {
                keys.push_back(k);
                for (const CandidateList::Column &place : m_names.columnsOfLastKey(k)) {
                    // Holds 1 plus the offset of the group's column mask in m_columns. An offset
                    // stays valid when a later resize moves the storage, which a pointer would
                    // not.
                    quint32 &at = m_groupColumns[place.group];
                    if (at == 0) {
                        groups.push_back(place.group);
                        at = quint32(m_columns.size()) + 1;
                        // One bit per column: 131 columns take 3 words, and 64 columns take 2, of
                        // which the second stays empty.
                        m_columns.resize(m_columns.size() +
                                         m_names.groups()[place.group].columns / 64 + 1);
                    }
                    m_columns[at - 1 + place.column / 64] |= quint64(1) << (place.column & 63);
                }
            });
        for (quint32 g : groups) {
            const CandidateList::Group &group = m_names.groups()[g];
            const quint32 *rowKeys = m_names.rowKeys().data() + group.rowKeys;
            const quint64 *columns = m_columns.data() + m_groupColumns[g] - 1;
            const size_t columnWords = group.columns / 64 + 1;
            // Set back to 0 at once, so that the next call finds the group unseen; columns already
            // points at its mask.
            m_groupColumns[g] = 0;
            auto clear = [&](qsizetype w, quint64 mask) {
                const quint64 old = m_selection.word(w);
                m_selection.setWord(w, old & ~mask);
                return qint32(std::popcount(old & mask));
            };
            // One mask word over a row from bit `shift` of word w on; the bits the shift pushes out
            // go into the next word (in two steps: a shift by 64 is undefined).
            auto clearRow = [&](qsizetype w, int shift, quint64 mask) {
                // With shift 60, column 5 lies at bit 65 counted from the start of word w, which
                // is bit 1 of word w + 1: bit 5 moved down by 1 and then by 3. With shift 0 the
                // second mask is 0.
                return clear(w, mask << shift) + clear(w + 1, mask >> 1 >> (63 - shift));
            };
            qint32 total = 0;
            for (quint32 r = 0; r < group.rows; ++r) {
                const qsizetype begin = group.rowBegin(r);
                const qsizetype w = begin >> 6;
                const int shift = int(begin & 63);
                qint32 gone = clearRow(w, shift, columns[0]);
                // A group wider than a word has more mask words, most of them empty.
                for (size_t j = 1; j < columnWords; ++j) {
                    if (columns[j])
                        gone += clearRow(w + qsizetype(j), shift, columns[j]);
                }
                // Only the first key is corrected row by row; the last keys drop to 0 together
                // after all groups are done.
                m_firstCounts.add(rowKeys[r], -gone);
                total += gone;
            }
            m_selectedCount -= total;
            markUnsnapped(firstWord(group.begin), lastWord(group.end()) + 1);
        }
        // Subtracting the present count makes a key that was listed twice harmless, since it is
        // already 0 the second time.
        for (quint32 k : keys)
            m_lastCounts.add(k, -m_lastCounts.count(k));
    });
}

qint32 NamingEngine::removeNames(const std::vector<qsizetype> &indices)
{
    // Takes no snapshot: the removal becomes an undo step only when commitStep follows.
    qint32 removed = 0;
    for (qsizetype i : indices) {
        // An index given twice fails the selection test the second time, so it is removed and
        // counted once.
        if (i < 0 || i >= m_names.size() || !m_selection.test(i))
            continue;
        deselect(i);
        ++removed;
    }
    m_selectedCount -= removed;
    return removed;
}

void NamingEngine::removeByFirstChar(QChar character, qint32 strokes)
{
    removeByFirstChars({CharKey{character, strokes}});
}

void NamingEngine::removeByLastChar(QChar character, qint32 strokes)
{
    removeByLastChars({CharKey{character, strokes}});
}

namespace {
// Appends a copy of current, capped at the history's length; the dropped snapshot's storage
// takes the copy.
void pushSnapshot(std::deque<BitSet> &history, const BitSet &current)
{
    if (qsizetype(history.size()) < NamingEngine::MAX_HISTORY) {
        history.push_back(current);
        return;
    }
    BitSet reused = std::move(history.front());
    history.pop_front();
    reused = current;
    history.push_back(std::move(reused));
}
} // namespace

void NamingEngine::snapshotSelection()
{
    // m_snapshotDiffs marks, for each pair of neighbouring snapshots, the words in which they may
    // differ, so it is one entry shorter than the history. m_unsnapped collects the same marks for
    // the time since the newest snapshot.
    std::deque<BitSet> &history = m_selectionHistory;
    if (qsizetype(history.size()) < MAX_HISTORY) {
        // The first snapshot has no predecessor, so no diff is stored for it.
        if (!history.empty()) {
            m_snapshotDiffs.push_back(std::move(m_unsnapped));
            m_unsnapped = BitSet();
        }
        m_unsnapped.clearFrom(0);
        history.push_back(m_selection);
        return;
    }
    // The oldest snapshot takes the copy. It can differ from the selection only in the words
    // that a step since it changed.
    BitSet reused = std::move(history.front());
    history.pop_front();
    // Joins the marks since the newest snapshot with all stored diffs. A word that none of them
    // marks has not changed since the oldest snapshot, so the recycled storage already holds its
    // right value.
    m_changed.assign(m_unsnapped.words().begin(), m_unsnapped.words().end());
    for (const BitSet &diff : m_snapshotDiffs) {
        if (m_changed.size() < diff.words().size())
            m_changed.resize(diff.words().size(), 0);
        for (size_t j = 0; j < diff.words().size(); ++j)
            m_changed[j] |= diff.words()[j];
    }
    // Word by word while that is the smaller part, else whole.
    bool whole = reused.wordCount() != m_selection.wordCount();
    // Single copying stops at a quarter of the words: with 40,000 words, the 10,001st marked word
    // switches to a whole copy.
    const qsizetype limit = reused.wordCount() / 4;
    qsizetype copied = 0;
    for (size_t j = 0; j < m_changed.size() && !whole; ++j) {
        for (quint64 bits = m_changed[j]; bits; bits &= bits - 1) {
            // Each set bit is a word number: bit 3 of m_changed[2] stands for selection word 131.
            const qsizetype w = qsizetype(j * 64) + std::countr_zero(bits);
            if (++copied > limit) {
                whole = true;
                break;
            }
            if (w < reused.wordCount())
                reused.setWord(w, m_selection.word(w));
        }
    }
    if (whole)
        reused = m_selection;
    history.push_back(std::move(reused));
    // The oldest pair goes with the oldest snapshot; its storage serves the next step.
    BitSet oldest = std::move(m_snapshotDiffs.front());
    // If the cap were three, snapshots A, B, C with diffs AB and BC would become B, C, D with BC
    // and CD: AB is dropped and m_unsnapped is stored as CD.
    m_snapshotDiffs.pop_front();
    m_snapshotDiffs.push_back(std::move(m_unsnapped));
    m_unsnapped = std::move(oldest);
    m_unsnapped.clearFrom(0);
}

void NamingEngine::commitStep()
{
    // Both histories grow together and share one cap, so undo can drop one entry from each and
    // they still match.
    snapshotSelection();
    pushSnapshot(m_elementHistory, m_elementMask);
    m_dirty = true;
}

void NamingEngine::undo()
{
    // The newest snapshot is the present state, so going back needs an older one behind it.
    if (m_selectionHistory.size() < 2)
        return;
    m_selectionHistory.pop_back();
    m_selection = m_selectionHistory.back();
    // The diff that led to the dropped snapshot goes with it. The selection now equals the newest
    // snapshot, so no word stays marked.
    m_snapshotDiffs.pop_back();
    m_unsnapped.clearFrom(0);
    m_elementHistory.pop_back();
    m_elementMask = m_elementHistory.back();
    recountChars();
}

bool NamingEngine::switchLibrary()
{
    // Every earlier narrowing goes; only undo brings it back.
    m_fullCombination = !m_fullCombination;
    // The flag has to flip before this, since applyFilters reads it through libraryWord. The
    // counts then follow from the new selection, and the snapshot comes last.
    resetFilters();
    recountChars();
    commitStep();
    return true;
}

// --- saved versions ---

void NamingEngine::loadSavedVersions()
{
    // The factory entry comes first, so there is an entry to load below even without a results
    // file.
    m_savedVersions = {FACTORY_ENTRY};
    if (const std::unique_ptr<QFile> results = openRegularFile(ResultsFile::PATH)) {
        // Another child's versions index another candidate list: not ours to show.
        for (const QString &line : ResultsFile::readLines(*results)) {
            if (!isOtherProjects(line))
                m_savedVersions.append(line);
        }
    }
    // saveVersion adds its entries at the end, so the last one is the newest version.
    loadVersion(m_savedVersions.constLast());
}

void NamingEngine::loadVersion(const QString &entry)
{
    // masks stays empty for the factory entry and for an entry that gives no usable file; the
    // filters are then reset instead.
    std::optional<SavedMasks> masks;
    if (entry == FACTORY_ENTRY) {
        m_currentLabel = DEFAULT_LABEL;
    } else if (const std::optional<ResultsFile::Entry> named = ResultsFile::parseEntry(entry)) {
        // An entry that names no file, whose file is missing or is another project's, keeps the
        // label.
        const bool others = SavedVersionFile::ownerOf(named->fileName, m_projectFingerprint) ==
                            SavedVersionFile::Owner::OtherProject;
        SavedVersionFile::Loaded loaded =
            others ? SavedVersionFile::Loaded{} : SavedVersionFile::load(named->fileName);
        if (loaded.opened) {
            // A file that could be opened sets the label even when it yields no masks.
            m_currentLabel = named->label;
            masks = std::move(loaded.masks);
        }
    }
    // A bit without a name here: the file was made for another candidate list, so none of its
    // bits can be trusted.
    if (masks && hasBitFrom(masks->selection, m_names.size()))
        masks.reset();
    if (masks) {
        m_selection = std::move(masks->selection);
        m_elementMask = std::move(masks->elementMask);
    } else {
        resetFilters();
    }
    recountChars();
    // The loaded version becomes the first snapshot, so undo cannot go back past it. The histories
    // must be empty at this point: the selection may have been replaced without marking its words,
    // and with an empty history snapshotSelection copies it whole.
    m_selectionHistory.clear();
    m_snapshotDiffs.clear();
    m_elementHistory.clear();
    commitStep();
    // commitStep has just set the flag, but a version that was only loaded has nothing to save.
    m_dirty = false;
}

bool NamingEngine::isOtherProjects(const QString &entry) const
{
    // An entry that cannot be parsed does not count as another project's, so it stays in the list;
    // loading it resets the filters and keeps the label.
    const std::optional<ResultsFile::Entry> named = ResultsFile::parseEntry(entry);
    return named && SavedVersionFile::ownerOf(named->fileName, m_projectFingerprint) ==
                        SavedVersionFile::Owner::OtherProject;
}

std::optional<QString> NamingEngine::failSave(const QString &why)
{
    // Returns no value, so that a failing step of saveVersion can return this call directly.
    m_lastSaveError = why;
    qWarning().noquote() << "saving a version failed:" << why;
    return std::nullopt;
}

std::optional<QString> NamingEngine::saveVersion(const LabelPrompt &promptLabel)
{
    // Cleared first, so that a cancelled or missing prompt gives no value and an empty error,
    // while a failed save leaves its reason here.
    m_lastSaveError.clear();
    const std::optional<QString> answer =
        promptLabel ? promptLabel(m_currentLabel.value_or(DEFAULT_LABEL)) : std::nullopt;
    if (!answer)
        return std::nullopt;
    const QString label = ResultsFile::storableLabel(*answer);

    // The stamp of a listed entry stays that entry's, even when its file is gone.
    QStringList taken;
    for (const QString &listed : std::as_const(m_savedVersions)) {
        if (const auto named = ResultsFile::parseEntry(listed))
            taken.append(named->fileName);
    }
    const std::optional<QString> stamp = SavedVersionFile::freeStamp(m_clock(), taken);
    if (!stamp)
        return failSave(QStringLiteral("一天中每一秒都已有存盘的版本，没有空余的版本名"));
    QString error;
    // The version file is written before its line goes into the results list, so a failure between
    // the two leaves an unlisted file rather than an entry without its file.
    if (!SavedVersionFile::write(*stamp, m_selection, m_elementMask, m_projectFingerprint, &error))
        return failSave(error);
    const QString entry = ResultsFile::formatEntry(*stamp, label);
    if (!ResultsFile::appendLine(ResultsFile::PATH, entry, &error))
        return failSave(error);
    // Reached only when both writes succeeded. The undo histories are left alone, so earlier steps
    // can still be undone after saving.
    m_savedVersions.append(entry);
    m_dirty = false;
    return label + *stamp;
}

// --- texts ---

QString NamingEngine::fullName(qsizetype index) const
{
    return QString(surname()) + m_names.at(index);
}

QString NamingEngine::profileText() const
{
    const SettingsRecord &r = m_record;
    // Numbers go in without padding, so five past eight reads 8:5.
    auto n = [](qint32 v) { return QString::number(v); };
    return QString(r.surname) + (r.male ? QStringLiteral("公子") : QStringLiteral("千金")) +
           QLatin1Char('(') + ellipsize(r.birthPlace, 16) + QLatin1Char(' ') + n(r.birthYear) +
           QLatin1Char('-') + n(r.birthMonth) + QLatin1Char('-') + n(r.birthDay) +
           QLatin1Char(' ') + n(r.birthHour) + QLatin1Char(':') + n(r.birthMinute) +
           QStringLiteral(" 真太阳时:") + n(r.solarYear) + QLatin1Char('-') + n(r.solarMonth) +
           QLatin1Char('-') + n(r.solarDay) + QLatin1Char(' ') + n(r.solarHour) + QLatin1Char(':') +
           n(r.solarMinute) + QLatin1Char(')');
}

QString NamingEngine::ellipsize(const QString &text, int limit)
{
    // Blanks are trimmed before measuring. With limit 16, a text of 16 characters stays whole and
    // one of 20 becomes its first 14 plus three dots.
    const QString trimmed = TableText::trimBlanks(text);
    if (trimmed.size() <= limit)
        return trimmed;
    return trimmed.left(qMax(0, limit - 2)) + QStringLiteral("...");
}

QString NamingEngine::twoDigits(int value)
{
    return ServiceLinks::twoDigits(value);
}

QString NamingEngine::hex4(QChar c)
{
    return ServiceLinks::hex4(c);
}

// --- service addresses ---

QString NamingEngine::gateUrl() const
{
    // ChannelEngine overrides this and passes true, so testUrl picks up whichever gate belongs to
    // the engine it runs on.
    return ServiceLinks::gateUrl(false, channelCode());
}

QString NamingEngine::testUrl(qsizetype index) const
{
    const CandidateInfo info = m_names.info(index);
    QString url = gateUrl() + QStringLiteral("/test/$") + hex4(surname());
    // A one-character name leaves this part out, so its address has one $ part fewer.
    if (!m_names.isSingle(index)) {
        const QChar first = m_names.firstChar(index);
        url += QLatin1Char('$') + hex4(first) + strokeSuffix(first, info.firstStrokes);
    }
    const QChar last = m_names.lastChar(index);
    url += QLatin1Char('$') + hex4(last) + strokeSuffix(last, info.lastStrokes);
    // The sex digit follows the last character's part without a separator. After the slash comes
    // the solar time, not the recorded birth time.
    url += male() ? QLatin1Char('1') : QLatin1Char('0');
    url += QLatin1Char('/') + QString::number(solarYear()) + twoDigits(solarMonth()) +
           twoDigits(solarDay()) + twoDigits(solarHour()) + twoDigits(solarMinute());
    if (!channelCode().isEmpty())
        url += QStringLiteral("?serial=") + ServiceLinks::percentEncode(channelCode());
    return url;
}

QString NamingEngine::expertReviewUrl(const QStringList &names) const
{
    // nextRandom is asked again on each call, so the same names need not give the same address
    // twice.
    return ServiceLinks::expertReviewUrl(channelCode(), names, ServiceLinks::nextRandom());
}

QString NamingEngine::quickStartUrl() const
{
    return ServiceLinks::quickStartUrl(channelCode());
}

QString NamingEngine::baziUrl() const
{
    // The best element was taken from the record's bazi summary in the constructor and does not
    // depend on the current filters.
    return ServiceLinks::baziUrl(channelCode(), Elements::chineseChar(m_bestElement));
}

QString NamingEngine::baziPrefix() const
{
    return ServiceLinks::baziPrefix();
}

QString NamingEngine::reviewPrefix() const
{
    return ServiceLinks::reviewPrefix(channelCode());
}

QString NamingEngine::reviewHomeUrl() const
{
    return ServiceLinks::reviewHomeUrl(channelCode(), ServiceLinks::nextRandom());
}
