/*
 * Implements the byte sources at the bottom of a reading chain and a buffer that can be put over
 * any of them. Callers pull: each read asks the stage below only for what it lacks, and may return
 * fewer bytes than requested.
 */
#include "InputStream.h"

#include "DataErrors.h"

#include <QByteArray>
#include <QIODevice>

#include <cstring>

int InputStream::readByte()
{
    char c;
    // A result of 0 means nothing arrived this time, so the read is repeated.
    for (;;) {
        const qint64 n = read(&c, 1);
        if (n == END_OF_DATA)
            return END_OF_DATA;
        // Without the cast a byte 0xFF could become -1 and pass for END_OF_DATA; with it the
        // result is 255.
        if (n == 1)
            return static_cast<unsigned char>(c);
    }
}

DeviceInputStream::DeviceInputStream(std::unique_ptr<QIODevice> device)
    : m_device(std::move(device))
{
}

DeviceInputStream::~DeviceInputStream() = default;

qint64 DeviceInputStream::read(char *buffer, qint64 count)
{
    if (count <= 0)
        return 0;
    const qint64 n = m_device->read(buffer, count);
    if (n < 0) {
        // A negative result at the end of the device is the normal end; elsewhere it is a failure.
        if (m_device->atEnd())
            return END_OF_DATA;
        throw DataReadError("cannot read " + m_device->errorString().toStdString());
    }
    return n == 0 ? END_OF_DATA : n;
}

void DeviceInputStream::close()
{
    m_device->close();
}

MemoryInputStream::MemoryInputStream(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
}

qint64 MemoryInputStream::read(char *buffer, qint64 count)
{
    if (count <= 0)
        return 0;
    if (m_pos >= m_bytes.size())
        return END_OF_DATA;
    const qint64 n = std::min(count, m_bytes.size() - m_pos);
    std::memcpy(buffer, m_bytes.constData() + m_pos, size_t(n));
    m_pos += n;
    return n;
}

// A size below 1 becomes 1, because a negative one would convert to an enormous size_t.
ReadAheadStream::ReadAheadStream(std::unique_ptr<InputStream> source, int size)
    : m_source(std::move(source))
    , m_buffer(size_t(std::max(size, 1)))
{
}

qint64 ReadAheadStream::read(char *buffer, qint64 count)
{
    if (count <= 0)
        return 0;
    if (m_pos == m_end) {
        // A large request bypasses the buffer, as it would only add a copy.
        if (count >= qint64(m_buffer.size()))
            return m_source->read(buffer, count);
        const qint64 n = m_source->read(m_buffer.data(), qint64(m_buffer.size()));
        // Passes on both 0 and the end; the buffer stays empty, so the next call asks the source
        // again.
        if (n <= 0)
            return n;
        m_pos = 0;
        m_end = n;
    }
    const qint64 n = std::min(count, m_end - m_pos);
    std::memcpy(buffer, m_buffer.data() + m_pos, size_t(n));
    m_pos += n;
    return n;
}

void ReadAheadStream::close()
{
    m_source->close();
}
