#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace Datagen {

// Reads blank-separated fields (spaces, tabs) line by line from a file descriptor in fixed
// pieces. Only the first few fields and the start of a line are kept, so a line of any length
// costs the same memory; the fields are counted all the same.
class FieldLineReader {
public:
    static constexpr qsizetype keptFieldBytes = 64;
    static constexpr qsizetype quotedCharacters = 80;

    struct Line {
        qint64 number = 0;
        qsizetype fieldCount = 0;
        // The first keptFields fields; one longer than keptFieldBytes ends in "…".
        QList<QString> fields;
        // The line's first quotedCharacters characters, with "…" when it is longer.
        QString quote;
    };

    FieldLineReader(int fd, qsizetype keptFields);

    // False at the end of the input and on a read error.
    bool next(Line &line);
    // The read error (an errno value), 0 when there was none.
    int errorNumber() const { return m_error; }

private:
    bool fill();

    int m_fd;
    qsizetype m_keptFields;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    int m_error = 0;
    qint64 m_number = 0;
};

} // namespace Datagen
