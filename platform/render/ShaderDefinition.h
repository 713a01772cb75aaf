#pragma once

#include <string>
#include <vector>

namespace Render {

/// A material float a shader reads as a uniform; a material without it gives `fallback`.
struct FloatUniform {
    std::string property;  ///< the material's float
    std::string uniform;   ///< the shader's uniform float
    float fallback = 0.0f;
};

/// A material colour a shader reads as a vec4 uniform; a material without it gives white.
struct ColorUniform {
    std::string property;
    std::string uniform;
};

/// A build switch read from a material float: the variant drawn for a material whose float is at least
/// `atLeast` is built with `define` defined (a material without the float reads 0).
struct FloatSwitch {
    std::string property;
    float atLeast = 0.0f;
    std::string define;
};

/// How the renderer lights a shader's triangles.
enum class Lighting {
    /// The shader lights itself from the built-in light uniforms.
    InShader,
    /// For meshes made of axis faces: the faces of one facing share their light, given as the uniform
    /// uFaceLight, so no vertex does lighting work; every other triangle is drawn with a variant built with
    /// PER_VERTEX_LIGHT defined, which lights from the vertex normals.
    PerFacing,
};

/// One shader as materials name it. The sources are GLSL ES 3.00 style without the version line (the
/// window gives it) and read the vertex attributes at fixed locations: 0 position, 1 normal, 2 uv,
/// 3 colour, 4 number. Besides the uniforms taken from the material, the renderer sets these built-in ones
/// wherever a shader declares them:
///   mat4 uModelViewProjection, mat3 uNormalToWorld (normals to world space)
///   vec3 uLightDirection (towards the light, world space), float uAmbient, float uDiffuse
///   float uFaceLight (with Lighting::PerFacing)
///   sampler2D uDigits (the digits 0 to 9 side by side, white on black), float uDigitCellAspect (a
///   digit's width over its height)
/// The shader is built in one variant per combination of its switches (and, with Lighting::PerFacing, with
/// and without PER_VERTEX_LIGHT).
struct ShaderDefinition {
    std::string name;
    std::string vertexSource;
    std::string fragmentSource;
    /// Lines put in front of both sources in every variant ("#define NAME value\n").
    std::string defines;
    std::vector<FloatSwitch> switches;
    std::vector<FloatUniform> floats;
    std::vector<ColorUniform> colors;
    Lighting lighting = Lighting::InShader;
};

}  // namespace Render
