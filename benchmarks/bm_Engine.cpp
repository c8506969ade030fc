// The engine's linear passes on a synthetic record of 1,000,000 names, each against a bare pass
// over the same number of names (summing one 32-bit value per name) timed in the same
// iterations. `ratio` = operation time / bare pass time. `bytes_per_name` = the engine's heap
// for the names, the candidate set and a full undo history, per name.
#include "engine/NamingEngine.h"

#include "data/DataWriter.h"
#include "data/Packer.h"
#include "data/SettingsRecord.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <numeric>
#include <random>

namespace {

constexpr int groupSide = 50;      // 50 first x 50 second characters: 2,500 names a group
constexpr int twoCharGroups = 399; // + one group of 2,500 one-character names = 1,000,000

QString chars(std::mt19937 &rng, int count)
{
    QString s;
    for (int i = 0; i < count; ++i)
        s.append(QChar(char16_t(0x4E00 + rng() % 3000)));
    return s;
}

QByteArray syntheticRecord()
{
    std::mt19937 rng(42);
    SettingsRecord r;
    r.recordVersion = QStringLiteral("3.3");
    r.channelNumber = 362;
    r.channelCode = QStringLiteral("pqd");
    r.surname = QChar(u'王');
    r.birthYear = r.solarYear = 2010;
    r.birthMonth = r.solarMonth = 5;
    r.birthDay = r.solarDay = 3;
    r.baziSummary = QStringLiteral("八字喜金水木");
    r.male = true;
    for (int g = 0; g < twoCharGroups; ++g) {
        NameGroup group;
        group.firstStrokes = 1 + int(rng() % 20);
        group.firstElement = int(rng() % 5);
        group.firstChars = chars(rng, groupSide);
        group.secondStrokes = 1 + int(rng() % 20);
        group.secondElement = int(rng() % 5);
        group.secondChars = chars(rng, groupSide);
        r.groups.push_back(group);
    }
    NameGroup single;
    single.firstStrokes = 7;
    single.firstElement = 0;
    single.firstChars = chars(rng, 2500);
    r.groups.push_back(single);
    for (int m = 0; m < 20000; ++m)
        r.mainstreamNames.append(chars(rng, 2));
    r.mainstreamCount = qint32(r.mainstreamNames.size());
    return encodeSettings(r);
}

QByteArray charInfoFile()
{
    DataWriter out;
    for (int i = 0; i < 3000; ++i) {
        const QChar c(char16_t(0x4E00 + i));
        out.writeText(QString(c));
        out.writeText(QString(c) + QStringLiteral("：说明"));
        for (int col = 0; col < 4; ++col)
            out.writeInt32((i * 7 + col * 13) % 4000);
    }
    return packData(out.bytes());
}

// One engine for every benchmark, built in a temporary working folder.
struct Setup {
    QTemporaryDir dir;
    std::unique_ptr<NamingEngine> engine;
    std::vector<quint32> bare;

    Setup()
    {
        QDir::setCurrent(dir.path());
        QFile h(QStringLiteral("h.db3"));
        h.open(QIODevice::WriteOnly);
        h.write(charInfoFile());
        h.close();
        engine = std::make_unique<NamingEngine>(syntheticRecord());
        bare.assign(size_t(engine->givenNames().size()), 0);
        std::iota(bare.begin(), bare.end(), 0u);
    }
};

Setup &setup()
{
    static Setup s;
    return s;
}

using Clock = std::chrono::steady_clock;

quint64 barePass(const std::vector<quint32> &values)
{
    quint64 sum = 0;
    for (quint32 v : values)
        sum += v;
    return sum;
}

// Runs op (timed) and the bare pass (timed) once per iteration; untimed() restores the state.
template <typename Op, typename Untimed>
void measure(benchmark::State &state, Op op, Untimed untimed, int passes = 1)
{
    Setup &s = setup();
    // Every benchmark starts from the factory candidate set of the full-combination library.
    if (!s.engine->fullCombination())
        s.engine->switchLibrary();
    s.engine->loadVersion(QStringLiteral("出厂版本"));
    state.counters["selected"] = s.engine->selectedCount();
    Clock::duration opTime{}, bareTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        op(*s.engine);
        const auto t1 = Clock::now();
        for (int p = 0; p < passes; ++p)
            benchmark::DoNotOptimize(barePass(s.bare));
        const auto t2 = Clock::now();
        opTime += t1 - t0;
        bareTime += t2 - t1;
        state.PauseTiming();
        untimed(*s.engine);
        state.ResumeTiming();
    }
    state.counters["ratio"] = double(opTime.count()) / double(bareTime.count());
    state.counters["names"] = double(s.engine->givenNames().size());
}

void BM_SetElementAllowed(benchmark::State &state)
{
    measure(
        state, [](NamingEngine &e) { e.setElementAllowed(true, FiveElement::Gold, false); },
        [](NamingEngine &e) { e.setElementAllowed(true, FiveElement::Gold, true); });
}

void BM_RemoveByFirstChar(benchmark::State &state)
{
    // The most frequent first character among the current candidates.
    const CharCounts &counts = setup().engine->firstCharCounts();
    qsizetype best = 0;
    for (qsizetype k = 1; k < counts.size(); ++k) {
        if (counts.count(k) > counts.count(best))
            best = k;
    }
    const CharKey key = counts.key(best);
    state.counters["removed"] = counts.count(best);
    measure(
        state, [key](NamingEngine &e) { e.removeByFirstChar(key.character, 0); },
        [](NamingEngine &e) {
            e.commitStep();
            e.undo();
        });
}

void BM_CommitStepAndUndo(benchmark::State &state)
{
    measure(
        state,
        [](NamingEngine &e) {
            e.commitStep();
            e.undo();
        },
        [](NamingEngine &) {});
}

void BM_SwitchLibrary(benchmark::State &state)
{
    measure(
        state, [](NamingEngine &e) { e.switchLibrary(); }, [](NamingEngine &) {});
}

void BM_RecountChars(benchmark::State &state)
{
    measure(
        state, [](NamingEngine &e) { e.recountChars(); }, [](NamingEngine &) {});
}

void BM_EngineMemory(benchmark::State &state)
{
    NamingEngine &e = *setup().engine;
    for (auto _ : state) {
        for (int i = 0; i < NamingEngine::maxHistory; ++i)
            e.commitStep();
    }
    const double names = double(e.givenNames().size());
    state.counters["bytes_per_name"] = double(e.nameMemoryBytes()) / names;
    state.counters["history"] = double(e.selectionHistory().size());
    state.counters["names"] = names;
}

} // namespace

BENCHMARK(BM_SetElementAllowed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveByFirstChar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommitStepAndUndo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecountChars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineMemory)->Iterations(1);
BENCHMARK_MAIN();
