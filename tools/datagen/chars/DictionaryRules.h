#pragma once

#include "HandLists.h"

#include <QChar>
#include <QSet>

#include <span>

class NameCorpus;
class SurnameList;

// Which characters of the corpus's given names a dictionary admits: enough evidence, no lean to
// the other sex, not mainly a surname, not on the exclusion list. The kept list answers for
// the first two.
class DictionaryRules {
public:
    enum class Verdict { In, FewUses, NotStandard, LeansOther, MainlySurname, Excluded };

    static constexpr int minUses = 5;
    // Out when the other sex uses it at least this many times as often per name ...
    static constexpr int leanFactor = 3;
    // ... and at least this many times in all.
    static constexpr int leanMinUses = 10;
    // A surname is mainly a surname when its given-name uses are fewer than 1/surnameShare of
    // its uses as a surname.
    static constexpr int surnameShare = 8;

    // standard: the characters of the 通用规范汉字表.
    DictionaryRules(const NameCorpus &corpus, const SurnameList &surnames, QSet<QChar> standard,
                    std::span<const KeptCharacter> kept = HandLists::keptCharacters(),
                    std::span<const Exclusion> exclusions = HandLists::exclusions());

    // sex 0 girls, 1 boys. keptFrom, when given, is set to the rule that a kept entry answered
    // for (FewUses or LeansOther), else to In.
    Verdict judge(QChar c, int sex, Verdict *keptFrom = nullptr) const;
    static const char *verdictName(Verdict verdict);

private:
    bool leansOther(QChar c, int sex) const;
    bool mainlySurname(QChar c) const;
    bool excluded(QChar c, int sex) const;
    bool kept(QChar c, int sex) const;

    const NameCorpus &m_corpus;
    const SurnameList &m_surnames;
    QSet<QChar> m_standard;
    std::span<const KeptCharacter> m_kept;
    std::span<const Exclusion> m_exclusions;
};
