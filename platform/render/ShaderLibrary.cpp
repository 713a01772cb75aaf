/*
 * Keeps built shaders by name and hands out plain pointers to them. The constructor adds the
 * standard shader through the same Add that callers use, and a definition may first be filled from
 * text assets with ReadDefinition. The library owns the shaders, so a pointer from Find or
 * Standard lasts until that name is added again or the library goes.
 */
#include "platform/render/ShaderLibrary.h"

#include "platform/base/Log.h"
#include "platform/engine/Assets.h"
#include "platform/render/Shader.h"
#include "platform/render/ShaderSources.h"

namespace Render {
namespace {

/// Vertex colour times the material colour "_Color", lit per pixel.
ShaderDefinition StandardDefinition() {
    ShaderDefinition d;
    d.name = ShaderLibrary::StandardName;
    d.vertexSource = ShaderSources::StandardVertex;
    d.fragmentSource = ShaderSources::StandardFragment;
    d.colors = {{"_Color", "uColor"}};
    return d;
}

}  // namespace

ShaderLibrary::ShaderLibrary(std::string glslVersionLine) : glslVersionLine_(std::move(glslVersionLine)) {
    if (Base::Status added = Add(StandardDefinition()); !added)
        Base::Log::Error(added.Message());
}

// Defined here because destroying the map's unique_ptr values needs Shader as a complete type,
// which the header only declares.
ShaderLibrary::~ShaderLibrary() = default;

Base::Result<ShaderDefinition> ShaderLibrary::ReadDefinition(
    std::string name, const std::shared_ptr<Engine::AssetSource>& source, std::string_view vertexPath,
    std::string_view fragmentPath) {
    ShaderDefinition d;
    d.name = std::move(name);
    for (auto [path, text] :
         {std::pair{vertexPath, &d.vertexSource}, std::pair{fragmentPath, &d.fragmentSource}}) {
        std::string error;
        auto asset = Engine::Assets::Load<Engine::TextAsset>(source, path, &error);
        if (!asset)
            return Base::Status::Fail("Shader " + d.name + " has no source " + std::string(path) + ": " +
                                      error);
        *text = asset->Text();
    }
    return d;
}

Base::Status ShaderLibrary::Add(ShaderDefinition definition) {
    // Copied first, since the definition is moved into Build and the name is still needed
    // afterwards.
    const std::string name = definition.name;
    auto built = Shader::Build(std::move(definition), glslVersionLine_);
    if (!built)
        return Base::Status::Fail("Shader " + name + " does not build: " + built.Message());
    // The slot is touched only after a successful build, so a failure neither leaves an empty
    // entry nor loses the shader already there.
    auto& slot = shaders_[name];
    slot = std::move(built).Value();
    // Replacing the standard shader destroys the old one, so the cached pointer has to follow.
    if (name == StandardName)
        standard_ = slot.get();
    return Base::Status::Ok();
}

const Shader* ShaderLibrary::Find(std::string_view name) const {
    auto it = shaders_.find(name);
    return it == shaders_.end() ? nullptr : it->second.get();
}

}  // namespace Render
