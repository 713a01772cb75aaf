#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class DioramaEventStep;
class VoxelDioramaWorld;

/// The steps of one event, played strictly one after another in array order; empty entries are skipped.
class DioramaEventSteps : public Engine::Component {
public:
    std::vector<Engine::Ref<DioramaEventStep>> EventSteps;

    void Initialize(VoxelDioramaWorld* voxelDioramaWorld);
    /// Each step's Play as a nested routine, the next one after it has ended. Ends early, playing no further
    /// step, once the list or the world is gone.
    Engine::Routine Play(Engine::Ref<VoxelDioramaWorld> targetVoxelDioramaWorld,
                         Engine::Ref<Engine::GameObject> targetColoringObject);
    void Ended(VoxelDioramaWorld* targetVoxelDioramaWorld);

    /// Reads "EventSteps" (references).
    void Deserialize(Engine::FieldReader& fields) override;
};
