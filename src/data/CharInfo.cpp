#include "CharInfo.h"

#include "DataChains.h"
#include "DataErrors.h"
#include "DataWriter.h"
#include "FatalDataError.h"

QString CharInfo::charNote(QChar c) const
{
    return charNotes.value(c);
}

QString CharInfo::strokeSuffix(QChar c, int strokes) const
{
    const auto it = charNotes.constFind(c);
    if (it == charNotes.constEnd() || it->isEmpty() || it->front() != c)
        return QString();
    return QString::number(strokes);
}

qint32 CharInfo::rank(QChar c, Sex sex, Position position) const
{
    const int column = (sex == Sex::Boy ? 0 : 2) + (position == Position::Last ? 1 : 0);
    const auto it = charRanks.constFind(c);
    if (it == charRanks.constEnd() || (*it)[size_t(column)] == 0)
        return UNRANKED;
    return (*it)[size_t(column)];
}

QByteArray encodeCharInfo(const QList<CharInfoRecord> &records)
{
    DataWriter out;
    for (const CharInfoRecord &r : records) {
        out.writeText(r.character);
        out.writeText(r.note);
        for (qint32 rank : r.ranks)
            out.writeInt32(rank);
    }
    return out.takeBytes();
}

CharInfo loadCharInfo()
{
    auto chain = openCharInfoChain();
    // A missing built-in copy is a damaged installation like a damaged one.
    if (!chain)
        fatalDataError();

    CharInfo info;
    int stored = 0;
    DataReader &in = chain->reader();
    try {
        for (;;) {
            const QString character = in.readText();
            QString note = in.readText();
            CharRanks ranks;
            for (qint32 &r : ranks)
                r = in.readInt32();
            // An empty character text has no unit to key the record by.
            if (character.isEmpty())
                continue;
            info.charNotes.insert(character.front(), std::move(note));
            info.charRanks.insert(character.front(), ranks);
            ++stored;
        }
    } catch (const DataError &) {
        // The end of the data, a cut record or damage after the last complete record: the
        // records before it are the table.
    }
    chain->close();
    if (stored == 0)
        fatalDataError();

    info.charNotes.insert(
        SINGLE_NAME_CHAR,
        QStringLiteral("本软件中该字代表所有单字名，不勾选该字将筛掉所有单字名。"));
    info.charRanks.insert(SINGLE_NAME_CHAR, CharRanks{200, 200, 200, 200});
    return info;
}
