#pragma once

#include <string>
#include <vector>

#include "tools/contentpack/VoxelModel.h"

namespace ModelGen {

struct SampleModel {
    std::string name;
    ContentPack::VoxelModel model;
};

/// The sample models, made the same way on every run.
std::vector<SampleModel> SampleModels();

}  // namespace ModelGen
