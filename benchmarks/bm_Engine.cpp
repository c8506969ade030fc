// The engine's operations on a synthetic record of 1,000,000 names, each against an honest pass
// over the same names timed in the same iteration: one pass over the engine's own per-name data
// (both key numbers and the element byte) that writes one bit per name, as any name-by-name
// filter must at least do. `op_us` and `bare_us` are the mean times of the operation and of the
// pass, `ratio` = op_us / bare_us. `bytes_per_name` is what the engine counts it holds for the
// project (names, tables, mainstream names, character information, a full undo history);
// `allocated_per_name` is what the allocator handed out for it.
#include "BenchRecord.h"

#include "engine/NamingEngine.h"

#include "data/CharInfo.h"
#include "data/Packer.h"
#include "data/SettingsRecord.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr int GROUP_SIDE = 50;       // 50 first x 50 second characters: 2,500 names a group
constexpr int TWO_CHAR_GROUPS = 399; // + one group of 2,500 one-character names = 1,000,000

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
    SettingsRecord r = benchRecord(QStringLiteral("八字喜金水木"));
    for (int g = 0; g < TWO_CHAR_GROUPS; ++g) {
        NameGroup group;
        group.firstStrokes = 1 + int(rng() % 20);
        group.firstElement = int(rng() % 5);
        group.firstChars = chars(rng, GROUP_SIDE);
        group.secondStrokes = 1 + int(rng() % 20);
        group.secondElement = int(rng() % 5);
        group.secondChars = chars(rng, GROUP_SIDE);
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
    QList<CharInfoRecord> records;
    for (int i = 0; i < 3000; ++i) {
        const QChar c(char16_t(0x4E00 + i));
        CharRanks ranks;
        for (int col = 0; col < 4; ++col)
            ranks[size_t(col)] = (i * 7 + col * 13) % 4000;
        records.append({QString(c), QString(c) + QStringLiteral("：说明"), ranks});
    }
    return packData(encodeCharInfo(records));
}

// One working folder and one engine for every benchmark.
struct Setup {
    QTemporaryDir dir;
    QByteArray record = syntheticRecord();
    std::unique_ptr<NamingEngine> engine;
    std::vector<quint64> bits;

    Setup()
    {
        QDir::setCurrent(dir.path());
        QFile h(QStringLiteral("h.db3"));
        h.open(QIODevice::WriteOnly);
        h.write(charInfoFile());
        h.close();
        engine = std::make_unique<NamingEngine>(record);
        bits.assign(size_t(engine->givenNames().size() / 64 + 1), 0);
    }
};

Setup &setup()
{
    static Setup s;
    return s;
}

// Reads both key numbers and the element byte of every name and writes one bit per name.
void honestPass(const CandidateList &names, std::vector<quint64> &bits)
{
    const quint32 *firstKey = names.firstKeyData();
    const quint32 *lastKey = names.lastKeyData();
    const quint8 *elements = names.elementData();
    const qsizetype n = names.size();
    for (qsizetype w = 0; w * 64 < n; ++w) {
        quint64 word = 0;
        const qsizetype end = std::min(n, w * 64 + 64);
        for (qsizetype i = w * 64; i < end; ++i)
            word |= quint64((firstKey[i] ^ lastKey[i] ^ elements[i]) & 1) << (i & 63);
        bits[size_t(w)] = word;
    }
    benchmark::DoNotOptimize(bits.data());
    benchmark::ClobberMemory();
}

using Clock = std::chrono::steady_clock;

// Every benchmark starts from the factory candidate set of the full-combination library.
NamingEngine &freshEngine()
{
    NamingEngine &e = *setup().engine;
    if (!e.fullCombination())
        e.switchLibrary();
    e.loadVersion(QStringLiteral("出厂版本"));
    return e;
}

// Per iteration: untimed prepare, the operation (timed), the honest pass (timed).
template <typename Prepare, typename Op>
void measure(benchmark::State &state, Prepare prepare, Op op)
{
    Setup &s = setup();
    NamingEngine &e = freshEngine();
    state.counters["selected"] = e.selectedCount();
    honestPass(e.givenNames(), s.bits); // warm
    Clock::duration opTime{}, bareTime{};
    for (auto _ : state) {
        state.PauseTiming();
        prepare(e);
        state.ResumeTiming();
        const auto t0 = Clock::now();
        op(e);
        const auto t1 = Clock::now();
        honestPass(e.givenNames(), s.bits);
        const auto t2 = Clock::now();
        opTime += t1 - t0;
        bareTime += t2 - t1;
    }
    const double iterations = double(state.iterations());
    auto us = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / iterations;
    };
    state.counters["op_us"] = us(opTime);
    state.counters["bare_us"] = us(bareTime);
    state.counters["ratio"] = us(opTime) / us(bareTime);
    state.counters["names"] = double(e.givenNames().size());
}

