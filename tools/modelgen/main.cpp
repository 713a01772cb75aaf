/*
 * Writes one of two sets of generated files into a folder named on the command line, and prints a
 * line of sizes for each file written. Both writers build their models afresh, stop at the first
 * failure they detect with a message on stderr, and return what main passes on as the exit code: 0
 * for done, 1 for a failure. Files written before a failure stay where they are.
 */
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/base/Files.h"
#include "platform/engine/Mesh.h"
#include "tools/contentpack/ChunkMeshBuilder.h"
#include "tools/contentpack/VoxFile.h"
#include "tools/modelgen/DioramaMeshBuilder.h"
#include "tools/modelgen/DioramaModels.h"
#include "tools/modelgen/SampleModels.h"

namespace {

int WriteSampleModels(const std::filesystem::path& out) {
    for (const auto& sample : ModelGen::SampleModels()) {
        const std::filesystem::path file = out / (sample.name + ".vox");
        if (Base::Status s = Base::Files::WriteAtomic(file, ContentPack::VoxFile::Write(sample.model)); !s) {
            std::fprintf(stderr, "modelgen: %s\n", s.Message().c_str());
            return 1;
        }
        // The meshes are built only to prove the model can be chunked and to print its counts,
        // then dropped. The .vox file is already on disk if this step fails.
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

int WriteDioramaMeshes(const std::filesystem::path& out) {
    for (const auto& m : ModelGen::DioramaModels()) {
        // Id 2 and name "Tree" give <out>/2/Meshes/Tree.mesh, so names must differ within one
        // diorama but may repeat across dioramas.
        const std::filesystem::path file = out / std::to_string(m.dioramaId) / "Meshes" / (m.name + ".mesh");
        const auto mesh = ModelGen::DioramaMeshBuilder::Build(m.model, m.unit);
        const auto bytes = mesh->Encode();
        if (Base::Status s = Base::Files::WriteAtomic(file, bytes); !s) {
            std::fprintf(stderr, "modelgen: %s\n", s.Message().c_str());
            return 1;
        }
        std::printf("%s: %zu vertices, %zu bytes\n", file.string().c_str(), mesh->VertexCount(),
                    bytes.size());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A folder name that starts with '-' is taken for a mistyped option, not made.
    if (argc == 3 && std::string(argv[1]) == "--diorama-meshes" && argv[2][0] != '-')
        return WriteDioramaMeshes(argv[2]);
    // A lone "--diorama-meshes" also ends up at the usage text, because of its leading '-'.
    if (argc == 2 && argv[1][0] != '-')
        return WriteSampleModels(argv[1]);
    std::fputs(
        "usage: modelgen <output folder>            the sample models (.vox)\n"
        "       modelgen --diorama-meshes <folder>  the diorama meshes (<folder>/<id>/Meshes/)\n",
        stderr);
    return 2;
}
