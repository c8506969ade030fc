/*
 * Decides whether a character may enter the given-name dictionary of one sex, from corpus counts,
 * a set of standard characters, the surname list and two hand lists. judge runs its tests in a
 * fixed order and returns the first that fails. The corpus, the surname list and the arrays behind
 * the spans are only referenced and must outlive the object.
 */
#include "DictionaryRules.h"

#include "HandLists.h"
#include "NameCorpus.h"
#include "SurnameList.h"

DictionaryRules::DictionaryRules(const NameCorpus &corpus, const SurnameList &surnames,
                                 QSet<QChar> standard, std::span<const KeptCharacter> kept,
                                 std::span<const Exclusion> exclusions)
    : m_corpus(corpus)
    , m_surnames(surnames)
    , m_standard(std::move(standard))
    , m_kept(kept)
    , m_exclusions(exclusions)
{
}

DictionaryRules::Verdict DictionaryRules::judge(QChar c, int sex, Verdict *keptFrom) const
{
    const bool onKeptList = kept(c, sex);
    Verdict answered = Verdict::In;
    if (keptFrom)
        *keptFrom = Verdict::In;
    const int uses = m_corpus.counts(sex).all.value(c);
    // A kept entry excuses 1 to 4 uses but not 0: a character with no use for this sex stays out.
    if (uses == 0 || (uses < minUses && !onKeptList))
        return Verdict::FewUses;
    if (uses < minUses)
        answered = Verdict::FewUses;
    if (!m_standard.contains(c))
        return Verdict::NotStandard;
    if (leansOther(c, sex)) {
        if (!onKeptList)
            return Verdict::LeansOther;
        // The first excused rule is the one reported, so a kept character with 3 uses that also
        // leans gives FewUses.
        if (answered == Verdict::In)
            answered = Verdict::LeansOther;
    }
    if (mainlySurname(c))
        return Verdict::MainlySurname;
    if (excluded(c, sex))
        return Verdict::Excluded;
    // Written only on admission; a rejected character leaves the In set at the top.
    if (keptFrom)
        *keptFrom = answered;
    return Verdict::In;
}

bool DictionaryRules::leansOther(QChar c, int sex) const
{
    const NameCorpus::Counts &own = m_corpus.counts(sex);
    const NameCorpus::Counts &other = m_corpus.counts(1 - sex);
    // With 1000 names on each side, 5 own uses against 15 give 15000 >= 15000 and lean; 9 other
    // uses are too few whatever the ratio.
    const qint64 nOwn = own.all.value(c), nOther = other.all.value(c);
    // r_o >= factor * r_s with r = uses / names, in integers.
    return nOther >= leanMinUses && nOther * own.names >= leanFactor * nOwn * other.names;
}

bool DictionaryRules::mainlySurname(QChar c) const
{
    if (!m_surnames.isSingle(c))
        return false;
    const qint64 given = m_corpus.counts(0).all.value(c) + m_corpus.counts(1).all.value(c);
    // Uses for both sexes are summed: 10 given uses against 81 as a surname give 80 < 81 and
    // reject, 80 as a surname would not.
    return given * surnameShare < m_corpus.surnameUses(c);
}

bool DictionaryRules::excluded(QChar c, int sex) const
{
    for (const Exclusion &e : m_exclusions) {
        if (e.character == c.unicode() && HandLists::inScope(e.scope, sex))
            return true;
    }
    return false;
}

bool DictionaryRules::kept(QChar c, int sex) const
{
    for (const KeptCharacter &k : m_kept) {
        if (k.character == c.unicode() && HandLists::inScope(k.scope, sex))
            return true;
    }
    return false;
}

const char *DictionaryRules::verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::In:
        return "in";
    case Verdict::FewUses:
        static_assert(minUses == 5);
        return "fewer than 5 uses";
    case Verdict::NotStandard:
        return "not in kTGH";
    case Verdict::LeansOther:
        return "leans to the other sex";
    case Verdict::MainlySurname:
        return "mainly a surname";
    case Verdict::Excluded:
        return "on the exclusion list";
    }
    return "";
}
