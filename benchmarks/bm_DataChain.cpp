// Reading a stored file of the element table's size through the data chain, against bare zlib
// inflation of the same bytes in the same run. `ratio` = chain time / bare inflate time.
#include "data/DataChains.h"
#include "data/DataErrors.h"
#include "data/Packer.h"
#include "data/ScrambleKey.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <random>

namespace {
// About 1.5 MB of 5-byte records shaped like the element table: ascending keys, one code byte.
QByteArray elementLikePlain()
{
    QByteArray plain;
    std::mt19937 rng(7);
    for (qint32 key = 0; key < 300000; ++key) {
        plain.append(char(key >> 24));
        plain.append(char(key >> 16));
        plain.append(char(key >> 8));
        plain.append(char(key));
        plain.append(char('0' + rng() % 5));
    }
    return plain;
}

qint64 readChain(const QByteArray &stored)
{
    ScrambledStream stream(std::make_unique<MemoryInputStream>(stored), DataFiles::readAhead);
    DataReader reader(stream.plain());
    qint64 sum = 0;
    try {
        for (;;) {
            sum += reader.readInt32();
            sum += reader.readByte();
        }
    } catch (const EndOfDataError &) {
    }
    return sum;
}

qint64 bareInflate(const QByteArray &compressed, QByteArray &out)
{
    uLongf size = uLongf(out.size());
    uncompress(reinterpret_cast<Bytef *>(out.data()), &size,
               reinterpret_cast<const Bytef *>(compressed.constData()), uLong(compressed.size()));
    return qint64(size);
}

void BM_DataChainVersusInflate(benchmark::State &state)
{
    const QByteArray plain = elementLikePlain();
    const QByteArray stored = packData(plain);
    QByteArray compressed = stored;
    scrambleInPlace(compressed.data(), compressed.size());
    QByteArray out(plain.size(), Qt::Uninitialized);

    using Clock = std::chrono::steady_clock;
    Clock::duration chain{}, bare{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(readChain(stored));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(bareInflate(compressed, out));
        const auto t2 = Clock::now();
        chain += t1 - t0;
        bare += t2 - t1;
    }
    state.counters["ratio"] = double(chain.count()) / double(bare.count());
    state.counters["plain_bytes"] = double(plain.size());
    state.counters["stored_bytes"] = double(stored.size());
}
} // namespace

BENCHMARK(BM_DataChainVersusInflate)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
