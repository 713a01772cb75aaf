#include "platform/render/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/CanvasPass.h"
#include "platform/render/DigitAtlas.h"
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
    voxel_ = Build("VoxelChunk", glslVersionLine, ShaderSources::VoxelChunkVertex,
                   ShaderSources::VoxelChunkFragment);
    standard_ =
        Build("Standard", glslVersionLine, ShaderSources::StandardVertex, ShaderSources::StandardFragment);
    painter_ = std::make_unique<UiPainter>(glslVersionLine, fonts_);
    if (auto atlas = DigitAtlas::Build(fonts_)) {
        digits_ = atlas->CreateTexture();
        digitAspect_ = atlas->CellAspect();
    } else {
        Base::Log::Error("No digit atlas: voxel faces show no numbers");
    }
    valid_ = voxel_->IsValid() && standard_->IsValid() && painter_->IsValid();
}

GlRenderer::~GlRenderer() = default;

ShaderProgram& GlRenderer::ProgramFor(const Engine::Material& material) {
    const std::string& shader = material.Shader();
    if (shader == "VoxelChunk")
        return *voxel_;
    if (shader != "Standard" && unknownShaders_.insert(shader).second) {
        Base::Log::Warning("Shader '" + shader + "' is not known; drawn as Standard");
    }
    return *standard_;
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

    for (Engine::Camera* camera : cameras) {
        if (camera)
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

void GlRenderer::DrawCamera(Engine::Camera& camera, std::vector<Item>& items) {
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
            gl.ClearColor(c.r, c.g, c.b, 1.0f);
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
    // The screen is opaque; what the 3-D pass writes never changes its alpha.
    gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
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
    ShaderProgram* current = nullptr;
    for (Item& item : items) {
        if ((mask & (1 << (item.layer & 31))) == 0)
            continue;
        const MeshCache::GpuMesh* gpu = meshes_.Prepare(item.mesh);
        if (!gpu)
            continue;
        ShaderProgram& program = ProgramFor(*item.material);
        if (!program.IsValid())
            continue;
        if (&program != current) {
            current = &program;
            program.Use();
            gl.Uniform3f(program.Uniform("uLightDirection"), light.x, light.y, light.z);
            gl.Uniform1f(program.Uniform("uAmbient"), Ambient);
            gl.Uniform1f(program.Uniform("uDiffuse"), Diffuse);
            if (&program == voxel_.get()) {
                gl.Uniform1i(program.Uniform("uDigits"), 0);
                gl.Uniform1f(program.Uniform("uDigitCellAspect"), digitAspect_);
                gl.ActiveTexture(GL_TEXTURE0);
                gl.BindTexture(GL_TEXTURE_2D, digits_ ? digits_->Id() : 0);
            }
        }
        const Engine::Matrix4x4& model = item.renderer->GetTransform()->LocalToWorldMatrix();
        const Engine::Matrix4x4 mvp = viewProjection * model;
        const auto normal = NormalMatrix(model);
        gl.UniformMatrix4fv(program.Uniform("uModelViewProjection"), 1, GL_FALSE, mvp.Data());
        gl.UniformMatrix3fv(program.Uniform("uNormalToWorld"), 1, GL_FALSE, normal.data());
        if (&program == voxel_.get()) {
            gl.Uniform1f(program.Uniform("uNumberToGray"),
                         item.material->GetFloat("_NumberTextureToGrayValue"));
        } else {
            Engine::Color c = item.material->GetColor("_Color");
            gl.Uniform4f(program.Uniform("uColor"), c.r, c.g, c.b, c.a);
        }
        const Engine::Matrix4x4 toModel = model.Inverse();
        MeshCache::View view;
        view.orthographic = camera.Orthographic();
        view.position = toModel.MultiplyPoint3x4(cameraPosition);
        view.direction = toModel.MultiplyVector(cameraForward);
        view.cullGroups = skipFacingAway_ && Determinant3x3(model) > 0.0f;
        lastFrame_.triangles += MeshCache::Draw(*gpu, view);
        ++lastFrame_.drawCalls;
    }
    gl.BindVertexArray(0);
    gl.Disable(GL_CULL_FACE);
    gl.Disable(GL_DEPTH_TEST);
}

}  // namespace Render
