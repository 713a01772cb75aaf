#include "game/diorama/DioramaNotColoredShader.h"

#include <string>

#include "platform/engine/Assets.h"
#include "platform/engine/Resources.h"
#include "platform/render/ShaderDefinition.h"
#include "platform/render/ShaderLibrary.h"

Base::Status DioramaNotColoredShader::AddTo(Render::ShaderLibrary& library,
                                            const std::shared_ptr<Engine::AssetSource>& source) {
    Render::ShaderDefinition d;
    d.name = Name;
    for (auto [path, text] :
         {std::pair{VertexPath, &d.vertexSource}, std::pair{FragmentPath, &d.fragmentSource}}) {
        std::string error;
        auto asset = Engine::Assets::Load<Engine::TextAsset>(source, path, &error);
        if (!asset)
            return Base::Status::Fail("Shader " + std::string(Name) + " has no source " + path + ": " +
                                      error);
        *text = asset->Text();
    }
    d.floats = {{BlendRateProperty, "uBlendRate", 0.0f}};
    d.colors = {{"_Color", "uColor"}};
    d.lighting = Render::Lighting::InShader;
    return library.Add(std::move(d));
}

Base::Status DioramaNotColoredShader::AddTo(Render::ShaderLibrary& library) {
    return AddTo(library, Engine::Resources::Source());
}
