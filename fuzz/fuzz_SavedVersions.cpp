// The saved versions of a working folder whose "results" and one file of "saved" are arbitrary,
// loaded by an engine built from the record that the built-in tables generate. The input is a
// two-byte big-endian length, that many bytes of "results", and the rest as "saved/0315-093000".
// Every load must end in the masks of the version's file or in the factory defaults, with the
// counts of the loaded candidate set.
#include "FuzzSupport.h"
#include "ReferenceEngine.h"

#include "engine/NamingEngine.h"
#include "engine/ResultsFile.h"
#include "engine/SavedVersionFile.h"

#include <QBuffer>
#include <QDir>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

using FuzzSupport::fail;

namespace {

const QString STAMP = QStringLiteral("0315-093000");
const QString FACTORY = QStringLiteral("出厂版本");
// The newest entry and a few of the list after it; each load is a pass over every name.
constexpr qsizetype MAX_LOADS = 3;

struct Project {
    std::unique_ptr<NamingEngine> engine;
    SavedMasks factory;
    // Per name, the number of its key in each count map, found from its text and strokes.
    std::vector<qsizetype> firstKey;
    std::vector<qsizetype> lastKey;
};

Project &project()
{
    static Project p = [] {
        FuzzSupport::setUp();
        const FuzzSupport::InWorkingFolder inFolder;
        if (!QDir().mkdir(SavedVersionFile::FOLDER))
            fail(QStringLiteral("cannot make the folder saved"));
        Project made;
        made.engine = std::make_unique<NamingEngine>(FuzzSupport::generatedRecord());
        const NamingEngine &e = *made.engine;
        if (e.givenNames().isEmpty())
            fail(QStringLiteral("the generated record has no names"));
        // The start, decided name by name; its masks are the factory defaults.
        const QString differences = Fixture::ReferenceEngine(e).differences(e);
        if (!differences.isEmpty())
            fail(differences);
        made.factory = {e.selection(), e.elementMask()};
        for (qsizetype i = 0; i < e.givenNames().size(); ++i) {
            const QString text = e.givenNames().at(i);
            const CandidateInfo info = e.candidateInfo(i);
            made.firstKey.push_back(e.firstCharCounts().indexOf(
                info.isSingle() ? SINGLE_NAME_KEY : CharKey{text.front(), info.firstStrokes}));
            made.lastKey.push_back(e.lastCharCounts().indexOf({text.back(), info.lastStrokes}));
            if (made.firstKey.back() < 0 || made.lastKey.back() < 0)
                fail(QStringLiteral("name %1 has no key").arg(i));
        }
        return made;
    }();
    return p;
}

// Each count is that of the loaded candidates with the key.
void checkCounts(const Project &p, const CharCounts &counts, const std::vector<qsizetype> &keyOf)
{
    std::vector<qint32> expected(size_t(counts.size()), 0);
    p.engine->selection().forEachSetBit([&](qsizetype i) { ++expected[size_t(keyOf[size_t(i)])]; });
    for (qsizetype k = 0; k < counts.size(); ++k) {
        if (counts.count(k) != expected[size_t(k)])
            fail(QStringLiteral("count %1 of key %2, expected %3")
                     .arg(counts.count(k))
                     .arg(k)
                     .arg(expected[size_t(k)]));
    }
}

// The engine has just loaded entry. Only the entry that names "saved/0315-093000" has a file;
// the factory entry, every other one and a damaged file give the factory defaults.
void check(const Project &p, const QString &entry, const std::optional<QString> &labelBefore,
           const QByteArray &saved)
{
    const NamingEngine &e = *p.engine;
    const qsizetype blank = entry.indexOf(QLatin1Char(' '));
    const bool named = entry != FACTORY && blank >= 0 && entry.left(blank) == STAMP;
    std::optional<QString> label = labelBefore;
    if (entry == FACTORY)
        label = QStringLiteral("全家");
    else if (named)
        label = entry.mid(blank + 1);
    if (e.currentLabel() != label)
        fail(QStringLiteral("label after loading \"%1\"").arg(entry));

    SavedMasks expected = p.factory;
    // A file with bits beyond the names was made for another list: dropping those bits and
    // dropping the whole file are both sound.
    bool orFactory = false;
    if (named) {
        QBuffer file;
        file.setData(saved);
        file.open(QIODevice::ReadOnly);
        if (std::optional<SavedMasks> read = SavedVersionFile::read(file)) {
            expected = std::move(*read);
            const BitSet asRead = expected.selection;
            expected.selection.clearFrom(e.givenNames().size());
            orFactory = !(asRead == expected.selection);
        }
    }
    const auto loaded = [&](const SavedMasks &masks) {
        return e.selection() == masks.selection && e.elementMask() == masks.elementMask;
    };
    if (!loaded(expected) && !(orFactory && loaded(p.factory)))
        fail(QStringLiteral("the masks after loading \"%1\"").arg(entry));
    FuzzSupport::checkInvariants(e);
    checkCounts(p, e.firstCharCounts(), p.firstKey);
    checkCounts(p, e.lastCharCounts(), p.lastKey);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Project &p = project();
    const FuzzSupport::InWorkingFolder inFolder;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype length =
        size < 2 ? 0 : qMin(qsizetype(quint8(data[0]) << 8 | quint8(data[1])), bytes.size() - 2);
    const QByteArray results = bytes.mid(2, length);
    const QByteArray saved = bytes.mid(2 + length);
    FuzzSupport::writeFile(ResultsFile::PATH, results);
    FuzzSupport::writeFile(SavedVersionFile::path(STAMP), saved);

    NamingEngine &e = *p.engine;
    std::optional<QString> label = e.currentLabel();
    e.loadSavedVersions();
    QBuffer listed;
    listed.setData(results);
    listed.open(QIODevice::ReadOnly);
    const QStringList entries = e.savedVersions();
    if (entries != QStringList{FACTORY} + ResultsFile::readLines(listed))
        fail(QStringLiteral("the list is not the factory entry and the lines of results"));
    check(p, entries.constLast(), label, saved);
    for (qsizetype i = 1; i < qMin(entries.size(), MAX_LOADS + 1); ++i) {
        label = e.currentLabel();
        e.loadVersion(entries.at(i));
        check(p, entries.at(i), label, saved);
    }
    return 0;
}
