#include "SavedVersionFile.h"

#include "engine/CandidateList.h"
#include "engine/DurableFile.h"
#include "engine/ServiceLinks.h"

#include "data/DataChains.h"
#include "data/RegularFile.h"

#include <QCryptographicHash>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace {

constexpr char HEADER[] = {char(0xAC), char(0xED), 0x00, 0x05};

// Items 1 to 4 of the class description: object and class markers, the class name "bC".
constexpr char CLASS_START[] = {0x73, 0x72, 0x00, 0x02, 'b', 'C'};
// Items 6 to 15 after the 8-byte class version: flags, the one field "[a" of type "L[J;", end of
// the description, no parent class, then the 4-byte data block that carries the word count.
constexpr char CLASS_REST[] = {0x03, 0x00, 0x01, '[', 0x00, 0x01, 'a',  0x74, 0x00,
                               0x04, 'L',  '[',  'J', ';',  0x78, 0x70, 0x77, 0x04};
constexpr char WORD_BLOCK[] = {0x77, 0x08};
constexpr char END_DATA = 0x78;
constexpr qint64 CLASS_VERSION = 1;

template <size_t N> void append(QByteArray &out, const char (&bytes)[N])
{
    out.append(bytes, qsizetype(N));
}

template <typename T> void appendBigEndian(QByteArray &out, T value)
{
    std::array<char, sizeof(T)> buf;
    qToBigEndian(value, buf.data());
    out.append(buf.data(), qsizetype(buf.size()));
}

void appendObject(QByteArray &out, const BitSet &set)
{
    append(out, CLASS_START);
    appendBigEndian<qint64>(out, CLASS_VERSION);
    append(out, CLASS_REST);
    appendBigEndian<qint32>(out, qint32(set.wordCount()));
    for (quint64 word : set.words()) {
        append(out, WORD_BLOCK);
        appendBigEndian<quint64>(out, word);
    }
    out.append(END_DATA);
}

// Reads exact byte counts from the device; any shortfall or mismatch fails the whole read.
class Reader {
public:
    explicit Reader(QIODevice &in)
        : m_in(in)
    {
    }

    bool readExact(char *dst, qint64 n)
    {
        while (n > 0) {
            const qint64 got = m_in.read(dst, n);
            if (got <= 0)
                return false;
            dst += got;
            n -= got;
        }
        return true;
    }

    template <size_t N> bool expect(const char (&bytes)[N])
    {
        std::array<char, N> buf;
        return readExact(buf.data(), qint64(N)) && std::equal(buf.begin(), buf.end(), bytes);
    }

    template <typename T> std::optional<T> bigEndian()
    {
        std::array<char, sizeof(T)> buf;
        if (!readExact(buf.data(), qint64(buf.size())))
            return std::nullopt;
        return qFromBigEndian<T>(buf.data());
    }

    std::optional<BitSet> object()
    {
        if (!expect(CLASS_START))
            return std::nullopt;
        // The class version is part of the description but old and new files alike are read.
        if (!bigEndian<qint64>())
            return std::nullopt;
        if (!expect(CLASS_REST))
            return std::nullopt;
        const auto count = bigEndian<qint32>();
        if (!count || *count < 0)
            return std::nullopt;
        // Grow word by word: the stored count alone must not decide how much memory we take.
        std::vector<quint64> words;
        for (qint32 i = 0; i < *count; ++i) {
            if (!expect(WORD_BLOCK))
                return std::nullopt;
            const auto word = bigEndian<quint64>();
            if (!word)
                return std::nullopt;
            words.push_back(*word);
        }
        char end = 0;
        if (!readExact(&end, 1) || end != END_DATA)
            return std::nullopt;
        return BitSet(std::move(words));
    }

private:
    QIODevice &m_in;
};

} // namespace

