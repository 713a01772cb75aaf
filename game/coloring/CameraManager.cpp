/*
 * Switches the start-up main camera's whole object on or off, and does nothing when the reference
 * yields no camera.
 */
#include "game/coloring/CameraManager.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

REGISTER_COMPONENT(CameraManager)

void CameraManager::ActiveStartupMainCamera(bool active) {
    if (Engine::Camera* camera = startupMainCamera.Get())
        camera->GetGameObject()->SetActive(active);
}
