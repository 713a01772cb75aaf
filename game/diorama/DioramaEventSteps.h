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
    /// step, once the list or the world is gone, or once the list has been ended.
    Engine::Routine Play(Engine::Ref<VoxelDioramaWorld> targetVoxelDioramaWorld,
                         Engine::Ref<Engine::GameObject> targetColoringObject);
    /// Ends the plays under way first (their steps not yet started never start), then every step's Ended.
    void Ended(VoxelDioramaWorld* targetVoxelDioramaWorld);

    /// Reads "EventSteps" (references).
    void Deserialize(Engine::FieldReader& fields) override;

private:
    static Engine::Routine PlayInOrder(Engine::Ref<DioramaEventSteps> list,
                                       Engine::Ref<VoxelDioramaWorld> world,
                                       Engine::Ref<Engine::GameObject> target);

    /// Counts the plays; a play whose number is not above `endedPlays_` has been ended.
    int plays_ = 0;
    int endedPlays_ = 0;
};
