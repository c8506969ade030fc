/*
 * Loads the whole compressed file into memory and unpacks it stream by stream through a 64 KiB
 * buffer. An empty file succeeds with empty output, and after damaged data out may still hold what
 * was unpacked before it.
 */
#include "Bzip2Reader.h"

#include <QFile>

#include <bzlib.h>

bool Bzip2Reader::read(const QString &path, QByteArray &out)
{
    out.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot open %1").arg(path);
        return false;
    }
    QByteArray in = file.readAll();
    qsizetype offset = 0;
    char buffer[1 << 16];
    // A file may hold several streams one after another.
    while (offset < in.size()) {
        bz_stream stream{};
        if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) {
            m_error = QStringLiteral("bzip2 init failed");
            return false;
        }
        stream.next_in = in.data() + offset;
        stream.avail_in = static_cast<unsigned>(in.size() - offset);
        int rc = BZ_OK;
        while (rc == BZ_OK) {
            stream.next_out = buffer;
            stream.avail_out = sizeof buffer;
            rc = BZ2_bzDecompress(&stream);
            out.append(buffer, static_cast<qsizetype>(sizeof buffer - stream.avail_out));
            // Input is used up, yet the buffer has room: the stream was cut short. A full buffer
            // may leave output pending, so that case loops again.
            if (rc == BZ_OK && stream.avail_in == 0 && stream.avail_out != 0) {
                rc = BZ_UNEXPECTED_EOF;
                break;
            }
        }
        // With 100 bytes in and 40 unread, the next stream starts at offset 60.
        offset = in.size() - stream.avail_in;
        BZ2_bzDecompressEnd(&stream);
        if (rc != BZ_STREAM_END) {
            m_error = QStringLiteral("%1: damaged bzip2 data (%2)").arg(path).arg(rc);
            return false;
        }
    }
    return true;
}
