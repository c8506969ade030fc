// datagen chars: computes resources/tables/{a,b,d,e,f}.txt and h.tsv from Unihan, OpenCC, the
// jieba word list, the THUOCL lists, the name corpus, the surname list and the meanings.
#include "CharTables.h"
#include "CharTablesReport.h"
#include "Plausibility.h"
#include "Subcommand.h"
#include "ToolFiles.h"

#include <cstdio>

namespace {
// Returns 2 for a bad command line, 1 when an input is missing or when building, checking, writing
// or printing fails, and 0 on success. Each stage runs only if the ones before it succeeded.
int runChars(const QStringList &arguments)
{
    QString sharedData = QStringLiteral("../shared/data");
    QString out;
    bool report = false;
    bool force = false;
    QHash<QString, QString> paths;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--report")) {
            report = true;
            continue;
        }
        if (a == QLatin1String("--force")) {
            force = true;
            continue;
        }
        static const QStringList withValue = {
            QStringLiteral("--out"),      QStringLiteral("--shared-data"),
            QStringLiteral("--unihan"),   QStringLiteral("--jieba"),
            QStringLiteral("--corpus"),   QStringLiteral("--surnames"),
            QStringLiteral("--thuocl"),   QStringLiteral("--opencc"),
            QStringLiteral("--meanings"), QStringLiteral("--word-readings")};
        // An option at the very end has no value and is refused. The value itself is not examined,
        // so "--out --report" takes "--report" as the folder.
        if (!withValue.contains(a) || i + 1 >= arguments.size()) {
            std::fprintf(stderr,
                         "datagen chars: unknown option or missing value: %s\n"
                         "options: --report (print the figures; writes only with --out)\n"
                         "         --force (write tables even when one comes out empty or far\n"
                         "         smaller than the committed one)\n"
                         "         --out DIR (default resources/tables)\n"
                         "         --shared-data DIR (default ../shared/data)\n"
                         "         --unihan DIR --jieba FILE --corpus DIR --surnames FILE\n"
                         "         --thuocl DIR --opencc CONFIG (default s2t.json)\n"
                         "         --meanings FILE (default resources/tables/meanings.tsv of the\n"
                         "         source tree)\n"
                         "         --word-readings FILE (default under --shared-data)\n",
                         qPrintable(a));
            return 2;
        }
        // The increment skips the value so the loop does not read it as an option. If an option is
        // repeated, the last value wins.
        paths.insert(a, arguments[++i]);
    }
    // Must be settled before defaults(), which derives the input paths from it; the single-path
    // options then replace individual defaults.
    sharedData = paths.value(QStringLiteral("--shared-data"), sharedData);
    CharTablesInputs inputs = CharTablesInputs::defaults(sharedData);
    inputs.unihanFolder = paths.value(QStringLiteral("--unihan"), inputs.unihanFolder);
    inputs.jiebaDictionary = paths.value(QStringLiteral("--jieba"), inputs.jiebaDictionary);
    inputs.corpusFolder = paths.value(QStringLiteral("--corpus"), inputs.corpusFolder);
    inputs.surnameFile = paths.value(QStringLiteral("--surnames"), inputs.surnameFile);
    inputs.thuoclFolder = paths.value(QStringLiteral("--thuocl"), inputs.thuoclFolder);
    inputs.meaningsFile = paths.value(QStringLiteral("--meanings"), inputs.meaningsFile);
    inputs.openccConfig = paths.value(QStringLiteral("--opencc"), inputs.openccConfig);
    inputs.wordReadings = paths.value(QStringLiteral("--word-readings"), inputs.wordReadings);
    // An empty folder means that nothing is written. With --report alone that is the default,
    // while --report with --out both writes and prints.
    out = paths.value(QStringLiteral("--out"),
                      report ? QString() : QStringLiteral("resources/tables"));

    const QString missing = inputs.missing();
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "datagen chars: missing input: %s\n", qPrintable(missing));
        return 1;
    }
    CharTables tables(inputs);
    if (!tables.build()) {
        std::fprintf(stderr, "datagen chars: %s\n", qPrintable(tables.error()));
        return 1;
    }
    // Compares with the committed tables, not with what lies in the output folder, and does so
    // before write(), so a refusal leaves the output folder untouched. A run that only reports
    // skips the check.
    if (!out.isEmpty() && !force) {
        const QString shrunk =
            Plausibility::firstShrunkTable(tables.files(), Plausibility::committedFolder());
        if (!shrunk.isEmpty()) {
            std::fprintf(stderr, "datagen chars: %s; nothing written (--force writes it)\n",
                         qPrintable(shrunk));
            return 1;
        }
    }
    QString error;
    if (!out.isEmpty() && !tables.write(out, &error)) {
        std::fprintf(stderr, "datagen chars: %s\n", qPrintable(error));
        return 1;
    }
    // Comes after the writing, so a failed write ends the run without a report. The temporary
    // report lives until the call ends, and the tables it refers to live longer.
    if (report &&
        !ToolFiles::writeStandardOutput(CharTablesReport(tables).text().toUtf8(), &error)) {
        std::fprintf(stderr, "datagen chars: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

// Initialising this constant is what registers the command; its value is not read here. The usage
// text repeats the options accepted by runChars(), so a new option has to be added in both places.
const bool registered = Datagen::registerSubcommand(
    {"chars",
     "[--force] "
     "[--report] [--out DIR] [--shared-data DIR] [--unihan DIR] [--jieba FILE] "
     "[--corpus DIR] [--surnames FILE] [--thuocl DIR] [--opencc CONFIG] [--meanings FILE] "
     "[--word-readings FILE]",
     runChars});
} // namespace
