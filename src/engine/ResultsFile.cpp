#include "ResultsFile.h"

#include "engine/DurableFile.h"
#include "engine/SavedVersionFile.h"

#include "data/DataErrors.h"
#include "data/InputStream.h"
#include "data/LineReader.h"

#include <QIODevice>

namespace {

// The device as the line reader's source; a read error is an error, not the end.
class DeviceStream : public InputStream {
public:
    explicit DeviceStream(QIODevice &device)
        : m_device(device)
    {
    }
    qint64 read(char *buffer, qint64 count) override
    {
        const qint64 n = m_device.read(buffer, count);
        if (n < 0)
            throw DataReadError(m_device.errorString().toStdString());
        return n == 0 ? END_OF_DATA : n;
    }

private:
    QIODevice &m_device;
};

} // namespace

namespace ResultsFile {

QStringList readLines(QIODevice &in)
{
    DeviceStream stream(in);
    LineReader reader(stream);
    QStringList lines;
    try {
        while (const auto line = reader.readLine())
            lines.append(*line);
    } catch (const DataError &) {
        // The cut line is dropped: it may be a half stamp.
    }
    return lines;
}

bool appendLine(const QString &path, const QString &line, QString *error)
{
    // A line break inside the entry would split it into two entries on the next read.
    if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r'))) {
        if (error)
            *error = DurableFile::failure(path, QStringLiteral("存盘标签中含有换行"));
        return false;
    }
    return DurableFile::appendLine(path, line.toUtf8(), error);
}

std::optional<Entry> parseEntry(const QString &line)
{
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return std::nullopt;
    Entry entry{line.left(blank), line.mid(blank + 1)};
    if (!SavedVersionFile::isFileName(entry.fileName))
        return std::nullopt;
    return entry;
}

QString formatEntry(const QString &stamp, const QString &label)
{
    return stamp + QLatin1Char(' ') + label;
}

QString storableLabel(QString label)
{
    return label.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace ResultsFile
