#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/coloring/ColoringPlayBombItemViewModel.h"
#include "game/coloring/ColoringPlayHintItemViewModel.h"
#include "game/coloring/ColoringPlayMagicItemViewModel.h"
#include "game/coloring/ColoringPlayView.h"
#include "game/coloring/ColoringPlayViewModel.h"
#include "game/data/ItemGameData.h"
#include "game/data/TutorialGameData.h"
#include "platform/sdk/DesktopHaptics.h"
#include "platform/touch/CameraZoom.h"
#include "platform/touch/MultiFingerGesture.h"
#include "platform/touch/PitchYaw.h"
#include "tests/game/coloring/ColoringScreenFixture.h"

namespace ColoringTests {

/// The colouring screen with a player who has the three items (each item's recharge and tutorial reward
/// counts set in the tables), every tooltip seen, haptics recorded, and fingers tested against the UI as on
/// the desktop. `Play` opens a model and turns the camera to look straight along +z, so that a voxel's
/// centre on the screen is a point on its front face.
class ColoringPlayTest : public ColoringScreenTest {
protected:
    static constexpr std::int32_t BombId = 11;
    static constexpr std::int32_t HintId = 12;
    static constexpr std::int32_t MagicId = 13;
    /// Items one rewarded advert grants, and items the first close of the tooltip grants.
    static constexpr std::int32_t BombAds = 5, HintAds = 3, MagicAds = 4;
    static constexpr std::int32_t BombTutorial = 2, HintTutorial = 1, MagicTutorial = 6;

    ColoringPlayTest();
    ~ColoringPlayTest() override;

    /// A model of sx x sy x 1 cells, each of the palette index `paint` gives (-1: empty), `colours` colours.
    static ContentPack::VoxelModel Wall(int sx, int sy, int colours,
                                        const std::function<int(int x, int y)>& paint);

    /// Opens the model in colouring play and turns the rig to face +z; a `zoom` above 0 is set too (the first
    /// zoom change also chooses the first colour). False when the play did not start.
    bool Play(const ContentPack::VoxelModel& model, float zoom = 0.0f);

    Content::Coloring::ColoringPlayViewModel& PlayModel() const {
        return *viewModel->ColoringPlayViewModel();
    }
    Content::Coloring::ColoringPlayView* PlayView() const { return window->coloringPlayView.Get(); }
    Content::GameData::TutorialGameData& Tutorial() const;
    std::shared_ptr<Content::GameData::ItemGameData> Item(std::int32_t id) const;
    Touch::MultiFingerGesture* Gesture() const { return viewModel->MultiSet(); }
    Touch::CameraZoom* Zoom() const { return viewModel->ObjectViewCameraZoom(); }
    Touch::PitchYaw* Angles() const { return viewModel->ObjectViewCamPivotPitchYaw(); }

    const VoxelColoringStructure::Voxel& At(int x, int y, int z = 0) const;
    bool Coloured(int x, int y, int z = 0) const;
    /// The cells coloured so far, as x * 100 + y.
    std::set<int> ColouredCells() const;
    /// Where a voxel's centre, or a world point, is on the screen.
    Engine::Vector2 ScreenOf(int x, int y, int z = 0) const;
    Engine::Vector2 ScreenOfPoint(Engine::Vector3 world) const;

    /// One touch event, then one frame.
    void Press(std::int64_t finger, Engine::Vector2 at);
    void Move(std::int64_t finger, Engine::Vector2 to);
    void Release(std::int64_t finger, Engine::Vector2 at);
    /// A press and a release in the same place one frame apart (a tap), and one more frame.
    void Tap(Engine::Vector2 at, std::int64_t finger = 1);

    std::shared_ptr<Sdk::DesktopHaptics> haptics = std::make_shared<Sdk::DesktopHaptics>();
    Sdk::ScopedHaptics hapticsScope{haptics};
};

}  // namespace ColoringTests
