// Reading a stored file of the element table's size through the data chain, against bare zlib
// inflation of the same bytes in the same iteration. The baseline is what the format requires:
// a streaming inflate fed the same 4096-byte input pieces. `ratio` = chain time / streaming
// inflate time; `one_shot_ratio` = chain time / one uncompress call over the whole input.
#include "data/DataChains.h"
#include "data/DataErrors.h"
#include "data/Packer.h"
#include "data/ScrambleKey.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <random>
#include <vector>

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
    ScrambledStream stream(std::make_unique<MemoryInputStream>(stored), DataFiles::READ_AHEAD);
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

qint64 oneShotInflate(const QByteArray &compressed, QByteArray &out)
{
    uLongf size = uLongf(out.size());
    uncompress(reinterpret_cast<Bytef *>(out.data()), &size,
               reinterpret_cast<const Bytef *>(compressed.constData()), uLong(compressed.size()));
    return qint64(size);
}

// Inflates 4096 input bytes at a time into a 64 KiB window, as the chain's inflater does.
qint64 streamingInflate(const QByteArray &compressed, std::vector<unsigned char> &window)
{
    z_stream zs{};
    inflateInit(&zs);
    qint64 produced = 0;
    const auto *in = reinterpret_cast<const Bytef *>(compressed.constData());
    int rc = Z_OK;
    for (qsizetype offset = 0; offset < compressed.size() && rc != Z_STREAM_END;) {
        zs.next_in = const_cast<Bytef *>(in + offset);
        zs.avail_in = uInt(std::min<qsizetype>(4096, compressed.size() - offset));
        offset += zs.avail_in;
        do {
            zs.next_out = window.data();
            zs.avail_out = uInt(window.size());
            rc = inflate(&zs, Z_NO_FLUSH);
            produced += qint64(window.size() - zs.avail_out);
            benchmark::DoNotOptimize(window.data());
        } while (rc == Z_OK && zs.avail_out == 0);
    }
    inflateEnd(&zs);
    return produced;
}

void BM_DataChainVersusInflate(benchmark::State &state)
{
    const QByteArray plain = elementLikePlain();
    const QByteArray stored = packData(plain);
    QByteArray compressed = stored;
    scrambleInPlace(compressed.data(), compressed.size());
    QByteArray out(plain.size(), Qt::Uninitialized);
    std::vector<unsigned char> window(65536);
    benchmark::DoNotOptimize(streamingInflate(compressed, window)); // warm

    using Clock = std::chrono::steady_clock;
    Clock::duration chain{}, streaming{}, oneShot{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(readChain(stored));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(streamingInflate(compressed, window));
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(oneShotInflate(compressed, out));
        const auto t3 = Clock::now();
        chain += t1 - t0;
        streaming += t2 - t1;
        oneShot += t3 - t2;
    }
    const double iterations = double(state.iterations());
    auto us = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / iterations;
    };
    state.counters["chain_us"] = us(chain);
    state.counters["streaming_us"] = us(streaming);
    state.counters["one_shot_us"] = us(oneShot);
    state.counters["ratio"] = us(chain) / us(streaming);
    state.counters["one_shot_ratio"] = us(chain) / us(oneShot);
    state.counters["plain_bytes"] = double(plain.size());
    state.counters["stored_bytes"] = double(stored.size());
}
} // namespace

BENCHMARK(BM_DataChainVersusInflate)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
