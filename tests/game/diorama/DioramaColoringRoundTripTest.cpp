/*
 * Takes one object of a diorama through a full loop: from its cell into colouring, up to 100
 * percent, and back to a diorama that holds a notice until it is pressed. The fixture adds a
 * colouring view model and window to the diorama fixture's client and gui, so both game states run
 * side by side. Control passes between the states through a cell press and the view model's back
 * command, and after each the test runs frames until the next state has settled.
 */
#include <gtest/gtest.h>

#include "game/coloring/ColoringGameState.h"
#include "game/coloring/ColoringViewModel.h"
#include "game/coloring/ColoringWindow.h"
#include "game/coloring/voxel/VoxelColoringObject.h"
#include "game/data/GameDataService.h"
#include "game/data/TutorialGameData.h"
#include "game/diorama/DioramaPlayObjectCellView.h"
#include "platform/engine/Resources.h"
#include "platform/touch/Fingers.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RecyclingListView.h"
#include "tests/game/diorama/DioramaPlayFixture.h"
#include "tools/contentpack/ChunkMeshBuilder.h"
#include "tools/contentpack/ColoringObjectTemplateWriter.h"
#include "tools/contentpack/VoxelModel.h"

namespace DioramaPlayTests {
namespace {

using Content::GameState::ColoringGameState;
using Content::GameState::DioramaPlayGameState;

class DioramaColoringRoundTripTest : public DioramaPlayTest {
protected:
    DioramaColoringRoundTripTest() {
        // Finger state is static and outlives a fixture, so it is cleared here and again in the
        // destructor; touches of one test can't reach the next.
        Touch::Fingers::Reset();
        // The test keeps its own reference to the view model it hands to the window, so it can
        // read the colouring target and go back without pressing widgets.
        coloring = std::make_shared<Content::Coloring::ColoringViewModel>(&client->Messenger());
        coloringWindow = gui->GetOrCreateWindow<Content::Coloring::ColoringWindow>(
            Locator(), gui->MainWindowContainer(), Content::BrimlowGUIManager::TemplatePath_ColoringWindow,
            coloring);
        // The ASSERT macros return from the function and can't be used in a constructor, so a
        // missing window is recorded as a failure here and the test body still runs.
        EXPECT_TRUE(coloringWindow);
    }
    ~DioramaColoringRoundTripTest() override { Touch::Fingers::Reset(); }

    /// The object's template, a small model of two colours written as the content tools write it.
    void GiveTemplate(std::int32_t id, const std::string& name) {
        std::vector<Engine::Color32> palette = {Engine::Color32(220, 80, 70, 255),
                                                Engine::Color32(90, 180, 90, 255)};
        // The fill value is the parity of the coordinates: (0,0,0) gives 0 and (1,0,0) gives 1.
        // Neighbours along an axis differ, and the 48 positions split into 24 of each value.
        auto model = ContentPack::VoxelModel::Fill(4, 3, 4, std::move(palette),
                                                   [](int x, int y, int z) { return (x + y + z) % 2; });
        std::string error;
        auto meshes = ContentPack::ChunkMeshBuilder::Build(model, error);
        // A failed ASSERT leaves only this helper: the test is marked failed, but its body goes on
        // after the call.
        ASSERT_TRUE(meshes) << error;
        Base::Status written =
            ContentPack::ColoringObjectTemplateWriter::Write(*meshes, Resources(), "Models", name);
        ASSERT_TRUE(written) << written.Message();
        Object(id)->coloringObjectTemplateForTestPlay = Engine::Resources::Load("Models/" + name);
        ASSERT_TRUE(Object(id)->coloringObjectTemplateForTestPlay);
    }
    // Looks through the active cells only, so an object without one gives null. The cast passes
    // over cells of other types.
    Content::DioramaPlay::DioramaPlayObjectCellView* CellOf(std::int32_t id) const {
        for (Widgets::ListCellView* cell : MainView().objectCellScroller->ActiveCellViews()) {
            auto* objectCell = dynamic_cast<Content::DioramaPlay::DioramaPlayObjectCellView*>(cell);
            if (objectCell && objectCell->ColoringObjectGameData()->Id() == id)
                return objectCell;
        }
        return nullptr;
    }

    std::shared_ptr<Content::Coloring::ColoringViewModel> coloring;
    Content::Coloring::ColoringWindow* coloringWindow = nullptr;
};

// A cell opens the colouring screen; the finished model comes back to the diorama as a waiting notice,
// whose confirmation plays the object's completion and shows it coloured.
TEST_F(DioramaColoringRoundTripTest, AFinishedModelReturnsToTheDioramaAndPlaysItsCompletion) {
    AddDiorama(100034, {{103401, "House"}, {103402, "Oak"}});
    NewGame();
    client->GameDataService()->GetTutorialGameData()->SetTutorialCompleted(true);
    GiveTemplate(103401, "House");
    ASSERT_TRUE(Enter(100034));

    CellOf(103401)->Button->Press();
    // The state turning active is not enough: the window must show, the cover must be gone and the
    // model must exist before the test touches it.
    ASSERT_TRUE(TickUntil([this] {
        return IsActive<ColoringGameState>() && coloringWindow->Visibility() && !CoverShown() &&
               coloring->TargetVoxelColoringObject();
    }));
    EXPECT_FALSE(World());  // the diorama scene went when the state left
    coloring->TargetVoxelColoringObject()->AutoColoring(true, false, 0);
    EXPECT_EQ(coloring->TargetVoxelColoringObject()->GetColoringCompleteProgressPercent(), 100);
    coloring->BackToPrevStateCommand().Execute();
    ASSERT_TRUE(TickUntil(
        [this] { return IsActive<DioramaPlayGameState>() && MainView().Visibility() && !CoverShown(); }));

    // Coming back only raises the notice; the object stays uncoloured in the scene until the
    // notice button is pressed.
    EXPECT_EQ(Object(103401)->CurrColoringCompleteState(), ColoringCompleteState::FirstCompleteNotice);
    ASSERT_EQ(MainView().ColoringTargetInfos().size(), 1u);
    EXPECT_EQ(MainView().ColoringTargetInfos().front().coloringTargetObject->Name(), "House");
    ASSERT_TRUE(CellOf(103401));
    EXPECT_TRUE(CellOf(103401)->FirstCompleteNoticeIcon->ActiveSelf());
    EXPECT_FALSE(ShownColoured("House"));

    MainView().ColoringTargetInfos().front().coloringTargetNoticeButton->Press();
    // The extra 0.1 s carries the clock past the end of the object's event, so the checks don't
    // fall on its last frame.
    TickSeconds(ObjectEventSeconds + 0.1);
    EXPECT_TRUE(ShownColoured("House"));
    // House is counted and Oak, never coloured, is not: one of two.
    EXPECT_EQ(Main().ColoringObjectCountText(), "1/2");
    EXPECT_FALSE(CellOf(103401)->FirstCompleteNoticeIcon->ActiveSelf());
}

}  // namespace
}  // namespace DioramaPlayTests
