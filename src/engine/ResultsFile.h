#pragma once

#include <QString>
#include <QStringList>

class QIODevice;

// "results": one list entry per line (stamp, blank, label), UTF-8, appended with LF only.
namespace ResultsFile {

// Every line, empty ones included; LF, CR and CRLF each end a line; a last line without an end
// counts. A read error ends the reading and keeps the lines before it.
QStringList readLines(QIODevice &in);

// Appends line + LF to the file at path, creating it when absent. On failure returns false and
// sets *error to a readable reason.
bool appendLine(const QString &path, const QString &line, QString *error);

// Writes bytes to path atomically (a temporary file in the same folder renamed into place), so
// a crash or a full disk never leaves a cut file under that name. Creates the parent folder when
// it is missing. On failure returns false and sets *error.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error);

} // namespace ResultsFile
