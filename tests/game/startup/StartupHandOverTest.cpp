// Where start-up hands over when the game data or the screens are not what it expects, and the test-play
// start-ups.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "game/coloring/ColoringGameState.h"
#include "game/core/states/StartupForTestPlayGameState.h"
#include "game/core/states/StartupGameState.h"
#include "game/data/ColoringObjectGameData.h"
#include "game/data/ColoringObjectTable.h"
#include "game/data/DioramaGameData.h"
#include "game/data/DioramaTable.h"
#include "game/data/GameDataService.h"
#include "game/diorama/DioramaPlayGameState.h"
#include "game/lobby/LobbyGameState.h"
#include "game/ui/LocStrings.h"
#include "platform/base/Files.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/mvvm/ApplicationContext.h"
#include "tests/game/startup/StartupFixture.h"

namespace StartupTests {
namespace {

using Content::GameState::ColoringGameState;
using Content::GameState::DioramaPlayGameState;
using Content::GameState::LobbyGameState;
using Content::GameState::StartupGameState;

// Puts one thing out of the ordinary before the game starts (a table, a resource, a service or the
// entry point), then runs frames and checks where start-up ends. The outcome is read from three
// sides: the active state, the analytics events and the log. Content, resources and services must
// be in place before the state machine starts, because start-up reads them as the frames run.
class StartupHandOverTest : public StartupFixture {
protected:
    /// The sample tables without the tutorial diorama and its objects.
    static std::map<std::string, std::string> TablesWithoutTheTutorialDiorama() {
        std::map<std::string, std::string> tables = SampleTables();
        // Parses a table as a JSON array and writes it back without the rows whose key is 100033.
        // The table name must exist in the sample: operator[] would otherwise insert an empty
        // string, on which parse throws.
        const auto drop = [&tables](const char* table, const char* key) {
            nlohmann::json rows = nlohmann::json::parse(tables[table]);
            nlohmann::json kept = nlohmann::json::array();
            for (const auto& row : rows) {
                if (row[key] != 100033)
                    kept.push_back(row);
            }
            tables[table] = kept.dump();
        };
        // Both tables are filtered, by different keys: without the second call, colouring objects
        // would still refer to a diorama that is gone.
        drop("DioramaTable", "Id");
        drop("ColoringObjectTable", "DioramaId");
        return tables;
    }

    /// A private copy of the build's resources (the test-play models left out), made the resources root.
    std::filesystem::path UsePrivateResources() {
        const std::filesystem::path shipped = TestSupport::BuildDir() / "app" / "resources";
        const std::filesystem::path copy = dataDir.Path() / "resources";
        std::filesystem::create_directories(copy);
        // Walks the top-level entries; the recursive option brings each directory's subtree along,
        // so leaving out one name here leaves out everything below it.
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            if (entry.path().filename() != "TestPlay")
                std::filesystem::copy(entry.path(), copy / entry.path().filename(),
                                      std::filesystem::copy_options::recursive);
        }
        // The root moves once the copy is complete, and a test must call this before start-up
        // loads its windows. The returned path lets it overwrite a template without touching the
        // build's own files.
        Engine::Resources::SetRoot(copy);
        return copy;
    }

    // Searches the log for the transition, so it also finds a state that was entered and left
    // again, which IsActive can't see. The name is given without its namespace.
    bool SwitchedTo(const char* state) const {
        return log.Contains(std::string("-> Content::GameState::") + state);
    }
};

TEST_F(StartupHandOverTest, WithoutTheTutorialDioramaANewGameGoesToTheLobby) {
    WriteContent(TablesWithoutTheTutorialDiorama(), SampleMessages());
    Boot();
    ASSERT_TRUE(RunUntil([&] { return IsActive<LobbyGameState>(); }));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "invalid tutorialdioramaGameDataTableId : 100033"));
    // The event goes out although the diorama isn't found, so it does not prove a hand-over to the
    // diorama; the transition is checked separately.
    EXPECT_TRUE(Sent("Tuto01_StartupToDioScnLoadStart"));
    EXPECT_FALSE(SwitchedTo("DioramaPlayGameState"));
    // Reaching the lobby this way does not count the tutorial as completed.
    EXPECT_FALSE(client->GameDataService()->GetTutorialGameData()->TutorialCompleted());
}

TEST_F(StartupHandOverTest, AMessageTableThatDoesNotLoadStillEndsTheProgressAndHandsOver) {
    // An absent optional leaves the message table out of the bundle, while the six game tables
    // stay intact.
    WriteContent(SampleTables(), std::nullopt);
    Boot();
    std::shared_ptr<StartupViewModel> model;
    // The condition stores the view model as soon as it exists. Holding the shared pointer keeps
    // it readable after start-up has handed over, when the progress is checked.
    ASSERT_TRUE(RunUntil([&] { return (model = ViewModel()) != nullptr; }));
    ASSERT_TRUE(RunUntil([&] { return IsActive<DioramaPlayGameState>(); }));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "Load BrimlowDioramaStringTable.CSV failure! Error:"));
    EXPECT_EQ(model->ProgressBar().Progress(), 1.0f);
    EXPECT_EQ(model->ProgressDescription(), "100%");
}

