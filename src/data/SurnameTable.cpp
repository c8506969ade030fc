/*
 * Maps surname characters to stroke counts, filled from a text file by load and addLine and
 * queried by strokes.
 */
#include "SurnameTable.h"

#include "TableText.h"

#include <QList>

std::optional<qint32> SurnameTable::strokes(QChar surname) const
{
    const auto it = surnameStrokes.constFind(surname);
    if (it == surnameStrokes.constEnd())
        return std::nullopt;
    return *it;
}

void SurnameTable::addLine(const QString &line)
{
    const qsizetype hua = line.indexOf(u'画');
    if (hua < 0)
        return;
    // The digits must touch "画": for "5 画" the text is "5 ", which parseDecimal refuses.
    const auto count = TableText::parseDecimal(QStringView(line).left(hua));
    if (!count)
        return;
    // Pieces are not trimmed: a blank after "、" makes the piece two characters long.
    const QString names = TableText::trimBlanks(QStringView(line).mid(hua + 1));
    for (QStringView piece : QStringView(names).split(u'、')) {
        if (piece.size() == 1)
            surnameStrokes.insert(piece.front(), *count);
    }
}

SurnameTable SurnameTable::load(const QString &path)
{
    SurnameTable table;
    // The result is ignored, so surnames added before a read failure stay usable.
    TableText::readLines(path, [&](const QString &raw) {
        const QString line = TableText::trimBlanks(raw);
        if (!line.isEmpty())
            table.addLine(line);
        // Accepts skipped lines as well, since false would end the reading.
        return true;
    });
    return table;
}
