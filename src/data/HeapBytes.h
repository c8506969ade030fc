#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <algorithm>
#include <vector>

// What an object holds on the heap, as the allocator counts it, for the memory figures of the
// benchmarks. A block costs its request plus malloc's 8-byte header, rounded up to 16 bytes,
// at least 32 (glibc on 64-bit).
namespace HeapBytes {

constexpr qsizetype block(qsizetype request)
{
    return request <= 0 ? 0 : std::max<qsizetype>(32, (request + 8 + 15) & ~qsizetype(15));
}

template <typename T> qsizetype of(const std::vector<T> &v)
{
    return block(qsizetype(v.capacity() * sizeof(T)));
}

// The string's own block (16-byte header, the units and the terminator); a literal or a
// shared empty string holds none.
inline qsizetype of(const QString &s)
{
    if (s.capacity() == 0)
        return 0;
    return block(16 + 2 * (s.capacity() + 1));
}

// QHash keeps 128 buckets a span, and entries per span in blocks of 48, 80, then 16 more at a
// time; the spans' fill is taken as even. Only the table: what its nodes point to is the
// caller's to add.
template <typename Node> qsizetype tableOf(qsizetype buckets, qsizetype size)
{
    using Span = QHashPrivate::Span<Node>;
    if (buckets == 0)
        return 0;
    const qsizetype spans = (buckets + 127) / 128;
    const qsizetype perSpan = (size + spans - 1) / spans;
    qsizetype entries = 0;
    if (perSpan > 0)
        entries = perSpan <= 48 ? 48 : perSpan <= 80 ? 80 : 80 + (perSpan - 80 + 15) / 16 * 16;
    return block(64) + block(qsizetype(sizeof(Span)) * spans + 8) +
           spans * block(entries * qsizetype(sizeof(Node)));
}

template <typename K, typename V> qsizetype tableOf(const QHash<K, V> &hash)
{
    return tableOf<QHashPrivate::Node<K, V>>(hash.capacity(), hash.size());
}

template <typename T> qsizetype tableOf(const QSet<T> &set)
{
    return tableOf<QHashPrivate::Node<T, QHashDummyValue>>(set.capacity(), set.size());
}

} // namespace HeapBytes
