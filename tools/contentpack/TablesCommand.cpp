/*
 * Registers the "tables" subcommand, which passes its two directories to the table compiler and
 * turns the outcome into an exit code: 2 for a wrong argument count, 1 for a failed build, 0 on
 * success.
 */
#include <cstdio>

#include "tools/contentpack/Command.h"
#include "tools/contentpack/TableCompiler.h"

namespace {

int RunTables(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fputs("usage: contentpack tables <source dir> <output dir>\n", stderr);
        return 2;
    }
    Base::Status built = ContentPack::TableCompiler::BuildTables(args[0], args[1]);
    if (!built) {
        std::fprintf(stderr, "contentpack tables: %s\n", built.Message().c_str());
        return 1;
    }
    std::printf("contentpack tables: wrote %zu tables to %s\n",
                ContentPack::TableCompiler::TableNames().size(), args[1].c_str());
    return 0;
}

// Initialising this constant registers the command during static initialisation; the value itself
// is not read.
[[maybe_unused]] const bool registered = ContentPack::RegisterCommand(
    {"tables", "<source dir> <output dir>  compile content/tables/*.json into the game's table files",
     RunTables});

}  // namespace
