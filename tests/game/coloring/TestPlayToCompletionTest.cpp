#include <gtest/gtest.h>

#include "app/PointerFingers.h"
#include "game/coloring/ColorPaletteCellView.h"
#include "game/coloring/ColoringCompleteView.h"
#include "game/coloring/ColoringGameState.h"
#include "game/coloring/ColoringPlayViewModel.h"
#include "game/coloring/ColoringViewModel.h"
#include "game/coloring/ColoringWindow.h"
#include "game/coloring/voxel/VoxelColoringObject.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/LoadingWindow.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Settings.h"
#include "platform/touch/CameraZoom.h"
#include "platform/touch/Fingers.h"
#include "platform/touch/PitchYaw.h"
#include "platform/touch/TouchInput.h"
#include "tests/game/GameTest.h"

namespace ColoringTests {
namespace {

using Content::Coloring::ColoringWindow;
using Engine::Vector2;

/// The shipped test-play scene as the built game has it (resources, sample models, atlas), played the way
/// the desktop plays it: the mouse is the UI's pointer and, through the front end's pointer fingers, the
/// touch kit's finger.
class TestPlayToCompletionTest : public GameTests::GameTest {
protected:
    TestPlayToCompletionTest() {
        Touch::Fingers::Reset();
        Engine::Resources::SetRoot(TestSupport::BuildDir() / "app" / "resources");
        Engine::Settings::Set("testPlayColoringObject", "Cube4");
        pointer.SetScreenSize(static_cast<float>(Engine::Screen::Width()),
                              static_cast<float>(Engine::Screen::Height()));
    }
    ~TestPlayToCompletionTest() override {
        Engine::Settings::Reload();
        Touch::Fingers::Reset();
    }

    Content::BrimlowGUIManager* Gui() const { return client()->GUIManager().Get(); }
    static Content::Game::BrimlowGameClient* client() {
        return Content::Game::BrimlowGameClient::Instance().Get();
    }
    ColoringWindow* Window() const { return Gui()->MainWindowContainer()->Find<ColoringWindow>(); }
    Content::Coloring::ColoringViewModel& ViewModel() const { return *Window()->ViewModel(); }
    Content::Coloring::ColoringPlayViewModel& Play() const { return *ViewModel().ColoringPlayViewModel(); }
    bool Playing() const {
        auto* machine = client() ? client()->StateMachine() : nullptr;
        auto* cover =
            Gui() ? Gui()->ForgroundWindowContainer()->Find<Content::Common::LoadingWindow>() : nullptr;
        return machine && machine->GetActiveStateType() == typeid(Content::GameState::ColoringGameState) &&
               Window() && Window()->Visibility() && cover && !cover->Visibility();
    }

    /// The left button down and up at a point: the UI's mouse and the pointer's finger, as the front end
    /// sends both.
    void Click(Vector2 at) {
        Engine::Input::SetMousePosition(at);
        Engine::Input::QueueMouseButton(0, true);
        pointer.ButtonDown(App::PointerFingers::Button::Left, at, false);
        Tick();
        Engine::Input::QueueMouseButton(0, false);
        pointer.ButtonUp(App::PointerFingers::Button::Left, at);
        Tick();
    }
    void Drag(Vector2 from, Vector2 to, int steps) {
        Engine::Input::SetMousePosition(from);
        Engine::Input::QueueMouseButton(0, true);
        pointer.ButtonDown(App::PointerFingers::Button::Left, from, false);
        Tick();
        for (int i = 1; i <= steps; ++i) {
            const Vector2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            Engine::Input::SetMousePosition(at);
            pointer.Move(at);
            Tick();
        }
        Engine::Input::QueueMouseButton(0, false);
        pointer.ButtonUp(App::PointerFingers::Button::Left, to);
        Tick();
    }
    static Vector2 CentreOf(const Widgets::Graphic& graphic) {
        Vector2 corners[4];
        graphic.GetScreenCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }

    App::PointerFingers pointer;
};

TEST_F(TestPlayToCompletionTest, ASampleModelIsColouredToItsCompletionWithTheMouse) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Scenes/TestPlay"));
    for (int i = 0; i < 600 && !Playing(); ++i)
        Tick();
    ASSERT_TRUE(Playing());
    VoxelColoringObject* voxels = ViewModel().TargetVoxelColoringObject();
    ASSERT_TRUE(voxels);
    EXPECT_EQ(voxels->GetVoxelColoringStructure()->voxels.size(), 56u);

    // The wheel zooms, a drag on the sky turns the model.
    auto* zoom = ViewModel().ObjectViewCameraZoom();
    auto* angles = ViewModel().ObjectViewCamPivotPitchYaw();
    const float zoomBefore = zoom->Zoom();
    pointer.Move(Vector2(270, 480));
    pointer.Wheel(2.0f);
    Tick();
    EXPECT_LT(zoom->Zoom(), zoomBefore);
    const float yawBefore = angles->Yaw();
    Drag(Vector2(40, 700), Vector2(140, 700), 5);
    EXPECT_GT(angles->Yaw(), yawBefore);

    // The first colour from its palette cell.
    Content::Coloring::ColorPaletteCellView* first = nullptr;
    for (auto* cell : Window()->GetComponentsInChildren<Content::Coloring::ColorPaletteCellView>()) {
        if (cell->ColorPaletteState() && cell->ColorPaletteState()->PaletteIndex() == 0)
            first = cell;
    }
    ASSERT_TRUE(first);
    Click(CentreOf(*first->PaletteColorImage));
    ASSERT_EQ(Play().GetCurrentSelectedPaletteIndex(), 0);

    // Voxel by voxel: the camera turns onto a face of the next voxel to colour (the hint's move, which
    // puts the voxel at the centre of the view) and a click there paints it; a finished colour hands over
    // to the next one by itself.
    const Vector2 centre(Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f);
    int clicks = 0;
    while (const auto* next = Play().GetNextNotColoredVoxel()) {
        ASSERT_LT(clicks++, 100);
        const Engine::Mesh& mesh = *voxels->GetMesh(next->chunkIndex);
        const Engine::Vector3 normal = mesh.Normals()[next->meshVertexStartIndices[0]];
        ViewModel().CameraFocusToVoxel(voxels->GetWorldPositionAtVoxel(*next), normal, 0.05f, 0.05f);
        for (int i = 0; i < 60 && !Touch::TouchInput::Find()->IsEnabled(); ++i)
            Tick();
        ASSERT_TRUE(Touch::TouchInput::Find()->IsEnabled());
        const auto* target = next;
        Click(centre);
        ASSERT_TRUE(voxels->IsColoredVoxel(*target)) << "voxel " << voxels->GetVoxelIndex(*target);
    }
    EXPECT_EQ(clicks, 56);  // one click per voxel
    EXPECT_EQ(voxels->GetColoringCompleteProgressPercent(), 100);
    EXPECT_TRUE(Window()->coloringCompleteView->Visibility());
    for (int i = 0; i < 200; ++i)
        Tick();
    EXPECT_TRUE(Window()->coloringCompleteView->shareButton->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace ColoringTests
