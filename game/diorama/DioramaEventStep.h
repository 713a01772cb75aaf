#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class DioramaEventSequenceBase;
class VoxelDioramaWorld;

/// One step of an event: its sequences, all started together, and how long the step lasts: a fixed
/// `Duration`, or with `AutoDuration` max(`AutoCompleteStateChangeIntervalMinPerObj` x N, `AutoDurationMin`)
/// with N the step's object count (the world's colouring names when `TargetColoringObjectNames` is set, plus
/// its structure names when `TargetStructureObjectNames` is set and the world does not complete its
/// structures at once). A sequence takes part only while its own object's own active flag is on.
class DioramaEventStep : public Engine::Component {
public:
    bool TargetColoringObjectNames = false;
    bool TargetStructureObjectNames = false;
    bool AutoDuration = false;
    float AutoDurationMin = 3.0f;
    float AutoCompleteStateChangeIntervalMinPerObj = 0.15f;
    float Duration = 0.0f;
    std::vector<Engine::Ref<DioramaEventSequenceBase>> eventSequences;

    /// The step's object count N in that world.
    int GetTargetObjectCount(const VoxelDioramaWorld& voxelDioramaWorld) const;

    /// The duration, then every taking-part sequence's Initialize.
    void Initialize(VoxelDioramaWorld* voxelDioramaWorld);
    /// The duration for the next play, from `Duration` or from the object count.
    void InitializeAutoDuration(VoxelDioramaWorld* voxelDioramaWorld);
    /// Starts every taking-part sequence in order, then waits the duration worked out by the last
    /// Initialize (no wait when it is 0 or less). Ends early, touching nothing, once the step or the world
    /// is gone.
    Engine::Routine Play(Engine::Ref<VoxelDioramaWorld> voxelDioramaWorld,
                         Engine::Ref<Engine::GameObject> optionalSingleTargetObject);
    /// Every taking-part sequence's Ended.
    void Ended(VoxelDioramaWorld* voxelDioramaWorld);
    /// The duration; when none was worked out yet (exactly 0), `Duration` is kept as it.
    float StepDuration();

    /// Design-time fields under their names; "eventSequences" holds references.
    void Deserialize(Engine::FieldReader& fields) override;

private:
    /// The sequences that take part now: set, and on an object whose own active flag is on.
    std::vector<DioramaEventSequenceBase*> TakingPart() const;

    float stepDuraiton_ = 0.0f;
};
