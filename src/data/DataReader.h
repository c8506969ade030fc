#pragma once

#include "InputStream.h"

#include <QString>

#include <cstdint>

// Big-endian values: 32-bit signed integers, bytes, booleans, UTF-16 code units and texts
// (16-bit byte count, then one 1-3 byte sequence per code unit). A short read throws
// EndOfDataError.
class DataReader {
public:
    explicit DataReader(InputStream &source);

    qint32 readInt32();
    qint8 readByte();
    bool readBool();
    QChar readChar();
    QString readText();

    // Reads exactly count bytes or throws EndOfDataError.
    void readFully(char *buffer, qint64 count);

private:
    InputStream &m_source;
};

// Decodes the per-unit UTF-8 of a stored text; throws DataReadError on a malformed sequence.
QString decodeStoredText(const char *bytes, qint64 size);
