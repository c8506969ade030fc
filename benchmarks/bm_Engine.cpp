// The engine's operations on a synthetic record of 1,000,000 names, each against the least work
// that operation can do over the same names, timed in the same iteration: for an element toggle
// one pass over the element bytes that writes one bit per name; for a removal one pass over the
// position's key numbers with a lookup of each key; for a commit one copy of the candidate set;
// for a recount and an undo one counting pass (each candidate adds one to both of its keys); for
// the library switch the element pass, the counting pass and the copy. The baselines read arrays
// of the engine's own widths (four-byte key numbers, one element byte per name), filled once
// through its public calls. `op_us` and `bare_us` are the mean times of the operation and of its
// baseline, `ratio` = op_us / bare_us. `allocated_per_name` is what the allocator handed out for
// a project with a full undo history.
#include "BenchRecord.h"

#include "engine/NamingEngine.h"

#include "data/CharInfo.h"
#include "data/Packer.h"
#include "data/SettingsRecord.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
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

// The per-name data the baselines pass over, in the engine's widths.
struct Flat {
    std::vector<quint32> firstKey;
    std::vector<quint32> lastKey;
    std::vector<quint8> elements;
    qsizetype firstKeys = 0;
    qsizetype lastKeys = 0;

    explicit Flat(const NamingEngine &e)
    {
        const CandidateList &names = e.givenNames();
        for (qsizetype i = 0; i < names.size(); ++i) {
            firstKey.push_back(names.firstKeyIndex(i));
            lastKey.push_back(names.lastKeyIndex(i));
            elements.push_back(CandidateList::elementByte(
                names.firstElementOrdinal(i), names.lastElementOrdinal(i), !names.isSingle(i)));
        }
        firstKeys = e.firstCharCounts().size();
        lastKeys = e.lastCharCounts().size();
    }
};

// One working folder and one engine for every benchmark.
struct Setup {
    QTemporaryDir dir;
    QByteArray record = syntheticRecord();
    std::unique_ptr<NamingEngine> engine;
    std::unique_ptr<Flat> flat;

    Setup()
    {
        QDir::setCurrent(dir.path());
        QFile h(QStringLiteral("h.db3"));
        h.open(QIODevice::WriteOnly);
        h.write(charInfoFile());
        h.close();
        engine = std::make_unique<NamingEngine>(record);
        flat = std::make_unique<Flat>(*engine);
    }
};

Setup &setup()
{
    static Setup s;
    return s;
}

void keep(const std::vector<quint64> &bits)
{
    benchmark::DoNotOptimize(bits.data());
    benchmark::ClobberMemory();
}

// Writes into bits, per word w, store(w, the word of bitOf(i) for its 64 names); full words
// in fixed steps of 64, which the compiler unrolls.
template <typename BitOf, typename Store>
void packBits(qsizetype n, std::vector<quint64> &bits, BitOf bitOf, Store store)
{
    bits.resize(size_t(n / 64 + 1));
    qsizetype w = 0;
    for (; w * 64 + 64 <= n; ++w) {
        const qsizetype base = w * 64;
        quint64 word = 0;
        for (int j = 0; j < 64; ++j)
            word |= quint64(bitOf(base + j)) << j;
        bits[size_t(w)] = store(w, word);
    }
    quint64 word = 0;
    for (qsizetype i = w * 64; i < n; ++i)
        word |= quint64(bitOf(i)) << (i & 63);
    bits[size_t(w)] = store(w, word);
    keep(bits);
}

// One bit per name from a table indexed by its element byte.
void elementPass(const Flat &flat, const std::array<quint8, 128> &passes,
                 std::vector<quint64> &bits)
{
    const quint8 *elements = flat.elements.data();
    packBits(
        qsizetype(flat.elements.size()), bits, [&](qsizetype i) { return passes[elements[i]]; },
        [](qsizetype, quint64 word) { return word; });
}

// The candidate set without every name whose key number the lookup marks.
void keyPass(const std::vector<quint32> &keys, const std::vector<quint8> &removed,
             const BitSet &selection, std::vector<quint64> &bits)
{
    const quint32 *key = keys.data();
    const quint8 *marked = removed.data();
    packBits(
        qsizetype(keys.size()), bits, [&](qsizetype i) { return marked[key[i]]; },
        [&](qsizetype w, quint64 gone) { return selection.word(w) & ~gone; });
}

// Reads every key number of the position once, without a lookup: the plain pass over the array.
void arrayPass(const std::vector<quint32> &keys)
{
    quint32 sum = 0;
    for (quint32 k : keys)
        sum += k;
    benchmark::DoNotOptimize(sum);
}

void copyPass(const BitSet &selection, std::vector<quint64> &bits)
{
    bits.resize(selection.words().size());
    std::copy(selection.words().begin(), selection.words().end(), bits.begin());
    keep(bits);
}

// Each candidate adds one to the count of both of its keys.
void countingPass(const Flat &flat, const BitSet &selection, std::vector<qint32> &first,
                  std::vector<qint32> &last)
{
    first.assign(size_t(flat.firstKeys), 0);
    last.assign(size_t(flat.lastKeys), 0);
    selection.forEachSetBit([&](qsizetype i) {
        ++first[flat.firstKey[size_t(i)]];
        ++last[flat.lastKey[size_t(i)]];
    });
    benchmark::DoNotOptimize(first.data());
    benchmark::DoNotOptimize(last.data());
    benchmark::ClobberMemory();
}

