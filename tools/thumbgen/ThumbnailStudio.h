#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/base/Result.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"
#include "platform/render/Image.h"

namespace Engine {
class Camera;
}
namespace Render {
class GlRenderer;
class Window;
}  // namespace Render

namespace ThumbGen {

/// Takes square pictures of what the scenes hold, with the game's own renderer: an offscreen GL context, the
/// GL renderer installed in the frame loop with the game's shaders, and an orthographic camera drawing into
/// a texture. Each picture is drawn at a multiple of its size and scaled down, so its edges are smooth.
/// One studio at a time; it needs the engine's main thread.
class ThumbnailStudio {
public:
    /// Share of the picture's side left free on each edge.
    static constexpr float Margin = 0.04f;

    /// Opens the context with the game's shaders and font from `resources` (the application's resources as
    /// the build lays them out, holding "Shaders/" and "Fonts/"); fails when there is no context or a shader
    /// does not build.
    static Base::Result<std::unique_ptr<ThumbnailStudio>> Open(const std::filesystem::path& resources,
                                                               int supersampling = 2);
    ~ThumbnailStudio();
    ThumbnailStudio(const ThumbnailStudio&) = delete;
    ThumbnailStudio& operator=(const ThumbnailStudio&) = delete;

    /// A picture `size` pixels square of every active mesh renderer, seen as a pitch-yaw pivot turned by
    /// `pitch` and `yaw` (degrees) sees it, framed to fill the picture, over `background` (its alpha kept:
    /// 0 gives a transparent picture). Fails when nothing is drawn or the renderer cannot draw.
    Base::Result<Render::Image> Shoot(int size, float pitch, float yaw, const Engine::Color& background);

    /// The vertices of every active mesh renderer's mesh, in world space.
    static std::vector<Engine::Vector3> DrawnPoints();
    /// A picture scaled down by a whole factor (each side a multiple of it), averaging with alpha weights
    /// so the background's colour does not bleed into the edges.
    static Render::Image ScaleDown(const Render::Image& picture, int factor);

private:
    ThumbnailStudio() = default;

    std::unique_ptr<Render::Window> window_;
    std::shared_ptr<Render::GlRenderer> renderer_;
    Engine::Ref<Engine::Camera> camera_;
    int supersampling_ = 2;
};

}  // namespace ThumbGen
