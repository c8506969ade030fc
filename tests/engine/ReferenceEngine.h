/*
 * Recomputes by simple loops what the engine should hold after each operation, then names the
 * first mismatch. The constructor copies the fixed name data and loads a version; the test then
 * calls the same operations here and on the engine and asks differences. Selection and element
 * mask are the primary state, and the character tallies and the selected count are derived from
 * the selection. Some operations rebuild those derived values and others adjust them step by step,
 * so the two must be kept in agreement. Only commitStep adds to the history, and the single-name
 * and by-character removals leave that call to the caller.
 */
#pragma once

// The candidate set, the counts and the undo history kept name by name, the plain way: one loop
// over the names per operation, each name decided from its text and CandidateInfo alone. It
// runs beside a NamingEngine built from the same record, so a test can apply every operation to
// both and compare the whole state.

#include "engine/NamingEngine.h"
#include "engine/SavedVersionFile.h"

#include <QFile>
#include <QMap>
#include <QStringList>

#include <deque>
#include <utility>

namespace Fixture {

// The engine is only read during construction and in differences; no reference to it is kept.
// Names are addressed by their index in givenNames, and m_texts, m_infos and the selection bits
// share that index.
class ReferenceEngine {
public:
    // Reads the engine's fixed data (names, infos, mainstream names, required characters,
    // usable elements, library) and loads the newest version as the construction does.
    explicit ReferenceEngine(const NamingEngine &engine)
        : m_full(engine.fullCombination())
        , m_mainstream(engine.mainstreamNames())
        , m_requiredFirst(engine.requiredFirstChars())
        , m_requiredLast(engine.requiredLastChars())
        , m_usable(engine.usableElements())
    {
        // Must come before loadVersion, which sizes the selection and builds the tallies from
        // these lists.
        for (qsizetype i = 0; i < engine.givenNames().size(); ++i) {
            m_texts.append(engine.givenNames().at(i));
            m_infos.append(engine.candidateInfo(i));
        }
        loadVersion(engine.savedVersions().constLast());
    }

    // Starts from an empty selection and allows exactly the usable elements in both positions.
    // Tallies and m_count are stale afterwards until recountChars runs.
    void resetFilters()
    {
        m_selection = BitSet::forBits(m_texts.size());
        m_mask = BitSet::forBits(10);
        for (int e = 0; e < 5; ++e) {
            // Bits 0 to 4 allow an element in the first position, bits 5 to 9 in the last, so
            // ordinal 3 owns bits 3 and 8.
            if (m_usable[size_t(e)] == 1) {
                m_mask.set(e);
                m_mask.set(5 + e);
            }
        }
        applyFilters();
    }

    // Only sets bits and never clears any, so it relies on resetFilters having emptied the
    // selection. A required character passes its position even when its element is masked out.
    void applyFilters()
    {
        for (qsizetype i = 0; i < m_texts.size(); ++i) {
            const CandidateInfo &info = m_infos[i];
            // Zero first strokes mark a one-character name, which has no first position to filter
            // and is decided by its last character alone.
            const bool first = info.firstStrokes == 0 ||
                               m_mask.test(Elements::ordinal(info.firstElement)) ||
                               m_requiredFirst.contains(m_texts[i].front());
            const bool last = m_mask.test(5 + Elements::ordinal(info.lastElement)) ||
                              m_requiredLast.contains(m_texts[i].back());
            if (first && last && admitted(i))
                m_selection.set(i);
        }
    }

    void recountChars()
    {
        m_first.clear();
        m_last.clear();
        for (qsizetype i = 0; i < m_texts.size(); ++i) {
            // Adding 0 creates the key, so characters whose names are all deselected stay in the
            // map with count 0. differences compares the number of keys and depends on that.
            m_first[firstKey(i)] += 0;
            m_last[lastKey(i)] += 0;
        }
        for (qsizetype i = 0; i < m_texts.size(); ++i) {
            if (m_selection.test(i)) {
                ++m_first[firstKey(i)];
                ++m_last[lastKey(i)];
            }
        }
        m_count = qint32(m_selection.count());
    }

    // Updates the tallies but not m_count, which callers must adjust. The early return keeps a
    // name that is already out from being subtracted twice.
    void deselect(qsizetype i)
    {
        if (!m_selection.test(i))
            return;
        m_selection.reset(i);
        --m_first[firstKey(i)];
        --m_last[lastKey(i)];
    }

    // The name-by-name page's removal of one name.
    void removeName(qsizetype i)
    {
        // deselect does not report whether it changed anything, so the test is repeated here to
        // keep m_count right.
        if (!m_selection.test(i))
            return;
        deselect(i);
        --m_count;
    }