// Per element byte, whether the name passes the element mask at both positions.
std::array<quint8, 128> elementTable(const BitSet &mask)
{
    std::array<quint8, 128> passes{};
    for (int b = 0; b < 128; ++b) {
        const auto elements = quint8(b);
        const bool first = !CandidateList::isTwoChars(elements) ||
                           mask.test(CandidateList::firstElementOf(elements));
        passes[size_t(b)] = first && mask.test(5 + CandidateList::lastElementOf(elements));
    }
    return passes;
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

// Per iteration: untimed prepare, the operation (timed), its baseline (timed).
template <typename Prepare, typename Op, typename Baseline>
void measure(benchmark::State &state, Prepare prepare, Op op, Baseline baseline)
{
    NamingEngine &e = freshEngine();
    state.counters["selected"] = e.selectedCount();
    baseline(e); // warm
    Clock::duration opTime{}, bareTime{};
    for (auto _ : state) {
        state.PauseTiming();
        prepare(e);
        state.ResumeTiming();
        const auto t0 = Clock::now();
        op(e);
        const auto t1 = Clock::now();
        baseline(e);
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
    std::vector<quint64> bits;
    measure(
        state, [=](NamingEngine &e) { e.setElementAllowed(first, FiveElement::Gold, !allowed); },
        [=](NamingEngine &e) { e.setElementAllowed(first, FiveElement::Gold, allowed); },
        [&](const NamingEngine &e) {
            elementPass(*setup().flat, elementTable(e.elementMask()), bits);
        });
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

// Per key number of the position, whether one of the removed keys (strokes 0: any) matches it.
std::vector<quint8> removedKeys(const CharCounts &counts, const std::vector<CharKey> &keys)
{
    std::vector<quint8> removed(size_t(counts.size()), 0);
    for (qsizetype k = 0; k < counts.size(); ++k) {
        for (const CharKey &key : keys) {
            if (counts.key(k).character == key.character &&
                (key.strokes == 0 || counts.key(k).strokes == key.strokes))
                removed[size_t(k)] = 1;
        }
    }
    return removed;
}

// Args: position (1 first, 0 last), number of keys removed in one call.
void BM_RemoveKeys(benchmark::State &state)
{
    const bool first = state.range(0) != 0;
    NamingEngine &e = freshEngine();
    const CharCounts &counts = first ? e.firstCharCounts() : e.lastCharCounts();
    const std::vector<CharKey> keys = frequentKeys(counts, size_t(state.range(1)));
    const std::vector<quint8> removed = removedKeys(counts, keys);
    const Flat &flat = *setup().flat;
    std::vector<quint64> bits;
    qint32 removedNames = 0;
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
            removedNames = before - e.selectedCount();
        },
        [&](const NamingEngine &e) {
            keyPass(first ? flat.firstKey : flat.lastKey, removed, e.selection(), bits);
        });
    state.counters["removed"] = removedNames;
    // Against the plain pass over the key array as well.
    const std::vector<quint32> &array = first ? flat.firstKey : flat.lastKey;
    arrayPass(array); // warm
    const auto t0 = Clock::now();
    constexpr int PASSES = 50;
    for (int p = 0; p < PASSES; ++p)
        arrayPass(array);
    const double arrayUs =
        std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / PASSES;
    state.counters["array_us"] = arrayUs;
    state.counters["array_ratio"] = state.counters["op_us"] / arrayUs;
}

void BM_CommitStep(benchmark::State &state)
{
    std::vector<quint64> bits;
    measure(
        state, [](NamingEngine &) {}, [](NamingEngine &e) { e.commitStep(); },
        [&](const NamingEngine &e) { copyPass(e.selection(), bits); });
}

void BM_Undo(benchmark::State &state)
{
    std::vector<qint32> first, last;
    measure(
        state,
        [](NamingEngine &e) {
            e.setElementAllowed(true, FiveElement::Gold, false);
            e.setElementAllowed(true, FiveElement::Gold, true);
        },
        [](NamingEngine &e) { e.undo(); },
        [&](const NamingEngine &e) { countingPass(*setup().flat, e.selection(), first, last); });
}

// Arg: 1 to the full-combination library, 0 to the mainstream one.
void BM_SwitchLibrary(benchmark::State &state)
{
    const bool toFull = state.range(0) != 0;
    std::vector<quint64> bits, copy;
    std::vector<qint32> first, last;
    measure(
        state,
        [=](NamingEngine &e) {
            if (e.fullCombination() == toFull)
                e.switchLibrary();
        },
        [](NamingEngine &e) { e.switchLibrary(); },
        [&](const NamingEngine &e) {
            const Flat &flat = *setup().flat;
            elementPass(flat, elementTable(e.elementMask()), bits);
            countingPass(flat, e.selection(), first, last);
            copyPass(e.selection(), copy);
        });
}

void BM_RecountChars(benchmark::State &state)
{
    std::vector<qint32> first, last;
    measure(
        state, [](NamingEngine &) {}, [](NamingEngine &e) { e.recountChars(); },
        [&](const NamingEngine &e) { countingPass(*setup().flat, e.selection(), first, last); });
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
