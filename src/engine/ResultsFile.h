#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

// "results": one list entry per line (stamp, blank, label), UTF-8, appended with LF only.
namespace ResultsFile {

inline const QString PATH = QStringLiteral("results");

// Every line, empty ones included; LF, CR and CRLF each end a line; a last line without an end
// counts. A read error ends the reading and keeps the lines before it.
QStringList readLines(QIODevice &in);

// Appends line + LF to the file at path, creating it when absent, and syncs it. On failure the
// file stays exactly as it was (no cut line is left) and *error holds the reason in the user's
// words.
bool appendLine(const QString &path, const QString &line, QString *error);

// What an entry names: the file in "saved" (the text before the first blank) and the label
// (everything after it).
struct Entry {
    QString fileName;
    QString label;
};

// Nothing for an entry that names no file of "saved": no blank, or a file-name part that is no
// version file name (a hand-edited line must not reach any other file).
std::optional<Entry> parseEntry(const QString &line);

// The line of a saved version. A line break inside the label would split the entry, so
// storableLabel turns each into a blank first.
QString formatEntry(const QString &stamp, const QString &label);
QString storableLabel(QString label);

} // namespace ResultsFile
