/*
 * Gathers the world's start pose and the camera's components in the first Play, then starts up to
 * five independent tweens in the second. Each tween has its own switch, while duration, ease and
 * delay are common to them. The zoom alone has several possible goals, chosen by priority from
 * three flags. Nothing waits for the tweens: they go on after Play has returned.
 */
#include "game/diorama/DioramaCameraResetEventSequence.h"

#include "game/core/utils/MathUtils.h"
#include "game/diorama/DioramaEventStep.h"
#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/touch/CameraZoom.h"
#include "platform/touch/PitchYaw.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/EnumField.h"

REGISTER_COMPONENT(DioramaCameraResetEventSequence)

void DioramaCameraResetEventSequence::Play(DioramaEventStep* parentDioramaEventStep,
                                           VoxelDioramaWorld* voxelDioramaWorld, Engine::GameObject*) {
    if (!voxelDioramaWorld)
        return;
    Engine::Camera* camera = voxelDioramaWorld->ControlCamera();
    Engine::GameObject* pivot = voxelDioramaWorld->ControlCameraPivot();
    // A missing pivot or camera turns into a null component here, and the overload returns on
    // that, so no separate check is needed.
    Play(parentDioramaEventStep, voxelDioramaWorld, voxelDioramaWorld->InitialControlCameraPivotPos(),
         voxelDioramaWorld->InitialControlCameraMovePos(), voxelDioramaWorld->InitialControlCameraPivotYaw(),
         voxelDioramaWorld->InitialControlCameraPivotPitch(), voxelDioramaWorld->InitialControlCameraZoom(),
         camera, pivot, pivot ? pivot->GetComponent<Touch::PitchYaw>() : nullptr,
         camera ? camera->GetComponent<Touch::CameraZoom>() : nullptr);
}

void DioramaCameraResetEventSequence::Play(
    DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
    Engine::Vector3 initialControlCameraPivotPos, Engine::Vector3 initialControlCameraMovePos,
    float initialControlCameraPivotYaw, float initialControlCameraPivotPitch, float initialControlCameraZoom,
    Engine::Camera* targetControlCamera, Engine::GameObject* targetControlCameraPivot,
    Touch::PitchYaw* pitchYaw, Touch::CameraZoom* cameraZoom) {
    (void)initialControlCameraZoom;
    // All three are needed whatever the flags say: even a reset of positions alone does nothing
    // without a zoom component. The camera is tested only where its own move starts.
    if (!targetControlCameraPivot || !pitchYaw || !cameraZoom)
        return;
    // With AutoDuration the step decides: a step of 3 seconds gives tweens of 3 and
    // CameraResetTweenDuration is ignored. Delay is not taken out of this time.
    const float d = parentDioramaEventStep && parentDioramaEventStep->AutoDuration
                        ? parentDioramaEventStep->StepDuration()
                        : CameraResetTweenDuration;
    // Gives every tween the same ease and delay, so they stay in step. Capturing this is fine
    // because settle runs only within this call and is not stored in a tween.
    auto settle = [this](Tween::Tweener& tween) { tween.SetEase(CameraResetTweenEaseFunc).SetDelay(Delay); };
    if (CameraPivotToInitial)
        settle(*Tween::Tweens::LocalMove(targetControlCameraPivot->GetTransform(),
                                         initialControlCameraPivotPos, d));
    // Shared by the pitch and yaw tweens; each lambda copies it and tests it at every use, as the
    // component may be destroyed while a tween runs.
    Engine::Ref<Touch::PitchYaw> angles(pitchYaw);
    if (CameraPitchToInitial) {
        auto tween = Tween::Tweens::To([angles] { return angles ? angles->Pitch() : 0.0f; },
                                       [angles](float v) {
                                           if (angles)
                                               angles->SetPitch(v);
                                       },
                                       initialControlCameraPivotPitch, d);
        tween->SetTarget(pitchYaw);
        settle(*tween);
    }
    // The yaw goal is worked out from the yaw at the moment of this call, before Delay has passed,
    // so turning the camera meanwhile does not change the goal. The pitch goal above is used as it
    // is.
    if (CameraYawToInitial) {
        auto tween =
            Tween::Tweens::To([angles] { return angles ? angles->Yaw() : 0.0f; },
                              [angles](float v) {
                                  if (angles)
                                      angles->SetYaw(v);
                              },
                              MathUtils::CalcNearestAngle(pitchYaw->Yaw(), initialControlCameraPivotYaw), d);
        tween->SetTarget(pitchYaw);
        settle(*tween);
    }
    // The start zoom is the world's own, whatever was passed in.
    std::optional<float> zoomTo;
    // Initial wins over min, and min over max. CameraZoomToInitial starts out true, so a record
    // that wants the min or max has to switch it off. With it on and no world there is no zoom
    // tween at all, even if CameraZoomToMin is set, because the else branches are not reached.
    if (CameraZoomToInitial) {
        if (voxelDioramaWorld)
            zoomTo = voxelDioramaWorld->InitialControlCameraZoom();
    } else if (CameraZoomToMin) {
        zoomTo = cameraZoom->ZoomMin();
    } else if (CameraZoomToMax) {
        zoomTo = cameraZoom->ZoomMax();
    }
    // An empty zoomTo means that no flag gave a goal, and the zoom stays as it is.
    if (zoomTo) {
        Engine::Ref<Touch::CameraZoom> zoom(cameraZoom);
        auto tween = Tween::Tweens::To([zoom] { return zoom ? zoom->Zoom() : 0.0f; },
                                       [zoom](float v) {
                                           if (zoom)
                                               zoom->SetZoom(v);
                                       },
                                       *zoomTo, d);
        tween->SetTarget(cameraZoom);
        settle(*tween);
    }
    if (CameraMoveToInitial && targetControlCamera)
        settle(
            *Tween::Tweens::LocalMove(targetControlCamera->GetTransform(), initialControlCameraMovePos, d));
}

void DioramaCameraResetEventSequence::Deserialize(Engine::FieldReader& fields) {
    fields.Read("Delay", Delay);
    fields.Read("CameraResetTweenDuration", CameraResetTweenDuration);
    Widgets::ReadEnumField(fields, "CameraResetTweenEaseFunc", Tween::EaseNames, CameraResetTweenEaseFunc);
    // The three zoom flags are read independently and may all be true; Play settles which one
    // counts.
    fields.Read("CameraZoomToMin", CameraZoomToMin);
    fields.Read("CameraZoomToMax", CameraZoomToMax);
    fields.Read("CameraZoomToInitial", CameraZoomToInitial);
    fields.Read("CameraYawToInitial", CameraYawToInitial);
    fields.Read("CameraPitchToInitial", CameraPitchToInitial);
    fields.Read("CameraPivotToInitial", CameraPivotToInitial);
    fields.Read("CameraMoveToInitial", CameraMoveToInitial);
}
