/*
 * Turns live particles into camera-facing quads and draws them in one additive batch. The
 * constructor builds the shader and then the vertex array. Draw filters systems by layer, writes
 * two triangles per visible particle into a reused vertex list, sends the list, and puts back part
 * of the GL state it changed.
 */
#include "platform/render/ParticleRenderer.h"

#include <cstddef>
#include <string>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/render/ShaderProgram.h"

namespace Render {
namespace {

const char* const ParticleVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// The glow is squared: 1 at the centre, 0.25 halfway out, and 0 from the rim to the quad's
// corners, where d is about 1.41. Colour is multiplied by alpha here because the blend adds it
// unscaled.
const char* const ParticleFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    // A disc bright in the middle that fades to nothing at its rim.
    float d = length(vUv * 2.0 - 1.0);
    float glow = clamp(1.0 - d, 0.0, 1.0);
    glow *= glow;
    fragColor = vec4(vColor.rgb * (vColor.a * glow), 1.0);
}
)";

}  // namespace

ParticleRenderer::ParticleRenderer(std::string_view glslVersionLine) {
    std::string error;
    program_ = std::make_unique<ShaderProgram>("Particles", glslVersionLine, ParticleVertex, ParticleFragment,
                                               error);
    // A failed build leaves vertexArray_ empty, so IsValid stays false and Draw returns 0 instead
    // of throwing.
    if (!program_->IsValid()) {
        Base::Log::Error("The particle shader does not build: " + error);
        return;
    }
    // The locations 0, 2 and 3 must match the vertex shader's layout, and the offsets must follow
    // Vertex.
    vertexArray_.emplace(static_cast<GLsizei>(sizeof(Vertex)),
                         std::initializer_list<VertexAttribute>{
                             {0, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, x)},
                             {2, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, u)},
                             {3, 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, r)},
                         });
}

// Defined here because the header only declares ShaderProgram, and unique_ptr needs the whole type
// to delete it.
ParticleRenderer::~ParticleRenderer() = default;

bool ParticleRenderer::IsValid() const {
    return program_ && program_->IsValid() && vertexArray_;
}

int ParticleRenderer::Draw(const Engine::Matrix4x4& viewProjection, const Engine::Vector3& cameraRight,
                           const Engine::Vector3& cameraUp, int cullingMask) {
    if (!IsValid())
        return 0;
    vertices_.clear();
    int drawn = 0;
    for (const Engine::ParticleSystem* system : Engine::ParticleSystem::ActiveSystems()) {
        // The layer picks one mask bit: layer 3 is drawn when the mask contains 8.
        if ((cullingMask & (1 << (system->GetGameObject()->Layer() & 31))) == 0)
            continue;
        const auto& main = system->Main();
        for (const auto& p : system->Particles()) {
            const float half = 0.5f * p.Size(main.endSizeScale);
            const Engine::Color c = p.CurrentColor(main.endAlpha);
            if (half <= 0.0f || c.a <= 0.0f)
                continue;
            const Engine::Vector3 r = cameraRight * half, u = cameraUp * half;
            const Engine::Vector3 corners[4] = {p.position - r - u, p.position - r + u, p.position + r + u,
                                                p.position + r - u};
            const float uvs[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            // Both triangles share the diagonal 0-2. Vertices are repeated rather than indexed, so
            // each particle adds six.
            for (int k : {0, 1, 2, 0, 2, 3}) {
                const Engine::Vector3& q = corners[k];
                vertices_.push_back({q.x, q.y, q.z, uvs[k][0], uvs[k][1], c.r, c.g, c.b, c.a});
            }
            ++drawn;
        }
    }
    // Returning here leaves the GL state untouched when nothing shows.
    if (vertices_.empty())
        return 0;
    auto& gl = Gl();
    program_->Use();
    gl.UniformMatrix4fv(program_->Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.Data());
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LEQUAL);
    // Without depth writes particles cannot hide one another, and since light only adds up, they
    // need no sorting.
    gl.DepthMask(GL_FALSE);
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    // Added light; the screen's alpha stays as the 3-D pass left it.
    gl.BlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    vertexArray_->DrawTriangles(vertices_.data(), vertices_.size());
    gl.BindVertexArray(0);
    gl.Disable(GL_BLEND);
    // A depth mask left off would also stop later depth clears. The depth test stays on and face
    // culling off for whatever draws next.
    gl.DepthMask(GL_TRUE);
    return drawn;
}

}  // namespace Render
