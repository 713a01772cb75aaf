#pragma once

#include <vector>

#include "game/core/states/BaseState.h"
#include "game/core/states/ExampleCover.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshCollider.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"

namespace GameFramework::FSM {

/// The example play state. It places three copies of the resource "Target" in a "TargetsContainer", 0, 2
/// and 4 units along x from the template's position, fades the cover out, then colours the targets green,
/// and on each press of the first mouse button casts a ray from the main camera through the pointer: a
/// target hit turns red and leaves the list; when none is left it requests `StateMainMenu`. On leaving it
/// fades the cover in, destroys the container and the cover and switches.
class StatePlay : public BaseState {
public:
    static constexpr int TargetCount = 3;
    static constexpr float TargetSpacing = 2.0f;

    Engine::Routine Execute() override;

private:
    struct Target {
        Engine::Ref<Engine::MeshCollider> collider;
        Engine::Ref<Engine::Renderer> renderer;
    };
    void PlaceTargets();
    /// The ray cast of one press: a hit target turns red and leaves the list.
    void Shoot();
    static void Paint(const Target& target, const Engine::Color& color);

    Engine::Ref<Engine::GameObject> container_;
    std::vector<Target> targets_;
    ExampleCover cover_;
};

}  // namespace GameFramework::FSM
