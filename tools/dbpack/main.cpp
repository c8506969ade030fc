// dbpack: converts between a plain table and the stored form of a data file.
//   dbpack pack PLAIN STORED          plain bytes -> zlib stream XOR the scramble key
//   dbpack unpack STORED PLAIN        the reverse
//   dbpack pack-charinfo TSV STORED   character lines (char, explanation, four ranks; tab
//                                     separated) -> records -> stored form
// "-" reads standard input or writes standard output.
#include "CharInfoText.h"
#include "ToolFiles.h"

#include "data/CharInfo.h"
#include "data/DataErrors.h"
#include "data/Packer.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {
// Far more than any data file holds (the largest plain table is under 2 MiB): a longer input is
// the wrong file or an endless device.
constexpr qint64 INPUT_LIMIT = qint64(64) << 20;

int fail(const QString &message)
{
    const QByteArray text = QStringLiteral("dbpack: %1\n").arg(message).toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    return 1;
}

int usage(const QString &problem)
{
    fail(problem);
    std::fputs("usage: dbpack pack|unpack|pack-charinfo IN OUT  (\"-\" for standard input or "
               "output)\n",
               stderr);
    return 2;
}

// The record form of rows already checked by CharInfoText.
QByteArray charInfoRecords(const QList<CharInfoRow> &rows)
{
    QList<CharInfoRecord> records;
    for (const CharInfoRow &row : rows)
        records.append({QString(row.character), row.explanation, row.ranks});
    return encodeCharInfo(records);
}
} // namespace

int main(int argc, char **argv)
{
    ToolFiles::ignoreBrokenPipe();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return usage(
            QStringLiteral("expected a mode and two files, got %1 arguments").arg(args.size() - 1));
    const QString &mode = args[1];
    const QString &inPath = args[2];
    const QString &outPath = args[3];
    static const QStringList modes = {QStringLiteral("pack"), QStringLiteral("unpack"),
                                      QStringLiteral("pack-charinfo")};
    if (!modes.contains(mode))
        return usage(QStringLiteral("unknown mode %1").arg(mode));

    const QString inputName =
        inPath == QLatin1String("-") ? QStringLiteral("standard input") : inPath;
    // Every failure, running out of memory included, is a message and exit code 1.
    try {
        QByteArray input;
        QString error;
        if (!ToolFiles::readFile(inPath, input, &error, INPUT_LIMIT))
            return fail(error);
        QByteArray output;
        if (mode == QLatin1String("pack")) {
            output = packData(input);
        } else if (mode == QLatin1String("unpack")) {
            output = unpackData(input);
        } else {
            QList<CharInfoRow> rows;
            if (!CharInfoText::parse(input, rows, &error))
                return fail(QStringLiteral("%1: %2").arg(inputName, error));
            output = packData(charInfoRecords(rows));
        }
        if (!ToolFiles::writeFile(outPath, output, &error))
            return fail(error);
    } catch (const std::exception &e) {
        return fail(QStringLiteral("%1: %2").arg(inputName, QString::fromUtf8(e.what())));
    }
    return 0;
}
