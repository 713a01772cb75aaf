#pragma once

#include <memory>

#include "platform/base/Status.h"

namespace Engine {
class AssetSource;
}
namespace Render {
class ShaderLibrary;
struct ShaderDefinition;
}  // namespace Render

/// The shader of the voxel chunks' material, "VoxelChunk": each face in the look of its state
/// (VoxelFaceState) with its palette number drawn inside it, the numbers greyed out by the material's float
/// "_NumberTextureToGrayValue" (0 shown, 1 greyed out wholly), axis faces lit by their facing. Its sources
/// ship under resources/Shaders/.
class VoxelChunkShader {
public:
    static constexpr const char* Name = "VoxelChunk";
    static constexpr const char* NumberToGrayProperty = "_NumberTextureToGrayValue";
    static constexpr const char* VertexPath = "Shaders/VoxelChunk.vert";
    static constexpr const char* FragmentPath = "Shaders/VoxelChunk.frag";

    /// Reads the sources from `source` and adds the shader to a renderer's library; fails when a source
    /// cannot be read or the shader does not build.
    static Base::Status AddTo(Render::ShaderLibrary& library,
                              const std::shared_ptr<Engine::AssetSource>& source);
    /// The same with the application's resources.
    static Base::Status AddTo(Render::ShaderLibrary& library);
};
