/*
 * Splits the input of a file descriptor into lines of blank-separated fields, using memory that
 * does not grow with the length of a line. Bytes come through one buffer that fill() refills when
 * next() has used it up. A read error is remembered, and every later call of next() then returns
 * false.
 */
#include "FieldLineReader.h"

#include <cerrno>

#include <unistd.h>

namespace Datagen {

namespace {
constexpr qsizetype pieceSize = 65536;
// Enough bytes for quotedCharacters characters of UTF-8.
constexpr qsizetype headBytes = FieldLineReader::quotedCharacters * 4;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}
} // namespace

FieldLineReader::FieldLineReader(int fd, qsizetype keptFields)
    : m_fd(fd)
    , m_keptFields(keptFields)
    , m_buffer(pieceSize, Qt::Uninitialized)
{
}

bool FieldLineReader::fill()
{
    for (;;) {
        const ssize_t n = ::read(m_fd, m_buffer.data(), size_t(m_buffer.size()));
        // A signal interrupted the read before any data came, so it is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            m_error = errno;
        if (n <= 0)
            return false;
        m_pos = 0;
        m_end = n;
        return true;
    }
}

bool FieldLineReader::next(Line &line)
{
    if (m_error)
        return false;
    line = Line();
    QByteArray head;
    bool headCut = false;
    QByteArray field;
    bool fieldCut = false;
    bool inField = false;
    bool any = false;
    const auto endField = [&] {
        // Fields past the kept number are only counted: with five kept, a line of seven has
        // fieldCount 7 and five texts.
        if (line.fields.size() < m_keptFields) {
            QString text = QString::fromUtf8(field);
            if (fieldCut)
                text += QStringLiteral("…");
            line.fields.append(text);
        }
        ++line.fieldCount;
        field.clear();
        fieldCut = false;
        inField = false;
    };
    for (;;) {
        if (m_pos == m_end && !fill()) {
            // A line broken off by a read error is dropped, and an end of input right after a line
            // feed adds no empty line.
            if (m_error || !any)
                return false;
            break; // a last line without a line feed
        }
        const char c = m_buffer[m_pos++];
        any = true;
        if (c == '\n')
            break;
        if (head.size() < headBytes)
            head.append(c);
        else
            headCut = true;
        if (isBlank(c)) {
            if (inField)
                endField();
            continue;
        }
        inField = true;
        if (line.fields.size() < m_keptFields) {
            if (field.size() < keptFieldBytes)
                field.append(c);
            else
                fieldCut = true;
        }
    }
    if (inField)
        endField();
    // Drops the carriage return of a CR LF line end from the quote; in a cut head the last byte is
    // not the line's end.
    if (!headCut && head.endsWith('\r'))
        head.chop(1);
    line.number = ++m_number;
    line.quote = QString::fromUtf8(head);
    if (headCut || line.quote.size() > quotedCharacters)
        line.quote = line.quote.left(quotedCharacters) + QStringLiteral("…");
    return true;
}

} // namespace Datagen
