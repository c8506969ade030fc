#include "InflaterStream.h"

#include "DataErrors.h"

#include <string>

InflaterStream::InflaterStream(std::unique_ptr<InputStream> source)
    : m_source(std::move(source))
{
    if (inflateInit(&m_zs) != Z_OK)
        throw DataReadError("cannot start the inflater");
}

InflaterStream::~InflaterStream() { inflateEnd(&m_zs); }

qint64 InflaterStream::read(char *buffer, qint64 count)
{
    if (count <= 0)
        return 0;
    if (m_finished)
        return EndOfData;
    m_zs.next_out = reinterpret_cast<Bytef *>(buffer);
    m_zs.avail_out = uInt(std::min<qint64>(count, 1 << 30));
    for (;;) {
        if (m_zs.avail_in == 0) {
            const qint64 n = m_source->read(reinterpret_cast<char *>(m_input.data()), pieceSize);
            if (n == EndOfData)
                throw EndOfDataError("the compressed data ends before the zlib stream");
            if (n == 0)
                continue;
            m_zs.next_in = m_input.data();
            m_zs.avail_in = uInt(n);
        }
        const int rc = inflate(&m_zs, Z_NO_FLUSH);
        const qint64 produced = qint64(reinterpret_cast<char *>(m_zs.next_out) - buffer);
        switch (rc) {
        case Z_STREAM_END:
            m_finished = true;
            return produced > 0 ? produced : EndOfData;
        case Z_OK:
        case Z_BUF_ERROR:
            if (produced > 0)
                return produced;
            break;
        case Z_NEED_DICT:
            throw DataReadError("the zlib stream asks for a preset dictionary");
        default:
            throw DataReadError(std::string("corrupt compressed data: ") +
                                (m_zs.msg ? m_zs.msg : "inflate failed"));
        }
    }
}

void InflaterStream::close() { m_source->close(); }
