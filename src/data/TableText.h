#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

// Small parsing rules shared by the text-table loaders.
namespace TableText {

// Strips leading and trailing blanks, tabs, carriage returns and line feeds, and nothing else:
// a full-width space is content.
QString trimBlanks(QStringView text);

// An optional leading minus sign, then one or more ASCII digits, fitting 32 bits; nothing
// else is a decimal number.
std::optional<qint32> parseDecimal(QStringView text);

// Reads a text table through the text chain, one line at a time, until the data ends or onLine
// returns false. A file that cannot be opened or a read failure ends the reading with a trace on
// standard error. True only when every line was read and accepted.
bool readLines(const QString &path, const std::function<bool(const QString &line)> &onLine);

} // namespace TableText
