#pragma once

#include <vector>

namespace Engine {

class Camera;
class RenderTexture;

/// Draws one frame. The frame loop calls it once per frame, after LateUpdate, with the enabled cameras in
/// depth order; cameras with a target texture are not drawn in the frame, only when asked. The null back end
/// draws nothing (tests); the desktop front end installs the GL one.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(const std::vector<Camera*>& cameras) = 0;
    /// Draws one camera into a target texture now and stores the picture in it; false when it cannot (a
    /// back end that draws no textures).
    virtual bool RenderToTexture(Camera& camera, RenderTexture& target);
};

/// Draws nothing: a camera drawn into a texture leaves its clear colour there (solid background, or
/// transparent black for the other clear modes), so what depends on the picture still runs.
class NullRenderBackend : public RenderBackend {
public:
    void Render(const std::vector<Camera*>&) override { ++frames; }
    bool RenderToTexture(Camera& camera, RenderTexture& target) override;
    int frames = 0;
    int textureRenders = 0;
};

}  // namespace Engine
