#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/coloring/voxel/VoxelColoringStructure.h"
#include "platform/engine/RaycastHit.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/Math.h"
#include "platform/mvvm/InteractionRequest.h"
#include "platform/mvvm/ObservableObject.h"
#include "platform/mvvm/ObservableProperty.h"
#include "platform/mvvm/SimpleCommand.h"
#include "platform/mvvm/Subscription.h"
#include "platform/mvvm/ViewModelBase.h"

class VoxelColoringObject;
namespace Admin {
class AdminMessage;
}
namespace Touch {
struct Finger;
class TouchInput;
}  // namespace Touch
namespace Content::Service {
class AudioService;
class GameDataService;
}  // namespace Content::Service

namespace Content::Coloring {

class ColoringViewModel;
class ColoringPlayBombItemViewModel;
class ColoringPlayHintItemViewModel;
class ColoringPlayMagicItemViewModel;

/// The view model of the colouring window's play view. While an object is coloured it turns single-finger
/// strokes on the colouring camera's picture into painted voxels, keeps one palette entry per colour with
/// the count of its voxels still to colour, chooses the selected colour (a palette cell, automatically at the
/// start of play, and the next unfinished colour after one is finished), notices that the object is
/// finished, hands taps on the model to a selected bomb or magic item, drives the two camera-reset buttons
/// and acts on the developer panel's colouring commands.
///
/// The colouring view model makes one on first use, with itself as parent (which owns this view model and
/// outlives it) and its messenger, and keeps it for the run; each play runs from `StartColoringPlay` to
/// `EndColoringPlay`. Main thread only.
class ColoringPlayViewModel : public Mvvm::ViewModelBase {
public:
    using Voxel = VoxelColoringStructure::Voxel;

    /// Seconds of play before the first colour is chosen by itself (once the colouring guide was seen).
    static constexpr float AutoPalleteSelectTimeSec = 1.0f;

    /// Where the camera stands against the starting view of the play, which decides the reset button shown.
    enum class CameraResetState : std::int32_t {
        Initialized = 0,   ///< at the starting view
        Initializing = 1,  ///< moving back to the starting view
        Restored = 2,      ///< away from the starting view
        Restoring = 3,     ///< moving to the last view, or to the number zoom
    };

    /// One colour of the target object's palette; palette cells show it and hear its changes.
    class ColorPaletteState : public Mvvm::ObservableObject {
    public:
        explicit ColorPaletteState(int paletteIndex) : paletteIndex(paletteIndex) {}

        int PaletteIndex() const { return paletteIndex; }

        Mvvm::ObservableProperty<Engine::Color> Color;
        Mvvm::ObservableProperty<bool> IsSelected;
        /// Voxels of this colour still to colour.
        Mvvm::ObservableProperty<std::int32_t> RemainVoxelCount;

    private:
        int paletteIndex;
    };
    using ColorPaletteStatePtr = std::shared_ptr<ColorPaletteState>;

    /// `parent` owns this view model; `messenger` (may be null) carries the developer panel's commands.
    ColoringPlayViewModel(ColoringViewModel* parent, Mvvm::Messenger* messenger);
    ~ColoringPlayViewModel() override;

    // ---- the play

    /// Starts a play on the parent's target object: the palette from its colours and counts, no colour
    /// selected, the taps on, the items on the player's stacks.
    void StartColoringPlay();
    /// Ends the play: admin commands and taps are ignored until the next start.
    void EndColoringPlay();
    /// Once per frame while the play view shows: the number shade, painting, the automatic first colour and
    /// the camera-moved test.
    void Update();
    /// The colouring background music.
    void PlayBGM();

    // ---- palette and selection

