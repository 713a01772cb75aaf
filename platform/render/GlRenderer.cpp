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
#include "platform/render/CanvasPass.h"
#include "platform/render/DigitAtlas.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/Texture.h"

namespace Render {

namespace {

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

struct GlRenderer::CameraView {
    Engine::Matrix4x4 viewProjection;
    Engine::Vector3 light;  ///< towards the light, world space
    Engine::Vector3 position;
    Engine::Vector3 forward;
    int cullingMask;
    bool orthographic;
};

struct GlRenderer::Placement {
    const MeshCache::GpuMesh* gpu;
    Engine::Matrix4x4 modelViewProjection;
    std::array<float, 9> normalToWorld;
    MeshCache::View view;  ///< the camera in the mesh's own space
    unsigned groups;       ///< facing groups that may show
};

GlRenderer::GlRenderer(std::string glslVersionLine, std::filesystem::path fontFile)
    : fonts_(std::move(fontFile)), shaders_(glslVersionLine), particles_(glslVersionLine) {
    painter_ = std::make_unique<UiPainter>(glslVersionLine, fonts_);
    if (auto atlas = DigitAtlas::Build(fonts_)) {
        digits_ = atlas->CreateTexture();
        digitAspect_ = atlas->CellAspect();
    } else {
        Base::Log::Error("No digit atlas: shaders that draw digits show none");
    }
    valid_ = shaders_.Standard() && painter_->IsValid();
}

GlRenderer::~GlRenderer() = default;

const Shader& GlRenderer::ShaderFor(const Engine::Material& material) {
    const std::string& name = material.Shader();
    if (const Shader* shader = shaders_.Find(name))
        return *shader;
    if (unknownShaders_.insert(name).second)
        Base::Log::Warning("Shader '" + name + "' is not known; drawn as Standard");
    return *shaders_.Standard();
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

    CollectItems();
    for (Engine::Camera* camera : cameras) {
        // A camera with a target texture draws only when asked.
        if (camera && !camera->TargetTexture())
            DrawCamera(*camera, 1.0f);
    }
    items_.clear();  // holds no mesh or material past the frame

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
    CollectItems();
    // A texture keeps the background's own alpha, so its picture can sit on any colour.
    DrawCamera(camera, camera.BackgroundColor().a);
    items_.clear();
    target.SetPixels(framebuffer.Value()->ReadPixels());
    return true;
}

void GlRenderer::CollectItems() {
    items_.clear();
    for (Engine::MeshRenderer* renderer : Engine::MeshRenderer::ActiveRenderers()) {
        auto* filter = renderer->GetComponent<Engine::MeshFilter>();
        if (!filter || !filter->SharedMesh())
            continue;
        auto material = renderer->SharedMaterial();
        if (!material)
            continue;
        const Shader* shader = &ShaderFor(*material);
        items_.push_back({renderer, filter->SharedMesh(), std::move(material), shader,
                          renderer->GetGameObject()->Layer(), items_.size()});
    }
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        const int qa = a.material->RenderQueue(), qb = b.material->RenderQueue();
        return qa != qb ? qa < qb : a.order < b.order;
    });
}

bool GlRenderer::BeginCamera(const Engine::Camera& camera, float clearAlpha) {
    auto& gl = Gl();
    Engine::Rect pixels = camera.PixelRect();
    int x = static_cast<int>(std::lround(pixels.x)), y = static_cast<int>(std::lround(pixels.y));
    int w = static_cast<int>(std::lround(pixels.XMax())) - x,
        h = static_cast<int>(std::lround(pixels.YMax())) - y;
    if (w <= 0 || h <= 0)
        return false;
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
    return true;
}

void GlRenderer::DrawCamera(const Engine::Camera& camera, float clearAlpha) {
    if (!BeginCamera(camera, clearAlpha))
        return;
    ++lastFrame_.cameras;
    const Engine::Transform* t = camera.GetTransform();
    const CameraView view{camera.ProjectionMatrix() * camera.WorldToCameraMatrix(),
                          t->Rotation() * LightInCameraSpace(),
                          t->Position(),
                          t->Forward(),
                          camera.CullingMask(),
                          camera.Orthographic()};
    current_ = nullptr;
    // Opaque items from near to far, so the depth test turns away what they hide before it is shaded; the
    // order by queue holds, and equal distances keep the items' own order.
    drawOrder_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if ((view.cullingMask & (1 << (item.layer & 31))) == 0)
            continue;
        const bool opaque = item.material->RenderQueue() < OpaqueQueueEnd;
        const float depth =
            opaque ? Engine::Vector3::Dot(item.renderer->GetBounds().center - view.position, view.forward)
                   : 0.0f;
        drawOrder_.push_back({item.material->RenderQueue(), opaque ? depth : 0.0f, i});
    }
    std::sort(drawOrder_.begin(), drawOrder_.end(), [](const DrawOrder& a, const DrawOrder& b) {
        if (a.queue != b.queue)
            return a.queue < b.queue;
        return a.depth != b.depth ? a.depth < b.depth : a.item < b.item;
    });
    for (const DrawOrder& entry : drawOrder_)
        DrawItem(view, items_[entry.item]);
    lastFrame_.particles += particles_.Draw(view.viewProjection, t->Right(), t->Up(), view.cullingMask);
    current_ = nullptr;
    auto& gl = Gl();
    gl.BindVertexArray(0);
    gl.Disable(GL_CULL_FACE);
    gl.Disable(GL_DEPTH_TEST);
}

