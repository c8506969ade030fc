// datagen: writes the plain tables that the build packs into the program's data files.
#include "Subcommand.h"
#include "ToolFiles.h"

#include <QCoreApplication>

#include <cstdio>
#include <vector>

namespace Datagen {
// The list is built on the first call, so even a registration made while another file's globals
// are being initialized finds it ready.
std::vector<Subcommand> &registry()
{
    static std::vector<Subcommand> all;
    return all;
}

bool registerSubcommand(Subcommand subcommand)
{
    registry().push_back(std::move(subcommand));
    return true;
}

const std::vector<Subcommand> &subcommands()
{
    return registry();
}
} // namespace Datagen

int main(int argc, char **argv)
{
    ToolFiles::ignoreBrokenPipe();
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    if (!args.isEmpty()) {
        const QString name = args.takeFirst();
        // Names must match exactly, and the first one registered wins.
        for (const auto &sub : Datagen::subcommands()) {
            if (name == QLatin1String(sub.name))
                return sub.run(args);
        }
        // An unknown name goes on to the usage text and exit code 2, just as a call without
        // arguments does.
        std::fprintf(stderr, "datagen: unknown subcommand %s\n", qPrintable(name));
    }
    std::fprintf(stderr, "usage:\n");
    for (const auto &sub : Datagen::subcommands())
        std::fprintf(stderr, "  datagen %s %s\n", sub.name, sub.usage);
    return 2;
}
