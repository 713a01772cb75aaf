#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class DioramaEventSteps;
class VoxelDioramaWorld;

/// A diorama scene's five events, each a list of steps; any may be missing. Playing an event initialises
/// its list and then plays it as a nested routine; an event without a list ends without waiting.
class DioramaEventSystem : public Engine::Component {
public:
    Engine::Ref<DioramaEventSteps> CompleteEventSteps;
    Engine::Ref<DioramaEventSteps> CompleteStateOnlyEventSteps;
    Engine::Ref<DioramaEventSteps> coloringObjectCompleteEventSteps;
    Engine::Ref<DioramaEventSteps> CameraResetEventSteps;
    Engine::Ref<DioramaEventSteps> SpringEventSteps;

    /// The diorama has been completed: played in the completion view.
    Engine::Routine PlayDioramaCompleteEvent(Engine::Ref<VoxelDioramaWorld> targetVoxelDioramaWorld);
    /// The completion view was confirmed: the complete-event list's Ended.
    void EndDioramaCompleteEvent(VoxelDioramaWorld* targetVoxelDioramaWorld);
    /// A completed diorama is shown again.
    Engine::Routine PlayDioramaCompleteStateOnlyEvent(Engine::Ref<VoxelDioramaWorld> targetVoxelDioramaWorld);
    /// Prepares the completed-state list without playing it.
    void InitializeDioramaCompleteStateOnlyEvent(VoxelDioramaWorld* targetVoxelDioramaWorld);
    /// One colouring object has been confirmed: played with it as the single target.
    Engine::Routine PlayColoringObjectCompleteEvent(Engine::Ref<VoxelDioramaWorld> targetVoxelDioramaWorld,
                                                    Engine::Ref<Engine::GameObject> targetColoringObject);
    Engine::Routine PlayCameraResetEvent(Engine::Ref<VoxelDioramaWorld> targetVoxelDioramaWorld);
    Engine::Routine PlayDioramaSpringEventSteps(Engine::Ref<VoxelDioramaWorld> targetVoxelDioramaWorld);

    /// Reads the five lists under their names (references).
    void Deserialize(Engine::FieldReader& fields) override;
};
