#pragma once

#include <filesystem>
#include <string>

#include "platform/base/Status.h"

namespace ContentPack {

struct ChunkMeshes;

/// Writes a colouring-object template and its assets under an asset root:
///   <dir>/<name>.json                  the template: `VoxelColoringObject` on the root, one child per chunk
///                                      ("Chunk0", ...) with its MeshFilter and a MeshRenderer using the
///                                      shared chunk material
///   <dir>/<name>/<name>.voxels         the voxel content
///   <dir>/<name>/Chunk<k>.mesh         the chunk meshes
///   <material>.json                    the shared chunk material (shader "VoxelChunk", the float
///                                      "_NumberTextureToGrayValue"), written when not there yet
/// Asset references in the template are paths from the root.
class ColoringObjectTemplateWriter {
public:
    static constexpr const char* DefaultMaterialPath = "Materials/VoxelChunk";

    /// `name` must be a plain file name and `dir` a relative folder ("" for the root) that stays inside it.
    static Base::Status Write(const ChunkMeshes& meshes, const std::filesystem::path& root,
                              const std::string& dir, const std::string& name,
                              const std::string& materialPath = DefaultMaterialPath);
};

}  // namespace ContentPack
