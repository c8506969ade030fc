#pragma once

#include "InputStream.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <optional>

// UTF-8 lines. LF, CR and CRLF each end one line, also when CRLF is split between two reads.
// A byte-order mark at the very start of the data is dropped; anywhere else it is text.
class LineReader {
public:
    explicit LineReader(InputStream &source);

    // The next line without its terminator; nothing at the end of the data.
    std::optional<QString> readLine();

private:
    bool fill();
    QString take(qsizetype end);

    InputStream &m_source;
    QStringDecoder m_decoder{QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                         QStringConverter::Flag::Stateless};
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_skipLineFeed = false;
    bool m_atEnd = false;
    bool m_atStart = true;
};
