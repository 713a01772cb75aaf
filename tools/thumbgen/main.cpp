/*
 * Command line front of the thumbnail generator: reads name and value pairs into its options,
 * prepares the process for drawing without a display, runs it and prints a summary. The exit code
 * is 2 for a wrong command line, 1 for a failed run and 0 for success.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/base/MainThread.h"
#include "tools/thumbgen/ThumbnailGenerator.h"

namespace {

constexpr const char* Usage =
    "usage: thumbgen --content <dir> --resources <dir> --out <dir> [--atlases <dir>] [--object-size <px>]\n"
    "                [--diorama-size <px>]\n"
    "  renders the thumbnails the content tables name into <out>/<atlas path>/<sprite>.png; with --atlases\n"
    "  also packs each atlas into <atlases>/<atlas path>.spriteatlas\n";

// Takes a whole decimal number from 1 to 2048 and leaves `size` alone otherwise. "12px" fails
// because parsing stops at the "p", and a number too large for long comes back as the largest
// long, which is over the limit.
bool ParseSize(const std::string& text, int& size) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 1 || value > 2048)
        return false;
    size = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    ThumbGen::ThumbnailGenerator::Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Every option takes a value, so a name in last place is an error; a lone "--help" ends
        // here too and prints the usage.
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "thumbgen: '%s' needs a value\n%s", a.c_str(), Usage);
            return 2;
        }
        // Steps over the value, so the loop's own increment lands on the next name.
        const std::string& value = args[++i];
        bool taken = true;
        if (a == "--content")
            options.content = value;
        else if (a == "--resources")
            options.resources = value;
        else if (a == "--out")
            options.out = value;
        else if (a == "--atlases")
            options.atlases = value;
        else if (a == "--object-size")
            taken = ParseSize(value, options.objectSize);
        else if (a == "--diorama-size")
            taken = ParseSize(value, options.dioramaSize);
        else
            taken = false;
        if (!taken) {
            std::fprintf(stderr, "thumbgen: bad argument '%s %s'\n%s", a.c_str(), value.c_str(), Usage);
            return 2;
        }
    }
    if (options.content.empty() || options.resources.empty() || options.out.empty()) {
        std::fputs(Usage, stderr);
        return 2;
    }
    // Mesa's software rasteriser draws the same pictures on every machine; two threads leave the rest of
    // the build its cores.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    // The settings have to be in place before Generate opens the window. The final 0 keeps a value
    // the environment already has.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Done before Generate because the studio works on the engine's main thread.
    Base::MainThread::BindToCurrentThread();
    const auto start = std::chrono::steady_clock::now();
    ThumbGen::ThumbnailGenerator::Report report;
    if (Base::Status made = ThumbGen::ThumbnailGenerator::Generate(options, &report); !made) {
        std::fprintf(stderr, "thumbgen: %s\n", made.Message().c_str());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("thumbgen: %d colouring objects and %d dioramas into %zu atlases in %.1f s\n", report.objects,
                report.dioramas, report.atlases.size(), seconds);
    return 0;
}
