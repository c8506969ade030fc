#pragma once

#include "InputStream.h"

#include <QString>

#include <array>
#include <cstdint>

// Big-endian values: 32-bit signed integers, bytes, booleans, UTF-16 code units and texts
// (16-bit byte count, then one 1-3 byte sequence per code unit). A short read throws
// EndOfDataError. It reads ahead of the values it returns, so it must be the stream's only reader.
class DataReader {
public:
    explicit DataReader(InputStream &source);

    qint32 readInt32()
    {
        if (m_end - m_pos >= 4) {
            const auto *b = reinterpret_cast<const unsigned char *>(m_buffer.data() + m_pos);
            m_pos += 4;
            return qint32(quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 |
                          quint32(b[3]));
        }
        return readInt32Slow();
    }
    qint8 readByte()
    {
        if (m_pos < m_end)
            return qint8(m_buffer[size_t(m_pos++)]);
        return readByteSlow();
    }
    bool readBool();
    QChar readChar();
    QString readText();

    // Reads exactly count bytes or throws EndOfDataError.
    void readFully(char *buffer, qint64 count);

private:
    bool fill();
    qint32 readInt32Slow();
    qint8 readByteSlow();

    InputStream &m_source;
    // Values are a few bytes each: serving them from a buffer saves a virtual read apiece.
    std::array<char, 4096> m_buffer;
    qint64 m_pos = 0;
    qint64 m_end = 0;
};

// Decodes the per-unit UTF-8 of a stored text; throws DataReadError on a malformed sequence.
QString decodeStoredText(const char *bytes, qint64 size);
