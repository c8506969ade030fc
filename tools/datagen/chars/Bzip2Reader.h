#pragma once

#include <QByteArray>
#include <QString>

// Reads a whole .bz2 file (all its streams, as bzcat does) into memory.
class Bzip2Reader {
public:
    // False, with error() set, when the file cannot be read or is not valid bzip2 data.
    bool read(const QString &path, QByteArray &out);
    QString error() const { return m_error; }

private:
    QString m_error;
};
