/*
 * Serves decompressed bytes from an output buffer that is refilled only once it has been read out.
 * A refill pulls compressed pieces from the source until inflate yields output or the stream ends.
 * Input that inflate has not used yet stays in place for the next refill.
 */
#include "InflaterStream.h"

#include "DataErrors.h"

#include <cstring>
#include <string>

InflaterStream::InflaterStream(std::unique_ptr<InputStream> source)
    : m_source(std::move(source))
{
    if (inflateInit(&m_zs) != Z_OK)
        throw DataReadError("cannot start the inflater");
}

InflaterStream::~InflaterStream()
{
    inflateEnd(&m_zs);
}

qint64 InflaterStream::read(char *buffer, qint64 count)
{
    if (count <= 0)
        return 0;
    if (m_outPos == m_outEnd && !refill())
        return END_OF_DATA;
    // May place fewer bytes than asked: with 10 left in the buffer, a request for 16 returns 10.
    const qint64 n = std::min(count, m_outEnd - m_outPos);
    std::memcpy(buffer, m_output.data() + m_outPos, size_t(n));
    m_outPos += n;
    return n;
}

bool InflaterStream::refill()
{
    if (m_finished)
        return false;
    m_zs.next_out = reinterpret_cast<Bytef *>(m_output.data());
    m_zs.avail_out = uInt(m_output.size());
    for (;;) {
        // Unused input must be consumed before the next piece overwrites m_input.
        if (m_zs.avail_in == 0) {
            const qint64 n = m_source->read(reinterpret_cast<char *>(m_input.data()), PIECE_SIZE);
            if (n == END_OF_DATA)
                throw EndOfDataError("the compressed data ends before the end of the zlib stream");
            if (n == 0)
                continue;
            m_zs.next_in = m_input.data();
            m_zs.avail_in = uInt(n);
        }
        const int rc = inflate(&m_zs, Z_NO_FLUSH);
        const qint64 produced = qint64(reinterpret_cast<char *>(m_zs.next_out) - m_output.data());
        switch (rc) {
        case Z_STREAM_END:
            m_finished = true;
            break;
        case Z_OK:
        case Z_BUF_ERROR:
            // Input may run out before any output appears, as within the header; the loop then
            // fetches more.
            if (produced == 0)
                continue;
            break;
        case Z_NEED_DICT:
            throw DataReadError("the zlib stream asks for a preset dictionary");
        default:
            throw DataReadError(std::string("corrupt compressed data: ") +
                                (m_zs.msg ? m_zs.msg : "inflate failed"));
        }
        m_outPos = 0;
        m_outEnd = produced;
        // The last call can end the stream without output, which read reports as the end.
        return produced > 0;
    }
}

void InflaterStream::close()
{
    m_source->close();
}
