#pragma once

#include <QChar>
#include <QSet>

class NameCorpus;
class SurnameList;

// Which characters of the corpus's given names a dictionary admits: enough evidence, no lean to
// the other sex, not mainly a surname, not on the exclusion list.
class DictionaryRules {
public:
    enum class Verdict { In, FewUses, NotStandard, LeansOther, MainlySurname, Excluded };

    static constexpr int minUses = 3;
    // Out when the other sex uses it at least this many times as often per name ...
    static constexpr int leanFactor = 4;
    // ... and at least this many times in all.
    static constexpr int leanMinUses = 10;
    // A surname is mainly a surname when its given-name uses are fewer than 1/surnameShare of
    // its uses as a surname.
    static constexpr int surnameShare = 8;

    // standard: the characters of the 通用规范汉字表.
    DictionaryRules(const NameCorpus &corpus, const SurnameList &surnames, QSet<QChar> standard);

    // sex 0 girls, 1 boys.
    Verdict judge(QChar c, int sex) const;
    static const char *verdictName(Verdict verdict);

private:
    bool leansOther(QChar c, int sex) const;
    bool mainlySurname(QChar c) const;
    bool excluded(QChar c, int sex) const;

    const NameCorpus &m_corpus;
    const SurnameList &m_surnames;
    QSet<QChar> m_standard;
};