    /// Selects an entry (null: none, as a bomb or magic item does).
    Mvvm::SimpleCommand<ColorPaletteStatePtr>& ColorPaletteSelectCommand() {
        return colorPaletteSelectCommand;
    }
    /// Selects the first colour, in palette order, with voxels left; none: nothing.
    void SelectNextAvailablePallete();
    /// Selects a colour by palette index; false for an index outside the palette.
    bool SelectPallete(int paletteIndex);
    /// The selected colour's palette index, or -1.
    int GetCurrentSelectedPaletteIndex() const;
    /// The next voxel to colour: of the selected colour while it has voxels left, else of the first colour
    /// with voxels left; null when none is left.
    const Voxel* GetNextNotColoredVoxel() const;
    int GetColorPaletteCount() const { return static_cast<int>(colorPaletteStateList.size()); }
    /// Recounts every colour after a fill; a finished object saves the game and opens completion.
    void UpdatePaletteStateAll();
    /// Recounts one colour after it was painted: a finished object saves the game and opens completion; a
    /// finished colour moves the selection on. No flow calls it.
    void UpdatePaletteState(int paletteIndex);
    /// True when no colour has voxels left (also with no colours at all).
    bool IsColoringCompletedFromPalettes() const;
    /// A colour is selected.
    bool IsColoringEnabled() const { return GetCurrentSelectedPaletteIndex() >= 0; }

    // ---- painting

    /// Paints along the finger's ray; false when the finger is over UI or nothing was painted.
    bool PaintVoxelFromFinger(const Touch::Finger& finger);
    /// Paints what the ray hits first.
    bool PaintVoxelFromFinger(const Engine::Ray& ray);
    /// Paints the hit voxel when it is of the selected colour and not coloured; true when it was painted.
    bool PaintVoxelFromFinger(const Engine::RaycastHit& hit);
    /// Samples of a stroke segment of `squaredPixels` (its squared length on the screen) at `zoom`: more for
    /// a longer move and for a farther zoom, where a pixel spans more voxels; at least one for any move.
    static int StrokeSampleCount(float squaredPixels, float zoom);
    /// `rayCount` points on a circle of `radius` around `origin`, perpendicular to `direction`, 360 /
    /// `rayCount` degrees apart, into `startPositions` (emptied first).
    static void RetrieveRayStartPos(Engine::Vector3 origin, Engine::Vector3 direction, float radius,
                                    int rayCount, std::vector<Engine::Vector3>& startPositions);

    // ---- taps and screen input

    /// A tap on the model: uses the selected bomb or magic item, unless a colour is selected, the finger is
    /// over UI or the object is finished.
    void OnFingerTap(const Touch::Finger& finger);
    void EnableFingerTap();
    void DisableFingerTap();
    /// Sets or clears the tap flag with the tap subscription; no flow calls them.
    void ActiveColoringPlay();
    void DeactiveColoringPlay();
    /// The touch kit's input component (screen input) on or off; off without one.
    bool ScreenCameraControlEnabled();
    void SetScreenCameraControlEnabled(bool enabled);

    // ---- camera reset, back, admin commands

    void OnCameraResetCommand();
    void OnBackCommand();
    /// Runs the parent's finished-object command; no control is bound to it.
    void OnShareCommand();
    void OnMessageAdminSubs(const Admin::AdminMessage& message);

    // ---- properties

    ColoringViewModel* ParentColoringViewModel() const { return parentColoringViewModel; }
    const std::shared_ptr<ColoringPlayBombItemViewModel>& BombItemViewModel() const {
        return bombItemViewModel;
    }
    const std::shared_ptr<ColoringPlayHintItemViewModel>& HintItemViewModel() const {
        return hintItemViewModel;
    }
    const std::shared_ptr<ColoringPlayMagicItemViewModel>& MagicItemViewModel() const {
        return magicItemViewModel;
    }
    const std::vector<ColorPaletteStatePtr>& ColorPaletteStateList() const { return colorPaletteStateList; }

    std::int32_t CurSelectedPaletteVoxelRemainCount() const { return curSelectedPaletteVoxelRemainCount; }
    void SetCurSelectedPaletteVoxelRemainCount(std::int32_t value) {
        Set(curSelectedPaletteVoxelRemainCount, value, "CurSelectedPaletteVoxelRemainCount");
    }
    Engine::Color CurPaletteColor() const { return curPaletteColor; }
    void SetCurPaletteColor(Engine::Color value) { Set(curPaletteColor, value, "CurPaletteColor"); }
    CameraResetState CamResetState() const { return camResetState; }
    void SetCamResetState(CameraResetState value) { Set(camResetState, value, "CamResetState"); }
    bool LockColoringModeEnabled() const { return lockColoringModeEnabled; }
    /// While set, the camera's multi-finger gestures hold still.
    void SetLockColoringModeEnabled(bool value);

