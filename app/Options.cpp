#include "app/Options.h"

#include <charconv>
#include <string_view>

namespace App {
namespace {

bool ParseCount(std::string_view text, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

}  // namespace

const char* Options::Usage() {
    return "usage: brimlow [--data-dir DIR] [--frames N] [--set KEY=VALUE]...\n"
           "  --data-dir DIR   where the game keeps its save files\n"
           "  --frames N       run N frames, then quit\n"
           "  --set KEY=VALUE  override a setting of resources/settings.json\n";
}

std::optional<Options> Options::Parse(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](std::string_view name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--data-dir") {
            const char* v = value(arg);
            if (!v) return std::nullopt;
            o.dataDir = v;
        } else if (arg == "--frames") {
            const char* v = value(arg);
            if (!v) return std::nullopt;
            if (!ParseCount(v, o.frames)) {
                error = "--frames needs a whole number of frames";
                return std::nullopt;
            }
        } else if (arg == "--set") {
            const char* v = value(arg);
            if (!v) return std::nullopt;
            if (std::string_view(v).find('=') == std::string_view::npos) {
                error = "--set needs KEY=VALUE";
                return std::nullopt;
            }
            o.settings.emplace_back(v);
        } else {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace App
