#pragma once

#include <QStringList>

#include <functional>
#include <vector>

// datagen's subcommands register themselves from their own source files, so each table's
// generator lives in its own folder.
namespace Datagen {

using Run = std::function<int(const QStringList &arguments)>; // arguments after the subcommand

struct Subcommand {
    const char *name;
    const char *usage;
    Run run;
};

bool registerSubcommand(Subcommand subcommand);
const std::vector<Subcommand> &subcommands();

} // namespace Datagen
