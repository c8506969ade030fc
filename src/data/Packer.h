#pragma once

#include <QByteArray>

// The stored form of a data file: the plain content as one zlib stream, XOR the scramble key.
// Used by the packing tool and by tests; the program itself only reads.
QByteArray packData(const QByteArray &plain);
// Reads a stored file back through the data chain; throws DataError when it is damaged.
QByteArray unpackData(const QByteArray &stored);
