/*
 * Drives the developer panel over a running game and checks that its commands act in the screen
 * that is active and nowhere else. The fixture puts the colouring view model on the client's own
 * messenger, so a command executed on the panel's view model can reach both screens at once. The
 * test starts in the diorama screen, opens an object's colouring from its cell and tries both sets
 * of commands in both places. Results are read from item stacks, object states, voxel progress and
 * the save file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/coloring/ColoringGameState.h"
#include "game/coloring/ColoringViewModel.h"
#include "game/coloring/ColoringWindow.h"
#include "game/coloring/voxel/VoxelColoringObject.h"
#include "game/data/GameDataSave.h"
#include "game/data/GameDataService.h"
#include "game/data/ItemGameData.h"
#include "game/data/ItemTable.h"
#include "game/data/Table.h"
#include "game/data/TutorialGameData.h"
#include "game/devpanel/AdminMode.h"
#include "game/devpanel/AdminSettingsView.h"
#include "game/devpanel/AdminViewModel.h"
#include "game/devpanel/AdminWindow.h"
#include "game/diorama/DioramaPlayObjectCellView.h"
#include "platform/engine/Resources.h"
#include "platform/touch/Fingers.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RecyclingListView.h"
#include "tests/game/diorama/DioramaPlayFixture.h"
#include "tools/contentpack/ChunkMeshBuilder.h"
#include "tools/contentpack/ColoringObjectTemplateWriter.h"
#include "tools/contentpack/VoxelModel.h"

namespace DevPanelTests {
namespace {

using Admin::AdminViewModel;
using Content::GameState::ColoringGameState;
using CompleteState = Content::GameData::ColoringObjectGameData::ColoringCompleteState;

constexpr std::int32_t BombId = 11;
constexpr std::int32_t HintId = 12;

/// The game as a tester meets it: the diorama screen and the colouring screen on the app-wide messenger,
/// both listening for admin messages all the time, a player with two items, and the developer panel placed
/// as a developer build places it.
class AdminCommandsTest : public DioramaPlayTests::DioramaPlayTest {
protected:
    AdminCommandsTest() {
        // Finger state is static and outlives a test, so it is cleared here and again in the
        // destructor.
        Touch::Fingers::Reset();
        // The item rows go into the table before NewDioramaGame looks the items up by these ids.
        for (std::int32_t id : {BombId, HintId}) {
            auto row = std::make_shared<ItemTable>();
            row->Id = id;
            Table::Add<ItemTable>(Table::ItemTable, id, row);
        }
        // This must be the client's messenger, because admin messages go out on that one; a view
        // model on a messenger of its own would not hear them.
        coloring = std::make_shared<Content::Coloring::ColoringViewModel>(&client->Messenger());
        coloringWindow = gui->GetOrCreateWindow<Content::Coloring::ColoringWindow>(
            Locator(), gui->MainWindowContainer(), Content::BrimlowGUIManager::TemplatePath_ColoringWindow,
            coloring);
        // EXPECT rather than ASSERT: a fatal assertion returns from its function, which gtest does
        // not allow in a constructor.
        EXPECT_TRUE(coloringWindow);
        mode = Admin::AdminMode::PlaceInScene();
        EXPECT_TRUE(mode);
    }
    ~AdminCommandsTest() override { Touch::Fingers::Reset(); }

    /// Diorama 100034 of two objects, the first with a small model to colour; items at 3 each.
    void NewDioramaGame() {
        AddDiorama(100034, {{103401, "House"}, {103402, "Oak"}});
        NewGame();
        client->GameDataService()->GetTutorialGameData()->SetTutorialCompleted(true);
        for (std::int32_t id : {BombId, HintId})
            client->GameDataService()->GetItemGameData(id)->ItemStackCount().SetValue(3);
        // The parity of x + y + z alternates the value between neighbours: (0,0,0) gives 0 and
        // (1,0,0) gives 1, so the 12 voxels split six and six.
        auto model = ContentPack::VoxelModel::Fill(
            3, 2, 2, {Engine::Color32(220, 80, 70, 255), Engine::Color32(90, 180, 90, 255)},
            [](int x, int y, int z) { return (x + y + z) % 2; });
        std::string error;
        auto meshes = ContentPack::ChunkMeshBuilder::Build(model, error);
        ASSERT_TRUE(meshes) << error;
        // The folder and name given here must match the "Models/House" path loaded below.
        Base::Status written =
            ContentPack::ColoringObjectTemplateWriter::Write(*meshes, Resources(), "Models", "House");
        ASSERT_TRUE(written) << written.Message();
        Object(103401)->coloringObjectTemplateForTestPlay = Engine::Resources::Load("Models/House");
    }

    /// Opens the panel when it is closed, then its settings view, and lets the views bind.
    Admin::AdminSettingsView& OpenSettings() {
        // The window does not exist until the first opening, so the null check has to come before
        // Visibility().
        if (!mode->AdminWindow() || !mode->AdminWindow()->Visibility()) {
            mode->openAdminWindowButton->Press();
            // Fifteen frames let the window's show transition end before its buttons are used.
            Tick(15);
        }
        // The command panel is chosen when the settings view is shown, so this press is what makes
        // it follow a change of screen.
        mode->AdminWindow()->OpenAdminSettingsViewButton->Press();
        Tick();
        return *mode->AdminWindow()->AdminSettingsView;
    }
    // Needs a window that has been opened: call OpenSettings() first, or this dereferences null.
    AdminViewModel& Panel() const { return *mode->AdminWindow()->ViewModel(); }
    // Names the command panels that are active together with all their parents, in the fixed order
    // of the list below.
    std::vector<std::string> ShownPanels() const {
        const Admin::AdminSettingsView& view = *mode->AdminWindow()->AdminSettingsView;
        std::vector<std::string> shown;
        for (const auto* panel :
             {&view.LobbyPanel, &view.ColoringPlayPanel, &view.DioPlayPanel, &view.DioPlayTestPanel}) {
            if (*panel && (*panel)->ActiveInHierarchy())
                shown.push_back((*panel)->Name());
        }
        return shown;
    }
    // Bomb first, then hint; SavedStacks() keeps the same order, so the two can be compared with
    // the same expected values.
    std::vector<std::int32_t> Stacks() const {
        std::vector<std::int32_t> stacks;
        for (std::int32_t id : {BombId, HintId})
            stacks.push_back(client->GameDataService()->GetItemGameData(id)->ItemStackCount().Value());
        return stacks;
    }
    std::vector<CompleteState> States() const {
        return {Object(103401)->CurrColoringCompleteState(), Object(103402)->CurrColoringCompleteState()};
    }
    /// The item stacks the save file holds, or none without a file.
    std::vector<std::int32_t> SavedStacks() const {
        // The empty result differs from any pair of stacks, so a comparison with expected values
        // fails when nothing was saved.
        if (!Content::GameData::GameDataSave::DefaultSaveFileExists())
            return {};
        // Loading into a separate service reads what is on disk and leaves the running game's data
        // alone.
        Content::Service::GameDataService loaded;
        EXPECT_TRUE(Content::GameData::GameDataSave().Load(loaded));
        std::vector<std::int32_t> stacks;
        for (std::int32_t id : {BombId, HintId})
            stacks.push_back(loaded.GetItemGameData(id)->ItemStackCount().Value());
        return stacks;
    }
    // Searches the active cells of the list, so an object without one gives null. Cells are
    // recycled, so look the cell up again rather than keep the pointer.
    Content::DioramaPlay::DioramaPlayObjectCellView* CellOf(std::int32_t id) const {
        for (Widgets::ListCellView* cell : MainView().objectCellScroller->ActiveCellViews()) {
            auto* objectCell = dynamic_cast<Content::DioramaPlay::DioramaPlayObjectCellView*>(cell);
            if (objectCell && objectCell->ColoringObjectGameData()->Id() == id)
                return objectCell;
        }
        return nullptr;
    }
    // Executes the diorama and test-play commands directly on the view model, so they run even
    // where the settings view shows no button for them. The last three also hide the settings
    // view.
    void DioramaCommands() {
        AdminViewModel& panel = Panel();
        for (auto command :
             {&AdminViewModel::DioPlay_InitializeCommand, &AdminViewModel::DioPlay_OneNoticeCompleteCommand,
              &AdminViewModel::DioPlay_AllNoticeCompleteCommand,
              &AdminViewModel::DioPlay_NoEventAllCompleteCommand,
              &AdminViewModel::DioTestPlay_PlayDioramaCompleteEventCommand,
              &AdminViewModel::DioTestPlay_playDioramaCompleteStateEventCommand,
              &AdminViewModel::DioTestPlay_playDioramaIncompleteStateEventCommand})
            (panel.*command)().Execute();
    }

    std::shared_ptr<Content::Coloring::ColoringViewModel> coloring;
    Content::Coloring::ColoringWindow* coloringWindow = nullptr;
    // Turns null once admin mode's object is destroyed, as leaving admin mode does.
    Engine::Ref<Admin::AdminMode> mode;
};

// In the diorama screen the panel shows the diorama's commands, which act there; the colouring commands
// change nothing. In the colouring screen opened from it, the colouring commands act and the diorama's
// change nothing, neither in the colouring nor in the diorama's saved objects.
TEST_F(AdminCommandsTest, EachCommandReachesOnlyItsScreen) {
    NewDioramaGame();
    ASSERT_TRUE(Enter(100034));

    Admin::AdminSettingsView* settings = &OpenSettings();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"DioPlayPanel"});
    // Executed on the view model because the colouring panel is not shown in this screen.
    Panel().ColoringPlay_RechargeItemAllCommand().Execute();
    Panel().ColoringPlay_DropItemAllCommand().Execute();
    Panel().ColoringPlay_ColoringCompleteCommand().Execute();
    Tick();
    EXPECT_EQ(Stacks(), (std::vector<std::int32_t>{3, 3}));
    EXPECT_EQ(States(),
              (std::vector<CompleteState>{CompleteState::NotCompleted, CompleteState::NotCompleted}));
    EXPECT_EQ(Object(103401)->CompleteProgress().Value(), 0);
    // No file exists yet, so none of the three commands caused a save.
    EXPECT_FALSE(Content::GameData::GameDataSave::DefaultSaveFileExists());
    // The colouring commands hide the settings view themselves, whether or not a screen acted on
    // the message; hence the reopening below.
    EXPECT_FALSE(settings->Visibility());

    settings = &OpenSettings();
    settings->dioPlayAllNoticeCompleteButton->Press();
    EXPECT_EQ(States(), (std::vector<CompleteState>{CompleteState::FirstCompleteNotice,
                                                    CompleteState::FirstCompleteNotice}));
    EXPECT_EQ(Object(103402)->CompleteProgress().Value(), 100);
    // Diorama commands leave the view open, so the next button can be pressed without reopening
    // it.
    EXPECT_TRUE(settings->Visibility());
    settings->dioPlayInitializeButton->Press();
    EXPECT_EQ(States(),
              (std::vector<CompleteState>{CompleteState::NotCompleted, CompleteState::NotCompleted}));
    EXPECT_TRUE(Content::GameData::GameDataSave::DefaultSaveFileExists());
    settings->CloseButton->Press();
    TickSeconds(1.0);

    ASSERT_TRUE(CellOf(103401));
    CellOf(103401)->Button->Press();
    // Waits for the state, the window, the cover and the voxel object together; the last is
    // dereferenced below.
    ASSERT_TRUE(TickUntil([this] {
        return IsActive<ColoringGameState>() && coloringWindow->Visibility() && !CoverShown() &&
               coloring->TargetVoxelColoringObject();
    }));
    TickSeconds(1.5);  // the play's first colour is chosen
    VoxelColoringObject& voxels = *coloring->TargetVoxelColoringObject();
    settings = &OpenSettings();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"ColoringPlayPanel"});
    DioramaCommands();
    // Gives any delayed effect a second to appear before the checks that nothing changed.
    TickSeconds(1.0);
    EXPECT_EQ(voxels.GetColoringCompleteProgressPercent(), 0);
    EXPECT_EQ(Stacks(), (std::vector<std::int32_t>{3, 3}));
    // The all-notice command among these set both objects to FirstCompleteNotice in the diorama
    // screen; here they stay as the initialize command left them.
    EXPECT_EQ(States(),
              (std::vector<CompleteState>{CompleteState::NotCompleted, CompleteState::NotCompleted}));
    EXPECT_TRUE(IsActive<ColoringGameState>());

    settings = &OpenSettings();
    settings->rechargeItemAllButton->Press();
    // The starting 3 plus a recharge of 50 makes 53.
    EXPECT_EQ(Stacks(), (std::vector<std::int32_t>{53, 53}));
    EXPECT_EQ(SavedStacks(), (std::vector<std::int32_t>{53, 53}));
    EXPECT_FALSE(settings->Visibility());
    // Recharging hid the settings view, so it is opened again for this press and for the next one.
    OpenSettings().dropItemAllButton->Press();
    EXPECT_EQ(Stacks(), (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(SavedStacks(), (std::vector<std::int32_t>{0, 0}));
    OpenSettings().objectColoringCompleteButton->Press();
    // Checked without a tick in between: completion reaches both the voxels and the object's saved
    // progress within the press.
    EXPECT_EQ(voxels.GetColoringCompleteProgressPercent(), 100);
    EXPECT_EQ(Object(103401)->CompleteProgress().Value(), 100);
    // The streamed message is evaluated on failure alone, so front() is not called on an empty
    // list.
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

}  // namespace
}  // namespace DevPanelTests
