// dbpack: converts between a plain table and the stored form of a data file.
//   dbpack pack PLAIN STORED          plain bytes -> zlib stream XOR the scramble key
//   dbpack unpack STORED PLAIN        the reverse
//   dbpack pack-charinfo TSV STORED   character lines (char, explanation, four ranks; tab
//                                     separated) -> records -> stored form
#include "data/CharInfo.h"
#include "data/DataErrors.h"
#include "data/Packer.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

namespace {
int fail(const QString &message)
{
    std::fprintf(stderr, "dbpack: %s\n", qPrintable(message));
    return 1;
}

bool readAll(const QString &path, QByteArray &out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    out = f.readAll();
    return true;
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(bytes);
    return f.commit();
}

// Turns the reviewed text form of the character information into its record form.
QByteArray charInfoRecords(const QByteArray &tsv, QString &error)
{
    QList<CharInfoRecord> records;
    const QList<QByteArray> lines = tsv.split('\n');
    int number = 0;
    for (QByteArray line : lines) {
        ++number;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QStringList fields = QString::fromUtf8(line).split(QLatin1Char('\t'));
        if (fields.size() != 6) {
            error = QStringLiteral("line %1: expected 6 tab-separated fields").arg(number);
            return {};
        }
        CharInfoRecord record{fields[0], fields[1], {}};
        for (int i = 2; i < 6; ++i) {
            bool ok = false;
            const int rank = fields[i].toInt(&ok);
            if (!ok) {
                error = QStringLiteral("line %1: rank %2 is not a number").arg(number).arg(i - 1);
                return {};
            }
            record.ranks[size_t(i - 2)] = rank;
        }
        records.append(record);
    }
    return encodeCharInfo(records);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return fail(QStringLiteral("usage: dbpack pack|unpack|pack-charinfo IN OUT"));
    const QString &mode = args[1];
    QByteArray input;
    if (!readAll(args[2], input))
        return fail(QStringLiteral("cannot read %1").arg(args[2]));

    QByteArray output;
    try {
        if (mode == QLatin1String("pack")) {
            output = packData(input);
        } else if (mode == QLatin1String("unpack")) {
            output = unpackData(input);
        } else if (mode == QLatin1String("pack-charinfo")) {
            QString error;
            const QByteArray records = charInfoRecords(input, error);
            if (!error.isEmpty())
                return fail(args[2] + QStringLiteral(": ") + error);
            output = packData(records);
        } else {
            return fail(QStringLiteral("unknown mode %1").arg(mode));
        }
    } catch (const std::exception &e) {
        return fail(QStringLiteral("%1: %2").arg(args[2], QString::fromUtf8(e.what())));
    }
    if (!writeAll(args[3], output))
        return fail(QStringLiteral("cannot write %1").arg(args[3]));
    return 0;
}
