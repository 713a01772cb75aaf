/*
 * Runs a visit to one colouring object: sets it up, switches between play, complete and share
 * modes, saves progress and moves the camera. StartColoringPlay comes first and stores the world
 * and the object, which the other methods look up and test before use. Modes change through
 * commands whose handlers raise close and open requests for the views. Camera moves are tweens on
 * rig parts found through the world; the initial and last poses are kept in fields, so that one
 * glide can be reversed by another. ClearColoringObjectTarget ends the visit.
 */
#include "game/coloring/ColoringViewModel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "game/coloring/ColoringCompleteViewModel.h"
#include "game/coloring/ColoringPlayViewModel.h"
#include "game/coloring/ColoringShareViewModel.h"
#include "game/coloring/ColoringWorld.h"
#include "game/coloring/voxel/VoxelColoringObject.h"
#include "game/core/AudioService.h"
#include "game/core/BrimlowGameClient.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/core/states/IColoringReturnState.h"
#include "game/core/utils/MathUtils.h"
#include "game/data/ColoringObjectGameData.h"
#include "game/data/GameDataService.h"
#include "game/services/AnalyticsManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/touch/CameraZoom.h"
#include "platform/touch/MultiFingerGesture.h"
#include "platform/touch/PitchYaw.h"
#include "platform/tween/Tweens.h"

