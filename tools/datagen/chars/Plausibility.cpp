/*
 * Checks amounts read and tables generated, and describes the first problem found; an empty string
 * means there is none.
 */
#include "Plausibility.h"

#include <QDir>
#include <QFile>

namespace {
qsizetype lines(const QByteArray &text)
{
    // Counts an unterminated last line too: "a\nb" and "a\nb\n" both give 2.
    return text.count('\n') + (text.isEmpty() || text.endsWith('\n') ? 0 : 1);
}
} // namespace

namespace Plausibility {

QString firstShortfall(const QList<Amount> &amounts)
{
    for (const Amount &a : amounts) {
        if (a.read < a.minimum)
            return QStringLiteral("%1: %2 %3 read; a real copy holds at least %4")
                .arg(a.input)
                .arg(a.read)
                .arg(a.what)
                .arg(a.minimum);
    }
    return QString();
}

QString firstShrunkTable(const QMap<QString, QByteArray> &tables, const QString &committedFolder)
{
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
        const qsizetype generated = lines(it.value());
        if (generated == 0)
            return QStringLiteral("the generated %1 is empty").arg(it.key());
        QFile committed(QDir(committedFolder).filePath(it.key()));
        // A table that cannot be opened in the folder has nothing to be compared with, so it
        // passes once it is known not to be empty.
        if (!committed.open(QIODevice::ReadOnly))
            continue;
        const qsizetype before = lines(committed.readAll());
        // Doubling avoids the rounding of a division: against 101 committed lines, 50 are too few
        // and 51 pass.
        if (generated * 2 < before)
            return QStringLiteral("the generated %1 has %2 lines, the committed one %3")
                .arg(it.key())
                .arg(generated)
                .arg(before);
    }
    return QString();
}

QString committedFolder()
{
    return QStringLiteral(CX_CHARS_SOURCE_DIR "/resources/tables");
}

} // namespace Plausibility
