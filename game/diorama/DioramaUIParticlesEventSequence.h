#pragma once

#include "game/diorama/DioramaEventSequenceBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

/// An interface particle layer on the world's foreground canvas, shown a delay after the play (made from
/// its template the first time); initialising hides it. Ending the event cancels a show still waiting for
/// its delay.
class DioramaUIParticlesEventSequence : public DioramaEventSequenceBase {
public:
    float Delay = 0.0f;
    /// An object of the scene (kept inactive) to copy.
    Engine::Ref<Engine::GameObject> UIParticlesObjectTemplate;

    void Initialize(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld) override;
    void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
              Engine::GameObject* optionalSingleTargetObject) override;
    void Ended() override;

    Engine::GameObject* UiParticlesObjectInstance() const { return uiParticlesObjectInstance_.Get(); }

    /// Reads "Delay" and "UIParticlesObjectTemplate" (a reference).
    void Deserialize(Engine::FieldReader& fields) override;

private:
    static Engine::Routine PlayRoutine(Engine::Ref<DioramaUIParticlesEventSequence> self,
                                       Engine::Ref<VoxelDioramaWorld> world);

    Engine::Ref<Engine::GameObject> uiParticlesObjectInstance_;
};
