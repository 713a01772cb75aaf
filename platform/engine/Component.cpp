/*
 * Passes a component's requests on to the engine: enable changes go to World, coroutines go to
 * RoutineScheduler, and the name and transform are looked up through the owning object. That
 * object is null until GameObject sets it, so the lookups here handle its absence.
 */
#include "platform/engine/Component.h"

#include "platform/base/Log.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/RoutineScheduler.h"
#include "platform/engine/detail/World.h"

namespace Engine {

Component::~Component() {
    // One that dies without its teardown hooks leaves no entry behind in the frame's hook lists.
    if (updateSlot_ >= 0 || lateUpdateSlot_ >= 0)
        World::Unlist(this);
}

Transform* Component::GetTransform() const {
    return gameObject_ ? gameObject_->GetTransform() : nullptr;
}

const std::string& Component::ObjectName() const {
    static const std::string empty;
    return gameObject_ ? gameObject_->Name() : empty;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    // Stored before the call below, so World finds the new value when it reacts.
    enabled_ = enabled;
    World::OnEnabledChanged(this);
}

Coroutine Component::StartCoroutine(Routine routine, const Object* guard) {
    // ActiveInHierarchy covers the whole parent chain, so an inactive ancestor also refuses the
    // start; the caller then gets a default Coroutine.
    if (!gameObject_ || !gameObject_->ActiveInHierarchy() || IsDestroyRequested()) {
        Base::Log::Error("Coroutine couldn't be started because the game object '" + ObjectName() +
                         "' is inactive!");
        return Coroutine();
    }
    std::string label =
        (typeName_.empty() ? std::string("component") : typeName_) + " on '" + ObjectName() + "'";
    return RoutineScheduler::Start(std::move(routine), this, guard, std::move(label));
}

void Component::StopCoroutine(const Coroutine& coroutine) {
    coroutine.Stop();
}

void Component::StopAllCoroutines() {
    RoutineScheduler::StopHostedBy(this);
}

void Component::Deserialize(FieldReader& fields) {
    (void)fields;
}

}  // namespace Engine
