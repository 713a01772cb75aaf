/*
 * Renders the catalogue's clips one after another and writes each below the folder given as the
 * only argument.
 */
#include <cstdio>
#include <filesystem>

#include "platform/base/Files.h"
#include "tools/soundgen/SoundCatalog.h"
#include "tools/soundgen/WavWriter.h"

// Returns 2 for wrong arguments, 1 at the first clip that cannot be written (those before it stay
// on disk) and 0 when all are written.
int main(int argc, char** argv) {
    // A folder name that starts with '-' is taken for a mistyped option, not made.
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs("usage: soundgen <resources folder>\n", stderr);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    for (const auto& clip : SoundGen::SoundCatalog::Clips()) {
        const SoundGen::SoundBuffer sound = clip.render();
        if (Base::Status s = Base::Files::WriteAtomic(out / clip.file, SoundGen::WavWriter::Encode(sound));
            !s) {
            std::fprintf(stderr, "soundgen: %s\n", s.Message().c_str());
            return 1;
        }
    }
    return 0;
}
