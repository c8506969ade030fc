#pragma once

#include "engine/BitSet.h"

#include <QByteArray>

#include <optional>

class QIODevice;

// A saved version: a 4-byte stream header, then the candidate set and the element mask, each
// as a self-describing bit-set object (37 + 10 x words bytes), big-endian.
struct SavedMasks {
    BitSet selection;
    BitSet elementMask;
};

namespace SavedVersionFile {

QByteArray encode(const BitSet &selection, const BitSet &elementMask);

// Reads one saved version from the device, incrementally: a damaged file (wrong header or
// marker, other class, cut short, a word count the file cannot hold) gives nothing and never
// allocates more than the file provides. Bytes after the second object are not read.
std::optional<SavedMasks> read(QIODevice &in);

} // namespace SavedVersionFile
