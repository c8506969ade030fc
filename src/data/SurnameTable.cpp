#include "SurnameTable.h"

#include "DataChains.h"
#include "DataErrors.h"
#include "TableText.h"

#include <QtDebug>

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

SurnameTable SurnameTable::loadSurnames(const QString &path)
{
    SurnameTable table;
    auto chain = openTextChain(path);
    if (!chain) {
        qWarning("%s: cannot be opened", qPrintable(path));
        return table;
    }
    try {
        while (const auto raw = chain->readLine()) {
            const QString line = TableText::trimBlanks(*raw);
            if (!line.isEmpty())
                table.addLine(line);
        }
    } catch (const DataError &e) {
        qWarning("%s: %s", qPrintable(path), e.what());
    }
    chain->close();
    return table;
}
