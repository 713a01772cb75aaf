#pragma once

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/Math.h"
#include "platform/mvvm/InteractionRequest.h"
#include "platform/mvvm/SimpleCommand.h"
#include "platform/mvvm/ViewModelBase.h"

class ColoringWorld;
class VoxelColoringObject;
namespace Engine {
class Camera;
class Transform;
}  // namespace Engine
namespace Touch {
class CameraZoom;
class MultiFingerGesture;
class PitchYaw;
}  // namespace Touch
namespace Content::GameData {
class ColoringObjectGameData;
}
namespace Content::Service {
class GameDataService;
}

namespace Content::Coloring {

class ColoringPlayViewModel;
class ColoringCompleteViewModel;
class ColoringShareViewModel;

/// The colouring screen's view model and the controller of one colouring play: it holds the object being
/// coloured, starts the play on the object the colouring state placed, switches the window between its three
/// modes (play, completion, finished object), writes the object's percent and progress file on back and on
/// pause, restarts colouring on request and sends the player back to the state the screen was entered from.
/// It frames the object with the colouring world's camera rig and moves the rig on request.
///
/// Made once per run with the app-wide messenger and kept by the colouring window; the three sub-view
/// models are made on first use with this one as their parent and live as long as it does. A colouring
/// play runs from `StartColoringPlay` to `ClearColoringObjectTarget`; between plays the targets are empty.
/// Main thread only.
class ColoringViewModel : public Mvvm::ViewModelBase {
public:
    /// Without a messenger.
    ColoringViewModel();
    explicit ColoringViewModel(Mvvm::Messenger* messenger);
    ~ColoringViewModel() override;

    // ---- camera constants (zoom units are the zoom component's: orthographic size or field of view)

    /// Share of the zoom range, below the maximum, above which the number shade is 1.
    float StartShowFactor = 0.1f;
    /// Share of the zoom range, above the minimum, below which the number shade is 0; also the zoom at
    /// which the numbers are read.
    float EndShowFactor = 0.5f;
    /// Multiplier of the object's bounds diagonal for the zoom maximum.
    float ObjectViewMagicFactor = 1.0f;
    /// Added to the zoom maximum.
    float ObjectViewPaddingZoomMin = 0.0f;
    /// The zoom minimum of every object.
    float ZoomMin = 5.0f;

    // ---- the colouring play

    /// Starts a colouring play on the placed object template, in the colouring world, with the object's game
    /// data; `recoloring` colours it again from nothing (the test-play start). Opens the finished-object
    /// view for an object at 100 percent, else the play view.
    void StartColoringPlay(::ColoringWorld* coloringWorld,
                           std::shared_ptr<GameData::ColoringObjectGameData> targetColoringObjectGameData,
                           Engine::GameObject* targetVoxelColoringSceneObject, bool recoloring);
    /// The colouring background music.
    void PlayMusic();
    /// Ends the colouring play: the play view model stops, the camera focus move stops, screen input is on
    /// again, and the targets are dropped.
    void ClearColoringObjectTarget();
    /// Writes the object's colouring: the percent into its game data when it changed, and the progress file
    /// when something was coloured since it was last written. True when it wrote; false without a play, with
    /// nothing to write, or when the file could not be written (the object then still counts as unsaved).
    bool SaveCurrentColoringObjectState();
    /// The application's pause: a pause writes the object's colouring; a resume does nothing.
    void OnApplicationPause(bool pause);
    /// Colours the object again from nothing: percent 0, every voxel uncoloured, progress file deleted,
    /// camera back to the start in 0.1 s, play mode. The completion state stays; nothing is saved.
    void Recolor();

    ::ColoringWorld* ColoringWorld() const { return coloringWorld.Get(); }
    VoxelColoringObject* TargetVoxelColoringObject() const { return targetVoxelColoringObject.Get(); }
    Engine::GameObject* TargetVoxelColoringSceneObject() const {
        return targetVoxelColoringSceneObject.Get();
    }
    const std::shared_ptr<GameData::ColoringObjectGameData>& TargetColoringObjectGameData() const {
        return targetColoringObjectGameData;
    }
    /// The sub-view models, made on first use.
    const std::shared_ptr<Content::Coloring::ColoringPlayViewModel>& ColoringPlayViewModel();
    const std::shared_ptr<Content::Coloring::ColoringCompleteViewModel>& ColoringCompleteViewModel();
    const std::shared_ptr<Content::Coloring::ColoringShareViewModel>& ColoringShareViewModel();

