#pragma once

#include "InputStream.h"

#include <QByteArray>
#include <QString>

#include <optional>

// UTF-8 lines. LF, CR and CRLF each end one line, also when CRLF is split between two reads.
class LineReader {
public:
    explicit LineReader(InputStream &source);

    // The next line without its terminator; nothing at the end of the data.
    std::optional<QString> readLine();

private:
    bool fill();

    InputStream &m_source;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_skipLineFeed = false;
    bool m_atEnd = false;
};