TEST_F(StartupHandOverTest, AWindowThatCannotBeLoadedEndsInANoticeInsteadOfTheHandOver) {
    const std::filesystem::path resources = UsePrivateResources();
    // A template without the window it should carry.
    ASSERT_TRUE(Base::Files::WriteAtomic(resources / "Prefabs/GUI/Coloring/ColoringWindow.json",
                                         R"({"name": "ColoringWindow", "rectTransform": {}})"));
    WriteSampleContent();
    Boot();
    EXPECT_EQ(WaitForConfirmDialog(), Text(LocStrings::Patch_PatchFailed));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error,
                             "Start-up stops: can't load the window 'Prefabs/GUI/Coloring/ColoringWindow'"));
    // Gives the sequence 120 more frames in which a hand-over would show, so the checks below
    // don't pass merely because they came too early.
    Tick(120);
    EXPECT_TRUE(IsActive<StartupGameState>());
    // The diorama window's own template is intact, yet the window is missing too: loading stops at
    // the failing window and does not go on to this one.
    EXPECT_FALSE(gui->GetWindowByTemplateName(Content::BrimlowGUIManager::TemplatePath_DioramaPlayWindow));
    EXPECT_FALSE(Sent("Startup_LoadAll_Complete"));
    // Confirming the notice is what leads to the quit request; until then the game stays in the
    // start-up state.
    Click(ShownConfirmDialog(), -1);
    EXPECT_TRUE(RunUntil([] { return Engine::Application::IsQuitRequested(); }));
}

TEST_F(StartupHandOverTest, NoTutorialDataAtTheHandOverEndsInANoticeInsteadOfAState) {
    WriteSampleContent();
    // The application context serves a data service that holds no game: registered first, it stays, and
    // the client loads its game into its own.
    Mvvm::ApplicationContext::GetApplicationContext()
        .GetContainer()
        .Register<Content::Service::GameDataService>(std::make_shared<Content::Service::GameDataService>());
    Boot();
    EXPECT_EQ(WaitForConfirmDialog(), Text(LocStrings::Patch_PatchFailed));
    EXPECT_TRUE(log.Contains("gameDataService.GetTutorialGameData() == null"));
    Tick(60);
    EXPECT_TRUE(IsActive<StartupGameState>());
    // The missing tutorial data is noticed before the event would be sent, unlike a missing
    // diorama, where the event is already out.
    EXPECT_FALSE(Sent("Tuto01_StartupToDioScnLoadStart"));
}

TEST_F(StartupHandOverTest, ADioramaTestPlayGoesToItsDioramaWithoutLookingAtTheTutorial) {
    WriteSampleContent();
    auto row = std::make_shared<DioramaTable>();
    row->Id = 100034;
    auto diorama = std::make_shared<Content::GameData::DioramaGameData>(row);
    // Takes the place of Boot, which would begin the ordinary start-up. The member must be set
    // because IsActive answers false while it is null.
    client = Content::Game::BrimlowGameClient::Instance().Get();
    client->Initialize();
    // Without this report the sequence would wait for analytics until its time limit of one
    // second.
    analytics->ReportDependencyCheck(Sdk::DependencyStatus::Available);
    client->StartGameStateForTestPlay_DioramaPlay(diorama);
    ASSERT_TRUE(RunUntil([&] { return IsActive<DioramaPlayGameState>(); }));
    // Compares the pointers, so the very object handed in must arrive, not an equal one looked up
    // in the tables by its id.
    EXPECT_EQ(client->StateMachine()->GetState<DioramaPlayGameState>()->DioramaGameData(), diorama);
    EXPECT_FALSE(Sent("Tuto01_StartupToDioScnLoadStart"));
    EXPECT_TRUE(Sent("Startup_LoadAll_Complete"));
}

TEST_F(StartupHandOverTest, AColouringTestPlayColoursItsObjectAgainFromNothing) {
    WriteSampleContent();
    auto row = std::make_shared<ColoringObjectTable>();
    row->Id = 103301;
    row->DioramaId = 100033;
    auto object = std::make_shared<Content::GameData::ColoringObjectGameData>(row);
    client = Content::Game::BrimlowGameClient::Instance().Get();
    client->Initialize();
    analytics->ReportDependencyCheck(Sdk::DependencyStatus::Available);
    client->StartGameStateForTestPlay_ColoringPlay(object);
    ASSERT_TRUE(RunUntil([&] { return IsActive<ColoringGameState>(); }));
    auto* state = client->StateMachine()->GetState<ColoringGameState>();
    // Again the identical object is expected; the flag below makes the state start the colouring
    // over.
    EXPECT_EQ(state->previewColoringObject, object);
    EXPECT_TRUE(state->recolor);
    EXPECT_FALSE(Sent("Tuto01_StartupToDioScnLoadStart"));
}

}  // namespace
}  // namespace StartupTests
