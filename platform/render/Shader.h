#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"
#include "platform/render/Gl.h"
#include "platform/render/ShaderDefinition.h"
#include "platform/render/ShaderProgram.h"

namespace Engine {
class Material;
}

namespace Render {

/// A shader built for the current GL context in every variant of its definition, each with the places of
/// its uniforms looked up once.
class Shader {
public:
    /// Where a variant's built-in uniforms are (-1 for those it does not declare).
    struct BuiltinUniforms {
        GLint modelViewProjection = -1;
        GLint normalToWorld = -1;
        GLint lightDirection = -1;
        GLint ambient = -1;
        GLint diffuse = -1;
        GLint faceLight = -1;
        GLint digits = -1;
        GLint digitCellAspect = -1;
    };
    struct Variant {
        std::unique_ptr<ShaderProgram> program;
        BuiltinUniforms builtins;
        std::vector<GLint> floats;  ///< by the definition's floats
        std::vector<GLint> colors;  ///< by the definition's colours
    };

    /// The most switches a shader may take: each doubles its variants.
    static constexpr std::size_t MaxSwitches = 4;

    /// Builds every variant; fails with the reason when the definition is refused or a variant does not
    /// build.
    static Base::Result<std::unique_ptr<Shader>> Build(ShaderDefinition definition,
                                                       std::string_view glslVersionLine);
    ~Shader();

    const ShaderDefinition& Definition() const { return definition_; }
    /// The variant for the material's switches; `perVertexLight` picks the build with PER_VERTEX_LIGHT
    /// (Lighting::PerFacing shaders only, ignored otherwise).
    const Variant& VariantFor(const Engine::Material& material, bool perVertexLight) const;
    /// Sets the uniforms taken from the material on a variant in use.
    void SetMaterialUniforms(const Variant& variant, const Engine::Material& material) const;

private:
    explicit Shader(ShaderDefinition definition) : definition_(std::move(definition)) {}

    ShaderDefinition definition_;
    /// By variant number: one bit per switch, then the per-vertex light bit above them.
    std::vector<Variant> variants_;
};

}  // namespace Render
