#include "platform/render/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/CanvasPass.h"
#include "platform/render/DigitAtlas.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/ShaderSources.h"
#include "platform/render/Texture.h"

namespace Render {

struct GlRenderer::Item {
    Engine::MeshRenderer* renderer;
    std::shared_ptr<const Engine::Mesh> mesh;
    std::shared_ptr<Engine::Material> material;
    int layer;
};

namespace {

std::unique_ptr<ShaderProgram> Build(const char* name, const std::string& versionLine, const char* vertex,
                                     const char* fragment) {
    std::string error;
    auto program = std::make_unique<ShaderProgram>(name, versionLine, vertex, fragment, error);
    if (!program->IsValid())
        Base::Log::Error(std::string("Shader ") + name + " does not build: " + error);
    return program;
}

// The inverse transpose of the model matrix's upper 3x3, column-major, for normals under any scale.
std::array<float, 9> NormalMatrix(const Engine::Matrix4x4& model) {
    Engine::Matrix4x4 n = model.Inverse().Transpose();
    return {n(0, 0), n(1, 0), n(2, 0), n(0, 1), n(1, 1), n(2, 1), n(0, 2), n(1, 2), n(2, 2)};
}

// A normal through the column-major normal matrix, normalised.
Engine::Vector3 ApplyNormalMatrix(const std::array<float, 9>& m, const Engine::Vector3& v) {
    return Engine::Vector3(m[0] * v.x + m[3] * v.y + m[6] * v.z, m[1] * v.x + m[4] * v.y + m[7] * v.z,
                           m[2] * v.x + m[5] * v.y + m[8] * v.z)
        .Normalized();
}

// The six planes of a clip matrix's view volume, in the space the matrix maps from.
std::array<Engine::Vector4, 6> FrustumPlanes(const Engine::Matrix4x4& clip) {
    const Engine::Vector4 r0 = clip.GetRow(0), r1 = clip.GetRow(1), r2 = clip.GetRow(2), r3 = clip.GetRow(3);
    return {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

float Determinant3x3(const Engine::Matrix4x4& m) {
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
           m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

}  // namespace

Engine::Vector3 GlRenderer::LightInCameraSpace() {
    return Engine::Vector3(-0.35f, 0.55f, -0.76f).Normalized();
}

GlRenderer::GlRenderer(std::string glslVersionLine, std::filesystem::path fontFile)
    : fonts_(std::move(fontFile)) {
    for (int hidden = 0; hidden < 2; ++hidden) {
        for (int perVertex = 0; perVertex < 2; ++perVertex) {
            std::string defines = glslVersionLine;
            if (hidden)
                defines += "#define NO_NUMBERS\n";
            if (perVertex)
                defines += "#define PER_VERTEX_LIGHT\n";
            voxel_[hidden][perVertex] = Build("VoxelChunk", defines, ShaderSources::VoxelChunkVertex,
                                              ShaderSources::VoxelChunkFragment);
        }
    }
    standard_ =
        Build("Standard", glslVersionLine, ShaderSources::StandardVertex, ShaderSources::StandardFragment);
    painter_ = std::make_unique<UiPainter>(glslVersionLine, fonts_);
    if (auto atlas = DigitAtlas::Build(fonts_)) {
        digits_ = atlas->CreateTexture();
        digitAspect_ = atlas->CellAspect();
    } else {
        Base::Log::Error("No digit atlas: voxel faces show no numbers");
    }
    valid_ = standard_->IsValid() && painter_->IsValid();
    for (auto& variants : voxel_) {
        for (auto& program : variants)
            valid_ = valid_ && program->IsValid();
    }
}

GlRenderer::~GlRenderer() = default;

bool GlRenderer::IsVoxel(const Engine::Material& material) {
    const std::string& shader = material.Shader();
    if (shader == "VoxelChunk")
        return true;
    if (shader != "Standard" && unknownShaders_.insert(shader).second) {
        Base::Log::Warning("Shader '" + shader + "' is not known; drawn as Standard");
    }
    return false;
}

void GlRenderer::Use(ShaderProgram& program, const Engine::Vector3& light) {
    if (&program == current_)
        return;
    current_ = &program;
    auto& gl = Gl();
    program.Use();
    gl.Uniform3f(program.Uniform("uLightDirection"), light.x, light.y, light.z);
    gl.Uniform1f(program.Uniform("uAmbient"), Ambient);
    gl.Uniform1f(program.Uniform("uDiffuse"), Diffuse);
    if (&program != standard_.get()) {
        gl.Uniform1i(program.Uniform("uDigits"), 0);
        gl.Uniform1f(program.Uniform("uDigitCellAspect"), digitAspect_);
        gl.ActiveTexture(GL_TEXTURE0);
        gl.BindTexture(GL_TEXTURE_2D, digits_ ? digits_->Id() : 0);
    }
}

void GlRenderer::Render(const std::vector<Engine::Camera*>& cameras) {
    meshes_.ResetFrameStats();
    lastFrame_ = FrameStats();
    if (!valid_)
        return;
    auto& gl = Gl();
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    gl.Disable(GL_SCISSOR_TEST);
    gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.DepthMask(GL_TRUE);
    gl.Viewport(0, 0, width, height);
    // Nothing drawn anywhere yet: the screen starts black, as it would with no camera at all.
    gl.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    std::vector<Item> items;
    CollectItems(items);

    for (Engine::Camera* camera : cameras) {
        // A camera with a target texture draws only when asked.
        if (camera && !camera->TargetTexture())
            DrawCamera(*camera, items);
    }

    gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (canvasPass_) {
        painter_->Begin(width, height);
        canvasPass_->DrawCanvases(*painter_);
        painter_->End();
    }
    meshes_.ReleaseDead();
    lastFrame_.uploads = meshes_.Frame();
}

bool GlRenderer::RenderToTexture(Engine::Camera& camera, Engine::RenderTexture& target) {
    if (!valid_)
        return false;
    auto framebuffer = RenderTarget::CreateBound(target.Width(), target.Height());
    if (!framebuffer) {
        Base::Log::Error("Cannot draw the camera '" + camera.ObjectName() +
                         "' into a texture: " + framebuffer.Message());
        return false;
    }
    std::vector<Item> items;
    CollectItems(items);
    // A texture keeps the background's own alpha, so a picture can sit on any colour.
    DrawCamera(camera, items, camera.BackgroundColor().a);
    target.SetPixels(framebuffer.Value()->ReadPixels());
    return true;
}

void GlRenderer::CollectItems(std::vector<Item>& items) {
    Engine::World::ForEachActiveComponent([&](Engine::Component* component) {
        auto* renderer = dynamic_cast<Engine::MeshRenderer*>(component);
        if (!renderer || !renderer->IsEnabled())
            return;
        auto* filter = renderer->GetComponent<Engine::MeshFilter>();
        if (!filter || !filter->SharedMesh())
            return;
        auto material = renderer->SharedMaterial();
        if (!material)
            return;
        items.push_back(
            {renderer, filter->SharedMesh(), std::move(material), renderer->GetGameObject()->Layer()});
    });
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.material->RenderQueue() < b.material->RenderQueue();
    });
}

void GlRenderer::DrawCamera(Engine::Camera& camera, std::vector<Item>& items, float clearAlpha) {
    auto& gl = Gl();
    Engine::Rect pixels = camera.PixelRect();
    int x = static_cast<int>(std::lround(pixels.x)), y = static_cast<int>(std::lround(pixels.y));
    int w = static_cast<int>(std::lround(pixels.XMax())) - x,
        h = static_cast<int>(std::lround(pixels.YMax())) - y;
    if (w <= 0 || h <= 0)
        return;
    ++lastFrame_.cameras;
    gl.Viewport(x, y, w, h);
    gl.Enable(GL_SCISSOR_TEST);
    gl.Scissor(x, y, w, h);
    gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.DepthMask(GL_TRUE);
    switch (camera.ClearFlags()) {
        case Engine::CameraClearFlags::Skybox:
        case Engine::CameraClearFlags::SolidColor: {
            const Engine::Color& c = camera.BackgroundColor();
            gl.ClearColor(c.r, c.g, c.b, clearAlpha);
            gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case Engine::CameraClearFlags::Depth:
            gl.Clear(GL_DEPTH_BUFFER_BIT);
            break;
        case Engine::CameraClearFlags::Nothing:
            break;
    }
    gl.Disable(GL_SCISSOR_TEST);
    // The screen is opaque: the 3-D pass writes alpha 1 (masking a channel instead would make a software
    // rasteriser read every pixel back).
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LEQUAL);
    gl.Enable(GL_CULL_FACE);
    gl.CullFace(GL_BACK);
    gl.FrontFace(GL_CW);  // clockwise front faces, as the engine's meshes are made
    gl.Disable(GL_BLEND);

    const Engine::Matrix4x4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    const Engine::Vector3 light = camera.GetTransform()->Rotation() * LightInCameraSpace();
    const int mask = camera.CullingMask();
    const Engine::Vector3 cameraPosition = camera.GetTransform()->Position();
    const Engine::Vector3 cameraForward = camera.GetTransform()->Forward();
    current_ = nullptr;
    for (Item& item : items) {
        if ((mask & (1 << (item.layer & 31))) == 0)
            continue;
        const MeshCache::GpuMesh* gpu = meshes_.Prepare(item.mesh);
        if (!gpu)
            continue;
        const Engine::Matrix4x4& model = item.renderer->GetTransform()->LocalToWorldMatrix();
        const Engine::Matrix4x4 mvp = viewProjection * model;
        const auto normal = NormalMatrix(model);
        const Engine::Matrix4x4 toModel = model.Inverse();
        MeshCache::View view;
        view.orthographic = camera.Orthographic();
        view.position = toModel.MultiplyPoint3x4(cameraPosition);
        view.direction = toModel.MultiplyVector(cameraForward);
        view.cull = skipHidden_;
        view.planes = FrustumPlanes(mvp);
        const unsigned groups = MeshCache::VisibleGroups(*gpu, view);
        if (groups == 0)
            continue;
        MeshCache::Bind(*gpu);
        // A mirroring placement turns clockwise faces anticlockwise on screen; which side is outside does
        // not change, so the cluster tests hold as they are.
        gl.FrontFace(Determinant3x3(model) < 0.0f ? GL_CCW : GL_CW);
        auto setMatrices = [&](ShaderProgram& program) {
            gl.UniformMatrix4fv(program.Uniform("uModelViewProjection"), 1, GL_FALSE, mvp.Data());
            gl.UniformMatrix3fv(program.Uniform("uNormalToWorld"), 1, GL_FALSE, normal.data());
        };
        if (IsVoxel(*item.material)) {
            const float gray = item.material->GetFloat("_NumberTextureToGrayValue");
            const int hidden = gray >= 0.999f ? 1 : 0;
            ShaderProgram& axisProgram = *voxel_[hidden][0];
            ShaderProgram& vertexProgram = *voxel_[hidden][1];
            // Axis faces: one light per facing, so the vertices carry no lighting work.
            if (groups & ~(1u << MeshCache::OtherGroup)) {
                Use(axisProgram, light);
                setMatrices(axisProgram);
                gl.Uniform1f(axisProgram.Uniform("uNumberToGray"), gray);
                for (int g = 0; g < MeshCache::OtherGroup; ++g) {
                    if (!(groups & (1u << g)))
                        continue;
                    const Engine::Vector3 n = ApplyNormalMatrix(normal, MeshCache::GroupNormal(g));
                    float lambert = std::max(Engine::Vector3::Dot(n, light), 0.0f);
                    gl.Uniform1f(axisProgram.Uniform("uFaceLight"), Ambient + Diffuse * lambert);
                    lastFrame_.triangles += MeshCache::DrawVisible(*gpu, view, 1u << g);
                }
            }
            if (groups & (1u << MeshCache::OtherGroup)) {
                Use(vertexProgram, light);
                setMatrices(vertexProgram);
                gl.Uniform1f(vertexProgram.Uniform("uNumberToGray"), gray);
                lastFrame_.triangles += MeshCache::DrawVisible(*gpu, view, 1u << MeshCache::OtherGroup);
            }
        } else {
            Use(*standard_, light);
            setMatrices(*standard_);
            Engine::Color c = item.material->GetColor("_Color");
            gl.Uniform4f(standard_->Uniform("uColor"), c.r, c.g, c.b, c.a);
            lastFrame_.triangles += MeshCache::DrawVisible(*gpu, view, groups);
        }
        ++lastFrame_.renderersDrawn;
    }
    gl.BindVertexArray(0);
    gl.Disable(GL_CULL_FACE);
    gl.Disable(GL_DEPTH_TEST);
}

}  // namespace Render
