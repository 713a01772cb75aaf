#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/RenderBackend.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/MeshCache.h"
#include "platform/render/UiPainter.h"

namespace Engine {
class Camera;
class Material;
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
    UploadStats uploads;
};

/// The GL back end of the frame loop. Per camera, in depth order: its viewport, its clear, its projection,
/// then the mesh renderers of the loaded scenes on the camera's layers, by render queue, each with its
/// shared material ("VoxelChunk" for the voxel chunks, "Standard" for everything else). After the cameras the
/// canvas pass draws the screen-space UI. Needs the window's context to be current while it lives.
class GlRenderer : public Engine::RenderBackend {
public:
    explicit GlRenderer(std::string glslVersionLine,
                        std::filesystem::path fontFile = FontLibrary::DefaultFontFile());
    ~GlRenderer() override;

    /// False when a shader does not build (the reason is logged).
    bool IsValid() const { return valid_; }

    void Render(const std::vector<Engine::Camera*>& cameras) override;
    /// Draws the camera into an offscreen framebuffer of the target's size and keeps the picture there.
    bool RenderToTexture(Engine::Camera& camera, Engine::RenderTexture& target) override;

    void SetCanvasPass(std::shared_ptr<CanvasPass> pass) { canvasPass_ = std::move(pass); }
    UiPainter& Painter() { return *painter_; }
    FontLibrary& Fonts() { return fonts_; }
    MeshCache& Meshes() { return meshes_; }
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
    struct Item;
    void CollectItems(std::vector<Item>& items);
    /// The screen is opaque (the clear's alpha is 1); a texture may not be.
    void DrawCamera(Engine::Camera& camera, std::vector<Item>& items, float clearAlpha = 1.0f);
    bool IsVoxel(const Engine::Material& material);
    void Use(ShaderProgram& program, const Engine::Vector3& light);

    FontLibrary fonts_;
    /// Voxel chunk variants: [numbers hidden][light per vertex]; axis faces take one light per facing.
    std::unique_ptr<ShaderProgram> voxel_[2][2];
    std::unique_ptr<ShaderProgram> standard_;
    std::unique_ptr<UiPainter> painter_;
    std::shared_ptr<Texture> digits_;
    float digitAspect_ = 0.6f;
    std::shared_ptr<CanvasPass> canvasPass_;
    MeshCache meshes_;
    FrameStats lastFrame_;
    std::set<std::string, std::less<>> unknownShaders_;
    ShaderProgram* current_ = nullptr;
    bool valid_ = false;
    bool skipHidden_ = true;
};

}  // namespace Render
