/*
 * Parses tab-separated character records and checks them against the limits of the stored form.
 * parse splits the bytes into lines, hands each non-empty one to parseLine, and itself checks what
 * spans lines: repeated characters and an input without records. parseLine decodes one line,
 * checks its fields and calls parseRank for the four ranks. The first failure ends the run: its
 * reason comes up through why, parse adds the line number, and the rows gathered so far are
 * dropped.
 */
#include "CharInfoText.h"

#include "data/DataWriter.h"

#include <QHash>
#include <QStringDecoder>

#include <limits>

namespace {

const QChar starChar(char16_t(0x2605));

// Keeps messages short: a field of 21 characters shows its first 20 and an ellipsis.
QString quoted(const QString &text)
{
    constexpr qsizetype shown = 20;
    return QLatin1Char('"') + text.left(shown) +
           (text.size() > shown ? QStringLiteral("…\"") : QStringLiteral("\""));
}

QString rankName(int column)
{
    static const char *const names[] = {"boys, first position", "boys, last position",
                                        "girls, first position", "girls, last position"};
    // column indexes the table directly, so it must be 0 to 3; the message shows it counted from
    // 0.
    return QStringLiteral("rank %1 (%2)").arg(column).arg(QLatin1String(names[column]));
}

// A rank is a plain decimal number from 0 (no rank) to the largest 32-bit value.
bool parseRank(const QString &field, int column, qint32 &rank, QString &why)
{
    bool negative = false;
    qsizetype i = 0;
    if (field.startsWith(QLatin1Char('-'))) {
        negative = true;
        i = 1;
    }
    // Catches an empty field as well as a lone minus sign.
    if (i == field.size()) {
        why = QStringLiteral("%1 %2 is not a number").arg(rankName(column), quoted(field));
        return false;
    }
    qint64 value = 0;
    for (; i < field.size(); ++i) {
        const QChar c = field[i];
        // Only ASCII digits pass; a plus sign, a blank or a digit of another script is refused.
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            why = QStringLiteral("%1 %2 is not a number").arg(rankName(column), quoted(field));
            return false;
        }
        // Once past the 32-bit maximum the value stops growing, at 21474836479 at most, so no
        // number of digits overflows 64 bits. The loop still runs on, so a later non-digit is
        // reported as such.
        if (value <= std::numeric_limits<qint32>::max())
            value = value * 10 + (c.unicode() - '0');
    }
    // "-0" passes and is stored as 0.
    if (negative && value != 0) {
        why = QStringLiteral("%1 %2 is negative; a rank is 0 (none) or more")
                  .arg(rankName(column), quoted(field));
        return false;
    }
    if (value > std::numeric_limits<qint32>::max()) {
        why = QStringLiteral("%1 %2 does not fit in 32 bits (at most %3)")
                  .arg(rankName(column), quoted(field))
                  .arg(std::numeric_limits<qint32>::max());
        return false;
    }
    rank = qint32(value);
    return true;
}

bool parseLine(const QByteArray &bytes, CharInfoRow &row, QString &why)
{
    // A byte-order mark is kept, so it shows up as part of the character field.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString line = decoder.decode(bytes);
    if (decoder.hasError()) {
        why = QStringLiteral("the text is not valid UTF-8");
        return false;
    }
    // Empty parts are kept, so an empty explanation still counts as a field, while a tab inside an
    // explanation makes a seventh one.
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() != 6) {
        why = QStringLiteral("%1 tab-separated fields; expected 6 (character, explanation, four "
                             "ranks)")
                  .arg(fields.size());
        return false;
    }
    // The program keys a record by the first 16-bit unit of its character text only.
    if (fields[0].size() != 1) {
        // An empty field ends up here too, as does a character beyond U+FFFF, which takes two
        // units.
        why = QStringLiteral("the character field %1 is not exactly one character of one 16-bit "
                             "unit")
                  .arg(quoted(fields[0]));
        return false;
    }
    if (fields[0][0] == starChar) {
        why = QStringLiteral("★ is the program's own entry for one-character names; a record "
                             "for it is replaced on loading");
        return false;
    }
    // The limit is on encoded bytes, not characters, so the text is encoded here just to measure
    // it.
    const qsizetype stored = encodeStoredText(fields[1]).size();
    if (stored > 0xFFFF) {
        why = QStringLiteral("the explanation takes %1 bytes; a stored text holds at most 65535")
                  .arg(stored);
        return false;
    }
    // From here on row is filled even if a rank then fails; parse drops such a row.
    row.character = fields[0][0];
    row.explanation = fields[1];
    for (int column = 0; column < 4; ++column) {
        if (!parseRank(fields[2 + column], column, row.ranks[size_t(column)], why))
            return false;
    }
    return true;
}

} // namespace

bool CharInfoText::parse(const QByteArray &text, QList<CharInfoRow> &rows, QString *error)
{
    rows.clear();
    QHash<QChar, int> firstLine;
    const auto refuse = [&](int line, const QString &why) {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(line).arg(why);
        rows.clear();
        return false;
    };
    int number = 0;
    for (QByteArray line : text.split('\n')) {
        // Counted before blank lines are skipped, so the numbers in messages match the lines of
        // the input.
        ++number;
        // Lines ending in CR LF would otherwise leave a CR in the last rank, which parseRank
        // refuses.
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        CharInfoRow row;
        row.line = number;
        QString why;
        if (!parseLine(line, row, why))
            return refuse(number, why);
        // The program would keep only the later of two records.
        const auto seen = firstLine.constFind(row.character);
        if (seen != firstLine.constEnd()) {
            return refuse(
                number,
                QStringLiteral("%1 already has a record on line %2").arg(row.character).arg(*seen));
        }
        firstLine.insert(row.character, number);
        rows.append(std::move(row));
    }
    if (rows.isEmpty()) {
        if (error)
            *error = QStringLiteral("no records; the program refuses a character file without one");
        return false;
    }
    return true;
}
