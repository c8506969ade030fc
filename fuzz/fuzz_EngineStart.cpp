// The resuming start from an arbitrary "set.db", beside the built-in "h.db3" copied into the
// working folder. Every outcome must be the fatal data error of a record that is refused, or an
// engine whose names are the record's groups expanded in order and whose state is the factory
// state of the mainstream library, counted right.
#include "FuzzSupport.h"
#include "ReferenceEngine.h"

#include "engine/NamingEngine.h"

#include "data/InputStream.h"
#include "data/SettingsRecord.h"

#include <QHash>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

using FuzzSupport::fail;
using FuzzSupport::FatalRaised;

namespace {

bool setUp()
{
    FuzzSupport::setUp();
    const FuzzSupport::InWorkingFolder inFolder;
    FuzzSupport::writeFile(QStringLiteral("h.db3"), FuzzSupport::builtIn(QStringLiteral("h.db3")));
    return true;
}

std::optional<SettingsRecord> readRecord(const QByteArray &bytes)
{
    MemoryInputStream in(bytes);
    try {
        return readSettings(in);
    } catch (const FatalRaised &) {
        return std::nullopt;
    }
}

// The groups the engine refuses although the reader took them: an element ordinal outside 0 to
// 4, a two-character group with first stroke count 0, more names than any project holds.
bool refusedGroups(const SettingsRecord &record)
{
    const auto bad = [](qint32 ordinal) { return ordinal < 0 || ordinal > 4; };
    qint64 names = 0;
    for (const NameGroup &g : record.groups) {
        if (bad(g.firstElement))
            return true;
        if (g.isSingle()) {
            names += g.firstChars.size();
        } else {
            if (bad(g.secondElement) || g.firstStrokes == 0)
                return true;
            names += qint64(g.firstChars.size()) * g.secondChars.size();
        }
        if (names > CandidateList::MAX_NAMES)
            return true;
    }
    return false;
}

// The names and their data in record order: first characters outer, second inner; a
// one-character name carries its group's stroke count and element in the last-position fields.
void checkNames(const NamingEngine &e, const SettingsRecord &record)
{
    qsizetype i = 0;
    const auto expect = [&](const QString &text, CandidateInfo info) {
        if (i >= e.givenNames().size() || e.givenNames().at(i) != text ||
            !(e.candidateInfo(i) == info))
            fail(QStringLiteral("name %1 is not %2 of the record").arg(i).arg(text));
        ++i;
    };
    for (const NameGroup &g : record.groups) {
        const FiveElement first = FiveElement(g.firstElement);
        if (g.isSingle()) {
            for (const QChar c : g.firstChars)
                expect(QString(c), {0, FiveElement::Gold, g.firstStrokes, first});
            continue;
        }
        for (const QChar a : g.firstChars) {
            for (const QChar b : g.secondChars)
                expect(QString(a) + b,
                       {g.firstStrokes, first, g.secondStrokes, FiveElement(g.secondElement)});
        }
    }
    if (i != e.givenNames().size())
        fail(QStringLiteral("%1 names, the record has %2").arg(e.givenNames().size()).arg(i));
}

// Each of the first 20 mainstream entries once, in record order, with the index of its first
// occurrence among the names or -1.
void checkRecommended(const NamingEngine &e, const SettingsRecord &record)
{
    QStringList expected;
    for (qsizetype m = 0; m < qMin<qsizetype>(20, record.mainstreamNames.size()); ++m) {
        if (!expected.contains(record.mainstreamNames.at(m)))
            expected.append(record.mainstreamNames.at(m));
    }
    QHash<QString, qint32> firstAt;
    for (const QString &name : std::as_const(expected))
        firstAt.insert(name, -1);
    for (qsizetype i = e.givenNames().size() - 1; i >= 0; --i) {
        const auto it = firstAt.find(e.givenNames().at(i));
        if (it != firstAt.end())
            *it = qint32(i);
    }
    if (e.recommended().size() != expected.size())
        fail(QStringLiteral("%1 recommended, expected %2")
                 .arg(e.recommended().size())
                 .arg(expected.size()));
    for (qsizetype r = 0; r < expected.size(); ++r) {
        if (e.recommended().at(r).first != expected.at(r) ||
            e.recommended().at(r).second != firstAt.value(expected.at(r)))
            fail(QStringLiteral("recommended entry %1").arg(r));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool ready = setUp();
    (void)ready;
    const FuzzSupport::InWorkingFolder inFolder;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    FuzzSupport::writeFile(QStringLiteral("set.db"), bytes);

    const std::optional<SettingsRecord> record = readRecord(bytes);
    const bool refused = !record || refusedGroups(*record);
    std::unique_ptr<NamingEngine> engine;
    try {
        engine = std::make_unique<NamingEngine>();
    } catch (const FatalRaised &) {
        if (!refused)
            fail(QStringLiteral("the fatal data error for a record the engine takes"));
        return 0;
    }
    if (refused)
        fail(QStringLiteral("an engine from a record that must be refused"));

    const NamingEngine &e = *engine;
    if (e.fullCombination() || e.savedVersions() != QStringList{QStringLiteral("出厂版本")} ||
        e.currentLabel() != QStringLiteral("全家"))
        fail(QStringLiteral("not the factory version of the mainstream library"));
    if (e.surname() != record->surname || e.baziSummary() != record->baziSummary ||
        e.mainstreamCount() != record->mainstreamCount)
        fail(QStringLiteral("record fields"));
    checkNames(e, *record);
    checkRecommended(e, *record);
    FuzzSupport::checkInvariants(e);
    // The factory candidate set and its counts, decided name by name.
    const Fixture::ReferenceEngine reference(e);
    const QString differences = reference.differences(e);
    if (!differences.isEmpty())
        fail(differences);
    return 0;
}