    // ---- the camera rig of the colouring world (null without a world or when the scene lacks the part)

    Engine::Camera* ObjectViewCam() const;
    Touch::CameraZoom* ObjectViewCameraZoom() const;
    Touch::PitchYaw* ObjectViewCamPivotPitchYaw() const;
    Engine::Transform* ObjectViewCamPivotObjectTransform() const;
    Engine::Transform* ObjectViewCamObjTransform() const;
    Touch::MultiFingerGesture* MultiSet() const;
    Engine::GameObject* CompleteEffect() const;

    /// The starting view of this play (degrees, zoom units, world and local positions).
    float InitialPitch() const { return initialPitch; }
    float InitialYaw() const { return initialYaw; }
    float InitialZoom() const { return initialZoom; }
    Engine::Vector3 InitialCameraPivotPos() const { return initialCameraPivotPos; }
    Engine::Vector3 InitialCameraMovePos() const { return initialCameraMovePos; }

    // ---- camera framing and moves; each does nothing without a target object or without the rig

    /// Fits the zoom range and the starting view to the object, puts the rig there and remembers it as the
    /// last view too.
    void InitializeCameraView();
    /// The number shade from the zoom: 1 in the farthest tenth of the zoom range, 0 in the nearer half,
    /// linear between.
    void UpdateColoringGrayColor();
    /// Remembers the current view as the last one and glides to the starting view.
    void ResetCameraViewToInitialState(float resetDurationTime);
    /// Glides to the remembered last view.
    void ResetCameraViewToLastState(float resetDurationTime);
    /// Glides the zoom to where the numbers are read (the middle of the zoom range).
    void ResetCameraViewZoomToColoringNumber(float durationTime);
    /// Turns the camera onto a voxel face and moves it to the voxel, with screen input off until one frame
    /// after the approach; returns at once. A straight up or down normal keeps the current yaw.
    void CameraFocusToVoxel(Engine::Vector3 targetVoxelWorldPos, Engine::Vector3 targetVoxelFaceNormal,
                            float zoomOutDurationTime, float zoomInDurationTime);
    /// One full linear turn in yaw.
    void PlayObjectRotation(float rotationTime);
    /// Replays the object's colouring record over a duration; nothing without a target object.
    void StartTimeFlowRecorveryColoringProgress(float durationTimeSec);

    // ---- commands and interaction requests

    /// Play mode.
    Mvvm::SimpleCommand<>& StartColoringPlayModeCommand() { return startColoringPlayModeCommand; }
    /// Completion mode; the parameter plays the celebration.
    Mvvm::SimpleCommand<bool>& StartColoringCompleteModeCommand() { return startColoringCompleteModeCommand; }
    /// Finished-object mode.
    Mvvm::SimpleCommand<>& StartColoringShareModeCommand() { return startColoringShareModeCommand; }
    /// Back to the lobby or diorama play when that was the state before colouring; otherwise nothing.
    Mvvm::SimpleCommand<>& BackToPrevStateCommand() { return backToPrevStateCommand; }
    /// These two do nothing.
    Mvvm::SimpleCommand<>& PlayCompleteEventCommand() { return playCompleteEventCommand; }
    Mvvm::SimpleCommand<>& PlayProgressiveCompleteMovieEventCommand() {
        return playProgressiveCompleteMovieEventCommand;
    }

