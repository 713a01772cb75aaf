#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/RenderBackend.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/MeshCache.h"
#include "platform/render/ParticleRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/ShaderLibrary.h"
#include "platform/render/UiPainter.h"

namespace Engine {
class Camera;
class Material;
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace Render {

class CanvasPass;
class ShaderProgram;
class Texture;

/// What one frame drew.
struct FrameStats {
    int cameras = 0;
    int renderersDrawn = 0;  ///< mesh renderers drawn, once per camera that shows them
    int triangles = 0;       ///< sent to GL, after skipping groups that face away
    int particles = 0;       ///< particles drawn, once per camera that shows them
    UploadStats uploads;
};

/// The GL back end of the frame loop. Per camera, in depth order: its viewport, its clear, its projection,
/// then the active mesh renderers on the camera's layers, by render queue, each with the shader its shared
/// material names from the shader library (a name the library does not know draws as "Standard"), then the
/// live particles on its layers. After the cameras the canvas pass draws the screen-space UI. Needs the window's context to be current while it
/// lives.
class GlRenderer : public Engine::RenderBackend {
public:
    explicit GlRenderer(std::string glslVersionLine,
                        std::filesystem::path fontFile = FontLibrary::DefaultFontFile());
    ~GlRenderer() override;

    /// False when a platform shader does not build (the reason is logged).
    bool IsValid() const { return valid_; }

    void Render(const std::vector<Engine::Camera*>& cameras) override;
    /// Draws the camera into an offscreen framebuffer of the target's size and keeps the picture there.
    bool RenderToTexture(Engine::Camera& camera, Engine::RenderTexture& target) override;

    void SetCanvasPass(std::shared_ptr<CanvasPass> pass) { canvasPass_ = std::move(pass); }
    UiPainter& Painter() { return *painter_; }
    FontLibrary& Fonts() { return fonts_; }
    MeshCache& Meshes() { return meshes_; }
    /// The shaders materials name; their owners add theirs here.
    ShaderLibrary& Shaders() { return shaders_; }
    const FrameStats& LastFrame() const { return lastFrame_; }
    /// Skipping triangle clusters that wholly face away from the camera or lie outside its view (on by
    /// default; off only to compare).
    void SetSkipHiddenClusters(bool skip) { skipHidden_ = skip; }

    /// Direction towards the light in camera space (x right, y up, z forward): upper left, behind the viewer,
    /// so the faces turned to the camera are lit and the three visible sides of a cube read apart.
    static Engine::Vector3 LightInCameraSpace();
    static constexpr float Ambient = 0.55f;
    static constexpr float Diffuse = 0.50f;

private:
    /// A mesh renderer to draw this frame.
    struct Item {
        Engine::MeshRenderer* renderer;
        std::shared_ptr<const Engine::Mesh> mesh;
        std::shared_ptr<Engine::Material> material;
        const Shader* shader;
        int layer;
        std::size_t order;  ///< place among the active renderers, for a stable sort by queue
    };
    /// What every item seen by one camera shares.
    struct CameraView;
    /// One item as one camera sees it.
    struct Placement;

    void CollectItems();
    const Shader& ShaderFor(const Engine::Material& material);
    /// Viewport, clear (with that alpha: 1 on the screen, which is opaque; a texture may not be) and the 3-D
    /// pass's state; false when the camera's viewport is empty.
    bool BeginCamera(const Engine::Camera& camera, float clearAlpha);
    void DrawCamera(const Engine::Camera& camera, float clearAlpha);
    void DrawItem(const CameraView& camera, const Item& item);
    /// Axis faces with one light per facing, every other triangle lit per vertex.
    void DrawPerFacing(const CameraView& camera, const Item& item, const Placement& placement);
    /// Every visible triangle with one variant.
    void DrawWhole(const CameraView& camera, const Item& item, const Placement& placement);
    /// Makes the variant the one in use, with the frame's built-in uniforms and the item's own.
    void Use(const Shader::Variant& variant, const CameraView& camera, const Item& item,
             const Placement& placement);

    FontLibrary fonts_;
    ShaderLibrary shaders_;
    ParticleRenderer particles_;
    std::unique_ptr<UiPainter> painter_;
    std::shared_ptr<Texture> digits_;
    float digitAspect_ = 0.6f;
    std::shared_ptr<CanvasPass> canvasPass_;
    MeshCache meshes_;
    FrameStats lastFrame_;
    std::vector<Item> items_;  // kept from frame to frame for its storage
    /// The order one camera draws the items in.
    struct DrawOrder {
        int queue;
        float depth;
        std::size_t item;
    };
    std::vector<DrawOrder> drawOrder_;  // kept for its storage
    /// Render queues below this are opaque: drawn from near to far.
    static constexpr int OpaqueQueueEnd = 2500;
    std::set<std::string, std::less<>> unknownShaders_;
    const ShaderProgram* current_ = nullptr;
    bool valid_ = false;
    bool skipHidden_ = true;
};

}  // namespace Render
