/*
 * Builds an index of characters from a text table and answers lookups from it. Loading trims each
 * line: a header advances the section counter, and any other non-empty line is cut into entries
 * that join the sets of the current section.
 */
#include "CharDictionary.h"

#include "TableText.h"

#include <QList>

CharSet CharDictionary::chars(qint32 strokes, FiveElement element) const
{
    const auto byElement = m_byStrokes.find(strokes);
    if (byElement == m_byStrokes.end())
        return CharSet();
    const auto set = byElement->second.find(element);
    if (set == byElement->second.end())
        return CharSet();
    return set->second.copy();
}

void CharDictionary::addLine(const QString &line, qint32 strokes)
{
    // "鑫(金)铭(金)" splits into "鑫(金", "铭(金" and an empty piece; the last has no opening bracket and
    // is skipped.
    for (QStringView piece : QStringView(line).split(u')')) {
        const qsizetype open = piece.indexOf(u'(');
        if (open < 0)
            continue;
        const QString character = TableText::trimBlanks(piece.left(open));
        const QString elementText = TableText::trimBlanks(piece.mid(open + 1));
        const auto element = Elements::fromChinese(elementText);
        // The size counts UTF-16 units, so a character stored as a surrogate pair is skipped as
        // well.
        if (character.size() != 1 || !element)
            continue;
        m_byStrokes[strokes][*element].add(character.front());
    }
}

CharDictionary CharDictionary::load(const QString &path)
{
    CharDictionary dictionary;
    qint32 strokes = 0;
    TableText::readLines(path, [&](const QString &raw) {
        const QString line = TableText::trimBlanks(raw);
        if (line.isEmpty())
            return true;
        if (line.endsWith(QStringLiteral("画："))) {
            ++strokes;
            return true;
        }
        dictionary.addLine(line, strokes);
        return true;
    });
    return dictionary;
}
