// The camera-reset buttons, the back command and the developer panel's commands of ColoringPlayViewModel.
#include "game/coloring/ColoringPlayViewModel.h"
#include "game/coloring/ColoringViewModel.h"
#include "game/coloring/voxel/VoxelColoringObject.h"
#include "game/core/BrimlowGameClient.h"
#include "game/core/utils/CommonUtils.h"
#include "game/data/GameDataService.h"
#include "game/devpanel/AdminMessage.h"
#include "platform/engine/Transform.h"
#include "platform/touch/CameraZoom.h"
#include "platform/touch/PitchYaw.h"

namespace Content::Coloring {

namespace {

// Handed to the parent's camera move and to the delayed state change alike, so the end state is
// due when the move is. With two different values the button would unlock too early or too late.
constexpr float CameraResetSeconds = 0.5f;
constexpr float CameraMovedEpsilon = 0.001f;
constexpr std::int32_t AdminRechargeCount = 50;

}  // namespace

// Compares pitch, yaw, zoom, pivot position and the camera's local position with the values at the
// start; a difference in one of them is enough to count as moved.
void ColoringPlayViewModel::TestCameraMoved() {
    // The test runs only from the resting start state. During `Initializing` the camera is still
    // away from the start, and a test then would report `Restored` before it arrived.
    if (camResetState != CameraResetState::Initialized)
        return;
    ColoringViewModel& parent = *parentColoringViewModel;
    Touch::PitchYaw* pitchYaw = parent.ObjectViewCamPivotPitchYaw();
    Touch::CameraZoom* zoom = parent.ObjectViewCameraZoom();
    Engine::Transform* pivot = parent.ObjectViewCamPivotObjectTransform();
    Engine::Transform* camera = parent.ObjectViewCamObjTransform();
    if (!pitchYaw || !zoom || !pivot || !camera)
        return;
    const bool atStart =
        CommonUtils::NearlyEqual(pitchYaw->Pitch(), parent.InitialPitch(), CameraMovedEpsilon) &&
        CommonUtils::NearlyEqual(pitchYaw->Yaw(), parent.InitialYaw(), CameraMovedEpsilon) &&
        CommonUtils::NearlyEqual(zoom->Zoom(), parent.InitialZoom(), CameraMovedEpsilon) &&
        CommonUtils::NearlyEqual(pivot->Position(), parent.InitialCameraPivotPos(), CameraMovedEpsilon) &&
        CommonUtils::NearlyEqual(camera->LocalPosition(), parent.InitialCameraMovePos(), CameraMovedEpsilon);
    if (atStart)
        return;
    SetCamResetState(CameraResetState::Restored);
    // Tells the next reset from the starting view that there is a last view to go back to, instead
    // of the number zoom.
    bCamMoved = true;
}

void ColoringPlayViewModel::OnCameraResetCommand() {
    switch (camResetState) {
        case CameraResetState::Initializing:
        case CameraResetState::Restoring:
            // A reset is still moving.
            return;
        case CameraResetState::Restored:
            parentColoringViewModel->ResetCameraViewToInitialState(CameraResetSeconds);
            // The moving state has to be set before the delayed change is started. Without a
            // routine executor that call sets the end state at once, and the reverse order would
            // overwrite it with a moving state that nothing ends.
            SetCamResetState(CameraResetState::Initializing);
            StartCamResetStateTo(CameraResetState::Initialized);
            return;
        case CameraResetState::Initialized:
            if (bCamMoved) {
                parentColoringViewModel->ResetCameraViewToLastState(CameraResetSeconds);
            } else {
                parentColoringViewModel->ResetCameraViewZoomToColoringNumber(CameraResetSeconds);
            }
            SetCamResetState(CameraResetState::Restoring);
            StartCamResetStateTo(CameraResetState::Restored);
            return;
    }
}

Engine::Routine ColoringPlayViewModel::CamResetStateTo(float delay, CameraResetState resetState) {
    // The weak pointer is copied into the routine's own frame, so after the wait it can be tested
    // without touching `this`, which may be destroyed by then.
    const std::weak_ptr<int> alive = life_;
    co_await Engine::WaitForSeconds(delay);
    if (!alive.expired())
        SetCamResetState(resetState);
}

void ColoringPlayViewModel::StartCamResetStateTo(CameraResetState resetState) {
    auto client = Game::BrimlowGameClient::Instance();
    // With nothing to run the wait on, the end state is set immediately, so the button doesn't
    // stay locked in a moving state.
    if (!client || !client->RoutineExecutor()) {
        SetCamResetState(resetState);
        return;
    }
    client->RoutineExecutor()->RunOnCoroutine(CamResetStateTo(CameraResetSeconds, resetState));
}

void ColoringPlayViewModel::OnBackCommand() {
    parentColoringViewModel->BackToPrevStateCommand().Execute();
}

void ColoringPlayViewModel::OnShareCommand() {
    parentColoringViewModel->StartColoringShareModeCommand().Execute();
}

void ColoringPlayViewModel::OnMessageAdminSubs(const Admin::AdminMessage& message) {
    if (!initializedColoringPlay)
        return;
    auto client = Game::BrimlowGameClient::Instance();
    switch (message.MessageType()) {
        case Admin::AdminMessageType::ColoringPlay_ColoringComplete:
            if (VoxelColoringObject* target = TargetObject()) {
                target->AutoColoring(true, true, 0);
                // The automatic colouring doesn't pass through `AfterVoxelPainted`, so the counts
                // are taken afresh here; this recount also leads to completion.
                UpdatePaletteStateAll();
            }
            return;
        case Admin::AdminMessageType::ColoringPlay_RechargeItemAll:
            if (gameDataService)
                gameDataService->RechargeItemAll(AdminRechargeCount);
            if (client)
                client->SaveGame();
            return;
        case Admin::AdminMessageType::ColoringPlay_DropItemAll:
            if (gameDataService)
                gameDataService->DropItemAll();
            if (client)
                client->SaveGame();
            return;
        default:
            // The diorama screen's commands.
            return;
    }
}

void ColoringPlayViewModel::OnDispose() {
    if (adminSubs)
        adminSubs.Dispose();
    // The tap handler holds a plain `this`, so it has to leave the touch kit before this object
    // goes.
    DisableFingerTap();
}

}  // namespace Content::Coloring
