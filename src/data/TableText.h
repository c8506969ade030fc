#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Small parsing rules shared by the text-table loaders.
namespace TableText {

// Strips leading and trailing blanks, tabs, carriage returns and line feeds, and nothing else:
// a full-width space is content.
QString trimBlanks(QStringView text);

// An optional leading minus sign, then one or more ASCII digits, fitting 32 bits; nothing
// else is a decimal number.
std::optional<qint32> parseDecimal(QStringView text);

} // namespace TableText
