#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/contentpack/VoxelModel.h"

namespace ContentPack {

/// MagicaVoxel model files (.vox): "VOX ", a version, and a MAIN chunk whose children hold the model's SIZE
/// and XYZI chunks, the RGBA palette (the format's default palette when there is none) and the scene's
/// transform, group and shape nodes. MagicaVoxel's z axis is up; it becomes the engine's y (its y becomes
/// z), which keeps the model unmirrored in the left-handed engine.
class VoxFile {
public:
    /// Reads a file holding one model, turned as the scene's transforms turn it. Its palette becomes the
    /// colours its voxels use, in the order of their colour index. Every chunk length is checked against the
    /// bytes left; files with several models (or one model shown several times), a malformed scene, voxels
    /// outside the size or two voxels in one cell are refused with the reason.
    static std::optional<VoxelModel> Read(std::span<const std::uint8_t> bytes, std::string& error);

    /// Writes a model (at most 255 palette colours): MAIN with SIZE, XYZI and RGBA, version 150.
    static std::vector<std::uint8_t> Write(const VoxelModel& model);
};

}  // namespace ContentPack
