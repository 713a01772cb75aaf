/*
 * Compiles a shader definition into a table of GL programs, one per combination of its switches,
 * and later picks the one that suits a material. Build numbers each combination by bits that say
 * which defines it gets, and VariantFor forms the same number from the material's floats, so both
 * must keep one bit layout. The caller puts the chosen program in use and then calls
 * SetMaterialUniforms, which pairs the definition's lists with the variant's locations by index.
 */
#include "platform/render/Shader.h"

#include "platform/engine/Material.h"
#include "platform/render/ShaderProgram.h"

namespace Render {
namespace {

// A uniform the program does not declare, or that the linker dropped as unused, gets -1, which GL
// ignores when it is set.
Shader::BuiltinUniforms FindBuiltins(ShaderProgram& program) {
    Shader::BuiltinUniforms u;
    u.modelViewProjection = program.Uniform("uModelViewProjection");
    u.normalToWorld = program.Uniform("uNormalToWorld");
    u.lightDirection = program.Uniform("uLightDirection");
    u.ambient = program.Uniform("uAmbient");
    u.diffuse = program.Uniform("uDiffuse");
    u.faceLight = program.Uniform("uFaceLight");
    u.digits = program.Uniform("uDigits");
    u.digitCellAspect = program.Uniform("uDigitCellAspect");
    return u;
}

}  // namespace

Shader::~Shader() = default;

Base::Result<std::unique_ptr<Shader>> Shader::Build(ShaderDefinition definition,
                                                    std::string_view glslVersionLine) {
    // Refused before the shift and the resize below, which bounds the table at 16 variants, or 32
    // with PerFacing.
    if (definition.switches.size() > MaxSwitches)
        return Base::Status::Fail("more than " + std::to_string(MaxSwitches) + " switches");
    std::unique_ptr<Shader> shader(new Shader(std::move(definition)));
    const ShaderDefinition& d = shader->definition_;
    const std::size_t switchVariants = std::size_t{1} << d.switches.size();
    const std::size_t count = switchVariants * (d.lighting == Lighting::PerFacing ? 2 : 1);
    shader->variants_.resize(count);
    for (std::size_t number = 0; number < count; ++number) {
        // GLSL wants the version directive ahead of any other code, so the defines follow it.
        std::string prefix = std::string(glslVersionLine) + d.defines;
        for (std::size_t i = 0; i < d.switches.size(); ++i) {
            if (number & (std::size_t{1} << i))
                prefix += "#define " + d.switches[i].define + "\n";
        }
        // With two switches switchVariants is 4: number 5, binary 101, gets the first switch's
        // define and this one, but not the second switch's.
        if (number >= switchVariants)
            prefix += "#define PER_VERTEX_LIGHT\n";
        Variant& variant = shader->variants_[number];
        std::string error;
        variant.program =
            std::make_unique<ShaderProgram>(d.name, prefix, d.vertexSource, d.fragmentSource, error);
        // Returning here destroys the half-filled shader and with it the programs already built.
        if (!variant.program->IsValid())
            return Base::Status::Fail(error);
        variant.builtins = FindBuiltins(*variant.program);
        for (const FloatUniform& f : d.floats)
            variant.floats.push_back(variant.program->Uniform(f.uniform.c_str()));
        for (const ColorUniform& c : d.colors)
            variant.colors.push_back(variant.program->Uniform(c.uniform.c_str()));
    }
    return shader;
}

const Shader::Variant& Shader::VariantFor(const Engine::Material& material, bool perVertexLight) const {
    std::size_t number = 0;
    for (std::size_t i = 0; i < definition_.switches.size(); ++i) {
        const FloatSwitch& s = definition_.switches[i];
        if (material.GetFloat(s.property) >= s.atLeast)
            number |= std::size_t{1} << i;
    }
    // The switch bits all lie below this one, so adding it is the same as setting it.
    if (perVertexLight && definition_.lighting == Lighting::PerFacing)
        number += std::size_t{1} << definition_.switches.size();
    return variants_[number];
}

// GL writes uniforms to the program in use, so the variant's program must be the current one when
// this is called.
void Shader::SetMaterialUniforms(const Variant& variant, const Engine::Material& material) const {
    auto& gl = Gl();
    for (std::size_t i = 0; i < definition_.floats.size(); ++i) {
        const FloatUniform& f = definition_.floats[i];
        const auto it = material.Floats().find(f.property);
        gl.Uniform1f(variant.floats[i], it != material.Floats().end() ? it->second : f.fallback);
    }
    for (std::size_t i = 0; i < definition_.colors.size(); ++i) {
        const Engine::Color c = material.GetColor(definition_.colors[i].property);
        gl.Uniform4f(variant.colors[i], c.r, c.g, c.b, c.a);
    }
}

}  // namespace Render