    /// Raised after the palette list was rebuilt.
    Mvvm::InteractionRequest<>& ReloadPaletteRequest() { return reloadPaletteRequest; }
    Mvvm::SimpleCommand<>& CameraResetCommand() { return cameraResetCommand; }
    Mvvm::SimpleCommand<>& LockColoingModeToggleCommand() { return lockColoingModeToggleCommand; }
    Mvvm::SimpleCommand<>& BackCommand() { return backCommand; }

protected:
    void OnDispose() override;

private:
    void OnColorPaletteSelectCommand(const ColorPaletteStatePtr& state);
    /// The selected entry's count follows any count change.
    void OnRemainVoxelCountChanged();
    /// The end of painting one voxel of `paletteIndex`: its count, completion, or the next colour.
    void AfterVoxelPainted(int paletteIndex, bool heavyHaptic);
    /// Saves the game and opens completion with its celebration.
    void CompleteColoring();
    /// The stroke step of `Update`.
    void UpdateColoringProcess();
    /// A press: whether it starts a stroke (on a paintable voxel, or one found by the ring of rays, which
    /// is painted at once).
    bool PressStartsStroke(const Touch::Finger& finger);
    /// The camera-moved test of `Update`.
    void TestCameraMoved();
    /// Waits `delay` seconds of game time, then sets the state (unless this view model is gone by then).
    Engine::Routine CamResetStateTo(float delay, CameraResetState resetState);
    /// Runs `CamResetStateTo` with the reset's duration on the game client's routine executor.
    void StartCamResetStateTo(CameraResetState resetState);
    VoxelColoringObject* TargetObject() const;
    Touch::TouchInput* FingerInput();

    ColoringViewModel* parentColoringViewModel;
    std::shared_ptr<Service::GameDataService> gameDataService;
    std::shared_ptr<Service::AudioService> audioService;
    std::shared_ptr<ColoringPlayBombItemViewModel> bombItemViewModel;
    std::shared_ptr<ColoringPlayHintItemViewModel> hintItemViewModel;
    std::shared_ptr<ColoringPlayMagicItemViewModel> magicItemViewModel;
    Engine::Ref<Touch::TouchInput> fingerInput;
    std::vector<ColorPaletteStatePtr> colorPaletteStateList;
    std::vector<Mvvm::Subscription> paletteCountSubscriptions_;
    Mvvm::SimpleCommand<ColorPaletteStatePtr> colorPaletteSelectCommand;
    std::int32_t curSelectedPaletteVoxelRemainCount = 0;
    Engine::Color curPaletteColor = Engine::Color::White();
    Mvvm::InteractionRequest<> reloadPaletteRequest;
    CameraResetState camResetState = CameraResetState::Initialized;
    bool bCamMoved = false;
    bool firstCamZoomMoved = false;
    bool firstPaletteSelected = false;
    bool painting = false;
    bool lockColoringModeEnabled = false;
    bool prevPainting = false;
    bool initializedColoringPlay = false;
    bool activatedColoringPlay = false;
    float coloringStartTime = 0.0f;
    Mvvm::SimpleCommand<> cameraResetCommand;
    Mvvm::SimpleCommand<> lockColoingModeToggleCommand;
    Mvvm::SimpleCommand<> backCommand;
    Mvvm::Subscription adminSubs;
    /// The touch kit's id of the finger that draws the stroke; a stroke follows that finger only.
    std::optional<std::int64_t> strokeFingerId_;
    Engine::Vector3 prevFingerScreenPos;
    Engine::Vector3 currFingerScreenPos;
    std::vector<Engine::Vector3> rayStartPosList;
    /// The tap handler's id in the touch kit; 0 while not subscribed.
    int fingerTapHandler_ = 0;
    /// Lets the delayed camera-reset state change find this view model gone.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Content::Coloring
