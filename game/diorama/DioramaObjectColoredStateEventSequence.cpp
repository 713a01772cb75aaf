/*
 * Waits for `delay`, then has the world switch its objects to the coloured or uncoloured state in
 * one call. Play only starts the routine, so the step's own duration does not include this delay.
 */
#include "game/diorama/DioramaObjectColoredStateEventSequence.h"

#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"

REGISTER_COMPONENT(DioramaObjectColoredStateEventSequence)

void DioramaObjectColoredStateEventSequence::Play(DioramaEventStep*, VoxelDioramaWorld* voxelDioramaWorld,
                                                  Engine::GameObject*) {
    StartCoroutine(InternalPlay(this, voxelDioramaWorld));
}

Engine::Routine DioramaObjectColoredStateEventSequence::InternalPlay(
    Engine::Ref<DioramaObjectColoredStateEventSequence> self, Engine::Ref<VoxelDioramaWorld> world) {
    co_await Engine::WaitForSeconds(self->delay);
    // Either may have gone during the delay. The flags are read only now, so a change made while
    // waiting still counts.
    if (self && world)
        world->SetThemeObjectColoringStateAll(self->colored, self->targetColoringObjectNames,
                                              self->targetStructureObjectNames);
}

void DioramaObjectColoredStateEventSequence::Deserialize(Engine::FieldReader& fields) {
    fields.Read("delay", delay);
    fields.Read("colored", colored);
    fields.Read("targetColoringObjectNames", targetColoringObjectNames);
    fields.Read("targetStructureObjectNames", targetStructureObjectNames);
}