namespace SavedVersionFile {

QByteArray encode(const BitSet &selection, const BitSet &elementMask)
{
    QByteArray out;
    out.reserve(4 + 2 * 37 + 10 * (selection.wordCount() + elementMask.wordCount()));
    append(out, HEADER);
    appendObject(out, selection);
    appendObject(out, elementMask);
    return out;
}

std::optional<SavedMasks> read(QIODevice &in)
{
    Reader reader(in);
    if (!reader.expect(HEADER))
        return std::nullopt;
    auto selection = reader.object();
    if (!selection)
        return std::nullopt;
    auto elementMask = reader.object();
    if (!elementMask)
        return std::nullopt;
    return SavedMasks{std::move(*selection), std::move(*elementMask)};
}

bool isFileName(const QString &name)
{
    // The system would end the name at a NUL and open the file named by what comes before it.
    return !name.isEmpty() && name != QLatin1String(".") && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1String("..")) &&
           !name.contains(QChar(0));
}

QString path(const QString &name)
{
    return FOLDER + QLatin1Char('/') + name;
}

Loaded load(const QString &name)
{
    Loaded loaded;
    if (!isFileName(name))
        return loaded;
    const std::unique_ptr<QFile> file = openRegularFile(path(name));
    if (!file)
        return loaded;
    loaded.opened = true;
    loaded.masks = read(*file);
    return loaded;
}

QByteArray fingerprint(QChar surname, const CandidateList &names)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray bytes;
    auto put32 = [&bytes](quint32 value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(char(value >> shift));
    };
    auto putKey = [&](const CharKey &key) {
        put32(key.character.unicode());
        put32(quint32(key.strokes));
    };
    // A tag first, so another kind of record can never hash alike.
    bytes.append("chengxinge candidate list 1\n");
    put32(surname.unicode());
    put32(quint32(names.size()));
    // The groups fix every name and its place (row-major, in list order), so hashing them is
    // hashing the list, at a cost of its rows and columns instead of its names.
    for (const CandidateList::Group &group : names.groups()) {
        put32(group.rows);
        put32(group.columns);
        put32(group.elements);
        for (quint32 r = 0; r < group.rows; ++r)
            putKey(names.firstKeys()[names.rowKeys()[group.rowKeys + r]]);
        for (quint32 c = 0; c < group.columns; ++c)
            putKey(names.lastKeys()[names.columnKeys()[group.columnKeys + c]]);
    }
    hash.addData(bytes);
    return hash.result().toHex();
}

QString projectPath(const QString &name)
{
    return path(name) + QStringLiteral(".project");
}

Owner ownerOf(const QString &name, const QByteArray &projectFingerprint)
{
    const std::unique_ptr<QFile> file = openRegularFile(projectPath(name));
    if (!file)
        return Owner::Unknown;
    // One hexadecimal SHA-256 and a line feed; anything longer is no record of ours.
    const QByteArray stored = file->read(128).trimmed();
    const bool wellFormed =
        stored.size() == 64 && std::all_of(stored.begin(), stored.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        });
    if (!wellFormed)
        return Owner::Unknown;
    return stored == projectFingerprint ? Owner::ThisProject : Owner::OtherProject;
}

QString stamp(const QDateTime &time)
{
    using ServiceLinks::twoDigits;
    const QDate d = time.date();
    const QTime t = time.time();
    return twoDigits(d.month()) + twoDigits(d.day()) + QLatin1Char('-') + twoDigits(t.hour()) +
           twoDigits(t.minute()) + twoDigits(t.second());
}

std::optional<QString> freeStamp(const QDateTime &from, const QStringList &taken)
{
    for (int second = 0; second < 24 * 60 * 60; ++second) {
        const QString candidate = stamp(from.addSecs(second));
        if (!taken.contains(candidate) && !DataFiles::hasWorkingFolderEntry(path(candidate)))
            return candidate;
    }
    return std::nullopt;
}

bool write(const QString &name, const BitSet &selection, const BitSet &elementMask,
           const QByteArray &projectFingerprint, QString *error)
{
    return DurableFile::ensureFolder(FOLDER, error) &&
           DurableFile::replace(path(name), encode(selection, elementMask), error) &&
           DurableFile::replace(projectPath(name), projectFingerprint + '\n', error);
}

} // namespace SavedVersionFile
