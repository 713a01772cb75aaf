/*
 * Plays an event's steps in sequence and lets Ended stop plays that are still running. Each play
 * takes a number from `plays_`, and Ended marks the numbers handed out so far as finished. A
 * running play compares its own number with that mark before each step, so no routine has to be
 * tracked or stopped.
 */
#include "game/diorama/DioramaEventSteps.h"

#include "game/diorama/DioramaEventStep.h"
#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"

REGISTER_COMPONENT(DioramaEventSteps)

Engine::Routine DioramaEventSteps::PlayInOrder(Engine::Ref<DioramaEventSteps> list,
                                               Engine::Ref<VoxelDioramaWorld> world,
                                               Engine::Ref<Engine::GameObject> target) {
    if (!list)
        co_return;
    // If plays 1 and 2 overlap, Ended sets `endedPlays_` to 2 and stops both; the next play gets 3
    // and runs.
    const int play = ++list->plays_;
    // A copy, because the loop lives on across waits during which the list and its `EventSteps`
    // may be destroyed.
    const std::vector<Engine::Ref<DioramaEventStep>> steps = list->EventSteps;
    for (const auto& step : steps) {
        // A world unloaded during the event takes its list and steps with it, and an ended event starts
        // nothing more: either way no further step runs.
        if (!list || !world || play <= list->endedPlays_)
            co_return;
        // The check above runs only between steps, so ending the list does not shorten the wait of
        // a step already started.
        if (step)
            co_await step->Play(world, target);
    }
}

void DioramaEventSteps::Initialize(VoxelDioramaWorld* voxelDioramaWorld) {
    for (const auto& step : EventSteps) {
        if (step)
            step->Initialize(voxelDioramaWorld);
    }
}

Engine::Routine DioramaEventSteps::Play(Engine::Ref<VoxelDioramaWorld> targetVoxelDioramaWorld,
                                        Engine::Ref<Engine::GameObject> targetColoringObject) {
    // The routine is static and holds a Ref to the list, so it can notice after a wait that the
    // list is gone.
    return PlayInOrder(Engine::Ref<DioramaEventSteps>(this), std::move(targetVoxelDioramaWorld),
                       std::move(targetColoringObject));
}

void DioramaEventSteps::Ended(VoxelDioramaWorld* targetVoxelDioramaWorld) {
    endedPlays_ = plays_;
    for (const auto& step : EventSteps) {
        if (step)
            step->Ended(targetVoxelDioramaWorld);
    }
}

void DioramaEventSteps::Deserialize(Engine::FieldReader& fields) {
    fields.Read("EventSteps", EventSteps);
}
