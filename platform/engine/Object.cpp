/*
 * Marks objects for destruction, hands the work to World, and clears the shared liveness flag when
 * an object's destructor runs.
 */
#include "platform/engine/Object.h"

#include "platform/engine/Time.h"
#include "platform/engine/detail/World.h"

namespace Engine {

Object::Object() : life_(std::make_shared<LifeToken>()) {}

Object::~Object() {
    life_->alive = false;
}

void Object::Destroy(Object* object) {
    Destroy(object, 0.0f);
}

void Object::Destroy(Object* object, float seconds) {
    if (!object)
        return;
    // A delayed request leaves the flag unset, so IsDestroyRequested stays false meanwhile.
    if (seconds <= 0.0f)
        object->destroyRequested_ = true;
    World::RequestDestroy(object, seconds > 0.0f ? Time::GetTime() + seconds : -1.0);
}

void Object::DestroyImmediate(Object* object) {
    if (!object)
        return;
    object->destroyRequested_ = true;
    World::DestroyNow(object);
}

}  // namespace Engine
