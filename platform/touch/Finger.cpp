/*
 * Answers a finger's questions that need the shared touch state or a camera, each computed from
 * its current fields when called.
 */
#include "platform/touch/Finger.h"

#include "platform/engine/Camera.h"
#include "platform/touch/Fingers.h"

namespace Touch {

Engine::Vector2 Finger::ScaledDelta() const {
    return ScreenDelta() * Fingers::ScalingFactor();
}

bool Finger::IsOverGui() const {
    return Fingers::IsOverUi(screenPosition);
}

Engine::Ray Finger::GetRay(const Engine::Camera& camera) const {
    return camera.ScreenPointToRay(screenPosition);
}

}  // namespace Touch
