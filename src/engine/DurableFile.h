#pragma once

#include <QByteArray>
#include <QString>

// Writes of the working folder that either reach the disk whole or leave what was there: every
// write checked, the data synced before it counts, and the reason of a failure in the user's
// words ("saved/0315-093000：磁盘已满"). A save that says it worked must have worked.
namespace DurableFile {

// Replaces the file at path by bytes: a temporary file in the same folder, written and synced,
// then renamed into place. On failure the old file (or its absence) stays and *reason is set.
bool replace(const QString &path, const QByteArray &bytes, QString *reason);

// Appends bytes to the file at path, creating it when absent; a regular file only. When the
// last line has no line end, a line feed goes first. On failure the file is cut back to its old
// length (removed when this call created it) and *reason is set.
bool appendLine(const QString &path, const QByteArray &line, QString *reason);

// Creates the folder when it is missing.
bool ensureFolder(const QString &path, QString *reason);

// The system's reason for errno code err, in plain words.
QString reasonText(int err);

// "path：reason", the form of every reason above.
QString failure(const QString &path, const QString &reason);

} // namespace DurableFile
