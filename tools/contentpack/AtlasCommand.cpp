/*
 * Adds the "atlas" command to contentpack, handing the two paths to SpriteAtlasPacker and
 * answering 0 for success, 1 for a failed build and 2 for wrong usage.
 */
#include <cstdio>

#include "tools/contentpack/Command.h"
#include "tools/contentpack/SpriteAtlasPacker.h"

namespace {

int RunAtlas(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fputs("usage: contentpack atlas <source folder> <output .spriteatlas>\n", stderr);
        return 2;
    }
    Base::Status built = ContentPack::SpriteAtlasPacker::BuildFolder(args[0], args[1], {});
    if (!built) {
        std::fprintf(stderr, "contentpack atlas: %s\n", built.Message().c_str());
        return 1;
    }
    std::printf("contentpack atlas: wrote %s\n", args[1].c_str());
    return 0;
}

// The initialiser registers the command before main runs; the variable itself is never read.
[[maybe_unused]] const bool registered = ContentPack::RegisterCommand(
    {"atlas", "<source folder> <output .spriteatlas>  pack a folder of PNG pictures into a sprite atlas",
     RunAtlas});

}  // namespace
