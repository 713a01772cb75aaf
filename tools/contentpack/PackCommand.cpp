// The `pack` command: the content sources to a content-server tree and the bundles shipped with the game.
#include <cstdio>

#include "tools/contentpack/Command.h"
#include "tools/contentpack/ContentPacker.h"

namespace ContentPack {
namespace {

// Reads the options, runs the pack and prints its report. The exit code is 2 for a bad command
// line, 1 when the pack fails and 0 otherwise, even with warnings.
int Run(const std::vector<std::string>& args) {
    ContentPacker::Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option counts only when a value follows it, so a trailing `--tree` ends up below as
        // an unknown argument. The value is taken as it stands, even if it begins with dashes, and
        // a repeated option keeps its last value.
        if ((a == "--content" || a == "--tree" || a == "--shipped" || a == "--thumbnails" ||
             a == "--app-version") &&
            i + 1 < args.size()) {
            std::string value = args[++i];
            if (a == "--content")
                options.content = value;
            else if (a == "--tree")
                options.tree = value;
            else if (a == "--shipped")
                options.shipped = value;
            else if (a == "--thumbnails")
                options.thumbnails = value;
            else
                options.appVersion = value;
        } else {
            std::fprintf(stderr, "pack: unknown argument '%s'\n", a.c_str());
            return 2;
        }
    }
    // The thumbnails folder and the app version may stay unset, since the packer has defaults for
    // both.
    if (options.content.empty() || options.tree.empty() || options.shipped.empty()) {
        std::fputs("pack: give --content <dir> --tree <dir> --shipped <dir>\n", stderr);
        return 2;
    }
    ContentPacker::Report report;
    Base::Status packed = ContentPacker::Pack(options, &report);
    if (!packed) {
        std::fprintf(stderr, "pack: %s\n", packed.Message().c_str());
        return 1;
    }
    for (const std::string& warning : report.warnings)
        std::fprintf(stderr, "pack: warning: %s\n", warning.c_str());
    std::printf("pack: manifest version %s, %zu bundles, %zu shipped\n", report.manifestVersion.c_str(),
                report.bundles.size(), report.shipped.size());
    return 0;
}

// The initialiser registers the command during static initialisation; nothing reads the constant,
// hence maybe_unused.
[[maybe_unused]] const bool registered =
    RegisterCommand({"pack",
                     "--content <dir> --tree <dir> --shipped <dir> [--thumbnails <dir>] [--app-version "
                     "<x.y.z>]  build the content-server tree",
                     Run});

}  // namespace
}  // namespace ContentPack
