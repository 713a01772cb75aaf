#pragma once

#include "game/diorama/DioramaEventSequenceBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

/// After a delay shows every colouring and/or structure object of the world coloured or uncoloured.
class DioramaObjectColoredStateEventSequence : public DioramaEventSequenceBase {
public:
    float delay = 0.0f;
    bool colored = false;
    bool targetColoringObjectNames = true;
    bool targetStructureObjectNames = true;

    void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
              Engine::GameObject* optionalSingleTargetObject) override;

    /// Reads the four fields under their names.
    void Deserialize(Engine::FieldReader& fields) override;

private:
    static Engine::Routine InternalPlay(Engine::Ref<DioramaObjectColoredStateEventSequence> self,
                                        Engine::Ref<VoxelDioramaWorld> world);
};
