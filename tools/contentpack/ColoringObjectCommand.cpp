// The `coloring-object` command: MagicaVoxel models to colouring-object templates.
#include <cstdio>
#include <filesystem>

#include "platform/base/Files.h"
#include "tools/contentpack/ChunkMeshBuilder.h"
#include "tools/contentpack/ColoringObjectTemplateWriter.h"
#include "tools/contentpack/Command.h"
#include "tools/contentpack/VoxFile.h"

namespace ContentPack {
namespace {

// Returns 2 for bad arguments before reading a model, 1 when at least one model failed, and 0 when
// they all were written.
int Run(const std::vector<std::string>& args) {
    std::vector<std::string> models;
    std::string out, dir, material = ColoringObjectTemplateWriter::DefaultMaterialPath;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option needs a value after it: a trailing "--out" fails this test and is reported
        // below as unknown. Taking `++i` keeps the value from being read as a model path.
        if ((a == "--out" || a == "--dir" || a == "--material") && i + 1 < args.size()) {
            (a == "--out" ? out : a == "--dir" ? dir : material) = args[++i];
        } else if (a.starts_with("--")) {
            std::fprintf(stderr, "coloring-object: unknown option '%s'\n", a.c_str());
            return 2;
        } else {
            models.push_back(a);
        }
    }
    if (models.empty() || out.empty()) {
        std::fputs("coloring-object: give one or more .vox files and --out <asset root>\n", stderr);
        return 2;
    }
    int failures = 0;
    for (const std::string& file : models) {
        std::string error;
        auto bytes = Base::Files::ReadAll(file, &error);
        std::optional<VoxelModel> model;
        std::optional<ChunkMeshes> meshes;
        if (bytes)
            model = VoxFile::Read(*bytes, error);
        if (model)
            meshes = ChunkMeshBuilder::Build(*model, error);
        // Starts as a failure holding the reason from whichever of reading, parsing or building
        // stopped, and is replaced only when meshes exist. A failed model is counted and the loop
        // goes on to the next.
        Base::Status written = Base::Status::Fail(error);
        // The file's stem names the template, so "art/cat.vox" gives "cat".
        if (meshes)
            written = ColoringObjectTemplateWriter::Write(
                *meshes, out, dir, std::filesystem::path(file).stem().string(), material);
        if (!written) {
            std::fprintf(stderr, "coloring-object: %s: %s\n", file.c_str(), written.Message().c_str());
            ++failures;
            continue;
        }
        std::printf("%s: %zu voxels, %zu chunks\n", file.c_str(), meshes->voxels.size(),
                    meshes->chunks.size());
    }
    return failures ? 1 : 0;
}

// The initialiser registers the command during static initialisation; the variable's value is not
// needed.
[[maybe_unused]] const bool registered = RegisterCommand(
    {"coloring-object", "<model.vox>... --out <asset root> [--dir <folder>] [--material <path>]", Run});

}  // namespace
}  // namespace ContentPack
