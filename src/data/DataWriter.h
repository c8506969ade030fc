#pragma once

#include <QByteArray>
#include <QString>

// The writing side of DataReader: appends big-endian values to a byte array.
class DataWriter {
public:
    DataWriter() = default;

    void writeInt32(qint32 value);
    void writeByte(qint8 value);
    void writeBool(bool value);
    void writeChar(QChar value);
    // Throws std::length_error when the encoded text exceeds 65535 bytes.
    void writeText(const QString &text);

    const QByteArray &bytes() const { return m_bytes; }
    QByteArray takeBytes() { return std::move(m_bytes); }

private:
    QByteArray m_bytes;
};

// One 1-3 byte sequence per UTF-16 code unit; a surrogate is encoded on its own.
QByteArray encodeStoredText(const QString &text);
