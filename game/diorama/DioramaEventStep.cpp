/*
 * Works out a step's length, passes Initialize, Play and Ended on to its sequences, and hands back
 * a routine that does nothing but wait. Initialize has to come before Play, because the wait uses
 * the duration left in `stepDuraiton_`. Each of these calls picks its sequences anew, so one whose
 * object was switched on in between gets the later call without the earlier one.
 */
#include "game/diorama/DioramaEventStep.h"

#include <algorithm>

#include "game/diorama/DioramaEventSequenceBase.h"
#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"

REGISTER_COMPONENT(DioramaEventStep)

namespace {

// A missing list counts as 0, like an empty one.
int CountOf(const std::optional<std::vector<std::string>>& names) {
    return names ? static_cast<int>(names->size()) : 0;
}

/// The step's wait, when it has one.
Engine::Routine StepWait(float duration) {
    if (duration > 0.0f)
        co_await Engine::WaitForSeconds(duration);
}

}  // namespace

int DioramaEventStep::GetTargetObjectCount(const VoxelDioramaWorld& voxelDioramaWorld) const {
    // With 12 colouring names, 5 structure names and both flags on, N is 17, or 12 when the world
    // completes its structures at once.
    int n = TargetColoringObjectNames ? CountOf(voxelDioramaWorld.ObjectInfo.ColoringObjectNames) : 0;
    if (TargetStructureObjectNames && !voxelDioramaWorld.CompleteBGObjectImmediately)
        n += CountOf(voxelDioramaWorld.ObjectInfo.StructureObjectNames);
    return n;
}

std::vector<DioramaEventSequenceBase*> DioramaEventStep::TakingPart() const {
    // The list is settled before the caller's loop begins, so a sequence that switches off a later
    // one's object does not take it out of the current pass.
    std::vector<DioramaEventSequenceBase*> out;
    for (const auto& sequence : eventSequences) {
        // Only the sequence's own object's own flag counts, not its parents' nor the component's.
        if (sequence && sequence->GetGameObject()->ActiveSelf())
            out.push_back(sequence.Get());
    }
    return out;
}

void DioramaEventStep::Initialize(VoxelDioramaWorld* voxelDioramaWorld) {
    // Comes first because each sequence is handed this step and may ask for its StepDuration.
    InitializeAutoDuration(voxelDioramaWorld);
    for (DioramaEventSequenceBase* sequence : TakingPart())
        sequence->Initialize(this, voxelDioramaWorld);
}

void DioramaEventStep::InitializeAutoDuration(VoxelDioramaWorld* voxelDioramaWorld) {
    stepDuraiton_ = Duration;
    if (AutoDuration) {
        // With the default fields, 12 objects give 1.8 s, raised to 3 s, and 40 give 6 s. Without
        // a world N is 0.
        const int n = voxelDioramaWorld ? GetTargetObjectCount(*voxelDioramaWorld) : 0;
        stepDuraiton_ =
            std::max(AutoCompleteStateChangeIntervalMinPerObj * static_cast<float>(n), AutoDurationMin);
    }
}

Engine::Routine DioramaEventStep::Play(Engine::Ref<VoxelDioramaWorld> voxelDioramaWorld,
                                       Engine::Ref<Engine::GameObject> optionalSingleTargetObject) {
    // The sequences start now, inside this call's first step, and are never waited for.
    if (voxelDioramaWorld) {
        for (DioramaEventSequenceBase* sequence : TakingPart())
            sequence->Play(this, voxelDioramaWorld.Get(), optionalSingleTargetObject.Get());
    }
    // The wait holds a copy of the duration, so a later Initialize does not alter a wait under
    // way.
    return StepWait(voxelDioramaWorld ? stepDuraiton_ : 0.0f);
}

void DioramaEventStep::Ended(VoxelDioramaWorld* voxelDioramaWorld) {
    (void)voxelDioramaWorld;
    for (DioramaEventSequenceBase* sequence : TakingPart())
        sequence->Ended();
}

float DioramaEventStep::StepDuration() {
    // An `AutoDuration` step asked before its Initialize answers with `Duration`, not with the
    // count-based length.
    if (stepDuraiton_ == 0.0f)
        stepDuraiton_ = Duration;
    return stepDuraiton_;
}

void DioramaEventStep::Deserialize(Engine::FieldReader& fields) {
    fields.Read("TargetColoringObjectNames", TargetColoringObjectNames);
    fields.Read("TargetStructureObjectNames", TargetStructureObjectNames);
    fields.Read("AutoDuration", AutoDuration);
    fields.Read("AutoDurationMin", AutoDurationMin);
    fields.Read("AutoCompleteStateChangeIntervalMinPerObj", AutoCompleteStateChangeIntervalMinPerObj);
    fields.Read("Duration", Duration);
    fields.Read("eventSequences", eventSequences);
}
