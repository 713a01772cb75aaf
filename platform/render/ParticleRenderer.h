#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/StreamVertexArray.h"

namespace Render {

class ShaderProgram;

/// Draws the live particles of the active particle systems for one camera: every particle a soft disc
/// facing the camera, in its colour, added to what lies behind it (depth-tested, writing no depth), after
/// the camera's opaque meshes.
class ParticleRenderer {
public:
    explicit ParticleRenderer(std::string_view glslVersionLine);
    ~ParticleRenderer();
    ParticleRenderer(const ParticleRenderer&) = delete;
    ParticleRenderer& operator=(const ParticleRenderer&) = delete;

    bool IsValid() const;

    /// Draws for a camera with this view-projection and these world axes; returns the particles drawn.
    int Draw(const Engine::Matrix4x4& viewProjection, const Engine::Vector3& cameraRight,
             const Engine::Vector3& cameraUp, int cullingMask);

private:
    struct Vertex {
        float x, y, z;
        float u, v;
        float r, g, b, a;
    };

    std::unique_ptr<ShaderProgram> program_;
    std::optional<StreamVertexArray> vertexArray_;
    std::vector<Vertex> vertices_;  // kept from frame to frame for its storage
};

}  // namespace Render
