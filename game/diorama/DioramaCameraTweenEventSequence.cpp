/*
 * Starts one yaw tween per play from the YawTweenAnim settings. The first Play finds the
 * components in the world and the second builds the tween. Its duration comes from the settings
 * or, when the step asks for it, from the number of target objects. Each tween is kept in
 * tweeners_, so Tweeners() also covers earlier plays.
 */
#include "game/diorama/DioramaCameraTweenEventSequence.h"

#include <algorithm>

#include "game/diorama/DioramaEventStep.h"
#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/touch/CameraZoom.h"
#include "platform/touch/PitchYaw.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/EnumField.h"

REGISTER_COMPONENT(DioramaCameraTweenEventSequence)

DioramaCameraTweenEventSequence::DioramaCameraTweenEventSequence() {
    // Room for one tween, so the first play does not grow the vector; later plays may.
    tweeners_.reserve(1);
}

void DioramaCameraTweenEventSequence::Play(DioramaEventStep* parentDioramaEventStep,
                                           VoxelDioramaWorld* voxelDioramaWorld, Engine::GameObject*) {
    if (!voxelDioramaWorld)
        return;
    Engine::GameObject* pivot = voxelDioramaWorld->ControlCameraPivot();
    Engine::Camera* camera = voxelDioramaWorld->ControlCamera();
    Play(parentDioramaEventStep, voxelDioramaWorld, pivot ? pivot->GetComponent<Touch::PitchYaw>() : nullptr,
         camera ? camera->GetComponent<Touch::CameraZoom>() : nullptr);
}

void DioramaCameraTweenEventSequence::Play(DioramaEventStep* parentDioramaEventStep,
                                           VoxelDioramaWorld* voxelDioramaWorld, Touch::PitchYaw* ptichYaw,
                                           Touch::CameraZoom* cameraZoom) {
    // The zoom component is required although only the yaw is tweened. Enable starts out false, so
    // a component without settings does nothing.
    if (!ptichYaw || !cameraZoom || !YawTweenAnim.Enable)
        return;
    const CameraYawTweenAnim& anim = YawTweenAnim;
    float d = anim.Duration;
    if (parentDioramaEventStep && parentDioramaEventStep->AutoDuration) {
        const int n =
            voxelDioramaWorld ? parentDioramaEventStep->GetTargetObjectCount(*voxelDioramaWorld) : 0;
        // The time grows with the object count but has a floor: 10 objects at 0.2 each give 2
        // seconds, and with an AutoDurationMin of 3 the result is 3. Without a world the count is
        // 0, which leaves the floor.
        d = std::max(parentDioramaEventStep->AutoCompleteStateChangeIntervalMinPerObj * static_cast<float>(n),
                     parentDioramaEventStep->AutoDurationMin);
    }
    Engine::Ref<Touch::PitchYaw> angles(ptichYaw);
    // EndValueFloat is passed on as written, with no nearest-angle step like the one in the reset
    // sequence, so large turns are not shortened here.
    auto tween = Tween::Tweens::To([angles] { return angles ? angles->Yaw() : 0.0f; },
                                   [angles](float v) {
                                       if (angles)
                                           angles->SetYaw(v);
                                   },
                                   anim.EndValueFloat, d);
    tween->SetTarget(ptichYaw);
    tween->SetEase(anim.EaseType)
        .SetLoops(anim.Loops, anim.LoopType)
        .SetRelative(anim.IsRelative)
        .SetDelay(anim.Delay);
    // Has to come last, because the move leaves the local pointer empty.
    tweeners_.push_back(std::move(tween));
}

void DioramaCameraTweenEventSequence::Deserialize(Engine::FieldReader& fields) {
    const nlohmann::json* record = fields.Raw("YawTweenAnim");
    // An absent record leaves the settings as they were; one that is not an object does too, but
    // is reported.
    if (!record)
        return;
    if (!record->is_object()) {
        fields.Error("YawTweenAnim", "expected an object");
        return;
    }
    // The nested reader extends the place with the record's name, so inner fields are located by
    // their full path.
    Engine::FieldReader anim(*record, fields.Context(), fields.Place() + ".YawTweenAnim");
    anim.Read("Enable", YawTweenAnim.Enable);
    anim.Read("Delay", YawTweenAnim.Delay);
    anim.Read("Duration", YawTweenAnim.Duration);
    Widgets::ReadEnumField(anim, "EaseType", Tween::EaseNames, YawTweenAnim.EaseType);
    Widgets::ReadEnumField(anim, "LoopType", Tween::LoopTypeNames, YawTweenAnim.LoopType);
    anim.Read("Loops", YawTweenAnim.Loops);
    anim.Read("IsRelative", YawTweenAnim.IsRelative);
    anim.Read("EndValueFloat", YawTweenAnim.EndValueFloat);
}
