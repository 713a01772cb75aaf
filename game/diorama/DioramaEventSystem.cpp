/*
 * Maps each diorama event to its list of steps and runs them all through one shared routine.
 * PlayEvent initialises the whole list, then waits for its play. The routine holds its own
 * references to the list, world and target, and does not use the system again once started. Only
 * the complete event has a matching end call, and only the completed-state list can be prepared
 * without a play.
 */
#include "game/diorama/DioramaEventSystem.h"

#include "game/diorama/DioramaEventSteps.h"
#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"

REGISTER_COMPONENT(DioramaEventSystem)

namespace {

/// One event: the list initialised, then played to its end; without a list it ends at once.
Engine::Routine PlayEvent(Engine::Ref<DioramaEventSteps> list, Engine::Ref<VoxelDioramaWorld> world,
                          Engine::Ref<Engine::GameObject> target) {
    if (!list || !world)
        co_return;
    // Every step is initialised before the first one starts, so the durations follow the world's
    // object counts as they are at the start of the event.
    list->Initialize(world.Get());
    co_await list->Play(world, target);
}

}  // namespace

Engine::Routine DioramaEventSystem::PlayDioramaCompleteEvent(
    Engine::Ref<VoxelDioramaWorld> targetVoxelDioramaWorld) {
    // With a null target, a sequence that works on a single object, such as the pooled particle
    // effect, does nothing in this event.
    return PlayEvent(CompleteEventSteps, std::move(targetVoxelDioramaWorld), nullptr);
}

void DioramaEventSystem::EndDioramaCompleteEvent(VoxelDioramaWorld* targetVoxelDioramaWorld) {
    // Reaches the list even when its play has already run out, since sequences may still have
    // something on screen to take away.
    if (CompleteEventSteps)
        CompleteEventSteps->Ended(targetVoxelDioramaWorld);
}

Engine::Routine DioramaEventSystem::PlayDioramaCompleteStateOnlyEvent(
    Engine::Ref<VoxelDioramaWorld> targetVoxelDioramaWorld) {
    return PlayEvent(CompleteStateOnlyEventSteps, std::move(targetVoxelDioramaWorld), nullptr);
}

void DioramaEventSystem::InitializeDioramaCompleteStateOnlyEvent(VoxelDioramaWorld* targetVoxelDioramaWorld) {
    // Takes no play number and starts no routine; it only sets the step durations and lets the
    // sequences prepare.
    if (CompleteStateOnlyEventSteps)
        CompleteStateOnlyEventSteps->Initialize(targetVoxelDioramaWorld);
}

Engine::Routine DioramaEventSystem::PlayColoringObjectCompleteEvent(
    Engine::Ref<VoxelDioramaWorld> targetVoxelDioramaWorld,
    Engine::Ref<Engine::GameObject> targetColoringObject) {
    // The one event that passes a target on. A second play initialises the same steps again, while
    // a wait already running keeps the duration it began with.
    return PlayEvent(coloringObjectCompleteEventSteps, std::move(targetVoxelDioramaWorld),
                     std::move(targetColoringObject));
}

Engine::Routine DioramaEventSystem::PlayCameraResetEvent(
    Engine::Ref<VoxelDioramaWorld> targetVoxelDioramaWorld) {
    return PlayEvent(CameraResetEventSteps, std::move(targetVoxelDioramaWorld), nullptr);
}

Engine::Routine DioramaEventSystem::PlayDioramaSpringEventSteps(
    Engine::Ref<VoxelDioramaWorld> targetVoxelDioramaWorld) {
    return PlayEvent(SpringEventSteps, std::move(targetVoxelDioramaWorld), nullptr);
}

void DioramaEventSystem::Deserialize(Engine::FieldReader& fields) {
    fields.Read("CompleteEventSteps", CompleteEventSteps);
    fields.Read("CompleteStateOnlyEventSteps", CompleteStateOnlyEventSteps);
    fields.Read("coloringObjectCompleteEventSteps", coloringObjectCompleteEventSteps);
    fields.Read("CameraResetEventSteps", CameraResetEventSteps);
    fields.Read("SpringEventSteps", SpringEventSteps);
}
