/*
 * Ranks character keys for one sex and position, so that only equal keys tie.
 */
#include "CharRankComparator.h"

#include "data/CharInfo.h"

// Keeps a pointer, so info must outlive the comparator and its copies.
CharRankComparator::CharRankComparator(const CharInfo &info, Sex sex, Position position)
    : m_info(&info)
    , m_sex(sex)
    , m_position(position)
{
}

int CharRankComparator::compare(const CharKey &a, const CharKey &b) const
{
    // The lower rank sorts first.
    const qint32 ra = m_info->rank(a.character, m_sex, m_position);
    const qint32 rb = m_info->rank(b.character, m_sex, m_position);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    if (a.character != b.character)
        return a.character.unicode() < b.character.unicode() ? -1 : 1;
    if (a.strokes != b.strokes)
        return a.strokes < b.strokes ? -1 : 1;
    return 0;
}