// Args: position (1 first, 0 last), allowed (1 on, 0 off).
void BM_SetElementAllowed(benchmark::State &state)
{
    const bool first = state.range(0) != 0;
    const bool allowed = state.range(1) != 0;
    measure(
        state, [=](NamingEngine &e) { e.setElementAllowed(first, FiveElement::Gold, !allowed); },
        [=](NamingEngine &e) { e.setElementAllowed(first, FiveElement::Gold, allowed); });
}

// The most frequent keys of a position among the current candidates, most frequent first.
std::vector<CharKey> frequentKeys(const CharCounts &counts, size_t how)
{
    std::vector<qsizetype> order(size_t(counts.size()));
    for (qsizetype k = 0; k < counts.size(); ++k)
        order[size_t(k)] = k;
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return counts.count(a) > counts.count(b); });
    std::vector<CharKey> keys;
    for (size_t k = 0; k < std::min(how, order.size()); ++k)
        keys.push_back({counts.key(order[k]).character, 0});
    return keys;
}

// Args: position (1 first, 0 last), number of keys removed in one call.
void BM_RemoveKeys(benchmark::State &state)
{
    const bool first = state.range(0) != 0;
    NamingEngine &e = freshEngine();
    const std::vector<CharKey> keys =
        frequentKeys(first ? e.firstCharCounts() : e.lastCharCounts(), size_t(state.range(1)));
    qint32 removed = 0;
    measure(
        state,
        [](NamingEngine &e) {
            // Back to the set before the removal.
            e.commitStep();
            e.undo();
        },
        [&](NamingEngine &e) {
            const qint32 before = e.selectedCount();
            if (first)
                e.removeByFirstChars(keys);
            else
                e.removeByLastChars(keys);
            removed = before - e.selectedCount();
        });
    state.counters["removed"] = removed;
}

void BM_CommitStep(benchmark::State &state)
{
    measure(
        state, [](NamingEngine &) {}, [](NamingEngine &e) { e.commitStep(); });
}

void BM_Undo(benchmark::State &state)
{
    measure(
        state,
        [](NamingEngine &e) {
            e.setElementAllowed(true, FiveElement::Gold, false);
            e.setElementAllowed(true, FiveElement::Gold, true);
        },
        [](NamingEngine &e) { e.undo(); });
}

// Arg: 1 to the full-combination library, 0 to the mainstream one.
void BM_SwitchLibrary(benchmark::State &state)
{
    const bool toFull = state.range(0) != 0;
    measure(
        state,
        [=](NamingEngine &e) {
            if (e.fullCombination() == toFull)
                e.switchLibrary();
        },
        [](NamingEngine &e) { e.switchLibrary(); });
}

void BM_RecountChars(benchmark::State &state)
{
    measure(
        state, [](NamingEngine &) {}, [](NamingEngine &e) { e.recountChars(); });
}

qsizetype allocatedBytes()
{
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return qsizetype(info.uordblks + info.hblkhd);
#else
    return 0;
#endif
}

void BM_EngineMemory(benchmark::State &state)
{
    const QByteArray &record = setup().record;
    for (auto _ : state) {
        const qsizetype before = allocatedBytes();
        auto e = std::make_unique<NamingEngine>(record);
        for (int i = 0; i < NamingEngine::MAX_HISTORY; ++i)
            e->setElementAllowed(i % 2 == 0, FiveElement::Gold, i % 4 < 2);
        const qsizetype after = allocatedBytes();
        const double names = double(e->givenNames().size());
        state.counters["bytes_per_name"] = double(e->memoryBytes()) / names;
        state.counters["allocated_per_name"] = double(after - before) / names;
        state.counters["history"] = double(e->selectionHistory().size());
        state.counters["names"] = names;
    }
}

} // namespace

BENCHMARK(BM_SetElementAllowed)
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->ArgNames({"first", "on"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RemoveKeys)
    ->ArgsProduct({{1, 0}, {1, 200}})
    ->ArgNames({"first", "keys"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CommitStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Undo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SwitchLibrary)->Arg(0)->Arg(1)->ArgName("toFull")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecountChars)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineMemory)->Iterations(1);
BENCHMARK_MAIN();
