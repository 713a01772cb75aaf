/*
 * Builds the definition of the not-coloured shader from its two source files and registers it,
 * tying the material's property names to the shader's uniforms.
 */
#include "game/diorama/DioramaNotColoredShader.h"

#include <string>

#include "platform/engine/Resources.h"
#include "platform/render/ShaderDefinition.h"
#include "platform/render/ShaderLibrary.h"

Base::Status DioramaNotColoredShader::AddTo(Render::ShaderLibrary& library,
                                            const std::shared_ptr<Engine::AssetSource>& source) {
    auto read = Render::ShaderLibrary::ReadDefinition(Name, source, VertexPath, FragmentPath);
    // A failed read is passed on before anything is added to the library.
    if (!read)
        return read.GetStatus();
    Render::ShaderDefinition d = std::move(read).Value();
    // The rate starts at 0, the plain look without vertex colours.
    d.floats = {{BlendRateProperty, "uBlendRate", 0.0f}};
    d.colors = {{"_Color", "uColor"}};
    d.lighting = Render::Lighting::InShader;
    return library.Add(std::move(d));
}

Base::Status DioramaNotColoredShader::AddTo(Render::ShaderLibrary& library) {
    return AddTo(library, Engine::Resources::Source());
}