    Mvvm::InteractionRequest<>& OpenColoringPlayViewRequest() { return openColoringPlayViewRequest; }
    Mvvm::InteractionRequest<>& CloseColoringPlayViewRequest() { return closeColoringPlayViewRequest; }
    Mvvm::InteractionRequest<>& OpenColoringCompleteViewRequest() { return openColoringCompleteViewRequest; }
    Mvvm::InteractionRequest<>& CloseColoringCompleteViewRequest() {
        return closeColoringCompleteViewRequest;
    }
    Mvvm::InteractionRequest<>& OpenColoringShareViewRequest() { return openColoringShareViewRequest; }
    Mvvm::InteractionRequest<>& CloseColoringShareViewRequest() { return closeColoringShareViewRequest; }
    /// Nothing raises or binds it.
    Mvvm::InteractionRequest<>& DismissRequest() { return dismissRequest; }

    // ---- operations no screen calls; each does nothing (or answers empty) without a target object

    /// The tutorial-completed flag; false without the data service or its tutorial data.
    bool IsTutorialCompleted() const;
    void ResetVoxelColorOnly();
    void ResetProgressData();
    void SelectColorPalette(int paletteIndex);
    const std::vector<Engine::Color>* GetColorPalettes() const;
    bool IsSelectedPalette(int paletteIndex) const;

private:
    void OnStartColoringPlayMode();
    void OnStartColoringCompleteMode(bool playCompleteEvent);
    void OnStartColoringShareMode();
    void OnBackToPrevState();
    Engine::Routine CameraFocusToVoxelRoutine(Engine::Vector3 targetVoxelWorldPos,
                                              Engine::Vector3 targetVoxelFaceNormal,
                                              float zoomOutDurationTime, float zoomInDurationTime);
    /// Screen input (the touch kit's input component, through the play view model) on or off.
    void SetScreenCameraControlEnabled(bool enabled);
    /// Starts the tweens of pitch, yaw, zoom, pivot world position and camera local position, each tied to
    /// the rig part it moves.
    void TweenCameraView(float pitch, float yawFrom, float yaw, float zoom, Engine::Vector3 pivotPosition,
                         Engine::Vector3 cameraLocalPosition, float duration);

    std::shared_ptr<Service::GameDataService> gameDataService;
    Engine::Ref<::ColoringWorld> coloringWorld;
    std::shared_ptr<Content::Coloring::ColoringPlayViewModel> coloringPlayViewModel;
    std::shared_ptr<Content::Coloring::ColoringCompleteViewModel> coloringCompleteViewModel;
    std::shared_ptr<Content::Coloring::ColoringShareViewModel> coloringShareViewModel;
    Engine::Ref<Engine::GameObject> targetVoxelColoringSceneObject;
    Engine::Ref<VoxelColoringObject> targetVoxelColoringObject;
    std::shared_ptr<GameData::ColoringObjectGameData> targetColoringObjectGameData;

    float initialPitch = 0.0f;
    float initialYaw = 0.0f;
    float initialZoom = 0.0f;
    Engine::Vector3 initialCameraPivotPos;
    Engine::Vector3 initialCameraMovePos;
    float lastPitchForRestore = 0.0f;
    float lastYawForRestore = 0.0f;
    float lastCamZoomForRestore = 0.0f;
    Engine::Vector3 lastCamPivotPosForRestore;
    Engine::Vector3 lastCamMovePosForRestore;
    /// The running camera focus move of this play, if any.
    Engine::Coroutine cameraFocusRoutine_;

    Mvvm::SimpleCommand<> startColoringPlayModeCommand;
    Mvvm::SimpleCommand<bool> startColoringCompleteModeCommand;
    Mvvm::SimpleCommand<> startColoringShareModeCommand;
    Mvvm::SimpleCommand<> backToPrevStateCommand;
    Mvvm::SimpleCommand<> playCompleteEventCommand;
    Mvvm::SimpleCommand<> playProgressiveCompleteMovieEventCommand;
    Mvvm::InteractionRequest<> openColoringPlayViewRequest;
    Mvvm::InteractionRequest<> closeColoringPlayViewRequest;
    Mvvm::InteractionRequest<> openColoringCompleteViewRequest;
    Mvvm::InteractionRequest<> closeColoringCompleteViewRequest;
    Mvvm::InteractionRequest<> openColoringShareViewRequest;
    Mvvm::InteractionRequest<> closeColoringShareViewRequest;
    Mvvm::InteractionRequest<> dismissRequest;
};

}  // namespace Content::Coloring
