#include "ResultsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool endsInsideLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0 || !file.seek(file.size() - 1))
        return false;
    char last = 0;
    return file.read(&last, 1) == 1 && last != '\n' && last != '\r';
}

} // namespace

namespace ResultsFile {

QStringList readLines(QIODevice &in)
{
    QStringList lines;
    QByteArray line;
    bool afterCr = false; // a LF right after a CR belongs to the same line end, even across reads
    bool open = false;    // bytes (or nothing) seen since the last line end
    char buf[4096];
    for (;;) {
        const qint64 got = in.read(buf, sizeof buf);
        if (got < 0)
            return lines; // the cut line is dropped: it may be a half stamp
        if (got == 0)
            break;
        for (qint64 i = 0; i < got; ++i) {
            const char c = buf[i];
            if (c == '\n' && afterCr) {
                afterCr = false;
                continue;
            }
            afterCr = false;
            if (c == '\n' || c == '\r') {
                lines.append(QString::fromUtf8(line));
                line.clear();
                open = false;
                afterCr = c == '\r';
                continue;
            }
            line.append(c);
            open = true;
        }
    }
    if (open)
        lines.append(QString::fromUtf8(line));
    return lines;
}

bool appendLine(const QString &path, const QString &line, QString *error)
{
    auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // A line break inside the entry would split it into two entries on the next read.
    if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
        return fail(QStringLiteral("%1: the line contains a line break").arg(path));

    QByteArray bytes;
    // A last line left without its end (edited by hand or cut) would otherwise merge with ours.
    if (endsInsideLine(path))
        bytes.append('\n');
    bytes.append(line.toUtf8());
    bytes.append('\n');
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    file.close();
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    return true;
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("%1: cannot create the folder %2").arg(path, folder));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(QStringLiteral("%1: %2").arg(path, reason));
    }
    if (!file.commit())
        return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    return true;
}

} // namespace ResultsFile