    // Touches only names with this element in the given position. Allowing selects each one that
    // passes, including names removed one by one earlier; forbidding spares names with a required
    // character there.
    void setElementAllowed(bool firstPosition, FiveElement element, bool allowed)
    {
        const int e = Elements::ordinal(element);
        m_mask.assign(firstPosition ? e : 5 + e, allowed);
        for (qsizetype i = 0; i < m_texts.size(); ++i) {
            const CandidateInfo &info = m_infos[i];
            if (firstPosition) {
                if (info.firstStrokes == 0 || info.firstElement != element)
                    continue;
                if (allowed) {
                    // The other position is judged by the mask alone here, while applyFilters also
                    // accepts a required character.
                    if (m_mask.test(5 + Elements::ordinal(info.lastElement)) && admitted(i))
                        select(i);
                } else if (!m_requiredFirst.contains(m_texts[i].front())) {
                    deselect(i);
                }
            } else {
                if (info.lastElement != element)
                    continue;
                if (allowed) {
                    if ((info.firstStrokes == 0 ||
                         m_mask.test(Elements::ordinal(info.firstElement))) &&
                        admitted(i))
                        select(i);
                } else if (!m_requiredLast.contains(m_texts[i].back())) {
                    deselect(i);
                }
            }
        }
        m_count = qint32(m_selection.count());
        commitStep();
    }

    // Zero strokes matches any stroke count. The single-name key selects all one-character names,
    // and an ordinary character never matches them: asking for 安 leaves the one-character name 安
    // selected.
    void removeByFirstChar(QChar c, qint32 strokes)
    {
        if (m_count == 0)
            return;
        for (qsizetype i = 0; i < m_texts.size(); ++i) {
            const bool single = m_infos[i].firstStrokes == 0;
            const bool character =
                (c == SINGLE_NAME_KEY.character && single) || (!single && m_texts[i].front() == c);
            if (m_selection.test(i) && character &&
                (strokes == 0 || m_infos[i].firstStrokes == strokes)) {
                deselect(i);
                --m_count;
            }
        }
    }

    void removeByLastChar(QChar c, qint32 strokes)
    {
        if (m_count == 0)
            return;
        for (qsizetype i = 0; i < m_texts.size(); ++i) {
            if (m_selection.test(i) && m_texts[i].back() == c &&
                (strokes == 0 || m_infos[i].lastStrokes == strokes)) {
                deselect(i);
                --m_count;
            }
        }
    }

    // The newest entry is the current state, so ten entries allow nine undos. Both histories are
    // pushed and trimmed together, which lets undo pop them in step.
    void commitStep()
    {
        m_selectionHistory.push_back(m_selection);
        if (m_selectionHistory.size() > 10)
            m_selectionHistory.pop_front();
        m_maskHistory.push_back(m_mask);
        if (m_maskHistory.size() > 10)
            m_maskHistory.pop_front();
        m_dirty = true;
    }

    void undo()
    {
        // With one entry there is no earlier state to return to.
        if (m_selectionHistory.size() < 2)
            return;
        m_selectionHistory.pop_back();
        m_selection = m_selectionHistory.back();
        m_maskHistory.pop_back();
        m_mask = m_maskHistory.back();
        // The history stores no tallies, so they are rebuilt from the restored selection. The
        // library choice and the dirty flag are not part of a step and stay as they are.
        recountChars();
        m_count = qint32(m_selection.count());
    }

    void switchLibrary()
    {
        // Must flip before resetFilters, since admitted reads it to decide which names may enter.
        m_full = !m_full;
        resetFilters();
        recountChars();
        commitStep();
        m_dirty = true;
        m_count = qint32(m_selection.count());
    }

    void loadVersion(const QString &entry)
    {
        std::optional<SavedMasks> masks;
        // The text before the first blank is the file name under saved/, relative to the working
        // folder. An entry with no blank or a leading one gives no name, and the filters are reset
        // instead.
        const qsizetype blank = entry.indexOf(QLatin1Char(' '));
        if (entry != QStringLiteral("出厂版本") && blank > 0) {
            QFile file(QStringLiteral("saved/") + entry.left(blank));
            if (file.open(QIODevice::ReadOnly))
                masks = SavedVersionFile::read(file);
        }
        // A bit without a name: made for another list, so the whole file is unreadable here.
        if (masks) {
            // Clearing the bit of each known name leaves only those out of range. With 12 names, a
            // set bit 12 survives and the file is dropped.
            BitSet beyond = masks->selection;
            for (qsizetype i = 0; i < m_texts.size(); ++i)
                beyond.reset(i);
            if (beyond.count() > 0)
                masks.reset();
        }
        if (masks) {
            m_selection = masks->selection;
            m_mask = masks->elementMask;
        } else {
            resetFilters();
        }
        recountChars();
        // Loading starts a new history with a single entry, so undo cannot go back past it.
        m_selectionHistory.clear();
        m_maskHistory.clear();
        commitStep();
        // Has to follow commitStep, which marks the state as changed.
        m_dirty = false;
        m_count = qint32(m_selection.count());
    }

