#pragma once

#include "engine/BitSet.h"
#include "engine/CandidateInfo.h"
#include "engine/CandidateList.h"
#include "engine/CharCounts.h"
#include "engine/CharRankComparator.h"

#include "data/CharInfo.h"
#include "data/FiveElement.h"
#include "data/SettingsRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

class InputStream;

// The one naming project of the process: the settings record and what is derived from it, the
// candidate names, the current candidate set with its per-position counts, the filters, the undo
// history and the saved versions.
class NamingEngine {
public:
    static constexpr int MAX_HISTORY = 10;

    // Asked for the label of a version to save, with the proposed label; nothing = cancelled.
    using LabelPrompt = std::function<std::optional<QString>(const QString &proposed)>;
    using Clock = std::function<QDateTime()>;

    // Builds the engine from the record in the stream (a generated project: full combination),
    // or from "set.db" of the working folder when no stream is given.
    explicit NamingEngine(InputStream *record = nullptr);
    explicit NamingEngine(const QByteArray &record);
    virtual ~NamingEngine();

    NamingEngine(const NamingEngine &) = delete;
    NamingEngine &operator=(const NamingEngine &) = delete;

    // --- record fields ---
    qint32 channelNumber() const { return m_record.channelNumber; }
    const QString &channelCode() const { return m_record.channelCode; }
    QChar surname() const { return m_record.surname; }
    qint32 birthYear() const { return m_record.birthYear; }
    qint32 birthMonth() const { return m_record.birthMonth; }
    qint32 birthDay() const { return m_record.birthDay; }
    qint32 birthHour() const { return m_record.birthHour; }
    qint32 birthMinute() const { return m_record.birthMinute; }
    const QString &birthPlace() const { return m_record.birthPlace; }
    qint32 solarYear() const { return m_record.solarYear; }
    qint32 solarMonth() const { return m_record.solarMonth; }
    qint32 solarDay() const { return m_record.solarDay; }
    qint32 solarHour() const { return m_record.solarHour; }
    qint32 solarMinute() const { return m_record.solarMinute; }
    bool male() const { return m_record.male; }
    const QString &baziSummary() const { return m_record.baziSummary; }
    const QString &baziFallbackText() const { return m_record.baziFallbackText; }
    const QString &quickFallbackText() const { return m_record.quickFallbackText; }
    const QString &requiredFirstChars() const { return m_record.requiredFirstChars; }
    const QString &requiredLastChars() const { return m_record.requiredLastChars; }
    qint32 mainstreamCount() const { return m_record.mainstreamCount; }

    // --- derived ---
    FiveElement bestElement() const { return m_bestElement; }
    const std::array<qint32, 5> &usableElements() const { return m_usableElements; }
    const CandidateList &givenNames() const { return m_names; }
    CandidateInfo candidateInfo(qsizetype index) const { return m_names.info(index); }
    const QSet<QString> &mainstreamNames() const { return m_mainstreamNames; }
    // The first 20 mainstream entries in record order, each with its first index or -1.
    const QList<std::pair<QString, qint32>> &recommended() const { return m_recommended; }

    // --- filter state ---
    const BitSet &selection() const { return m_selection; }
    const BitSet &elementMask() const { return m_elementMask; }
    bool fullCombination() const { return m_fullCombination; }
    qint32 selectedCount() const { return m_selectedCount; }
    const CharCounts &firstCharCounts() const { return m_firstCounts; }
    // The current candidates whose first-position key has that number in firstCharCounts, in
    // ascending order.
    std::vector<qsizetype> candidatesOfFirstKey(quint32 keyIndex) const;
    const CharCounts &lastCharCounts() const { return m_lastCounts; }
    const std::deque<BitSet> &selectionHistory() const { return m_selectionHistory; }
    const std::deque<BitSet> &elementHistory() const { return m_elementHistory; }
    bool dirty() const { return m_dirty; }

    // --- character information ---
    const QHash<QChar, QString> &charNotes() const { return m_charInfo.charNotes; }
    QString charNote(QChar c) const { return m_charInfo.charNote(c); }
    QString strokeSuffix(QChar c, int strokes) const { return m_charInfo.strokeSuffix(c, strokes); }
    qint32 rank(QChar c, Sex sex, Position position) const
    {
        return m_charInfo.rank(c, sex, position);
    }

    // --- saved versions ---
    const QStringList &savedVersions() const { return m_savedVersions; }
    const std::optional<QString> &currentLabel() const { return m_currentLabel; }
    // Why the last saveVersion wrote nothing, in the user's words; empty after a success or a
    // cancel.
    const QString &lastSaveError() const { return m_lastSaveError; }
    void setClock(Clock clock);

