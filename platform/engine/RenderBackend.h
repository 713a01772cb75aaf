#pragma once

#include <vector>

namespace Engine {

class Camera;

/// Draws one frame. The frame loop calls it once per frame, after LateUpdate, with the enabled cameras in
/// depth order. The null back end draws nothing (tests); the desktop front end installs the GL one.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(const std::vector<Camera*>& cameras) = 0;
};

class NullRenderBackend : public RenderBackend {
public:
    void Render(const std::vector<Camera*>&) override { ++frames; }
    int frames = 0;
};

}  // namespace Engine
