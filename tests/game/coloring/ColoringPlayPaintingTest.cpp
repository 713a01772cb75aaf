#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/coloring/ColoringCompleteView.h"
#include "game/coloring/voxel/VoxelColoringObject.h"
#include "game/data/GameDataSave.h"
#include "game/data/GameDataService.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"
#include "tests/game/coloring/ColoringPlayFixture.h"

namespace ColoringTests {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Impact = Sdk::HapticImpact;

class ColoringPlayPaintingTest : public ColoringPlayTest {
protected:
    /// The cell under a screen point, as a ray from the colouring camera finds it, or -1.
    int CellUnder(Vector2 at) const {
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(viewModel->ObjectViewCam()->ScreenPointToRay(at), hit))
            return -1;
        const auto* v = Voxels()->TryVoxelHit(hit);
        return v ? v->x * 100 + v->y : -1;
    }
    bool Stroking() const { return Gesture()->IgnoreUpdate(); }
};

// A press on a voxel of the selected colour paints it and starts a stroke (the camera gestures hold still);
// the stroke paints the selected colour along the finger's path and passes over other colours.
TEST_F(ColoringPlayPaintingTest, AStrokePaintsTheSelectedColourAlongTheFingersPath) {
    ASSERT_TRUE(Play(Wall(12, 1, 2, [](int x, int) { return x == 6 ? 1 : 0; })));
    ASSERT_TRUE(PlayModel().SelectPallete(0));
    haptics->Clear();

    Press(1, ScreenOf(1, 0));
    EXPECT_EQ(ColouredCells(), (std::set<int>{100}));
    EXPECT_TRUE(Stroking());
    EXPECT_EQ(haptics->Impacts(), (std::vector<Impact>{Impact::Medium}));  // the stroke's first paint
    for (int x = 2; x <= 8; ++x)
        Move(1, ScreenOf(x, 0));
    EXPECT_EQ(ColouredCells(), (std::set<int>{100, 200, 300, 400, 500, 700, 800}));
    EXPECT_FALSE(Coloured(6, 0));  // another colour
    EXPECT_EQ(haptics->Impacts().size(), 1u);
    EXPECT_EQ(PlayModel().CurSelectedPaletteVoxelRemainCount(), 11 - 7);

    Release(1, ScreenOf(8, 0));
    Tick();
    EXPECT_FALSE(Stroking());
}

TEST_F(ColoringPlayPaintingTest, SampleCountGrowsWithTheSquaredMoveAndWithTheZoom) {
    struct Case {
        float pixels, zoom;
        int samples;
    };
    const Case cases[] = {
        {100, 20, 5},   // 10000 x 0.00015 x 3 = 4.5
        {1, 20, 1},     // any move samples once
        {100, 10, 3},   // 1.5 x 1.5 = 2.25
        {150, 20, 11},  // 22500 x 0.00015 x 3 = 10.125
        {40, 5, 1},    {0, 20, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Content::Coloring::ColoringPlayViewModel::StrokeSampleCount(c.pixels * c.pixels, c.zoom),
                  c.samples)
            << c.pixels << " px at zoom " << c.zoom;
    }
}

// A fast move at zoom 20 is sampled five times, each sample painting the voxel under it: the samples lie
// closer together than the voxels, so every voxel along the segment is painted, and the chunk's colours
// reach its mesh once in that frame.
TEST_F(ColoringPlayPaintingTest, AFastMoveIsSampledAlongItsSegmentAndUploadedOnce) {
    ASSERT_TRUE(Play(Wall(24, 1, 1, [](int, int) { return 0; }), 20.0f));
    ASSERT_EQ(PlayModel().GetCurrentSelectedPaletteIndex(), 0);  // chosen by the zoom change
    const Vector2 from = ScreenOf(2, 0);
    Press(1, from);
    const std::uint64_t version = Voxels()->GetMesh(0)->ColorsVersion();
    const Vector2 to = from + Vector2(100, 0);
    std::set<int> expected = {CellUnder(from)};
    for (int i = 1; i <= 5; ++i)
        expected.insert(CellUnder(from + Vector2(20.0f * i, 0)));
    std::set<int> along;
    for (int cell = CellUnder(from); cell <= CellUnder(to); cell += 100)
        along.insert(cell);
    ASSERT_EQ(expected, along) << "five samples leave no voxel out";
    ASSERT_GE(along.size(), 5u);
    Move(1, to);
    EXPECT_EQ(ColouredCells(), expected);
    EXPECT_EQ(Voxels()->GetMesh(0)->ColorsVersion(), version + 1);
    EXPECT_EQ(Voxels()->GetMesh(0)->Colors(), *Voxels()->GetColors(0));
    // Without moving, nothing more is painted.
    Tick(3);
    EXPECT_EQ(ColouredCells(), expected);
}

