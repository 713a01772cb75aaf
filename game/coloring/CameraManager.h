#pragma once

#include "game/core/utils/SingletonBehaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Ref.h"

/// Keeps the first scene's main camera (the start-up main camera) so that the colouring and diorama
/// screens can switch it off while their scene is the active one and on again when they leave.
class CameraManager : public Brimlow::Utils::SingletonBehaviour<CameraManager> {
public:
    const Engine::Ref<Engine::Camera>& StartupMainCamera() const { return startupMainCamera; }
    void SetStartupMainCamera(Engine::Camera* camera) { startupMainCamera = camera; }

    /// Activates or deactivates the start-up main camera's object; the camera component stays enabled.
    void ActiveStartupMainCamera(bool active);

private:
    Engine::Ref<Engine::Camera> startupMainCamera;
};
