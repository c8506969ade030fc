// datagen elements / pillars / element: the favoured-element table and its review tools.
#include "BirthTime.h"
#include "ChartStrength.h"
#include "ElementTableWriter.h"
#include "FieldLineReader.h"
#include "PillarCalendar.h"

#include "Subcommand.h"
#include "ToolFiles.h"

#include <cstdio>
#include <optional>

using namespace Datagen;

namespace {

// Writes the text as UTF-8 whatever the locale is.
void printUtf8(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

int runElements(const QStringList &args)
{
    // Wrong arguments end with 2 and a failed write with 1, so a calling script can tell them
    // apart.
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: datagen elements OUT  (\"-\" for standard output)\n");
        return 2;
    }
    QString error;
    if (!ElementTableWriter::write(args.first(), &error)) {
        printUtf8(stderr, QStringLiteral("datagen elements: %1\n").arg(error));
        return 1;
    }
    return 0;
}

// One output line per input line, so the answers can be pasted next to the questions: a chart,
// "invalid", or nothing for a blank line.
int runPillars(const QStringList &args)
{
    if (!args.isEmpty()) {
        std::fprintf(stderr,
                     "usage: datagen pillars < lines of \"Y M D h m\" (a Beijing birth "
                     "time of %d to %d)\n",
                     BirthTime::firstYear(), BirthTime::lastYear());
        return 2;
    }
    // Answers are gathered and written out once they reach this size, so a long input neither
    // fills the memory nor costs one write per line.
    constexpr qsizetype flushSize = 65536;
    PillarCalendar calendar;
    // Reads standard input and keeps the five fields that a birth with its minute has.
    FieldLineReader reader(0, 5);
    FieldLineReader::Line line;
    QByteArray out;
    QString error;
    int bad = 0;
    while (reader.next(line)) {
        if (line.fieldCount == 0) {
            out += '\n';
        } else {
            // Only the first fields are kept, so the count is checked on the full count.
            QString reason = BirthTime::fieldCountProblem(line.fieldCount, true);
            // parse() sees only the kept fields: with six on the line it would get five and accept
            // them. It therefore runs only when the full count is right.
            const auto birth =
                reason.isEmpty() ? BirthTime::parse(line.fields, true, &reason) : std::nullopt;
            const auto chart =
                birth ? calendar.pillarsAt(birth->date, birth->hour, birth->minute) : std::nullopt;
            if (chart) {
                out += chart->text().toUtf8() + '\n';
                // The pillars are still valid outside the table, so the chart is printed and the
                // note goes to standard error without changing the exit status.
                if (!birth->inTable()) {
                    printUtf8(stderr, QStringLiteral("datagen pillars: line %1: %2\n")
                                          .arg(line.number)
                                          .arg(BirthTime::notInTable()));
                }
            } else {
                // An invalid line does not stop the run; the later lines are still answered and
                // the exit status becomes 1 at the end.
                ++bad;
                out += "invalid\n";
                printUtf8(stderr, QStringLiteral("datagen pillars: line %1 \"%2\": %3\n")
                                      .arg(line.number)
                                      .arg(line.quote, reason));
            }
        }
        if (out.size() >= flushSize) {
            if (!ToolFiles::writeStandardOutput(out, &error)) {
                printUtf8(stderr, QStringLiteral("datagen pillars: %1\n").arg(error));
                return 1;
            }
            out.clear();
        }
    }
    // Writes what is left below flushSize. It comes before the check for a read error, so the
    // lines read up to that point still get their answers.
    if (!ToolFiles::writeStandardOutput(out, &error)) {
        printUtf8(stderr, QStringLiteral("datagen pillars: %1\n").arg(error));
        return 1;
    }
    // next() returns false both at the end of the input and on a read error; only the error number
    // tells them apart.
    if (reader.errorNumber()) {
        printUtf8(stderr,
                  QStringLiteral("datagen pillars: %1\n")
                      .arg(ToolFiles::failure("read", QStringLiteral("-"), reader.errorNumber())));
        return 1;
    }
    return bad ? 1 : 0;
}

int runElement(const QStringList &args)
{
    QString reason;
    // The arguments serve directly as the fields, so a wrong number of them is reported by parse()
    // like any other problem.
    const auto birth = BirthTime::parse(args, false, &reason);
    if (!birth) {
        printUtf8(stderr, QStringLiteral("datagen element: %1\n"
                                         "usage: datagen element Y M D h (a Beijing birth time of "
                                         "%2 to %3, h 0 to 23)\n")
                              .arg(reason)
                              .arg(BirthTime::firstYear())
                              .arg(BirthTime::lastYear()));
        return 2;
    }
    // The slot of the birth, as the program's lookup finds it, read at the slot's middle.
    const int doubleHour = birth->doubleHour();
    QDate readDate = birth->slotDate();
    // A birth at 13:00 falls in double hour 7 and is read at 14:00; one at 23:00 is read at 00:00
    // of the next day.
    int readHour = ElementTableWriter::slotHour(doubleHour);
    PillarCalendar calendar;
    auto chart = calendar.pillarsAt(readDate, readHour, 0);
    if (!chart) {
        // Only the calendar's last 23:00 hour has its slot's middle past the calendar. Its
        // start gives the same pillars: no month-opening term falls on the turn of the year.
        readDate = birth->date;
        readHour = birth->hour;
        chart = calendar.pillarsAt(readDate, readHour, 0);
    }
    if (!chart) {
        std::fprintf(stderr, "datagen element: the calendar has no chart for this birth\n");
        return 1;
    }
    // The key comes from the slot, not from the moment read, because the two dates differ when the
    // fallback above was used.
    QString text = QStringLiteral("slot: key %1, double hour %2, read at %3 %4:00 Beijing time\n")
                       .arg(ElementTableWriter::key(birth->slotDate(), doubleHour))
                       .arg(doubleHour)
                       .arg(readDate.toString(Qt::ISODate))
                       .arg(readHour, 2, 10, QLatin1Char('0'));
    // A birth the table lacks still gets its full description, with this notice before it.
    if (!birth->inTable())
        text += BirthTime::notInTable() + QLatin1Char('\n');
    text += ChartStrength::describe(*chart, ChartStrength::read(*chart)) + QLatin1Char('\n');
    QString error;
    if (!ToolFiles::writeStandardOutput(text.toUtf8(), &error)) {
        printUtf8(stderr, QStringLiteral("datagen element: %1\n").arg(error));
        return 1;
    }
    return 0;
}

// Initialising this constant is what registers the three subcommands, so nothing here has to be
// called by name. The && chain stops at the first registration that yields false.
const bool registered = registerSubcommand({"elements", "OUT", runElements}) &&
                        registerSubcommand({"pillars", "< Y M D h m lines", runPillars}) &&
                        registerSubcommand({"element", "Y M D h", runElement});

} // namespace
