// datagen elements / pillars / element: the favoured-element table and its review tools.
#include "ChartStrength.h"
#include "ElementTableWriter.h"
#include "PillarCalendar.h"

#include "Subcommand.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <optional>
#include <vector>

using namespace Datagen;

namespace {

void printUtf8(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

std::optional<std::vector<int>> integers(const QStringList &fields, int count)
{
    if (fields.size() != count)
        return std::nullopt;
    std::vector<int> values;
    for (const QString &field : fields) {
        bool ok = false;
        values.push_back(field.toInt(&ok));
        if (!ok)
            return std::nullopt;
    }
    return values;
}

int runElements(const QStringList &args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: datagen elements OUT\n");
        return 2;
    }
    QString error;
    if (!ElementTableWriter::write(args.first(), &error)) {
        printUtf8(stderr, QStringLiteral("datagen elements: %1\n").arg(error));
        return 1;
    }
    return 0;
}

// One output line per input line, so the answers can be pasted next to the questions.
int runPillars(const QStringList &args)
{
    if (!args.isEmpty()) {
        std::fprintf(stderr, "usage: datagen pillars < lines of \"Y M D h m\" (Beijing time)\n");
        return 2;
    }
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        std::fprintf(stderr, "datagen pillars: cannot read standard input\n");
        return 1;
    }
    PillarCalendar calendar;
    int bad = 0;
    int lineNumber = 0;
    for (;;) {
        const QByteArray raw = in.readLine();
        if (raw.isEmpty())
            break; // a blank line still holds its line feed
        const QString line = QString::fromUtf8(raw).trimmed();
        ++lineNumber;
        const auto v = integers(line.split(QLatin1Char(' '), Qt::SkipEmptyParts), 5);
        std::optional<FourPillars> chart;
        if (v)
            chart = calendar.pillarsAt(QDate((*v)[0], (*v)[1], (*v)[2]), (*v)[3], (*v)[4]);
        if (chart) {
            printUtf8(stdout, chart->text() + QLatin1Char('\n'));
        } else {
            ++bad;
            std::fputs("invalid\n", stdout);
            printUtf8(stderr, QStringLiteral("datagen pillars: line %1: \"%2\" is not a Beijing "
                                             "time \"Y M D h m\" of %3 to %4\n")
                                  .arg(lineNumber)
                                  .arg(line)
                                  .arg(PillarCalendar::firstYear)
                                  .arg(PillarCalendar::lastYear));
        }
    }
    return bad ? 1 : 0;
}

int runElement(const QStringList &args)
{
    const auto v = integers(args, 4);
    QDate date = v ? QDate((*v)[0], (*v)[1], (*v)[2]) : QDate();
    const int hour = v ? (*v)[3] : -1;
    if (!date.isValid() || hour < 0 || hour > 23) {
        std::fprintf(stderr, "usage: datagen element Y M D h (a Beijing birth time, h 0 to 23)\n");
        return 2;
    }
    // The slot of the birth, as the program's lookup finds it, read at the slot's middle.
    int slotHour = hour % 2 ? hour + 1 : hour;
    if (slotHour == 24) {
        date = date.addDays(1);
        slotHour = 0;
    }
    const int doubleHour = slotHour / 2;
    PillarCalendar calendar;
    const auto chart = calendar.pillarsAt(date, ElementTableWriter::slotHour(doubleHour), 0);
    if (!chart) {
        std::fprintf(stderr, "datagen element: years %d to %d only\n", PillarCalendar::firstYear,
                     PillarCalendar::lastYear);
        return 1;
    }
    printUtf8(stdout, QStringLiteral("slot: key %1, double hour %2, read at %3 %4:00 Beijing "
                                     "time\n")
                          .arg(ElementTableWriter::key(date, doubleHour))
                          .arg(doubleHour)
                          .arg(date.toString(Qt::ISODate))
                          .arg(ElementTableWriter::slotHour(doubleHour), 2, 10, QLatin1Char('0')));
    printUtf8(stdout, ChartStrength::describe(*chart, ChartStrength::read(*chart)) + '\n');
    return 0;
}

const bool registered = registerSubcommand({"elements", "OUT", runElements}) &&
                        registerSubcommand({"pillars", "< Y M D h m lines", runPillars}) &&
                        registerSubcommand({"element", "Y M D h", runElement});

} // namespace
