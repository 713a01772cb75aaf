/*
 * Runs the command whose name equals the first argument, hands it the arguments after that name
 * and returns its result as the exit status.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "tools/contentpack/Command.h"

namespace {

void PrintUsage() {
    std::fputs("usage: contentpack <command> [arguments]\ncommands:\n", stderr);
    for (const auto& c : ContentPack::Commands())
        std::fprintf(stderr, "  %s %s\n", c.name.c_str(), c.usage.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage();
        return 2;
    }
    std::string name = argv[1];
    // With only a name given, both pointers meet and the command gets an empty list.
    std::vector<std::string> args(argv + 2, argv + argc);
    for (const auto& c : ContentPack::Commands()) {
        if (c.name == name)
            return c.run(args);
    }
    std::fprintf(stderr, "contentpack: unknown command '%s'\n", name.c_str());
    PrintUsage();
    return 2;
}
