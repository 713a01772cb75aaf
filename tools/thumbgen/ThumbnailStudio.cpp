/*
 * Open builds the offscreen context, the renderer, the game's shaders and one camera, each step
 * needing those before it. Shoot then collects the world-space vertices of the active meshes, lets
 * ThumbnailFraming place the camera around them, draws into an oversized texture and averages that
 * down. The renderer is installed in the engine's frame loop, which is shared by the whole
 * process, and the destructor takes it out again.
 */
#include "tools/thumbgen/ThumbnailStudio.h"

#include <algorithm>

#include "game/coloring/voxel/VoxelChunkShader.h"
#include "game/diorama/DioramaNotColoredShader.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Object.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Window.h"
#include "tools/thumbgen/ThumbnailFraming.h"

namespace ThumbGen {

using Base::Status;

// Each early return destroys the half-built studio, so the destructor has to cope with a camera,
// renderer or window that was never made.
Base::Result<std::unique_ptr<ThumbnailStudio>> ThumbnailStudio::Open(const std::filesystem::path& resources,
                                                                     int supersampling) {
    if (supersampling < 1)
        return Status::Fail("the supersampling factor must be at least 1");
    std::unique_ptr<ThumbnailStudio> studio(new ThumbnailStudio());
    studio->supersampling_ = supersampling;
    Render::WindowOptions options;
    options.title = "thumbgen";
    options.width = 16;  // every picture is drawn into a texture; the surface only carries the context
    options.height = 16;
    options.offscreen = true;
    options.resizable = false;
    options.samples = 0;
    options.vsync = false;
    std::string error;
    studio->window_ = Render::Window::Open(options, error);
    if (!studio->window_)
        return Status::Fail("no offscreen GL context: " + error);
    // Needs the window's GL context, both to build shaders and to learn the GLSL version line.
    studio->renderer_ = std::make_shared<Render::GlRenderer>(studio->window_->GlslVersionLine(),
                                                             resources / "Fonts" / "DejaVuSans.ttf");
    if (!studio->renderer_->IsValid())
        return Status::Fail("the GL renderer's own shaders do not build");
    auto shaders = std::make_shared<Engine::DirectoryAssetSource>(resources, "resources");
    if (Status added = VoxelChunkShader::AddTo(studio->renderer_->Shaders(), shaders); !added)
        return added;
    if (Status added = DioramaNotColoredShader::AddTo(studio->renderer_->Shaders(), shaders); !added)
        return added;
    Engine::Loop::SetRenderer(studio->renderer_);
    if (!Engine::SceneManager::GetActiveScene())
        Engine::SceneManager::CreateScene("Thumbnails");
    // Its 1x1 target is a placeholder that Shoot replaces with one of the picture's size.
    auto* camera = Engine::GameObject::Create("ThumbnailCamera")->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    // A camera with a target draws only when asked, never into the frames the loop runs.
    camera->SetTargetTexture(std::make_shared<Engine::RenderTexture>(1, 1));
    studio->camera_ = camera;
    return studio;
}

// The order matters: the loop shares ownership of the renderer, so it has to let go first for the
// reset below to release the studio's share, and the window goes last because the renderer's GL
// objects need its context.
ThumbnailStudio::~ThumbnailStudio() {
    if (camera_)
        Engine::Object::DestroyImmediate(camera_->GetGameObject());
    Engine::Loop::SetRenderer(nullptr);
    renderer_.reset();
    window_.reset();
}

// Takes real vertices and not bounding boxes, whose turned corners would make the framing looser
// than the shape. Renderers without a mesh add nothing, so the list may be empty.
std::vector<Engine::Vector3> ThumbnailStudio::DrawnPoints() {
    std::vector<Engine::Vector3> points;
    for (Engine::MeshRenderer* renderer : Engine::MeshRenderer::ActiveRenderers()) {
        auto* filter = renderer->GetComponent<Engine::MeshFilter>();
        if (!filter || !filter->SharedMesh())
            continue;
        const Engine::Matrix4x4& toWorld = renderer->GetTransform()->LocalToWorldMatrix();
        for (const Engine::Vector3& v : filter->SharedMesh()->Vertices())
            points.push_back(toWorld.MultiplyPoint3x4(v));
    }
    return points;
}

Render::Image ThumbnailStudio::ScaleDown(const Render::Image& picture, int factor) {
    if (factor <= 1)
        return picture;
    Render::Image out(picture.Width() / factor, picture.Height() / factor);
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) {
            // Colours are summed weighted by alpha. With factor 2, one opaque red pixel among
            // three transparent ones gives r = 255 * 255 and a = 255, so red stays 255 while alpha
            // becomes 255 / 4, rounded to 64.
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < factor; ++sy) {
                for (int sx = 0; sx < factor; ++sx) {
                    const Engine::Color32 c = picture.At(x * factor + sx, y * factor + sy);
                    r += double(c.r) * c.a;
                    g += double(c.g) * c.a;
                    b += double(c.b) * c.a;
                    a += c.a;
                }
            }
            // Adding 0.5 makes the truncating cast round to nearest; a block with no alpha at all
            // becomes black instead of dividing by zero.
            auto channel = [&](double weighted) {
                return static_cast<std::uint8_t>(a > 0 ? std::clamp(weighted / a + 0.5, 0.0, 255.0) : 0.0);
            };
            const double samples = double(factor) * factor;
            out.Set(x, y,
                    Engine::Color32(channel(r), channel(g), channel(b),
                                    static_cast<std::uint8_t>(std::clamp(a / samples + 0.5, 0.0, 255.0))));
        }
    }
    return out;
}

Base::Result<Render::Image> ThumbnailStudio::Shoot(int size, float pitch, float yaw,
                                                   const Engine::Color& background) {
    if (size < 1)
        return Status::Fail("a picture needs at least one pixel");
    // Gathered anew for each picture, so the framing follows whatever the scenes hold at that
    // moment.
    const std::vector<Engine::Vector3> points = DrawnPoints();
    const auto view = ThumbnailFraming::Fit(points, pitch, yaw, Margin);
    if (!view)
        return Status::Fail("nothing to draw");
    Engine::Camera* camera = camera_.Get();
    camera->GetTransform()->SetPositionAndRotation(view->position, view->rotation);
    camera->SetOrthographicSize(view->orthographicSize);
    camera->SetNearClipPlane(view->nearClip);
    camera->SetFarClipPlane(view->farClip);
    camera->SetBackgroundColor(background);
    // A 256 pixel picture at supersampling 2 is drawn at 512, a whole multiple as ScaleDown needs.
    const int drawn = size * supersampling_;
    auto target = std::make_shared<Engine::RenderTexture>(drawn, drawn);
    camera->SetTargetTexture(target);
    const bool rendered = camera->Render();
    if (!rendered || !target->HasPicture())
        return Status::Fail("the renderer could not draw the picture");
    Render::Image picture(drawn, drawn);
    // Both buffers are `drawn` pixels square, so the copy fills the picture exactly.
    std::copy(target->Pixels().begin(), target->Pixels().end(), picture.Pixels().begin());
    return ScaleDown(picture, supersampling_);
}

}  // namespace ThumbGen
