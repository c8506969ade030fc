/*
 * Splits a byte stream into decoded lines. Bytes collect in a buffer, readLine scans them for a
 * terminator, and take decodes the stretch before it. Scanning raw bytes works because UTF-8 never
 * uses the values of LF or CR inside a longer character.
 */
#include "LineReader.h"

namespace {
constexpr qint64 CHUNK = 8192;
const QByteArray BYTE_ORDER_MARK("\xEF\xBB\xBF");
} // namespace

LineReader::LineReader(InputStream &source)
    : m_source(source)
{
}

bool LineReader::fill()
{
    if (m_atEnd)
        return false;
    // Drops the lines already handed out, so the buffer holds only the unfinished line plus the
    // new chunk.
    m_buffer.remove(0, m_pos);
    m_pos = 0;
    const qsizetype old = m_buffer.size();
    m_buffer.resize(old + CHUNK);
    qint64 n = 0;
    while (n == 0)
        n = m_source.read(m_buffer.data() + old, CHUNK);
    if (n == InputStream::END_OF_DATA) {
        m_buffer.resize(old);
        m_atEnd = true;
        return false;
    }
    m_buffer.resize(old + n);
    return true;
}

// The text from the read position to end, which becomes the read position.
QString LineReader::take(qsizetype end)
{
    QByteArrayView bytes(m_buffer.constData() + m_pos, end - m_pos);
    if (m_atStart && bytes.startsWith(BYTE_ORDER_MARK))
        bytes = bytes.sliced(BYTE_ORDER_MARK.size());
    m_atStart = false;
    m_pos = end;
    return m_decoder(bytes);
}

std::optional<QString> LineReader::readLine()
{
    qsizetype scanFrom = m_pos;
    for (;;) {
        // After a CR the flag waits until a byte is available, which may be only after the next
        // fill.
        if (m_skipLineFeed && m_pos < m_buffer.size()) {
            if (m_buffer.at(m_pos) == '\n')
                ++m_pos;
            m_skipLineFeed = false;
            scanFrom = m_pos;
        }
        for (qsizetype i = scanFrom; i < m_buffer.size(); ++i) {
            const char c = m_buffer.at(i);
            if (c == '\n' || c == '\r') {
                QString line = take(i);
                ++m_pos;
                m_skipLineFeed = (c == '\r');
                return line;
            }
        }
        // fill moves m_pos to 0, so the scanned length is kept instead of an index: with m_pos 100
        // and size 150, scanning resumes at 50.
        const qsizetype scanned = m_buffer.size() - m_pos;
        if (!fill()) {
            // Remaining bytes form a last line without terminator; data ending in a terminator
            // adds no empty line.
            if (m_pos >= m_buffer.size())
                return std::nullopt;
            return take(m_buffer.size());
        }
        scanFrom = m_pos + scanned;
    }
}
