#include "DictionaryRules.h"

#include "HandLists.h"
#include "NameCorpus.h"
#include "SurnameList.h"

DictionaryRules::DictionaryRules(const NameCorpus &corpus, const SurnameList &surnames,
                                 QSet<QChar> standard)
    : m_corpus(corpus)
    , m_surnames(surnames)
    , m_standard(std::move(standard))
{
}

DictionaryRules::Verdict DictionaryRules::judge(QChar c, int sex) const
{
    if (m_corpus.counts(sex).all.value(c) < minUses)
        return Verdict::FewUses;
    if (!m_standard.contains(c))
        return Verdict::NotStandard;
    if (leansOther(c, sex))
        return Verdict::LeansOther;
    if (mainlySurname(c))
        return Verdict::MainlySurname;
    if (excluded(c, sex))
        return Verdict::Excluded;
    return Verdict::In;
}

bool DictionaryRules::leansOther(QChar c, int sex) const
{
    const NameCorpus::Counts &own = m_corpus.counts(sex);
    const NameCorpus::Counts &other = m_corpus.counts(1 - sex);
    const qint64 nOwn = own.all.value(c), nOther = other.all.value(c);
    // r_o >= factor * r_s with r = uses / names, in integers.
    return nOther >= leanMinUses && nOther * own.names >= leanFactor * nOwn * other.names;
}

bool DictionaryRules::mainlySurname(QChar c) const
{
    if (!m_surnames.isSingle(c))
        return false;
    const qint64 given = m_corpus.counts(0).all.value(c) + m_corpus.counts(1).all.value(c);
    return given * surnameShare < m_corpus.surnameUses(c);
}

bool DictionaryRules::excluded(QChar c, int sex) const
{
    for (const Exclusion &e : HandLists::exclusions()) {
        if (e.character == c.unicode() &&
            (e.scope == ExclusionScope::Both || (e.scope == ExclusionScope::Girls) == (sex == 0)))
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
        return "fewer than 3 uses";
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