    void saved() { m_dirty = false; }

    // Empty when the engine's state is this one, else what differs first.
    QString differences(const NamingEngine &e) const
    {
        // The selection comes first because a wrong one would usually upset the counts too, and
        // the report should name the cause.
        if (!(e.selection() == m_selection))
            return QStringLiteral("selection (%1 words, expected %2)")
                .arg(e.selection().wordCount())
                .arg(m_selection.wordCount());
        if (!(e.elementMask() == m_mask))
            return QStringLiteral("element mask");
        if (e.selectedCount() != m_count)
            return QStringLiteral("selectedCount %1, expected %2")
                .arg(e.selectedCount())
                .arg(m_count);
        if (e.fullCombination() != m_full)
            return QStringLiteral("library");
        if (e.dirty() != m_dirty)
            return QStringLiteral("dirty");
        if (e.selectionHistory() != m_selectionHistory || e.elementHistory() != m_maskHistory)
            return QStringLiteral("history");
        QString why = countDifferences(e.firstCharCounts(), m_first, "first");
        if (why.isEmpty())
            why = countDifferences(e.lastCharCounts(), m_last, "last");
        return why;
    }

private:
    using Key = std::pair<char16_t, qint32>;

    // The mainstream list restricts names only while the full library is off.
    bool admitted(qsizetype i) const { return m_full || m_mainstream.contains(m_texts[i]); }
    Key firstKey(qsizetype i) const
    {
        // All one-character names share one first-position key; their real character is counted in
        // the last-position map.
        if (m_infos[i].firstStrokes == 0)
            return {SINGLE_NAME_KEY.character.unicode(), 0};
        return {m_texts[i].front().unicode(), m_infos[i].firstStrokes};
    }
    Key lastKey(qsizetype i) const { return {m_texts[i].back().unicode(), m_infos[i].lastStrokes}; }
    // Counterpart of deselect: it keeps the tallies in step, ignores names already selected and
    // leaves m_count to the caller.
    void select(qsizetype i)
    {
        if (m_selection.test(i))
            return;
        m_selection.set(i);
        ++m_first[firstKey(i)];
        ++m_last[lastKey(i)];
    }

    static QString countDifferences(const CharCounts &counts, const QMap<Key, qint32> &expected,
                                    const char *which)
    {
        if (counts.size() != expected.size())
            return QStringLiteral("%1: %2 keys, expected %3")
                .arg(which)
                .arg(counts.size())
                .arg(expected.size());
        for (qsizetype k = 0; k < counts.size(); ++k) {
            const Key key{counts.key(k).character.unicode(), counts.key(k).strokes};
            // value returns 0 for a missing key, so contains is needed to tell an unknown
            // character from one whose count is 0.
            if (!expected.contains(key) || expected.value(key) != counts.count(k))
                return QStringLiteral("%1: %2/%3 counts %4, expected %5")
                    .arg(which)
                    .arg(QString(QChar(key.first)))
                    .arg(key.second)
                    .arg(counts.count(k))
                    .arg(expected.value(key));
            // Strictly increasing keys also rule out duplicates, so equal sizes plus each key
            // being expected prove that the key sets match.
            if (k > 0 && counts.order().compare(counts.key(k - 1), counts.key(k)) >= 0)
                return QStringLiteral("%1: keys out of order at %2").arg(which).arg(k);
        }
        return QString();
    }

    QStringList m_texts;
    QList<CandidateInfo> m_infos;
    bool m_full;
    QSet<QString> m_mainstream;
    QString m_requiredFirst;
    QString m_requiredLast;
    std::array<qint32, 5> m_usable;

    BitSet m_selection;
    BitSet m_mask;
    qint32 m_count = 0;
    QMap<Key, qint32> m_first;
    QMap<Key, qint32> m_last;
    std::deque<BitSet> m_selectionHistory;
    std::deque<BitSet> m_maskHistory;
    bool m_dirty = false;
};

} // namespace Fixture
