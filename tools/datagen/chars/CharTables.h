#pragma once

#include "ElementRule.h"
#include "FiveGrid.h"
#include "KangxiStrokes.h"
#include "NameCorpus.h"
#include "SurnameList.h"
#include "TraditionalForms.h"
#include "UnihanTable.h"
#include "WordList.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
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
    QString openccConfig;

    // The Debian locations, and the corpus and surname list under the shared data folder.
    static CharTablesInputs defaults(const QString &sharedData);
    // The first input that is not there, described; empty when all are.
    QString missing() const;
};

// Everything known about one character for the tables.
struct CharFacts {
    char32_t countedForm = 0;
    TraditionalForms::Source formSource = TraditionalForms::Source::Unchanged;
    KangxiStrokes::Count strokes;
    ElementRule::Choice element;
    QString reading; // first kMandarin reading, empty when Unihan has none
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
        int excluded = 0;
        int noStrokes = 0;
        int noElement = 0;
    };

    struct RankedChar {
        QChar character;
        int count = 0;
    };

    static constexpr int minDictionaryCount = 3;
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
    int maxStrokes(int sex) const { return m_maxStrokes[sex]; }
    const std::vector<FiveGrid::Combo> &combos(int sex) const { return m_combos[sex]; }
    const QMap<int, QList<QChar>> &surnameTable() const { return m_surnameTable; }
    const QList<QChar> &surnamesWithoutRow() const { return m_surnamesWithoutRow; }
    const QList<QChar> &surnamesWithoutStrokes() const { return m_surnamesWithoutStrokes; }
    // Column 0 boys first, 1 boys last, 2 girls first, 3 girls last.
    const QList<RankedChar> &rankList(int column) const { return m_rankLists[column]; }
    const QList<QChar> &infoCharacters() const { return m_infoChars; }
    QString explanation(QChar c) const;
    std::array<int, 4> ranks(QChar c) const;
    int infoSkippedWide() const { return m_infoSkippedWide; }
    int infoSkippedNoStrokes() const { return m_infoSkippedNoStrokes; }
    int rankedWithoutRecord() const { return m_rankedWithoutRecord; }

private:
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

    QList<DictEntry> m_dictionary[2];
    DictionaryFigures m_dictFigures[2];
    int m_maxStrokes[2] = {0, 0};
    std::vector<FiveGrid::Combo> m_combos[2];
    QMap<int, QList<QChar>> m_surnameTable;
    QList<QChar> m_surnamesWithoutRow;
    QList<QChar> m_surnamesWithoutStrokes;
    QList<RankedChar> m_rankLists[4];
    QHash<QChar, std::array<int, 4>> m_ranks;
    QList<QChar> m_infoChars;
    int m_infoSkippedWide = 0;
    int m_infoSkippedNoStrokes = 0;
    int m_rankedWithoutRecord = 0;
    QString m_error;
};
