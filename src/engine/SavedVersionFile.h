#pragma once

#include "engine/BitSet.h"

class CandidateList;

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

// A saved version: a 4-byte stream header, then the candidate set and the element mask, each
// as a self-describing bit-set object (37 + 10 x words bytes), big-endian.
struct SavedMasks {
    BitSet selection;
    BitSet elementMask;
};

// The folder "saved" of the working folder holds one such file per version, named by its stamp.
namespace SavedVersionFile {

inline const QString FOLDER = QStringLiteral("saved");

QByteArray encode(const BitSet &selection, const BitSet &elementMask);

// Reads one saved version from the device, incrementally: a damaged file (wrong header or
// marker, other class, cut short, a word count the file cannot hold) gives nothing and never
// allocates more than the file provides. Bytes after the second object are not read.
std::optional<SavedMasks> read(QIODevice &in);

// A name that stands for a file directly in "saved": not empty, no folder part, no "." or "..",
// no NUL.
bool isFileName(const QString &name);
QString path(const QString &name);

// The version of the file of that name in "saved": not opened (missing, or no file name), or
// opened and read (nothing when damaged).
struct Loaded {
    bool opened = false;
    std::optional<SavedMasks> masks;
};
Loaded load(const QString &name);

// Month, day, "-", hour, minute, second, two digits each: 0315-093000.
QString stamp(const QDateTime &time);

// The stamp of `from`, or of the first second after it, that names neither an entry of "saved"
// nor one of the taken names: a second save within a second, or at the same day and time of
// another year, must not replace the earlier one's file. Nothing when a whole day of seconds
// is taken.
std::optional<QString> freeStamp(const QDateTime &from, const QStringList &taken);

// What the bits of a version index: a SHA-256, in hexadecimal, over the surname and the
// candidate list (every name in list order with its strokes and elements). Two projects with the
// same value mean the same names by the same bits.
QByteArray fingerprint(QChar surname, const CandidateList &names);

// Beside each version file, "<name>.project" holds the fingerprint of the project it was saved
// for.
QString projectPath(const QString &name);

// Whose version the file of that name is. Unknown: no usable record beside it (saved before
// versions recorded their project, or the record is damaged); such a version is only trusted
// when its bits fit the candidate list.
enum class Owner { ThisProject, OtherProject, Unknown };
Owner ownerOf(const QString &name, const QByteArray &projectFingerprint);

// Writes the version under that name in "saved" and then its project record, each through a
// synced temporary file renamed into place, so a crash or a full disk never leaves a cut file
// under either name. Creates "saved" when it is missing. On failure returns false and sets
// *error to the reason in the user's words.
bool write(const QString &name, const BitSet &selection, const BitSet &elementMask,
           const QByteArray &projectFingerprint, QString *error);

} // namespace SavedVersionFile
