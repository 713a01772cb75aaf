/*
 * Runs the target game in one coroutine, with targets_ as the list of targets still to be hit.
 * PlaceTargets fills the list, the frame loop calls Shoot on a press, and Shoot removes what was
 * hit. Emptying the list requests the menu, but the scene objects stay until the exit steps
 * destroy the container.
 */
#include "game/core/states/StatePlay.h"

#include <algorithm>

#include "game/core/states/FiniteStateMachine.h"
#include "game/core/states/StateMainMenu.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

namespace GameFramework::FSM {

Engine::Routine StatePlay::Execute() {
    PlaceTargets();
    cover_.Load();
    co_await Engine::Inline(cover_.Fade(1.0f, 0.0f));
    cover_.SetVisible(false);
    for (const Target& t : targets_)
        Paint(t, Engine::Color::Green());

    // Presses are polled once per frame and only in this loop, so one made during either fade does
    // not shoot.
    while (_stateInternalState == StateInternalStates::Execute) {
        if (Engine::Input::GetMouseButtonDown(0))
            Shoot();
        co_await Engine::NextFrame{};
    }

    cover_.SetVisible(true);
    co_await Engine::Inline(cover_.Fade(0.0f, 1.0f));
    if (container_)
        Engine::Object::Destroy(container_.Get());
    container_.Reset();
    targets_.clear();
    cover_.Destroy();
    _FSM->SwitchState();
}

void StatePlay::PlaceTargets() {
    // Cleared first, so that entries of an earlier run cannot mix with the new copies.
    targets_.clear();
    container_ = Engine::GameObject::Create("TargetsContainer");
    auto source = Engine::Resources::Load("Target");
    if (!source)
        return;
    for (int i = 0; i < TargetCount; ++i) {
        Engine::GameObject* copy = Engine::Instantiate(source, container_->GetTransform());
        Engine::Transform* t = copy->GetTransform();
        // The offset is added to the position the copy came with, so the template's own placement
        // is kept: for i = 2 the shift is 2.0 * 2 = 4 units along x.
        t->SetLocalPosition(t->LocalPosition() +
                            Engine::Vector3(TargetSpacing * static_cast<float>(i), 0.0f, 0.0f));
        Target target;
        if (auto* filter = copy->GetComponent<Engine::MeshFilter>()) {
            // The collider takes the mesh of the copy's own filter, so the ray tests that shape;
            // without a filter the handle stays empty and Shoot passes over the target.
            target.collider = copy->AddComponent<Engine::MeshCollider>();
            target.collider->SetSharedMesh(filter->SharedMesh());
        }
        target.renderer = copy->GetComponent<Engine::Renderer>();
        targets_.push_back(target);
    }
}

void StatePlay::Shoot() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::MousePosition()), hit))
        return;
    // The handle is tested before the pointers are compared, so a target without a live collider
    // matches nothing.
    auto it = std::find_if(targets_.begin(), targets_.end(),
                           [&](const Target& t) { return t.collider && t.collider.Get() == hit.collider; });
    if (it == targets_.end())
        return;
    // Painted before the erase, which invalidates the iterator. The object itself stays in the
    // scene, and a later hit on it finds no entry and changes nothing.
    Paint(*it, Engine::Color::Red());
    targets_.erase(it);
    if (targets_.empty())
        _FSM->SetNextState<StateMainMenu>(true, false);
}

void StatePlay::Paint(const Target& target, const Engine::Color& color) {
    // Each target's own material copy, so one turning red leaves the others green.
    if (target.renderer) {
        if (auto material = target.renderer->GetMaterial())
            material->SetColor("_Color", color);
    }
}

}  // namespace GameFramework::FSM
