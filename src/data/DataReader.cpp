/*
 * Serves big-endian values and texts from a buffer that is refilled from the source stream. Values
 * that may cross a refill are gathered by readFully, which raises EndOfDataError when the stream
 * ends first. Texts are read whole by their byte count and then decoded unit by unit.
 */
#include "DataReader.h"

#include "DataErrors.h"

#include <QByteArray>

#include <cstring>

DataReader::DataReader(InputStream &source)
    : m_source(source)
{
}

bool DataReader::fill()
{
    for (;;) {
        // A read of 0 bytes is not the end, so the loop asks again. The buffer is overwritten from
        // its start, so this may run only once all buffered bytes are used.
        const qint64 n = m_source.read(m_buffer.data(), qint64(m_buffer.size()));
        if (n == InputStream::END_OF_DATA)
            return false;
        if (n > 0) {
            m_pos = 0;
            m_end = n;
            return true;
        }
    }
}

void DataReader::readFully(char *buffer, qint64 count)
{
    while (count > 0) {
        if (m_pos == m_end && !fill())
            throw EndOfDataError("the data ends inside a value");
        // A request for 10 bytes with 4 left copies those 4, refills, and copies the other 6.
        const qint64 n = std::min(count, m_end - m_pos);
        std::memcpy(buffer, m_buffer.data() + m_pos, size_t(n));
        m_pos += n;
        buffer += n;
        count -= n;
    }
}

qint32 DataReader::readInt32Slow()
{
    unsigned char b[4];
    readFully(reinterpret_cast<char *>(b), 4);
    // The bytes are widened to unsigned first, so a high first byte never shifts into a sign bit:
    // FF FF FF FE gives -2.
    return qint32(quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]));
}

qint8 DataReader::readByteSlow()
{
    char b;
    readFully(&b, 1);
    return qint8(b);
}

bool DataReader::readBool()
{
    return readByte() != 0;
}

QChar DataReader::readChar()
{
    unsigned char b[2];
    readFully(reinterpret_cast<char *>(b), 2);
    return QChar(char16_t(b[0] << 8 | b[1]));
}

QString DataReader::readText()
{
    unsigned char len[2];
    readFully(reinterpret_cast<char *>(len), 2);
    const int size = len[0] << 8 | len[1];
    // The bytes can start uninitialized because readFully either fills them all or throws; a count
    // of 0 reads nothing and gives an empty text.
    QByteArray bytes(size, Qt::Uninitialized);
    readFully(bytes.data(), size);
    return decodeStoredText(bytes.constData(), size);
}

QString decodeStoredText(const char *bytes, qint64 size)
{
    QString out;
    out.reserve(qsizetype(size));
    const auto *p = reinterpret_cast<const unsigned char *>(bytes);
    qint64 i = 0;
    while (i < size) {
        const unsigned c = p[i];
        if (c < 0x80) {
            out.append(QChar(char16_t(c)));
            i += 1;
        } else if ((c & 0xE0) == 0xC0) {
            if (i + 1 >= size || (p[i + 1] & 0xC0) != 0x80)
                throw DataReadError("malformed text");
            out.append(QChar(char16_t((c & 0x1F) << 6 | (p[i + 1] & 0x3F))));
            i += 2;
        } else if ((c & 0xF0) == 0xE0) {
            if (i + 2 >= size || (p[i + 1] & 0xC0) != 0x80 || (p[i + 2] & 0xC0) != 0x80)
                throw DataReadError("malformed text");
            // The bytes E9 87 91 contribute 9, 07 and 11 (hex), which join to U+91D1, 金.
            out.append(
                QChar(char16_t((c & 0x0F) << 12 | (p[i + 1] & 0x3F) << 6 | (p[i + 2] & 0x3F))));
            i += 3;
        } else {
            // Reached by a stray continuation byte and by lead bytes from F0 up: four-byte
            // sequences are not accepted, and a surrogate pair has to come as two three-byte
            // sequences.
            throw DataReadError("malformed text");
        }
    }
    return out;
}
