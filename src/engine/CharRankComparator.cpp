#include "CharRankComparator.h"

#include "data/CharInfo.h"

CharRankComparator::CharRankComparator(const CharInfo &info, int sexIndex, int position)
    : m_info(&info)
    , m_sexIndex(sexIndex)
    , m_position(position)
{
}

int CharRankComparator::compare(const CharKey &a, const CharKey &b) const
{
    const int column = 2 * m_sexIndex + m_position;
    const qint32 ra = m_info->rank(a.character, column);
    const qint32 rb = m_info->rank(b.character, column);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    if (a.character != b.character)
        return a.character.unicode() < b.character.unicode() ? -1 : 1;
    if (a.strokes != b.strokes)
        return a.strokes < b.strokes ? -1 : 1;
    return 0;
}