// A press beside the voxels to colour: the ring of rays 0.25 around the press finds one and paints it.
TEST_F(ColoringPlayPaintingTest, APressBesideTheColourPaintsTheVoxelTheRingFinds) {
    // Cell 0 is of colour 1; cells 1 and 2 of colour 0 (selected).
    ASSERT_TRUE(Play(Wall(3, 1, 2, [](int x, int) { return x == 0 ? 1 : 0; })));
    ASSERT_TRUE(PlayModel().SelectPallete(0));
    const Vector3 centre0 = Voxels()->GetWorldPositionAtVoxel(At(0, 0)) - Vector3(0, 0, 0.5f);
    // Half a unit from the edge: no ray of the ring reaches cell 1.
    Press(1, ScreenOfPoint(centre0));
    EXPECT_TRUE(ColouredCells().empty());
    EXPECT_FALSE(Stroking());
    Release(1, ScreenOfPoint(centre0));
    // A tenth of a unit from the edge of cell 1: the ring paints it and the stroke starts.
    Press(2, ScreenOfPoint(centre0 + Vector3(0.4f, 0, 0)));
    EXPECT_EQ(ColouredCells(), (std::set<int>{100}));
    EXPECT_TRUE(Stroking());
    Release(2, ScreenOfPoint(centre0 + Vector3(0.4f, 0, 0)));
    // The same from an already coloured voxel of the selected colour.
    Press(3, ScreenOfPoint(centre0 + Vector3(1.4f, 0, 0)));
    EXPECT_EQ(ColouredCells(), (std::set<int>{100, 200}));
    EXPECT_TRUE(Stroking());
}

// A second finger pauses the stroke and frees the camera; when it lifts, the stroke goes on from where it
// was paused.
TEST_F(ColoringPlayPaintingTest, ASecondFingerPausesTheStrokeUntilItLifts) {
    ASSERT_TRUE(Play(Wall(12, 1, 1, [](int, int) { return 0; })));
    ASSERT_TRUE(PlayModel().SelectPallete(0));
    Press(1, ScreenOf(1, 0));
    Move(1, ScreenOf(2, 0));
    Press(2, ScreenOf(10, 0) + Vector2(0, 200));
    EXPECT_FALSE(Stroking());
    Move(1, ScreenOf(4, 0));
    Move(1, ScreenOf(5, 0));
    EXPECT_EQ(ColouredCells(), (std::set<int>{100, 200}));
    Release(2, ScreenOf(10, 0) + Vector2(0, 200));
    Tick();
    EXPECT_TRUE(Stroking());
    // The next segment starts at the last painted position: cells 3 to 6 are painted now.
    Move(1, ScreenOf(6, 0));
    EXPECT_EQ(ColouredCells(), (std::set<int>{100, 200, 300, 400, 500, 600}));
}

// Lifting the stroke's own finger while a second one stays ends the stroke: the finger left turns the camera
// and paints nothing, whatever its index.
TEST_F(ColoringPlayPaintingTest, LiftingTheStrokesFingerOfTwoEndsTheStroke) {
    ASSERT_TRUE(Play(Wall(12, 1, 1, [](int, int) { return 0; })));
    ASSERT_TRUE(PlayModel().SelectPallete(0));
    Press(1, ScreenOf(1, 0));
    Press(2, ScreenOf(6, 0));
    Release(1, ScreenOf(1, 0));
    Tick();
    EXPECT_FALSE(Stroking());
    const float yaw = Angles()->Yaw();
    for (int x = 7; x <= 10; ++x)
        Move(2, ScreenOf(x, 0));
    EXPECT_EQ(ColouredCells(), (std::set<int>{100}));
    EXPECT_FALSE(Stroking());
    EXPECT_NE(Angles()->Yaw(), yaw);  // the drag turned the camera
}

