/*
 * Shows a particle layer on the world's foreground canvas after a delay. Play starts a coroutine
 * that waits, makes the instance if there is none yet and activates it; Initialize hides that
 * instance, which later plays reuse. Ended cancels the plays still waiting.
 */
#include "game/diorama/DioramaUIParticlesEventSequence.h"

#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Instantiate.h"

REGISTER_COMPONENT(DioramaUIParticlesEventSequence)

void DioramaUIParticlesEventSequence::Initialize(DioramaEventStep*, VoxelDioramaWorld*) {
    if (uiParticlesObjectInstance_)
        uiParticlesObjectInstance_->SetActive(false);
}

void DioramaUIParticlesEventSequence::Play(DioramaEventStep*, VoxelDioramaWorld* voxelDioramaWorld,
                                           Engine::GameObject*) {
    if (UIParticlesObjectTemplate && IsActiveAndEnabled())
        StartCoroutine(PlayRoutine(this, voxelDioramaWorld));
}

// The references are held by value and tested again after the wait, because the sequence or the
// world may be destroyed meanwhile.
Engine::Routine DioramaUIParticlesEventSequence::PlayRoutine(
    Engine::Ref<DioramaUIParticlesEventSequence> self, Engine::Ref<VoxelDioramaWorld> world) {
    co_await Engine::WaitForSeconds(self->Delay);
    if (!self)
        co_return;
    // If two plays overlap, the first to finish waiting makes the instance and the second finds it
    // here, so there is one layer.
    if (!self->uiParticlesObjectInstance_ && self->UIParticlesObjectTemplate && world &&
        world->DioramaCanvasFG)
        self->uiParticlesObjectInstance_ = Engine::Instantiate(self->UIParticlesObjectTemplate.Get(),
                                                               world->DioramaCanvasFG->GetTransform());
    if (self->uiParticlesObjectInstance_)
        self->uiParticlesObjectInstance_->SetActive(true);
}

void DioramaUIParticlesEventSequence::Ended() {
    // A layer still waiting for its delay would show over the screen the player went back to.
    StopAllCoroutines();
}

void DioramaUIParticlesEventSequence::Deserialize(Engine::FieldReader& fields) {
    fields.Read("Delay", Delay);
    fields.Read("UIParticlesObjectTemplate", UIParticlesObjectTemplate);
}
