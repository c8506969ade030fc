/*
 * Converts a settings record to bytes and back, checking it on the way in. Reading goes from
 * readSettingsFile through readSettings to readFields, which takes the fields one after another
 * and stops at the first value that cannot be right. Nothing in the byte form names a field, so
 * readFields with readGroup and encodeSettings must keep the same fields in the same order. A
 * DataError and a DamagedRecord both end in fatalDataError, so callers get no partly filled
 * record.
 */
#include "SettingsRecord.h"

#include "DataChains.h"
#include "DataErrors.h"
#include "DataReader.h"
#include "DataWriter.h"
#include "FatalDataError.h"
#include "ProgramWords.h"
#include "data/ProgramVersion.h"

#include <QIODevice>
#include <QtDebug>

namespace {

const QString PROGRAM_VERSION = QStringLiteral(CX_PROGRAM_VERSION);

// A record that reads to its end but holds values no program could have written.
struct DamagedRecord {};

// A count of zero or less reads nothing and gives an empty string.
QString readChars(DataReader &in, qint32 count)
{
    // No reserve: a damaged count must run into the end of the data, not into an allocation.
    QString chars;
    for (qint32 i = 0; i < count; ++i)
        chars.append(in.readChar());
    return chars;
}

// Both character counts come before either run of characters, so they wait in locals while the
// header is checked.
NameGroup readGroup(DataReader &in)
{
    NameGroup group;
    group.firstStrokes = in.readInt32();
    group.firstElement = in.readInt32();
    const qint32 firstCount = in.readInt32();
    group.secondStrokes = in.readInt32();
    group.secondElement = in.readInt32();
    const qint32 secondCount = in.readInt32();
    // A first count of 0 passes and gives a group without names. A negative second count is not
    // refused: it reads no characters, so the group becomes a one-character group.
    if (firstCount < 0 || !Elements::fromOrdinal(group.firstElement))
        throw DamagedRecord{};
    // The second element and stroke count of a one-character group are never used.
    if (secondCount > 0 && (!Elements::fromOrdinal(group.secondElement) || group.firstStrokes == 0))
        throw DamagedRecord{};
    group.firstChars = readChars(in, firstCount);
    group.secondChars = readChars(in, secondCount);
    return group;
}

SettingsRecord readFields(DataReader &in)
{
    SettingsRecord r;
    r.recordVersion = in.readText();
    // Checked before anything else is read, because the fields after it are laid out as this
    // program expects only if the version matches.
    if (!isCompatibleVersion(r.recordVersion))
        throw DamagedRecord{};
    r.channelNumber = in.readInt32();
    r.channelCode = in.readText();
    r.surname = in.readChar();
    r.birthYear = in.readInt32();
    r.birthMonth = in.readInt32();
    r.birthDay = in.readInt32();
    r.birthHour = in.readInt32();
    r.birthMinute = in.readInt32();
    r.birthPlace = in.readText();
    r.solarYear = in.readInt32();
    r.solarMonth = in.readInt32();
    r.solarDay = in.readInt32();
    r.solarHour = in.readInt32();
    r.solarMinute = in.readInt32();
    r.baziSummary = in.readText();
    // Only the success of the parse matters here; the text itself is kept. An empty summary counts
    // as damage too.
    if (!parseBaziSummary(r.baziSummary))
        throw DamagedRecord{};
    r.male = in.readBool();
    const qint32 groupCount = in.readInt32();
    // The vector grows only as groups are really read, so a huge count costs no memory up front; a
    // negative one gives no groups.
    for (qint32 i = 0; i < groupCount; ++i)
        r.groups.push_back(readGroup(in));
    r.baziFallbackText = in.readText();
    r.quickFallbackText = in.readText();
    r.requiredFirstChars = in.readText();
    r.requiredLastChars = in.readText();
    r.mainstreamCount = in.readInt32();
    // The count stays in the record as it was read: -3 leaves mainstreamCount at -3 with an empty
    // list, which encodeSettings would write as 0.
    for (qint32 i = 0; i < r.mainstreamCount; ++i)
        r.mainstreamNames.append(in.readText());
    return r;
}

} // namespace

