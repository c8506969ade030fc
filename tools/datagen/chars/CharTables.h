#pragma once

#include "DictionaryRules.h"
#include "ElementRule.h"
#include "FiveGrid.h"
#include "KangxiStrokes.h"
#include "NameCorpus.h"
#include "NameReading.h"
#include "SurnameList.h"
#include "TraditionalForms.h"
#include "UnihanTable.h"
#include "WordList.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <array>
#include <memory>
#include <vector>

// Where the character tables are computed from.
struct CharTablesInputs {
    QString unihanFolder;
    QString jiebaDictionary;
    QString corpusFolder;
    QString surnameFile;
    QString thuoclFolder;
    QString openccConfig;
    QString meaningsFile; // hand-written, committed beside the tables
    QString wordReadings; // each jieba word's reading in context

    // The Debian locations, the corpus, surname list, THUOCL lists and word readings under the
    // shared data folder, the meanings in the source tree (by default the one this tool was built
    // from).
    static CharTablesInputs defaults(const QString &sharedData,
                                     const QString &sourceFolder = QString());
    // The first input that is not there, described; empty when all are.
    QString missing() const;
};

// Everything known about one character for the tables.
struct CharFacts {
    char32_t countedForm = 0;
    TraditionalForms::Source formSource = TraditionalForms::Source::Unchanged;
    KangxiStrokes::Count strokes;
    ElementRule::Choice element;
    QString mandarin; // first kMandarin reading, empty when Unihan has none (for the report)
    NameReading::Choice nameReading; // the reading the explanation shows; decides the element
    bool tgh = false;
};

// Computes the six plain tables: a.txt, b.txt (stroke combinations), d.txt, e.txt
// (dictionaries), f.txt (surnames) and h.tsv (character information).
class CharTables {
public:
    struct DictEntry {
        QChar character;
        int count = 0;
    };

    struct DictionaryFigures {
        int candidates = 0; // distinct characters of that sex's given names
        int belowThreshold = 0;
        int notTgh = 0;
        int noStrokes = 0;
        int noElement = 0;
    };

    // A character that a dictionary rule left out (those with too few uses: only with at least
    // the former floor of 3), or that the kept list brought in against a rule.
    struct LeftOut {
        QChar character;
        DictionaryRules::Verdict verdict;
        int count = 0; // uses in the given names of the dictionary's sex
    };
    static constexpr int formerMinUses = 3;

    struct RankedChar {
        QChar character;
        int count = 0;
    };

    static constexpr int minDictionaryCount = DictionaryRules::minUses;
    static constexpr int minRankCount = 2;
    static constexpr int maxSurnameStrokes = 30; // the stroke-combination tables end there

    explicit CharTables(CharTablesInputs inputs);

    bool build();
    QString error() const { return m_error; }

    // File name to content, LF line ends.
    QMap<QString, QByteArray> files() const;
    // Through ToolFiles: a device or a pipe in the folder is written, not replaced. False with
    // the failing file and the reason.
    bool write(const QString &folder, QString *error = nullptr) const;

    const CharFacts &facts(QChar c) const;
    const NameCorpus &corpus() const { return m_corpus; }
    const SurnameList &surnames() const { return m_surnames; }
    const TraditionalForms &forms() const { return m_forms; }
    // sex 0 girls, 1 boys; entries by strokes, then descending count, then code.
    const QList<DictEntry> &dictionary(int sex) const { return m_dictionary[sex]; }
    const DictionaryFigures &dictionaryFigures(int sex) const { return m_dictFigures[sex]; }
    // By rule, then descending count, then code.
    const QList<LeftOut> &leftOut(int sex) const { return m_leftOut[sex]; }
    // The characters in only by the kept list, with the rule it answered for; same order.
    const QList<LeftOut> &keptIn(int sex) const { return m_keptIn[sex]; }
    int maxStrokes(int sex) const { return m_maxStrokes[sex]; }
    const std::vector<FiveGrid::Combo> &combos(int sex) const { return m_combos[sex]; }
    const QMap<int, QList<QChar>> &surnameTable() const { return m_surnameTable; }
    const QList<QChar> &surnamesWithoutRow() const { return m_surnamesWithoutRow; }
    const QList<QChar> &surnamesWithoutStrokes() const { return m_surnamesWithoutStrokes; }
    const QList<QChar> &surnamesNotStandard() const { return m_surnamesNotStandard; }
    const QList<QChar> &surnameSlips() const { return m_surnameSlips; }
    const WordList &words() const { return m_words; }
    const QHash<QChar, QString> &meanings() const { return m_meanings; }
    // Column 0 boys first, 1 boys last, 2 girls first, 3 girls last.
    const QList<RankedChar> &rankList(int column) const { return m_rankLists[column]; }
    const QList<QChar> &infoCharacters() const { return m_infoChars; }
    QString explanation(QChar c) const;
    // The reading the rule gives, overrides left aside (for the report).
    QString ruleReading(QChar c) const;
    // The toned readings the rule chooses from (for the report).
    QStringList tonedReadings(QChar c) const;
    // Dictionary characters with several toned readings and no override, in dictionary order.
    QStringList undecidedReadings() const;
    std::array<int, 4> ranks(QChar c) const;
    int infoSkippedWide() const { return m_infoSkippedWide; }
    int infoSkippedNoStrokes() const { return m_infoSkippedNoStrokes; }
    int rankedWithoutRecord() const { return m_rankedWithoutRecord; }
    // Words of the word readings, and the lines of it that were not word, tab, reading.
    qsizetype wordReadings() const { return m_wordReadings; }
    int wordReadingsMalformed() const { return m_wordReadingsMalformed; }

private:
    bool loadMeanings();
    void buildDictionaries();
    void buildSurnames();
    void buildRanks();
    void buildInfo();

    CharTablesInputs m_inputs;
    UnihanTable m_unihan;
    TraditionalForms m_forms;
    std::unique_ptr<KangxiStrokes> m_strokes;
    SurnameList m_surnames;
    NameCorpus m_corpus;
    WordList m_words;
    mutable QHash<QChar, CharFacts> m_facts;

    QHash<QChar, QString> m_meanings;
    QSet<QChar> m_standard;

    QList<DictEntry> m_dictionary[2];
    DictionaryFigures m_dictFigures[2];
    QList<LeftOut> m_leftOut[2];
    QList<LeftOut> m_keptIn[2];
    int m_maxStrokes[2] = {0, 0};
    std::vector<FiveGrid::Combo> m_combos[2];
    QMap<int, QList<QChar>> m_surnameTable;
    QList<QChar> m_surnamesWithoutRow;
    QList<QChar> m_surnamesWithoutStrokes;
    QList<QChar> m_surnamesNotStandard;
    QList<QChar> m_surnameSlips;
    QList<RankedChar> m_rankLists[4];
    QHash<QChar, std::array<int, 4>> m_ranks;
    QList<QChar> m_infoChars;
    int m_infoSkippedWide = 0;
    int m_infoSkippedNoStrokes = 0;
    int m_rankedWithoutRecord = 0;
    qsizetype m_wordReadings = 0;
    int m_wordReadingsMalformed = 0;
    QString m_error;
};
