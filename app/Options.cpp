/*
 * Turns the command line into an Options value, or into an error message at the first argument it
 * cannot accept. Parse walks the arguments once, and the helpers check counts and sizes strictly,
 * so numbers with trailing text are refused. Whether a directory, model or setting really exists
 * is not checked here.
 */
#include "app/Options.h"

#include <charconv>
#include <string_view>

namespace App {
namespace {

// The whole text has to be one number: "12" passes, while "12x" stops early, "-5" is negative, and
// an empty or overflowing text sets ec. A refused text can still have changed out, as "12x" leaves
// 12 there.
bool ParseCount(std::string_view text, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

// "WxH" with both sides whole numbers of a size a window can have.
bool ParseSize(std::string_view text, int& width, int& height) {
    // Splitting at the first x makes "540x960" into 540 and 960. "540x960x2" fails because "960x2"
    // is not a count, and "x960" fails on its empty width.
    auto x = text.find('x');
    if (x == std::string_view::npos)
        return false;
    long long w = 0, h = 0;
    if (!ParseCount(text.substr(0, x), w) || !ParseCount(text.substr(x + 1), h))
        return false;
    // The range is checked while the values are still long long, so the casts below cannot lose
    // anything; width and height stay untouched on failure.
    if (w < 16 || h < 16 || w > 16384 || h > 16384)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

const char* Options::Usage() {
    return "usage: brimlow [--data-dir DIR] [--resources DIR] [--frames N] [--set KEY=VALUE]... [--size "
           "WxH]\n"
           "               [--offscreen] [--screenshot FILE] [--test-play MODEL] [--test-play-diorama ID]\n"
           "  --data-dir DIR     where the game keeps its save files\n"
           "  --resources DIR    the resources, when there are none beside the program\n"
           "                     (else $BRIMLOW_RESOURCES_DIR)\n"
           "  --frames N         run N frames, then quit\n"
           "  --set KEY=VALUE    override a setting of resources/settings.json\n"
           "  --size WxH         window size in screen points (default 540x960)\n"
           "  --offscreen        draw without a display (SDL's offscreen driver)\n"
           "  --screenshot FILE  write the last frame as a PNG file\n"
           "  --test-play MODEL  colour one sample model (Boat, Bowl, Cart, Checkerboard, Cube4,\n"
           "                     Duck, Frog, House, Lantern, Mushroom, Oak)\n"
           "  --test-play-diorama ID  play one sample diorama (100033, 100034, 100035)\n"
           "Mouse: the left button is a finger; the wheel zooms. Hold Ctrl while dragging for a second "
           "finger\n"
           "mirrored about the screen centre (pinch and twist); hold the right button and turn the wheel to\n"
           "pinch, or drag sideways to twist. Escape is the back key.\n";
}

// A repeated option replaces its earlier value, except --set, which collects them all in order.
// Options read before an error are discarded with the local value.
std::optional<Options> Options::Parse(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument whatever it looks like and moves i past it, so "--data-dir
        // --offscreen" names a directory called "--offscreen". Null means the line ended and error
        // is already set; an empty argument is returned as it is.
        auto value = [&](std::string_view name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after the help flag, so a bad option later on the line still fails.
            o.help = true;
        } else if (arg == "--data-dir") {
            const char* v = value(arg);
            if (!v)
                return std::nullopt;
            // An empty directory is let through, and GameLaunch::Prepare then leaves the data path
            // alone, as if the option had not been given.
            o.dataDir = v;
        } else if (arg == "--resources") {
            const char* v = value(arg);
            if (!v)
                return std::nullopt;
            if (*v == '\0') {
                error = "--resources needs a directory";
                return std::nullopt;
            }
            o.resourcesDir = v;
        } else if (arg == "--frames") {
            const char* v = value(arg);
            if (!v)
                return std::nullopt;
            if (!ParseCount(v, o.frames)) {
                error = "--frames needs a whole number of frames";
                return std::nullopt;
            }
        } else if (arg == "--set") {
            const char* v = value(arg);
            if (!v)
                return std::nullopt;
            // Only the presence of the equals sign is checked; GameLaunch::Prepare applies the
            // assignment and can still refuse it.
            if (std::string_view(v).find('=') == std::string_view::npos) {
                error = "--set needs KEY=VALUE";
                return std::nullopt;
            }
            o.settings.emplace_back(v);
        } else if (arg == "--screenshot") {
            const char* v = value(arg);
            if (!v)
                return std::nullopt;
            // An empty name has to be refused, because an empty screenshot field means that none
            // was asked for.
            if (*v == '\0') {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
            o.screenshot = v;
        } else if (arg == "--size") {
            const char* v = value(arg);
            if (!v)
                return std::nullopt;
            if (!ParseSize(v, o.width, o.height)) {
                error = "--size needs WIDTHxHEIGHT, each from 16 to 16384";
                return std::nullopt;
            }
        } else if (arg == "--test-play") {
            const char* v = value(arg);
            if (!v)
                return std::nullopt;
            if (*v == '\0') {
                error = "--test-play needs a model name";
                return std::nullopt;
            }
            o.testPlay = v;
        } else if (arg == "--test-play-diorama") {
            const char* v = value(arg);
            if (!v)
                return std::nullopt;
            if (*v == '\0') {
                error = "--test-play-diorama needs a diorama id";
                return std::nullopt;
            }
            o.testPlayDiorama = v;
        } else if (arg == "--offscreen") {
            o.offscreen = true;
        } else {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace App
