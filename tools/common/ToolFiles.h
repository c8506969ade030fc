#pragma once

#include <QByteArray>
#include <QString>

// How the maintainer tools read and write files. A regular file, or a path that does not exist
// yet, is replaced atomically through a temporary file beside it; anything else (a device, a
// pipe, "-" for standard output) is written directly, because renaming over it would replace
// the device or the pipe itself. Every write, flush and close is checked, so a full disk or a
// pipe whose reader has gone is a failure. Failure texts name the file and the system's reason:
// "cannot read a.txt: No such file or directory".
class ToolFiles {
public:
    // Call first in main(): without it a closed pipe ends the tool silently instead of giving a
    // write error with a message.
    static void ignoreBrokenPipe();

    // "-" reads standard input. With maxBytes of 0 or more, an input longer than that is refused
    // ("cannot read a.txt: more than the limit of 10 bytes") before more of it is held: an
    // endless device or pipe ends with a message instead of taking all memory.
    static bool readFile(const QString &path, QByteArray &bytes, QString *error,
                         qint64 maxBytes = -1);
    // "-" writes standard output.
    static bool writeFile(const QString &path, const QByteArray &bytes, QString *error);
    static bool writeStandardOutput(const QByteArray &bytes, QString *error);

    // "cannot <verb> <path>: <the system's text for errorNumber>"; "-" is named standard input
    // or standard output.
    static QString failure(const char *verb, const QString &path, int errorNumber);
};
