/*
 * Builds the voxel chunk shader's definition from its two source files and adds it to a shader
 * library, passing the face alphas in as defines so that shader and VoxelFaceState share the same
 * numbers.
 */
#include "game/coloring/voxel/VoxelChunkShader.h"

#include <string>

#include "game/coloring/voxel/VoxelFaceState.h"
#include "platform/engine/Resources.h"
#include "platform/render/ShaderDefinition.h"
#include "platform/render/ShaderLibrary.h"

namespace {

// Each define ends its own line, so the results can simply be concatenated. std::to_string writes
// six decimals: 0.5 becomes 0.500000, and finer differences would not reach the shader.
std::string Define(const char* name, float value) {
    return std::string("#define ") + name + " " + std::to_string(value) + "\n";
}

}  // namespace

Base::Status VoxelChunkShader::AddTo(Render::ShaderLibrary& library,
                                     const std::shared_ptr<Engine::AssetSource>& source) {
    auto read = Render::ShaderLibrary::ReadDefinition(Name, source, VertexPath, FragmentPath);
    if (!read)
        return read.GetStatus();
    Render::ShaderDefinition d = std::move(read).Value();
    d.defines = Define("FACE_ALPHA_COLORED", VoxelFaceState::ColoredAlpha) +
                Define("FACE_ALPHA_NOT_COLORED", VoxelFaceState::NotColoredAlpha) +
                Define("FACE_ALPHA_HIGHLIGHTED", VoxelFaceState::HighlightedAlpha);
    // Wholly greyed-out numbers are not looked up at all.
    d.switches = {{NumberToGrayProperty, 0.999f, "NO_NUMBERS"}};
    d.floats = {{NumberToGrayProperty, "uNumberToGray", 0.0f}};
    d.lighting = Render::Lighting::PerFacing;
    return library.Add(std::move(d));
}

Base::Status VoxelChunkShader::AddTo(Render::ShaderLibrary& library) {
    return AddTo(library, Engine::Resources::Source());
}