namespace Content::Coloring {
namespace {

constexpr const char* ColoringBgmId = "BGM_ColoringPlay";
/// The zoom-out of a focus move when the camera already looks at the face from the focus zoom.
constexpr float AlreadyFacingDuration = 0.01f;

/// The remainder keeps the yaw's sign.
float YawModulo(float yaw) {
    // Whole turns drop out: 725 gives 5 and -725 gives -5.
    return std::fmod(yaw, 360.0f);
}

/// A tween of one float of a rig part, from its value when the tween starts (or from `from`), tied to the
/// part: it ends silently when the part is destroyed.
template <class T>
void TweenRigValue(T* part, float (T::*get)() const, void (T::*set)(float), float end, float duration,
                   std::optional<float> from = std::nullopt, Tween::Ease ease = Tween::DefaultEase) {
    // A null part makes no tween, so callers may pass a rig part without testing it first.
    if (!part)
        return;
    // The lambdas run on later frames, when the part may be gone, so they hold a Ref and look the
    // part up again at each call instead of keeping the raw pointer.
    Engine::Ref<T> rig(part);
    auto write = [rig, set](float v) {
        if (T* p = rig.Get())
            (p->*set)(v);
    };
    // With `from` the tween starts at that number whatever the part holds, which lets a yaw glide
    // begin at an equal angle with fewer turns. Without it the getter supplies the start.
    std::shared_ptr<Tween::Tweener> tween = from ? Tween::Tweens::To(write, *from, end, duration)
                                                 : Tween::Tweens::To(
                                                       [rig, get] {
                                                           T* p = rig.Get();
                                                           return p ? (p->*get)() : 0.0f;
                                                       },
                                                       write, end, duration);
    tween->SetTarget(part).SetEase(ease);
}

}  // namespace

ColoringViewModel::ColoringViewModel() : ColoringViewModel(nullptr) {}

// The command handlers capture `this`, so the commands must not be run after this object is
// destroyed.
ColoringViewModel::ColoringViewModel(Mvvm::Messenger* messenger)
    : Mvvm::ViewModelBase(messenger),
      startColoringPlayModeCommand([this] { OnStartColoringPlayMode(); }),
      startColoringCompleteModeCommand(
          [this](bool playCompleteEvent) { OnStartColoringCompleteMode(playCompleteEvent); }),
      startColoringShareModeCommand([this] { OnStartColoringShareMode(); }),
      backToPrevStateCommand([this] { OnBackToPrevState(); }),
      playCompleteEventCommand([] {}),
      playProgressiveCompleteMovieEventCommand([] {}) {
    gameDataService =
        Mvvm::ApplicationContext::GetApplicationContext().GetService<Service::GameDataService>();
}

ColoringViewModel::~ColoringViewModel() = default;

// Made on first use and then reused. This method has the same name as the class it returns, so
// inside this class the type has to be written with its namespace; the two accessors below do the
// same.
const std::shared_ptr<ColoringPlayViewModel>& ColoringViewModel::ColoringPlayViewModel() {
    if (!coloringPlayViewModel)
        coloringPlayViewModel =
            std::make_shared<Content::Coloring::ColoringPlayViewModel>(this, GetMessenger());
    return coloringPlayViewModel;
}

const std::shared_ptr<ColoringCompleteViewModel>& ColoringViewModel::ColoringCompleteViewModel() {
    if (!coloringCompleteViewModel)
        coloringCompleteViewModel = std::make_shared<Content::Coloring::ColoringCompleteViewModel>(this);
    return coloringCompleteViewModel;
}

const std::shared_ptr<ColoringShareViewModel>& ColoringViewModel::ColoringShareViewModel() {
    if (!coloringShareViewModel)
        coloringShareViewModel = std::make_shared<Content::Coloring::ColoringShareViewModel>(this);
    return coloringShareViewModel;
}

// ---------------------------------------------------------------------------------------------- the play

void ColoringViewModel::StartColoringPlay(::ColoringWorld* world,
                                          std::shared_ptr<GameData::ColoringObjectGameData> gameData,
                                          Engine::GameObject* sceneObject, bool recoloring) {
    targetColoringObjectGameData = std::move(gameData);
    coloringWorld = world;
    targetVoxelColoringSceneObject = sceneObject;
    targetVoxelColoringObject = sceneObject ? sceneObject->GetComponent<VoxelColoringObject>() : nullptr;
    // A focus move of an earlier visit may have left screen input off.
    SetScreenCameraControlEnabled(true);

    VoxelColoringObject* voxels = targetVoxelColoringObject.Get();
    // Without voxels the error is logged and the method carries on: the camera and shade steps
    // return early, and a mode is still started at the end.
    if (!voxels)
        Engine::Debug::LogError("StartColoringPlay: the placed object has no VoxelColoringObject");
    if (voxels && targetColoringObjectGameData) {
        voxels->Setup();
        if (recoloring) {
            // Both resets come before the mode is chosen at the end of this method, which reads
            // the stored progress again.
            targetColoringObjectGameData->CompleteProgress().SetValue(0);
            voxels->ResetForRecoloring();
        } else {
            if (auto analytics = Analytics::AnalyticsManager::Instance())
                analytics->Log_Event_ObjScn_Enter(targetColoringObjectGameData->ObjectTemplateName());
            voxels->RecorveryColorProgressInstantly(targetColoringObjectGameData->CompleteProgressFull());
        }
    }
    // The order matters: the camera setup measures the mesh that Setup prepared, and the shade
    // after it is worked out from the zoom range set here.
    InitializeCameraView();
    UpdateColoringGrayColor();
    // A finished object opens straight in share mode. Complete mode is not entered from here, so a
    // return visit does not go through the celebration again.
    if (targetColoringObjectGameData && targetColoringObjectGameData->CompleteProgressFull()) {
        startColoringShareModeCommand.Execute();
    } else {
        startColoringPlayModeCommand.Execute();
    }
}

void ColoringViewModel::PlayMusic() {
    if (auto client = Game::BrimlowGameClient::Instance()) {
        if (const auto& audio = client->AudioService())
            audio->PlayBGM(ColoringBgmId);
    }
}

// Once this has run, SaveCurrentColoringObjectState returns false without writing, so a caller
// that wants progress saved must save first.
void ColoringViewModel::ClearColoringObjectTarget() {
    if (coloringPlayViewModel)
        coloringPlayViewModel->EndColoringPlay();
    // Stopping the focus move halfway skips its last step, which turns screen input back on, so
    // input is enabled here instead.
    cameraFocusRoutine_.Stop();
    cameraFocusRoutine_ = {};
    SetScreenCameraControlEnabled(true);
    // coloringWorld keeps its value. The object references are what saving, recolouring and the
    // camera moves test, so clearing them is enough to make those return early.
    targetVoxelColoringSceneObject.Reset();
    targetVoxelColoringObject.Reset();
    targetColoringObjectGameData.reset();
}

// True means that something was written and the object no longer counts as unsaved. False covers
// three cases: no object, nothing new to write, and a write that failed.
bool ColoringViewModel::SaveCurrentColoringObjectState() {
    VoxelColoringObject* voxels = targetVoxelColoringObject.Get();
    if (!voxels || !targetColoringObjectGameData)
        return false;
    // The percent is a whole number, so small progress can leave it unchanged: with 40 stored and
    // 40 reached, the object's own unsaved mark decides whether to write.
    const int percent = voxels->GetColoringCompleteProgressPercent();
    const bool percentChanged = percent != targetColoringObjectGameData->CompleteProgress().Value();
    // Anything coloured since the last write is written, also when the whole percent stayed: otherwise it
    // would come back uncoloured next time.
    if (!percentChanged && !voxels->NeedSaveColoringProgress())
        return false;
    // The stored percent changes even if the write below fails. The next call then sees no change
    // in percent and relies on the unsaved mark to try again.
    if (percentChanged)
        targetColoringObjectGameData->CompleteProgress().SetValue(percent);
    voxels->SaveColoringProgressData();
    // A failed write (logged by the object) leaves the object marked unsaved, and the next save tries again.
    return !voxels->NeedSaveColoringProgress();
}

void ColoringViewModel::OnApplicationPause(bool pause) {
    // Only going into the pause saves. The system may end a paused app without another call, so
    // the save cannot wait for the return.
    if (!pause)
        return;
    Engine::Debug::Log("ColoringViewModel OnApplicationPause save start");
    SaveCurrentColoringObjectState();
    Engine::Debug::Log("ColoringViewModel OnApplicationPause save end");
}

void ColoringViewModel::Recolor() {
    VoxelColoringObject* voxels = targetVoxelColoringObject.Get();
    if (!voxels || !targetColoringObjectGameData)
        return;
    // The same two resets as a recolouring start, but without Setup, since the placed object has
    // already been set up.
    targetColoringObjectGameData->CompleteProgress().SetValue(0);
    voxels->ResetForRecoloring();
    ResetCameraViewToInitialState(0.1f);
    // Play mode starts at once; it does not wait for the 0.1 second camera glide.
    startColoringPlayModeCommand.Execute();
}

// ------------------------------------------------------------------------------------------------ modes

void ColoringViewModel::OnStartColoringPlayMode() {
    // The other two views are closed without asking which one is open, because this mode can be
    // entered from the start of a visit as well as from share mode.
    closeColoringCompleteViewRequest.Raise();
    closeColoringShareViewRequest.Raise();
    // The play model is started before the open request, so it is already running when the view
    // comes up.
    ColoringPlayViewModel()->StartColoringPlay();
    openColoringPlayViewRequest.Raise();
}

void ColoringViewModel::OnStartColoringCompleteMode(bool playCompleteEvent) {
    // The funnel event belongs to the tutorial, so it is sent only while the tutorial is not
    // completed.
    if (!IsTutorialCompleted()) {
        if (auto analytics = Analytics::AnalyticsManager::Instance())
            analytics->Funnel_Event_Tuto08_ObjScn_ColoringComplete();
    }
    // The finished object's percent and record are written first, so that the save that follows holds its
    // completion: a run that ends in the celebration keeps the object finished.
    SaveCurrentColoringObjectState();
    if (auto client = Game::BrimlowGameClient::Instance())
        client->SaveGame();
    closeColoringPlayViewRequest.Raise();
    closeColoringShareViewRequest.Raise();
    // Initialize is not called here but passed along with the request, so playCompleteEvent
    // reaches the complete view model when the request's handler calls back.
    openColoringCompleteViewRequest.Raise(
        [this, playCompleteEvent] { ColoringCompleteViewModel()->Initialize(playCompleteEvent); });
}

void ColoringViewModel::OnStartColoringShareMode() {
    // The effect is an object of the world and not part of a view, so closing the complete view
    // does not stand in for switching it off.
    if (Engine::GameObject* effect = CompleteEffect())
        effect->SetActive(false);
    closeColoringCompleteViewRequest.Raise();
    closeColoringPlayViewRequest.Raise();
    openColoringShareViewRequest.Raise();
}

void ColoringViewModel::OnBackToPrevState() {
    auto client = Game::BrimlowGameClient::Instance();
    GameFramework::FSM::FiniteStateMachine* machine = client ? client->StateMachine() : nullptr;
    if (!machine || !machine->PrevActiveStateType())
        return;
    GameFramework::FSM::IState* previous = machine->FindState(*machine->PrevActiveStateType());
    // Only a state that implements IColoringReturnState can be returned to; for another one
    // nothing is saved or switched. The cast also gives null when FindState found no state.
    if (!dynamic_cast<GameState::IColoringReturnState*>(previous))
        return;
    // Saved while the object is still held, because a save after the target has been cleared
    // writes nothing.
    SaveCurrentColoringObjectState();
    machine->SetNextState(*previous, true, true);
}

// ------------------------------------------------------------------------------------------ the camera rig

Engine::Camera* ColoringViewModel::ObjectViewCam() const {
    ::ColoringWorld* world = coloringWorld.Get();
    // The world is looked up at each call, because it can be destroyed between frames. These
    // accessors give null then, and their callers have to test for it.
    return world ? world->ColoringPlayCamera() : nullptr;
}

Touch::CameraZoom* ColoringViewModel::ObjectViewCameraZoom() const {
    ::ColoringWorld* world = coloringWorld.Get();
    return world ? world->ColoringPlayCameraZoom() : nullptr;
}

Touch::PitchYaw* ColoringViewModel::ObjectViewCamPivotPitchYaw() const {
    ::ColoringWorld* world = coloringWorld.Get();
    return world ? world->ColoringPlayCameraPivotPitchYaw() : nullptr;
}

Engine::Transform* ColoringViewModel::ObjectViewCamPivotObjectTransform() const {
    ::ColoringWorld* world = coloringWorld.Get();
    return world ? world->ColoringPlayCameraPivotObjectTransform() : nullptr;
}

Engine::Transform* ColoringViewModel::ObjectViewCamObjTransform() const {
    ::ColoringWorld* world = coloringWorld.Get();
    return world ? world->ColoringPlayCameraObjectTransform() : nullptr;
}

Touch::MultiFingerGesture* ColoringViewModel::MultiSet() const {
    ::ColoringWorld* world = coloringWorld.Get();
    return world ? world->ColoringPlayCameraPivotMultiSet() : nullptr;
}

Engine::GameObject* ColoringViewModel::CompleteEffect() const {
    ::ColoringWorld* world = coloringWorld.Get();
    return world ? world->ColoringCompleteEffect() : nullptr;
}

void ColoringViewModel::SetScreenCameraControlEnabled(bool enabled) {
    // Goes through the accessor, so the play view model is created here if it does not exist yet.
    ColoringPlayViewModel()->SetScreenCameraControlEnabled(enabled);
}

void ColoringViewModel::InitializeCameraView() {
    VoxelColoringObject* voxels = targetVoxelColoringObject.Get();
    // Without voxels the initial and last poses keep their earlier values.
    if (!voxels)
        return;
    Engine::Vector3 min, max;
    voxels->RetrieveMeshBoundMinMax(min, max);
    Touch::CameraZoom* zoom = ObjectViewCameraZoom();
    Touch::PitchYaw* pitchYaw = ObjectViewCamPivotPitchYaw();
    Engine::Transform* pivot = ObjectViewCamPivotObjectTransform();
    Engine::Transform* camera = ObjectViewCamObjTransform();

    // The farthest zoom grows with the diagonal of the bounding box: a 3 by 4 by 12 box has a
    // diagonal of 13, so 13 times the factor is added to the padding. The second operand keeps the
    // zoom range at least 5 wide for small objects.
    const float zoomMax =
        std::max(ObjectViewPaddingZoomMin + (max - min).Magnitude() * ObjectViewMagicFactor, ZoomMin + 5.0f);
    if (zoom) {
        zoom->SetZoomMax(zoomMax);
        zoom->SetZoomMin(ZoomMin);
        zoom->SetZoom(zoomMax);
    }
    // The pivot is the centre of the box. With corners (0, 0, 0) and (10, 20, 10) it is (5, 10,
    // 5), and the camera's local height below is -0.3 * 20 = -6.
    initialCameraPivotPos = (min + max) * 0.5f;
    // Three tenths of the object's height below the pivot, at the scene's distance.
    initialCameraMovePos =
        Engine::Vector3(0.0f, -0.3f * (max.y - min.y), camera ? camera->LocalPosition().z : 0.0f);
    // Read back from the zoom part, so this is the value it really holds after the calls above;
    // the computed maximum serves only when there is no such part.
    initialZoom = zoom ? zoom->Zoom() : zoomMax;
    // The angles are taken from the rig as it stands, so the object's size decides the zoom and
    // positions but not the direction of view.
    initialPitch = pitchYaw ? pitchYaw->Pitch() : 0.0f;
    initialYaw = pitchYaw ? pitchYaw->Yaw() : 0.0f;

    if (pivot)
        pivot->SetPosition(initialCameraPivotPos);
    if (camera)
        camera->SetLocalPosition(initialCameraMovePos);
    if (pitchYaw) {
        pitchYaw->SetPitch(initialPitch);
        pitchYaw->SetYaw(initialYaw);
    }
    // The last pose starts equal to the initial one, so ResetCameraViewToLastState has a valid
    // target even before the first glide.
    lastPitchForRestore = initialPitch;
    lastYawForRestore = initialYaw;
    lastCamZoomForRestore = initialZoom;
    lastCamPivotPosForRestore = initialCameraPivotPos;
    lastCamMovePosForRestore = initialCameraMovePos;
}

void ColoringViewModel::UpdateColoringGrayColor() {
    VoxelColoringObject* voxels = targetVoxelColoringObject.Get();
    Touch::CameraZoom* zoom = ObjectViewCameraZoom();
    if (!voxels || !zoom)
        return;
    // The shade is 1 above `upper`, 0 below `lower` and linear between them. If the zoom ran from
    // 10 to 30 and both factors were 0.25, the bounds would be 25 and 15, and a zoom of 20 would
    // give 0.5.
    const float range = zoom->ZoomMax() - zoom->ZoomMin();
    const float upper = zoom->ZoomMax() - StartShowFactor * range;
    const float lower = zoom->ZoomMin() + EndShowFactor * range;
    const float current = zoom->Zoom();
    float shade = 0.0f;
    if (current > upper) {
        shade = 1.0f;
    } else if (current < lower) {
        shade = 0.0f;
    } else {
        // Here `current` lies between the two bounds, so the test catches the case where they are
        // equal, which would divide zero by zero.
        shade = upper > lower ? (current - lower) / (upper - lower) : 0.0f;
    }
    voxels->SetNumberToGrayValue(shade);
}

void ColoringViewModel::TweenCameraView(float pitch, float yawFrom, float yaw, float zoomTo,
                                        Engine::Vector3 pivotPosition, Engine::Vector3 cameraLocalPosition,
                                        float duration) {
    // Starts all the tweens side by side with one duration and returns at once. The pivot's target
    // is a world position, while the camera's is relative to its parent.
    Touch::PitchYaw* pitchYaw = ObjectViewCamPivotPitchYaw();
    TweenRigValue(pitchYaw, &Touch::PitchYaw::Pitch, &Touch::PitchYaw::SetPitch, pitch, duration);
    // Yaw alone gets an explicit start, because it can hold several whole turns that the glide
    // should not unwind.
    TweenRigValue(pitchYaw, &Touch::PitchYaw::Yaw, &Touch::PitchYaw::SetYaw, yaw, duration, yawFrom);
    TweenRigValue(ObjectViewCameraZoom(), &Touch::CameraZoom::Zoom, &Touch::CameraZoom::SetZoom, zoomTo,
                  duration);
    if (Engine::Transform* pivot = ObjectViewCamPivotObjectTransform())
        Tween::Tweens::Move(pivot, pivotPosition, duration);
    if (Engine::Transform* camera = ObjectViewCamObjTransform())
        Tween::Tweens::LocalMove(camera, cameraLocalPosition, duration);
}

void ColoringViewModel::ResetCameraViewToInitialState(float resetDurationTime) {
    if (!targetVoxelColoringObject)
        return;
    Touch::PitchYaw* pitchYaw = ObjectViewCamPivotPitchYaw();
    Touch::CameraZoom* zoom = ObjectViewCameraZoom();
    Engine::Transform* pivot = ObjectViewCamPivotObjectTransform();
    Engine::Transform* camera = ObjectViewCamObjTransform();
    // With a starting yaw of 0 and the player at 710, the glide begins at 350 and ends at 360: a
    // turn of 10 degrees instead of 710 back.
    const float yawFrom = pitchYaw ? YawModulo(pitchYaw->Yaw()) : initialYaw;
    // The present pose is recorded before the glide begins, for ResetCameraViewToLastState. A
    // second call overwrites it with whatever pose the rig has reached by then.
    lastPitchForRestore = pitchYaw ? pitchYaw->Pitch() : initialPitch;
    lastYawForRestore = yawFrom;
    lastCamZoomForRestore = zoom ? zoom->Zoom() : initialZoom;
    lastCamPivotPosForRestore = pivot ? pivot->Position() : initialCameraPivotPos;
    lastCamMovePosForRestore = camera ? camera->LocalPosition() : initialCameraMovePos;
    // The starting yaw nearest to where the glide starts (the yaw modulo 360), so that it never turns more
    // than half a turn, however many turns the player made.
    initialYaw = MathUtils::CalcNearestAngle(yawFrom, initialYaw);
    // The target is the zoom part's present maximum; the stored initial zoom is used only when the
    // part is gone.
    TweenCameraView(initialPitch, yawFrom, initialYaw, zoom ? zoom->ZoomMax() : initialZoom,
                    initialCameraPivotPos, initialCameraMovePos, resetDurationTime);
}

void ColoringViewModel::ResetCameraViewToLastState(float resetDurationTime) {
    if (!targetVoxelColoringObject)
        return;
    Touch::PitchYaw* pitchYaw = ObjectViewCamPivotPitchYaw();
    // No nearest angle is worked out here: right after a glide to the initial view the yaw is
    // within half a turn of lastYawForRestore, since that glide's end was chosen nearest to it.
    TweenCameraView(lastPitchForRestore, pitchYaw ? pitchYaw->Yaw() : lastYawForRestore, lastYawForRestore,
                    lastCamZoomForRestore, lastCamPivotPosForRestore, lastCamMovePosForRestore,
                    resetDurationTime);
}

void ColoringViewModel::ResetCameraViewZoomToColoringNumber(float durationTime) {
    Touch::CameraZoom* zoom = ObjectViewCameraZoom();
    if (!targetVoxelColoringObject || !zoom)
        return;
    // The same value as `lower` in UpdateColoringGrayColor, the zoom at which the shade has come
    // down to 0. The two formulas have to change together.
    const float readable = zoom->ZoomMin() + EndShowFactor * (zoom->ZoomMax() - zoom->ZoomMin());
    TweenRigValue(zoom, &Touch::CameraZoom::Zoom, &Touch::CameraZoom::SetZoom, readable, durationTime);
}

void ColoringViewModel::CameraFocusToVoxel(Engine::Vector3 targetVoxelWorldPos,
                                           Engine::Vector3 targetVoxelFaceNormal, float zoomOutDurationTime,
                                           float zoomInDurationTime) {
    auto client = Game::BrimlowGameClient::Instance();
    ::ColoringWorld* world = coloringWorld.Get();
    if (!client || !world || !targetVoxelColoringObject)
        return;
    // One focus move runs at a time. A move stopped here leaves screen input off, and the new one
    // turns it on when it ends.
    cameraFocusRoutine_.Stop();
    // The move ends with the colouring scene: it drives nothing else.
    cameraFocusRoutine_ =
        client->StartCoroutine(CameraFocusToVoxelRoutine(targetVoxelWorldPos, targetVoxelFaceNormal,
                                                         zoomOutDurationTime, zoomInDurationTime),
                               world->GetGameObject());
}

// Works in two timed phases: first the rig turns to the face and goes to the middle zoom, then the
// camera slides towards the voxel while zooming in. Screen input is off throughout, and both ways
// out of the routine turn it on again.
Engine::Routine ColoringViewModel::CameraFocusToVoxelRoutine(Engine::Vector3 targetVoxelWorldPos,
                                                             Engine::Vector3 targetVoxelFaceNormal,
                                                             float zoomOutDurationTime,
                                                             float zoomInDurationTime) {
    SetScreenCameraControlEnabled(false);
    co_await Engine::NextFrame{};

    // Looked up after the wait, because the rig can be destroyed while the routine is suspended.
    Touch::PitchYaw* pitchYaw = ObjectViewCamPivotPitchYaw();
    Touch::CameraZoom* zoom = ObjectViewCameraZoom();
    if (!pitchYaw || !zoom) {
        SetScreenCameraControlEnabled(true);
        co_return;
    }
    const Engine::Vector3 normal = targetVoxelFaceNormal.Normalized();
    float targetPitch = 0.0f;
    // Starts as the present yaw, which is what remains the target for top and bottom faces.
    float targetYaw = pitchYaw->Yaw();
    if (std::fabs(normal.x) < 1e-6f && std::fabs(normal.z) < 1e-6f) {
        // Looking straight down on a top face (or up at a bottom one): no heading to take from the face,
        // so the camera keeps its yaw.
        targetPitch = normal.y > 0.0f ? 90.0f : -90.0f;
    } else {
        // The camera has to look into the face, so the rotation is built from the reversed normal.
        const Engine::Vector3 euler =
            Engine::Quaternion::LookRotation(-normal, Engine::Vector3::Up()).EulerAngles();
        targetPitch = std::fmod(euler.x, 360.0f);
        // Brings the pitch into the range from -180 to 180, so that it turns the short way: 350
        // becomes -10, while 170 stays as it is.
        if (targetPitch > 180.0f) {
            targetPitch -= 360.0f;
        } else if (targetPitch < -180.0f) {
            targetPitch += 360.0f;
        }
        // Takes the turn of the heading nearest to the present yaw: at a yaw of 725, a heading of
        // 10 becomes 730, so the rig turns 5 degrees.
        targetYaw = MathUtils::CalcNearestAngle(pitchYaw->Yaw(), euler.y);
    }
    const float targetZoom = (zoom->ZoomMin() + zoom->ZoomMax()) * 0.5f;
    float zoomOut = zoomOutDurationTime;
    // The comparison is exact in all three values; a view that is only close to the target still
    // takes the full zoom-out time.
    if (zoom->Zoom() == targetZoom && pitchYaw->Pitch() == targetPitch && pitchYaw->Yaw() == targetYaw)
        zoomOut = AlreadyFacingDuration;
    TweenRigValue(zoom, &Touch::CameraZoom::Zoom, &Touch::CameraZoom::SetZoom, targetZoom, zoomOut);
    TweenRigValue(pitchYaw, &Touch::PitchYaw::Pitch, &Touch::PitchYaw::SetPitch, targetPitch, zoomOut);
    TweenRigValue(pitchYaw, &Touch::PitchYaw::Yaw, &Touch::PitchYaw::SetYaw, targetYaw, zoomOut);
    // As long as the tweens above, since the projection below has to see the rig in its turned
    // position.
    co_await Engine::WaitForSeconds(zoomOut);

    // The pointer from before the wait may no longer be valid, so the zoom is fetched again and
    // tested along with the camera.
    zoom = ObjectViewCameraZoom();
    Engine::Camera* lensCamera = zoom ? zoom->Camera() : nullptr;
    Engine::Transform* camera = ObjectViewCamObjTransform();
    if (zoom && lensCamera && camera) {
        // The voxel's screen x and y are turned back into a world point at depth 0, so its
        // distance stays out of the camera move. Nearness comes from the zoom tween, which ends at
        // one and a half times the minimum: 15 for a minimum of 10.
        const Engine::Vector3 onScreen = lensCamera->WorldToScreenPoint(targetVoxelWorldPos);
        const Engine::Vector3 approach =
            lensCamera->ScreenToWorldPoint(Engine::Vector3(onScreen.x, onScreen.y, 0.0f));
        Tween::Tweens::Move(camera, approach, zoomInDurationTime);
        TweenRigValue(zoom, &Touch::CameraZoom::Zoom, &Touch::CameraZoom::SetZoom, zoom->ZoomMin() * 1.5f,
                      zoomInDurationTime);
    }
    // Waits even if the second phase was skipped, so screen input returns after the same time
    // either way.
    co_await Engine::WaitForSeconds(zoomInDurationTime);
    co_await Engine::NextFrame{};
    SetScreenCameraControlEnabled(true);
}

void ColoringViewModel::PlayObjectRotation(float rotationTime) {
    Touch::PitchYaw* pitchYaw = ObjectViewCamPivotPitchYaw();
    if (!targetVoxelColoringObject || !pitchYaw)
        return;
    // One full turn that ends at the heading it began with: from 30 the yaw runs to 390. Linear
    // easing keeps the speed even.
    const float yaw = pitchYaw->Yaw();
    TweenRigValue(pitchYaw, &Touch::PitchYaw::Yaw, &Touch::PitchYaw::SetYaw, yaw + 360.0f, rotationTime, yaw,
                  Tween::Ease::Linear);
}

void ColoringViewModel::StartTimeFlowRecorveryColoringProgress(float durationTimeSec) {
    if (VoxelColoringObject* voxels = targetVoxelColoringObject.Get())
        voxels->StartTimeFlowRecorveryColoringProgress(durationTimeSec);
}

// ------------------------------------------------------------------------ operations no screen calls

bool ColoringViewModel::IsTutorialCompleted() const {
    // Without the data service or tutorial data the tutorial counts as not completed, so
    // OnStartColoringCompleteMode still sends its funnel event.
    auto tutorial = gameDataService ? gameDataService->GetTutorialGameData() : nullptr;
    return tutorial && tutorial->TutorialCompleted();
}

void ColoringViewModel::ResetVoxelColorOnly() {
    if (VoxelColoringObject* voxels = targetVoxelColoringObject.Get())
        voxels->ResetVoxelColors();
}

// Unlike Recolor, this does not set the percent in the game data or change the mode.
void ColoringViewModel::ResetProgressData() {
    if (VoxelColoringObject* voxels = targetVoxelColoringObject.Get())
        voxels->ResetColoringProgressData();
}

void ColoringViewModel::SelectColorPalette(int paletteIndex) {
    if (VoxelColoringObject* voxels = targetVoxelColoringObject.Get())
        voxels->SelectColorPallete(paletteIndex);
}

const std::vector<Engine::Color>* ColoringViewModel::GetColorPalettes() const {
    VoxelColoringObject* voxels = targetVoxelColoringObject.Get();
    // Null means that no object is held, so callers must test the pointer before reading the list.
    return voxels ? voxels->GetColorPalettes() : nullptr;
}

bool ColoringViewModel::IsSelectedPalette(int paletteIndex) const {
    VoxelColoringObject* voxels = targetVoxelColoringObject.Get();
    // With no object held, the answer is false for every index.
    return voxels && voxels->GetCurSelectedColorPaletteIndex() == paletteIndex;
}

}  // namespace Content::Coloring