// Finishing a colour selects the first colour in palette order that has voxels left, with the click sound
// and a heavy haptic; its cell's check mark came on first.
TEST_F(ColoringPlayPaintingTest, FinishingAColourSelectsTheFirstColourLeftWithAHeavyHaptic) {
    ASSERT_TRUE(Play(Wall(4, 1, 3, [](int x, int) { return x == 0 ? 2 : x == 3 ? 1 : 0; })));
    ASSERT_TRUE(PlayModel().SelectPallete(1));
    haptics->Clear();
    const auto finished = PlayModel().ColorPaletteStateList()[1];
    bool checkedWhileSelected = false;
    auto watch = finished->RemainVoxelCount.SubscribeValueChanged([&](const std::int32_t& count) {
        checkedWhileSelected = count == 0 && finished->IsSelected.Value();
    });
    Press(1, ScreenOf(3, 0));
    EXPECT_TRUE(checkedWhileSelected);
    EXPECT_EQ(PlayModel().GetCurrentSelectedPaletteIndex(), 0);
    EXPECT_EQ(PlayModel().CurSelectedPaletteVoxelRemainCount(), 2);
    EXPECT_EQ(haptics->Impacts(), (std::vector<Impact>{Impact::Heavy, Impact::Medium}));
    EXPECT_EQ(Voxels()->GetCurSelectedColorPaletteIndex(), 0);
}

TEST_F(ColoringPlayPaintingTest, HapticsFollowTheirSettings) {
    auto settings = client->GameDataService()->GetGameSettingsGameData();
    settings->SetVibrationPaintStartOn(false);
    settings->SetVibrationPaletteCompleteOn(false);
    ASSERT_TRUE(Play(Wall(3, 1, 2, [](int x, int) { return x == 0 ? 1 : 0; })));
    ASSERT_TRUE(PlayModel().SelectPallete(1));
    haptics->Clear();
    Press(1, ScreenOf(0, 0));
    EXPECT_TRUE(Coloured(0, 0));
    EXPECT_TRUE(haptics->Impacts().empty());
}

// The last voxel saves the game and opens completion with its celebration; the selection stays.
TEST_F(ColoringPlayPaintingTest, TheLastVoxelSavesAndOpensCompletion) {
    ASSERT_TRUE(Play(Wall(2, 1, 2, [](int x, int) { return x; })));
    ASSERT_TRUE(PlayModel().SelectPallete(0));
    Press(1, ScreenOf(0, 0));
    Release(1, ScreenOf(0, 0));
    EXPECT_EQ(PlayModel().GetCurrentSelectedPaletteIndex(), 1);
    ASSERT_FALSE(Content::GameData::GameDataSave::DefaultSaveFileExists());
    Press(2, ScreenOf(1, 0));
    EXPECT_TRUE(Content::GameData::GameDataSave::DefaultSaveFileExists());
    EXPECT_TRUE(PlayModel().IsColoringCompletedFromPalettes());
    EXPECT_EQ(PlayModel().GetCurrentSelectedPaletteIndex(), 1);
    EXPECT_TRUE(window->coloringCompleteView->Visibility());
    EXPECT_FALSE(PlayView()->Visibility());
}

// Until the colouring guide has been read no colour is chosen by time, however long the wait; changing the
// zoom chooses the first unfinished colour at once.
TEST_F(ColoringPlayPaintingTest, AnUnreadGuideChoosesNoColourByTimeButAZoomChangeDoes) {
    Tutorial().SetColoringToolTipCompleted(false);
    ASSERT_TRUE(Play(Wall(3, 1, 2, [](int x, int) { return x == 2 ? 1 : 0; })));
    Tick(180);
    EXPECT_EQ(PlayModel().GetCurrentSelectedPaletteIndex(), -1);
    Zoom()->SetZoom(Zoom()->Zoom() - 1.0f);
    Tick(2);
    EXPECT_EQ(PlayModel().GetCurrentSelectedPaletteIndex(), 0);
}

// Once the guide was read, the first colour is chosen one second into the play (with the click sound), and
// that first choice zooms to where the numbers read.
TEST_F(ColoringPlayPaintingTest, AReadGuideChoosesTheFirstColourAfterOneSecondAndZoomsToTheNumbers) {
    auto object = AddObject(Wall(3, 1, 3, [](int x, int) { return x; }), "Three", ObjectId + 50);
    ASSERT_TRUE(EnterFromDiorama(object));
    const float entered = Engine::Time::GetTime();
    ASSERT_TRUE(TickUntil([this] { return PlayModel().GetCurrentSelectedPaletteIndex() >= 0; }, 120));
    EXPECT_LE(Engine::Time::GetTime() - entered, 1.0f + 1e-3f);
    EXPECT_EQ(PlayModel().GetCurrentSelectedPaletteIndex(), 0);
    const float numberZoom = Zoom()->ZoomMin() + 0.5f * (Zoom()->ZoomMax() - Zoom()->ZoomMin());
    EXPECT_GT(Zoom()->Zoom(), numberZoom + 1.0f);
    Tick(40);
    EXPECT_NEAR(Zoom()->Zoom(), numberZoom, 1e-3f);
}

}  // namespace
}  // namespace ColoringTests
