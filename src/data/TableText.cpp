/*
 * Holds the text rules the table loaders share, and the loop that feeds them lines. Parsing
 * reports failure by an empty result, while readLines traces open and read failures and returns
 * false.
 */
#include "TableText.h"

#include "DataChains.h"
#include "DataErrors.h"

#include <QtDebug>

#include <limits>

namespace TableText {
namespace {
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}
} // namespace

QString trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin).toString();
}

std::optional<qint32> parseDecimal(QStringView text)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (negative)
        i = 1;
    // Refuses an empty text and a lone "-".
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // Testing after each digit keeps a long number from overflowing 64 bits. 2147483648 itself
        // passes, because with a minus sign it is the smallest qint32; without one the range check
        // below refuses it.
        if (value > qint64(1) << 31)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min())
        return std::nullopt;
    return qint32(value);
}

bool readLines(const QString &path, const std::function<bool(const QString &line)> &onLine)
{
    auto chain = openTextChain(path);
    if (!chain) {
        qWarning("%s: cannot be opened", qPrintable(path));
        return false;
    }
    bool complete = true;
    try {
        while (const auto line = chain->readLine()) {
            if (!onLine(*line)) {
                complete = false;
                break;
            }
        }
    } catch (const DataError &e) {
        qWarning("%s: %s", qPrintable(path), e.what());
        complete = false;
    }
    // Reached after the last line, after a refusal by onLine and after a DataError alike.
    chain->close();
    return complete;
}

} // namespace TableText
