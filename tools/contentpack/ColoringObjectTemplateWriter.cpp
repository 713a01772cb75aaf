/*
 * Turns built chunk meshes into the files of one template: the voxel content, a mesh per chunk,
 * the JSON that refers to them and, when absent, the shared material. The names are checked and
 * the voxel structure is created before the first write, so a refusal there leaves no files. After
 * that the first failed write returns at once, and the files written before it stay. The template
 * is written after the voxel and mesh files it names.
 */
#include "tools/contentpack/ColoringObjectTemplateWriter.h"

#include <nlohmann/json.hpp>

#include "platform/base/Files.h"
#include "platform/engine/Mesh.h"
#include "tools/contentpack/ChunkMeshBuilder.h"
#include "tools/contentpack/VoxelColoringStructureWriter.h"

namespace ContentPack {
namespace {

// An empty folder must not yield "/name": joined to the root, an absolute path would replace it.
std::string Join(const std::string& dir, const std::string& name) {
    return dir.empty() ? name : dir + "/" + name;
}

}  // namespace

Base::Status ColoringObjectTemplateWriter::Write(const ChunkMeshes& meshes, const std::filesystem::path& root,
                                                 const std::string& dir, const std::string& name,
                                                 const std::string& materialPath) {
    if (!Base::Files::IsPlainFileName(name))
        return Base::Status::Fail("'" + name + "' is not a plain file name");
    // An empty material path is refused too, as it would name a file called just ".json".
    if (!Base::Files::StaysInside(dir) || !Base::Files::StaysInside(materialPath) || materialPath.empty()) {
        return Base::Status::Fail("asset folders must be relative and stay inside the root");
    }
    auto structure = VoxelColoringStructureWriter::CreateStructure(meshes);
    if (!structure)
        return Base::Status::Fail("the voxel records of '" + name + "' could not be written");

    // With dir "Props" and name "cat" the template is "Props/cat.json", and its assets are
    // "Props/cat/cat.voxels" and "Props/cat/Chunk0.mesh".
    const std::string base = Join(dir, name);
    const std::string contentPath = base + "/" + name + ".voxels";
    if (Base::Status s = Base::Files::WriteAtomic(root / contentPath, structure->Encode()); !s)
        return s;

    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (std::size_t k = 0; k < meshes.chunks.size(); ++k) {
        const std::string chunkName = "Chunk" + std::to_string(k);
        const std::string meshPath = base + "/" + chunkName + ".mesh";
        if (Base::Status s = Base::Files::WriteAtomic(root / meshPath, meshes.chunks[k]->Encode()); !s)
            return s;
        children.push_back({{"name", chunkName},
                            {"components",
                             {{{"type", "MeshFilter"}, {"mesh", {{"asset", meshPath}}}},
                              {{"type", "MeshRenderer"}, {"materials", {{{"asset", materialPath}}}}}}}});
    }
    nlohmann::ordered_json root_ = {{"name", name},
                                    {"components",
                                     {{{"type", "VoxelColoringObject"},
                                       {"voxelColoringStructure", {{"asset", contentPath}}},
                                       {"coloringProgressDataFaileName", ""}}}},
                                    {"children", children}};
    if (Base::Status s = Base::Files::WriteAtomic(root / (base + ".json"), root_.dump(2) + "\n"); !s)
        return s;

    // An existing material is kept, so models sharing it do not overwrite its settings.
    const std::filesystem::path materialFile = root / (materialPath + ".json");
    if (!Base::Files::Exists(materialFile)) {
        nlohmann::ordered_json material = {{"shader", "VoxelChunk"},
                                           {"floats", {{"_NumberTextureToGrayValue", 0.0}}}};
        if (Base::Status s = Base::Files::WriteAtomic(materialFile, material.dump(2) + "\n"); !s)
            return s;
    }
    return Base::Status::Ok();
}

}  // namespace ContentPack
