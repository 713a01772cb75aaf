#pragma once

#include <memory>

#include "platform/base/Status.h"

namespace Engine {
class AssetSource;
}
namespace Render {
class ShaderLibrary;
}

/// The shader of the diorama's not-coloured material, "DioramaNotColored": a pale clay look tinted by the
/// material's "_Color", blended towards the mesh's own vertex colours by the float "_AlbedoTextureBlendRate"
/// (0 plain, 1 fully coloured), which the structures' fade animates. Its sources ship under
/// resources/Shaders/.
class DioramaNotColoredShader {
public:
    static constexpr const char* Name = "DioramaNotColored";
    static constexpr const char* BlendRateProperty = "_AlbedoTextureBlendRate";
    static constexpr const char* VertexPath = "Shaders/DioramaNotColored.vert";
    static constexpr const char* FragmentPath = "Shaders/DioramaNotColored.frag";

    /// Reads the sources from `source` and adds the shader to a renderer's library; fails when a source
    /// cannot be read or the shader does not build.
    static Base::Status AddTo(Render::ShaderLibrary& library,
                              const std::shared_ptr<Engine::AssetSource>& source);
    /// The same with the application's resources.
    static Base::Status AddTo(Render::ShaderLibrary& library);
};