bool isCompatibleVersion(const QString &version)
{
    const qsizetype dot = version.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    // The dot belongs to the compared prefix, so major versions must match whole: "3.9.1" is cut
    // to "3.", while "30.1" gives "30.", which a program version 3.x does not start with.
    return PROGRAM_VERSION.startsWith(version.left(dot + 1));
}

std::optional<BaziElements> parseBaziSummary(const QString &summary)
{
    if (summary.isEmpty())
        return std::nullopt;
    // The last character is the best element. In "八字喜金水" that is 水, and the loop below then marks
    // 金 and 水 as usable, so the best element is among the usable ones.
    const auto best = Elements::fromChinese(summary.back());
    if (!best)
        return std::nullopt;
    BaziElements result;
    result.best = *best;
    // Without a "喜" this is -1 and the loop starts at index 0, so the whole summary must then
    // consist of element names.
    const qsizetype lastXi = summary.lastIndexOf(QChar(u'喜'));
    for (qsizetype i = lastXi + 1; i < summary.size(); ++i) {
        const auto e = Elements::fromChinese(summary.at(i));
        if (!e)
            return std::nullopt;
        result.usable[size_t(Elements::ordinal(*e))] = true;
    }
    return result;
}

// A field added or moved here needs the same change in readFields, or the fields after it are read
// from the wrong bytes.
QByteArray encodeSettings(const SettingsRecord &r)
{
    DataWriter out;
    out.writeText(r.recordVersion);
    out.writeInt32(r.channelNumber);
    out.writeText(r.channelCode);
    out.writeChar(r.surname);
    out.writeInt32(r.birthYear);
    out.writeInt32(r.birthMonth);
    out.writeInt32(r.birthDay);
    out.writeInt32(r.birthHour);
    out.writeInt32(r.birthMinute);
    out.writeText(r.birthPlace);
    out.writeInt32(r.solarYear);
    out.writeInt32(r.solarMonth);
    out.writeInt32(r.solarDay);
    out.writeInt32(r.solarHour);
    out.writeInt32(r.solarMinute);
    out.writeText(r.baziSummary);
    out.writeBool(r.male);
    out.writeInt32(qint32(r.groups.size()));
    for (const NameGroup &g : r.groups) {
        out.writeInt32(g.firstStrokes);
        out.writeInt32(g.firstElement);
        // Sizes count UTF-16 code units, matching the one writeChar per unit below.
        out.writeInt32(qint32(g.firstChars.size()));
        out.writeInt32(g.secondStrokes);
        out.writeInt32(g.secondElement);
        out.writeInt32(qint32(g.secondChars.size()));
        for (QChar c : g.firstChars)
            out.writeChar(c);
        for (QChar c : g.secondChars)
            out.writeChar(c);
    }
    out.writeText(r.baziFallbackText);
    out.writeText(r.quickFallbackText);
    out.writeText(r.requiredFirstChars);
    out.writeText(r.requiredLastChars);
    out.writeInt32(qint32(r.mainstreamNames.size()));
    for (const QString &name : r.mainstreamNames)
        out.writeText(name);
    return out.takeBytes();
}

SettingsRecord readSettings(InputStream &source)
{
    DataReader in(source);
    try {
        return readFields(in);
    } catch (const DataError &e) {
        qWarning("settings record: %s", e.what());
    } catch (const DamagedRecord &) {
    }
    // Reached only after one of the catches. There is no record to return here, so this call must
    // not come back.
    fatalDataError();
}

SettingsRecord readSettingsFile()
{
    const QString name = ProgramWords::settingsFile();
    auto device = DataFiles::open(name);
    if (!device) {
        qWarning("%s: cannot be opened", qPrintable(name));
        // Must not return either: the null device would otherwise be moved into the stream.
        fatalDataError();
    }
    // The stream takes over the device, so it is closed through the stream from here on.
    DeviceInputStream stream(std::move(device));
    SettingsRecord record = readSettings(stream);
    stream.close();
    return record;
}
