/*
 * Starts a set of tweens that run side by side for FocusingDuration: the pivot goes to the target,
 * the zoom fits the target's bounds, the camera's sideways offset goes to zero and the pivot
 * turns. RestoreTransform is started with them, waits the same time, then puts the pivot at the
 * origin and shifts the camera to make up for it. That shared duration keeps the two phases in
 * order: a tween outlasting it would write over the re-based pose.
 */
#include "game/diorama/DioramaCameraFocusingEventSequence.h"

#include <algorithm>

#include "game/core/utils/MathUtils.h"
#include "game/diorama/DioramaColoringObjectMetaData.h"
#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Renderer.h"
#include "platform/touch/CameraMove.h"
#include "platform/touch/CameraZoom.h"
#include "platform/touch/PitchYaw.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/EnumField.h"

REGISTER_COMPONENT(DioramaCameraFocusingEventSequence)

namespace {

/// A tween of one angle of the pivot's pitch-yaw component, tied to the component's life.
std::shared_ptr<Tween::Tweener> AngleTween(Touch::PitchYaw* pitchYaw, bool yaw, float end, float duration) {
    // The lambdas outlive this call, so they hold a Ref and test it at each use: once the
    // component is gone, reads give 0 and writes are dropped.
    Engine::Ref<Touch::PitchYaw> ref(pitchYaw);
    auto tween = Tween::Tweens::To([ref, yaw] { return ref ? (yaw ? ref->Yaw() : ref->Pitch()) : 0.0f; },
                                   [ref, yaw](float v) {
                                       if (ref)
                                           yaw ? ref->SetYaw(v) : ref->SetPitch(v);
                                   },
                                   end, duration);
    tween->SetTarget(pitchYaw);
    return tween;
}

}  // namespace

void DioramaCameraFocusingEventSequence::Play(DioramaEventStep*, VoxelDioramaWorld* voxelDioramaWorld,
                                              Engine::GameObject* optionalSingleTargetObject) {
    Engine::GameObject* target = optionalSingleTargetObject;
    if (!target || !voxelDioramaWorld)
        return;
    Engine::Camera* camera = voxelDioramaWorld->ControlCamera();
    Engine::GameObject* pivot = voxelDioramaWorld->ControlCameraPivot();
    if (!camera || !pivot)
        return;
    // The end point is read once here, so a target that moves during the focusing is not followed.
    Tween::Tweens::Move(pivot->GetTransform(), target->GetTransform()->Position(), FocusingDuration)
        ->SetEase(EaseFunc);
    if (auto* zoom = camera->GetComponent<Touch::CameraZoom>()) {
        // A target without a renderer keeps the zoom.
        if (auto* renderer = target->GetComponent<Engine::Renderer>()) {
            // The zoom goal is the longest side of the bounds plus 5: a target of 2 x 6 x 3 gives
            // 6 + 5 = 11.
            const Engine::Vector3 size = renderer->GetBounds().Size();
            Engine::Ref<Touch::CameraZoom> ref(zoom);
            Tween::Tweens::To([ref] { return ref ? ref->Zoom() : 0.0f; },
                              [ref](float v) {
                                  if (ref)
                                      ref->SetZoom(v);
                              },
                              std::max({size.x, size.y, size.z}) + 5.0f, FocusingDuration)
                ->SetEase(EaseFunc)
                .SetTarget(zoom);
        }
    }
    // Takes local x and y to 0 and keeps z, which clears a sideways offset such as
    // RestoreTransform can leave from an earlier focusing.
    Tween::Tweens::LocalMove(camera->GetTransform(),
                             Engine::Vector3(0.0f, 0.0f, camera->GetTransform()->LocalPosition().z),
                             FocusingDuration)
        ->SetEase(EaseFunc);
    if (auto* pitchYaw = pivot->GetComponent<Touch::PitchYaw>()) {
        if (auto* meta = target->GetComponent<DioramaColoringObjectMetaData>()) {
            // With the default offset and an X_POSITIVE front the wanted yaw is -45 + -90 = -135,
            // which is then matched against the current yaw. A target without metadata keeps the
            // yaw, but the pitch below still turns.
            const float yaw =
                MathUtils::CalcNearestAngle(pitchYaw->Yaw(), YawOffset + meta->GetFrontAxisAngle());
            AngleTween(pitchYaw, true, yaw, FocusingDuration)->SetEase(EaseFunc);
        }
        const float pitch = UsePivotPitchOffsetFromThemeControlCamera
                                ? voxelDioramaWorld->InitialControlCameraPivotPitch()
                                : PitchOffset;
        AngleTween(pitchYaw, false, pitch, FocusingDuration)->SetEase(EaseFunc);
    }
    // Runs even when the zoom or pitch-yaw component is absent, because the pivot has moved in any
    // case.
    StartCoroutine(RestoreTransform(this, voxelDioramaWorld, target));
}

Engine::Routine DioramaCameraFocusingEventSequence::RestoreTransform(
    Engine::Ref<DioramaCameraFocusingEventSequence> self, Engine::Ref<VoxelDioramaWorld> voxelDioramaWorld,
    Engine::Ref<Engine::GameObject> optionalSingleTargetObject) {
    co_await Engine::WaitForSeconds(self->FocusingDuration);
    // The component, the world or the target can be destroyed during the wait, so all three are
    // tested before anything else is touched.
    if (!self || !voxelDioramaWorld || !optionalSingleTargetObject)
        co_return;
    Engine::Camera* camera = voxelDioramaWorld->ControlCamera();
    Engine::GameObject* pivot = voxelDioramaWorld->ControlCameraPivot();
    if (!camera || !pivot)
        co_return;
    // Both points, the world origin and the target, have to be projected before the pivot moves,
    // since that move can carry the camera along and change the projection.
    const Engine::Vector3 a = camera->WorldToScreenPoint(Engine::Vector3::Zero());
    const Engine::Vector3 b =
        camera->WorldToScreenPoint(optionalSingleTargetObject->GetTransform()->Position());
    Engine::Vector3 delta;
    if (auto* move = camera->GetComponent<Touch::CameraMove>())
        delta = move->ScreenToWorldMovement(*camera, Engine::Vector2(a.x, a.y), Engine::Vector2(b.x, b.y));
    // The pivot moves first and the camera's world position is read after it, so delta is added to
    // wherever that move left the camera. If the camera hangs under a pivot at (3, 0, 0), this
    // line carries it by -3 in x. Swapping the two lines would let the pivot's move shift the
    // corrected camera again.
    pivot->GetTransform()->SetPosition(Engine::Vector3::Zero());
    camera->GetTransform()->SetPosition(camera->GetTransform()->Position() + delta);
}

void DioramaCameraFocusingEventSequence::Deserialize(Engine::FieldReader& fields) {
    fields.Read("FocusingDuration", FocusingDuration);
    Widgets::ReadEnumField(fields, "EaseFunc", Tween::EaseNames, EaseFunc);
    fields.Read("YawOffset", YawOffset);
    fields.Read("UsePivotPitchOffsetFromThemeControlCamera", UsePivotPitchOffsetFromThemeControlCamera);
    fields.Read("PitchOffset", PitchOffset);
}
