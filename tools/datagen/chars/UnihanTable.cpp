/*
 * Gathers the needed Unihan fields into one entry per code point. load() picks the files, unpacks
 * them if compressed and passes each text to addLines(), which filters by field name and fills the
 * entry through the small parsers below. Entries build up over files and calls, so a character's
 * fields may be spread over several files. A failed load() keeps what earlier files gave.
 */
#include "UnihanTable.h"

#include "Bzip2Reader.h"

#include <QDir>
#include <QFile>

namespace {
QByteArray firstValue(const QByteArray &value)
{
    const qsizetype blank = value.indexOf(' ');
    return blank < 0 ? value : value.left(blank);
}

// "069.070:de 072.060:dì" (a location may be "049.010,049.020"): the readings, each once.
QStringList tghzReadings(const QByteArray &value)
{
    QStringList out;
    for (const QByteArray &item : value.split(' ')) {
        // Without a colon the index is -1 and the slice is the whole item, which is still in
        // range; the test below then drops it.
        const qsizetype colon = item.indexOf(':');
        const QString reading = QString::fromUtf8(item.sliced(colon + 1)).trimmed();
        if (colon > 0 && !reading.isEmpty() && !out.contains(reading))
            out.append(reading);
    }
    return out;
}

// "zhe(10643) zháo(545)".
QList<std::pair<QString, int>> pinluReadings(const QByteArray &value)
{
    QList<std::pair<QString, int>> out;
    for (const QByteArray &item : value.split(' ')) {
        const qsizetype open = item.indexOf('(');
        if (open <= 0 || !item.endsWith(')'))
            continue;
        bool ok = false;
        // The length leaves out the reading and both brackets: "zhe(10643)" has 10 bytes and its
        // bracket at 3, so 10 - 3 - 2 = 5 digits are read.
        const int frequency = item.sliced(open + 1, item.size() - open - 2).toInt(&ok);
        if (ok)
            out.append({QString::fromUtf8(item.first(open)), frequency});
    }
    return out;
}
} // namespace

bool UnihanTable::load(const QString &folder)
{
    const QDir dir(folder);
    QStringList files =
        dir.entryList({QStringLiteral("Unihan_*.txt.bz2")}, QDir::Files, QDir::Name);
    // One compressed file is enough to choose that kind for the whole folder; plain files beside
    // it are then not read.
    const bool compressed = !files.isEmpty();
    if (!compressed)
        files = dir.entryList({QStringLiteral("Unihan_*.txt")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        m_error = QStringLiteral("no Unihan_*.txt.bz2 in %1").arg(folder);
        return false;
    }
    for (const QString &name : files) {
        QByteArray text;
        if (compressed) {
            Bzip2Reader reader;
            if (!reader.read(dir.filePath(name), text)) {
                m_error = reader.error();
                return false;
            }
        } else {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly)) {
                m_error = QStringLiteral("cannot open %1").arg(f.fileName());
                return false;
            }
            text = f.readAll();
        }
        addLines(text);
    }
    return true;
}

void UnihanTable::addLines(const QByteArray &text)
{
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = text.indexOf('\n', pos);
        // A last line without a line break ends at the end of the text.
        if (end < 0)
            end = text.size();
        const QByteArrayView line(text.constData() + pos, end - pos);
        pos = end + 1;
        if (!line.startsWith("U+"))
            continue;
        const qsizetype tab1 = line.indexOf('\t');
        const qsizetype tab2 = tab1 < 0 ? -1 : line.indexOf('\t', tab1 + 1);
        if (tab2 < 0)
            continue;
        const QByteArrayView field = line.sliced(tab1 + 1, tab2 - tab1 - 1);
        // Filtering before the entry is touched means that characters without any of these fields
        // get no entry. The chain below relies on this list: its final else takes whatever name is
        // left, so a field added here needs its own branch there.
        if (field != "kRSKangXi" && field != "kRSUnicode" && field != "kTotalStrokes" &&
            field != "kMandarin" && field != "kTGH" && field != "kTGHZ2013" &&
            field != "kXHC1983" && field != "kHanyuPinlu")
            continue;
        bool ok = false;
        // Skips "U+" and reads the hexadecimal digits up to the tab: "U+4E00" has its tab at 6, so
        // 4 digits are read.
        const char32_t code = line.sliced(2, tab1 - 2).toUInt(&ok, 16);
        if (!ok)
            continue;
        // The line is only a view into text, so the value is copied before it is stored in an
        // entry that outlives it.
        QByteArray value = line.sliced(tab2 + 1).toByteArray().trimmed();
        // Creates the entry on the first field seen for the code point and finds it again for
        // later ones; a field that comes twice replaces its earlier value.
        UnihanEntry &e = m_entries[code];
        if (field == "kRSKangXi") {
            e.rsKangXi = value;
        } else if (field == "kRSUnicode") {
            e.rsUnicode = value;
        } else if (field == "kTotalStrokes") {
            e.totalStrokes = firstValue(value).toInt();
        } else if (field == "kMandarin") {
            e.mandarin = QString::fromUtf8(firstValue(value));
            e.mandarinAll = QString::fromUtf8(value).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        } else if (field == "kTGHZ2013") {
            e.tghz = tghzReadings(value);
        } else if (field == "kXHC1983") {
            e.xhc = tghzReadings(value); // the same form: place:reading, blank-separated
        } else if (field == "kHanyuPinlu") {
            e.pinlu = pinluReadings(value);
        } else {
            e.tgh = true;
        }
    }
}

// Returns null for an unknown code point. The pointer leads into the hash, so it must not be kept
// across a later load() or addLines(), which may move the entries.
const UnihanEntry *UnihanTable::find(char32_t code) const
{
    const auto it = m_entries.constFind(code);
    return it == m_entries.constEnd() ? nullptr : &it.value();
}
