#pragma once

#include <string>
#include <vector>

#include "tools/contentpack/VoxelModel.h"

namespace ModelGen {

/// One mesh of a sample diorama scene: the voxel model it is made from and the world size of its cells.
struct DioramaModel {
    int dioramaId = 0;
    std::string name;
    ContentPack::VoxelModel model;
    float unit = 0.1f;
};

/// The meshes of the three sample dioramas: their colouring objects (the sample models, the oak at half its
/// resolution) and their scenery, made the same way on every run.
std::vector<DioramaModel> DioramaModels();

}  // namespace ModelGen
