/*
 * Appends values to a byte array, high byte first, in the layout DataReader reads back. A text is
 * encoded first and then stored behind its two-byte length.
 */
#include "DataWriter.h"

#include <stdexcept>

QByteArray encodeStoredText(const QString &text)
{
    QByteArray out;
    // Three bytes is the most one unit can take, so the appends never outgrow the reservation.
    out.reserve(text.size() * 3);
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            out.append(char(u));
        } else if (u < 0x800) {
            // U+00E9 becomes C3 A9: the top bits 3 join C0 and the low six bits 29 (hex) join 80.
            out.append(char(0xC0 | (u >> 6)));
            out.append(char(0x80 | (u & 0x3F)));
        } else {
            out.append(char(0xE0 | (u >> 12)));
            out.append(char(0x80 | ((u >> 6) & 0x3F)));
            out.append(char(0x80 | (u & 0x3F)));
        }
    }
    return out;
}

void DataWriter::writeInt32(qint32 value)
{
    const quint32 v = quint32(value);
    m_bytes.append(char(v >> 24));
    m_bytes.append(char(v >> 16));
    m_bytes.append(char(v >> 8));
    m_bytes.append(char(v));
}

void DataWriter::writeByte(qint8 value)
{
    m_bytes.append(char(value));
}

void DataWriter::writeBool(bool value)
{
    m_bytes.append(value ? '\1' : '\0');
}

void DataWriter::writeChar(QChar value)
{
    m_bytes.append(char(value.unicode() >> 8));
    m_bytes.append(char(value.unicode() & 0xFF));
}

void DataWriter::writeText(const QString &text)
{
    const QByteArray encoded = encodeStoredText(text);
    // The limit counts encoded bytes: 21845 three-byte characters fit exactly and one more does
    // not. Testing before the first append keeps a refused text from leaving a partial record.
    if (encoded.size() > 0xFFFF)
        throw std::length_error("a stored text holds at most 65535 bytes");
    m_bytes.append(char(encoded.size() >> 8));
    m_bytes.append(char(encoded.size() & 0xFF));
    m_bytes.append(encoded);
}