void GlRenderer::DrawItem(const CameraView& camera, const Item& item) {
    Placement p;
    p.gpu = meshes_.Prepare(item.mesh);
    if (!p.gpu)
        return;
    const Engine::Matrix4x4& model = item.renderer->GetTransform()->LocalToWorldMatrix();
    p.modelViewProjection = camera.viewProjection * model;
    p.normalToWorld = NormalMatrix(model);
    const Engine::Matrix4x4 toModel = model.Inverse();
    p.view.orthographic = camera.orthographic;
    p.view.position = toModel.MultiplyPoint3x4(camera.position);
    p.view.direction = toModel.MultiplyVector(camera.forward);
    p.view.cull = skipHidden_;
    p.view.planes = FrustumPlanes(p.modelViewProjection);
    p.groups = MeshCache::VisibleGroups(*p.gpu, p.view);
    if (p.groups == 0)
        return;
    MeshCache::Bind(*p.gpu);
    // A mirroring placement turns clockwise faces anticlockwise on screen; which side is outside does not
    // change, so the cluster tests hold as they are.
    Gl().FrontFace(Determinant3x3(model) < 0.0f ? GL_CCW : GL_CW);
    if (item.shader->Definition().lighting == Lighting::PerFacing) {
        DrawPerFacing(camera, item, p);
    } else {
        DrawWhole(camera, item, p);
    }
    ++lastFrame_.renderersDrawn;
}

void GlRenderer::DrawPerFacing(const CameraView& camera, const Item& item, const Placement& p) {
    auto& gl = Gl();
    // Axis faces: one light per facing, so the vertices carry no lighting work.
    if (p.groups & ~(1u << MeshCache::OtherGroup)) {
        const Shader::Variant& axis = item.shader->VariantFor(*item.material, false);
        Use(axis, camera, item, p);
        // The facings that turn most towards the camera cover the most of the screen: drawn first, they hide
        // the most of the others from the shading.
        std::array<std::pair<float, int>, MeshCache::OtherGroup> facings{};
        int count = 0;
        for (int g = 0; g < MeshCache::OtherGroup; ++g) {
            if (p.groups & (1u << g)) {
                const Engine::Vector3 n = ApplyNormalMatrix(p.normalToWorld, MeshCache::GroupNormal(g));
                facings[static_cast<std::size_t>(count++)] = {Engine::Vector3::Dot(n, camera.forward), g};
            }
        }
        std::sort(facings.begin(), facings.begin() + count);
        for (int k = 0; k < count; ++k) {
            const int g = facings[static_cast<std::size_t>(k)].second;
            const Engine::Vector3 n = ApplyNormalMatrix(p.normalToWorld, MeshCache::GroupNormal(g));
            const float lambert = std::max(Engine::Vector3::Dot(n, camera.light), 0.0f);
            gl.Uniform1f(axis.builtins.faceLight, Ambient + Diffuse * lambert);
            lastFrame_.triangles += MeshCache::DrawVisible(*p.gpu, p.view, 1u << g);
        }
    }
    if (p.groups & (1u << MeshCache::OtherGroup)) {
        Use(item.shader->VariantFor(*item.material, true), camera, item, p);
        lastFrame_.triangles += MeshCache::DrawVisible(*p.gpu, p.view, 1u << MeshCache::OtherGroup);
    }
}

void GlRenderer::DrawWhole(const CameraView& camera, const Item& item, const Placement& p) {
    Use(item.shader->VariantFor(*item.material, false), camera, item, p);
    lastFrame_.triangles += MeshCache::DrawVisible(*p.gpu, p.view, p.groups);
}

void GlRenderer::Use(const Shader::Variant& variant, const CameraView& camera, const Item& item,
                     const Placement& p) {
    auto& gl = Gl();
    const Shader::BuiltinUniforms& u = variant.builtins;
    if (variant.program.get() != current_) {
        // What stays the same for the camera's pass, once per program.
        current_ = variant.program.get();
        variant.program->Use();
        gl.Uniform3f(u.lightDirection, camera.light.x, camera.light.y, camera.light.z);
        gl.Uniform1f(u.ambient, Ambient);
        gl.Uniform1f(u.diffuse, Diffuse);
        if (u.digits >= 0) {
            gl.Uniform1i(u.digits, 0);
            gl.Uniform1f(u.digitCellAspect, digitAspect_);
            gl.ActiveTexture(GL_TEXTURE0);
            gl.BindTexture(GL_TEXTURE_2D, digits_ ? digits_->Id() : 0);
        }
    }
    gl.UniformMatrix4fv(u.modelViewProjection, 1, GL_FALSE, p.modelViewProjection.Data());
    gl.UniformMatrix3fv(u.normalToWorld, 1, GL_FALSE, p.normalToWorld.data());
    item.shader->SetMaterialUniforms(variant, *item.material);
}

}  // namespace Render