    // --- the candidate set ---
    // resetFilters and applyFilters leave the counts to the recount that follows them.
    void resetFilters();
    void applyFilters();
    // The counts and selectedCount from the candidate set.
    void recountChars();
    // One name in or out, with both counts; selectedCount is left to the caller.
    void select(qsizetype index);
    void deselect(qsizetype index);

    // --- filter operations and undo ---
    void setElementAllowed(bool firstPosition, FiveElement element, bool allowed);
    void removeByFirstChar(QChar character, qint32 strokes);
    void removeByLastChar(QChar character, qint32 strokes);
    // In one pass, the same as removeByFirstChar / removeByLastChar once per key, in any order.
    void removeByFirstChars(const std::vector<CharKey> &keys);
    void removeByLastChars(const std::vector<CharKey> &keys);
    // Removes the given names that are candidates (others are skipped, a repeated one counts
    // once), with the counts and selectedCount; returns how many went. Does not commit.
    qint32 removeNames(const std::vector<qsizetype> &indices);
    void commitStep();
    void undo();
    // Flips the library and filters afresh, as one more step; always true.
    bool switchLibrary();

    // --- saved versions ---
    void loadSavedVersions();
    void loadVersion(const QString &entry);
    // The label followed by the stamp, or nothing when cancelled or when writing failed.
    std::optional<QString> saveVersion(const LabelPrompt &promptLabel);

    // --- texts ---
    QString fullName(qsizetype index) const;
    QString profileText() const;
    static QString ellipsize(const QString &text, int limit);
    static QString twoDigits(int value);
    static QString hex4(QChar c);

    // --- service addresses ---
    virtual QString gateUrl() const;
    QString testUrl(qsizetype index) const;
    QString expertReviewUrl(const QStringList &names) const;
    QString quickStartUrl() const;
    QString baziUrl() const;
    QString reviewHomeUrl() const;
    // What the BaZi and review addresses begin with, in the same encoded form as the addresses.
    QString baziPrefix() const;
    QString reviewPrefix() const;

private:
    struct WordView;
    // The order of the counts at that position, for the child's sex.
    CharRankComparator rankOrder(Position position) const
    {
        return CharRankComparator(m_charInfo, sexOf(m_record.male), position);
    }
    void adjustCounts(qsizetype index, int delta);
    quint64 libraryWord(qsizetype w) const;
    // Replaces the selection's words over a group by op(word index, mask of the group's bits,
    // old word) (bits outside the mask stay) and follows the change in both counts; sign says
    // whether op only adds (+1) or only removes (-1).
    template <typename Op> void changeGroup(const CandidateList::Group &group, int sign, Op op);
    // Adds sign to both counts of each name of the group whose bit is set in bits.
    void countGroup(const CandidateList::Group &group, const WordView &bits, int sign);
    void countRow(const CandidateList::Group &group, quint32 row, const WordView &bits, int sign);
    // Every change of the candidate set marks its words [from, to), so a commit knows what
    // changed; setSelectionWord changes and marks one.
    void setSelectionWord(qsizetype w, quint64 bits);
    void markUnsnapped(qsizetype from, qsizetype to);
    void snapshotSelection();
    void buildExemptions();
    std::optional<QString> failSave(const QString &why);
    // Whether the entry names a version saved for another candidate list.
    bool isOtherProjects(const QString &entry) const;

    CharInfo m_charInfo;
    SettingsRecord m_record; // groups and mainstream names dropped once expanded
    FiveElement m_bestElement = FiveElement::Gold;
    std::array<qint32, 5> m_usableElements{};
    CandidateList m_names;
    QSet<QString> m_mainstreamNames;
    BitSet m_inMainstream;
    QList<std::pair<QString, qint32>> m_recommended;
    // The names that a required character keeps at the first / last position; empty when no
    // character is required there.
    BitSet m_exemptFirst;
    BitSet m_exemptLast;
    // Scratch of changeGroup, the removals and the commits, kept between calls.
    std::vector<quint64> m_changed;
    std::vector<quint64> m_columns;      // column masks of the groups being changed
    std::vector<quint32> m_groupColumns; // per group, 1 + where its mask starts, or 0

    BitSet m_selection;
    BitSet m_elementMask;
    bool m_fullCombination = false;
    qint32 m_selectedCount = 0;
    CharCounts m_firstCounts;
    CharCounts m_lastCounts;
    std::deque<BitSet> m_selectionHistory;
    std::deque<BitSet> m_elementHistory;
    // A commit copies only the words of the selection that can differ from the snapshot whose
    // storage it takes: one bit per word of the selection, set where it changed since the
    // newest snapshot, and per pair of neighbouring snapshots where they can differ (oldest
    // pair first).
    BitSet m_unsnapped;
    std::deque<BitSet> m_snapshotDiffs;
    bool m_dirty = false;

    QByteArray m_projectFingerprint;
    QStringList m_savedVersions;
    std::optional<QString> m_currentLabel;
    QString m_lastSaveError;
    Clock m_clock;
};
