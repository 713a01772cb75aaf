#include <cstdio>
#include <filesystem>

#include "platform/base/Files.h"
#include "tools/contentpack/ChunkMeshBuilder.h"
#include "tools/contentpack/VoxFile.h"
#include "tools/modelgen/SampleModels.h"

int main(int argc, char** argv) {
    // A folder name that starts with '-' is taken for a mistyped option, not made.
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs("usage: modelgen <output folder>\n", stderr);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    for (const auto& sample : ModelGen::SampleModels()) {
        const std::filesystem::path file = out / (sample.name + ".vox");
        if (Base::Status s = Base::Files::WriteAtomic(file, ContentPack::VoxFile::Write(sample.model)); !s) {
            std::fprintf(stderr, "modelgen: %s\n", s.Message().c_str());
            return 1;
        }
        std::string error;
        auto meshes = ContentPack::ChunkMeshBuilder::Build(sample.model, error);
        if (!meshes) {
            std::fprintf(stderr, "modelgen: %s: %s\n", sample.name.c_str(), error.c_str());
            return 1;
        }
        std::printf("%s: %d x %d x %d, %zu cells, %zu visible voxels, %zu chunks, %zu colours\n",
                    file.string().c_str(), sample.model.sizeX, sample.model.sizeY, sample.model.sizeZ,
                    sample.model.cells.size(), meshes->voxels.size(), meshes->chunks.size(),
                    sample.model.palette.size());
    }
    return 0;
}
