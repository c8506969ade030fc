/*
 * Converts between plain content and its stored form: packing compresses and then scrambles, while
 * unpacking pulls the plain bytes through the same kind of stream chain until its end.
 */
#include "Packer.h"

#include "DataChains.h"
#include "DataErrors.h"
#include "ScrambleKey.h"

#include <zlib.h>

QByteArray packData(const QByteArray &plain)
{
    uLongf size = compressBound(uLong(plain.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &size,
                  reinterpret_cast<const Bytef *>(plain.constData()), uLong(plain.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw DataReadError("cannot compress");
    // compress2 has replaced the worst-case size with the length written; the unused tail must go
    // before the scrambling.
    out.resize(qsizetype(size));
    scrambleInPlace(out.data(), out.size());
    return out;
}

QByteArray unpackData(const QByteArray &stored)
{
    ScrambledStream stream(std::make_unique<MemoryInputStream>(stored), DataFiles::READ_AHEAD);
    QByteArray plain;
    char buffer[16384];
    for (;;) {
        const qint64 n = stream.plain().read(buffer, sizeof buffer);
        if (n == InputStream::END_OF_DATA)
            break;
        // A read may fill only part of the buffer, so just n bytes are taken.
        plain.append(buffer, n);
    }
    return plain;
}
