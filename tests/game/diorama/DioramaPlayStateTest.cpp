/*
 * Drives the diorama play state through whole visits: tables are filled, a game is started, a
 * diorama is entered, and the tests check the loaded scene, the shown colours, the logged events
 * and the way back to the lobby. State changes and scene loads take several frames, so each step
 * waits with TickUntil before anything is checked. Most visits load their scene through the
 * fixture's bundles, which record the paths asked for and can be told to fail; the test diorama is
 * read from resource files instead.
 */
#include <gtest/gtest.h>

#include "game/core/states/StartupGameState.h"
#include "game/data/DioramaTable.h"
#include "game/data/PlayerTable.h"
#include "game/data/Table.h"
#include "game/data/TableDataManager.h"
#include "game/diorama/DioramaPlayCompleteView.h"
#include "game/lobby/LobbyGameState.h"
#include "platform/base/Files.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "tests/game/diorama/DioramaPlayFixture.h"

namespace DioramaPlayTests {
namespace {

using Content::GameState::DioramaPlayGameState;
using Content::GameState::LobbyGameState;

// A lookup by name gives null once the scene is unloaded, so the tests use this to prove that
// leaving, or a refused entry, leaves no scene behind.
bool SceneLoaded(std::string_view name) {
    return Engine::SceneManager::GetSceneByName(name) != nullptr;
}

class DioramaPlayStateTest : public DioramaPlayTest {
protected:
    // Only the diorama's id can be changed; the object ids stay 103401 to 103403. Each test calls
    // it before NewGame, so the rows exist when the game starts.
    void AddThreeObjects(std::int32_t id = 100034) {
        AddDiorama(id, {{103401, "House"}, {103402, "Oak"}, {103403, "Duck"}});
    }
};

TEST_F(DioramaPlayStateTest, EntryLoadsTheSceneBindsItsWorldAndShowsTheSavedStates) {
    AddThreeObjects();
    NewGame();
    // The three objects cover three states: House is confirmed, Oak still waits for its notice,
    // and Duck is left untouched. They are set before entry because the test is about what the
    // scene shows on opening.
    Object(103401)->SetComplteNotice(ColoringCompleteState::Completed);
    Object(103402)->SetComplteNotice(ColoringCompleteState::FirstCompleteNotice);
    ASSERT_TRUE(Enter(100034));

    Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->Name(), "Diorama100034");
    EXPECT_EQ(bundles->sceneLoads, (std::vector<std::string>{ScenePath(100034)}));
    ASSERT_TRUE(World());
    EXPECT_EQ(World()->DioramaId(), 100034);
    EXPECT_FALSE(startupCamera->GetGameObject()->ActiveSelf());
    // Only a confirmed object is coloured; a waiting notice keeps it, and the structures, uncoloured.
    EXPECT_TRUE(ShownColoured("House"));
    EXPECT_FALSE(ShownColoured("Oak"));
    EXPECT_FALSE(ShownColoured("Duck"));
    EXPECT_FALSE(ShownColoured("Ground"));
    EXPECT_EQ(Main().DioramaGameData(), Diorama(100034));
    // Oak's waiting notice does not count as coloured, so only House makes up the 1 of "1/3".
    EXPECT_EQ(Main().ColoringObjectCountText(), "1/3");
    EXPECT_TRUE(window->Visibility());
    EXPECT_FALSE(window->themePlayCompleteView->Visibility());
    EXPECT_EQ(EventCount("DioScn_Enter"), 1);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Info, "Loads scene '" + ScenePath(100034) + "' completed."));
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

TEST_F(DioramaPlayStateTest, EveryObjectCompletedColoursTheStructuresToo) {
    AddThreeObjects();
    NewGame();
    // With no object left unconfirmed, the structure "Ground" turns coloured as well, although it
    // has no colouring object of its own.
    for (std::int32_t id : {103401, 103402, 103403})
        Object(id)->SetComplteNotice(ColoringCompleteState::Completed);
    ASSERT_TRUE(Enter(100034));
    for (const char* name : {"House", "Oak", "Duck", "Ground"})
        EXPECT_TRUE(ShownColoured(name)) << name;
}

TEST_F(DioramaPlayStateTest, LeavingUnloadsTheSceneAndSwitchesTheStartupCameraBackOn) {
    AddThreeObjects();
    NewGame();
    ASSERT_TRUE(Enter(100034));
    // The reference turns false when its object is destroyed, so keeping it across the exit shows
    // that the world itself is gone, not merely that World() stopped returning it.
    Engine::Ref<::VoxelDioramaWorld> world(World());

    Main().BackCommand().Execute();
    // The lobby state can be active while the cover is still up, so the wait asks for both before
    // the views and the scene are checked.
    ASSERT_TRUE(TickUntil([this] { return IsActive<LobbyGameState>() && !CoverShown(); }));
    EXPECT_FALSE(SceneLoaded("Diorama100034"));
    EXPECT_FALSE(world);
    EXPECT_TRUE(startupCamera->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(window->Visibility());
    EXPECT_TRUE(lobby->Visibility());
}

TEST_F(DioramaPlayStateTest, EveryVisitLoadsAFreshWorld) {
    AddThreeObjects();
    NewGame();
    ASSERT_TRUE(Enter(100034));
    // Held through the second entry to show that the first world was destroyed and not reused; the
    // two recorded loads show that the scene was fetched again.
    Engine::Ref<::VoxelDioramaWorld> first(World());
    Main().BackCommand().Execute();
    ASSERT_TRUE(TickUntil([this] { return IsActive<LobbyGameState>() && !CoverShown(); }));
    ASSERT_TRUE(Enter(100034));
    EXPECT_FALSE(first);
    EXPECT_TRUE(World());
    EXPECT_EQ(bundles->sceneLoads.size(), 2u);
}

// A load that fails, or a scene without a world, sends the player to the lobby without a trace of the
// previous visit's world: the main view never opens and nothing of the diorama is applied.
TEST_F(DioramaPlayStateTest, AFailedLoadOrASceneWithoutAWorldGoesToTheLobby) {
    // Both cases must end in the same way: one scene never loads, the other loads but holds no
    // world to bind.
    struct Case {
        const char* name;
        bool failLoad;
    };
    for (const Case& c : {Case{"failed load", true}, Case{"no world", false}}) {
        SCOPED_TRACE(c.name);
        // Each pass starts from empty tables, so the player row is put back along with the
        // dioramas before NewGame.
        Table::ClearForTests();
        auto player = std::make_shared<PlayerTable>();
        player->Id = 1;
        Table::Add<PlayerTable>(Table::PlayerTable, 1, player);
        AddThreeObjects();
        // Stripping every component from the scene's root object removes the world component,
        // while the scene file itself stays loadable.
        AddDiorama(100035, {{103501, "Bowl"}}, [](nlohmann::json& scene) {
            scene["objects"][0]["components"] = nlohmann::json::array();
        });
        Content::TableDataManager::Instance()->ResetCountsForTests();
        NewGame();
        // A good visit comes first, so that there is a previous world and view model state which
        // the refused entry could wrongly show.
        ASSERT_TRUE(Enter(100034));
        ASSERT_TRUE(World());
        Main().BackCommand().Execute();
        ASSERT_TRUE(TickUntil([this] { return IsActive<LobbyGameState>() && !CoverShown(); }));
        // The good visit has already logged its entry, so the later check compares against this
        // count and not against zero.
        const int enters = EventCount("DioScn_Enter");
        int opened = 0;
        // The subscription lasts until the end of the pass and counts requests to open the main
        // view; it starts after the good visit, so that visit's opening is not counted.
        Mvvm::Subscription opening =
            viewModel->OpenDioramaPlayMainViewRequest().Subscribe([&](const auto&) { ++opened; });

        bundles->failScenes = c.failLoad;
        // The failing load uses 100034, which opened a moment ago, so the failure comes from the
        // load and not from the scene's content.
        RequestDiorama(c.failLoad ? 100034 : 100035);
        // The lobby is already active when the request is made, so waiting for it alone could
        // succeed at once. Seeing the play state first proves that the entry was really tried.
        ASSERT_TRUE(TickUntil([this] { return IsActive<DioramaPlayGameState>(); }));
        ASSERT_TRUE(TickUntil([this] { return IsActive<LobbyGameState>() && !CoverShown(); }));
        EXPECT_FALSE(World());
        EXPECT_EQ(EventCount("DioScn_Enter"), enters);
        EXPECT_EQ(opened, 0);
        EXPECT_EQ(Main().DioramaGameData(), Diorama(100034));  // the main view model keeps its last visit
        EXPECT_FALSE(Main().TargetVoxelDioramaWorld());
        EXPECT_FALSE(SceneLoaded("Diorama100035"));
        EXPECT_TRUE(startupCamera->GetGameObject()->ActiveSelf());
        // The next pass begins with a visit that has to load, so loads must work again.
        bundles->failScenes = false;
    }
}

TEST_F(DioramaPlayStateTest, TheTutorialLoadFunnelIsLoggedOnlyWhenEnteringFromStartup) {
    AddDiorama(100033, {{103301, "Cube4"}, {103302, "Oak"}});
    NewGame();
    ASSERT_TRUE(Enter(100033));
    EXPECT_EQ(EventCount("Tuto02_StartupToDioScnLoadEnd"), 0);  // from the test-play start-up

    // The load's completion runs while the previous state is the start-up state.
    Main().BackCommand().Execute();
    ASSERT_TRUE(TickUntil([this] { return IsActive<LobbyGameState>() && !CoverShown(); }));
    // Going through the start-up state makes it the previous state of the next entry. The count
    // covers both visits, so a total of 1 means that only the second was logged.
    Machine()->SetNextState<Content::GameState::StartupGameState>(true, false);
    ASSERT_TRUE(TickUntil([this] { return IsActive<Content::GameState::StartupGameState>(); }));
    ASSERT_TRUE(Enter(100033));
    EXPECT_EQ(EventCount("Tuto02_StartupToDioScnLoadEnd"), 1);
}

TEST_F(DioramaPlayStateTest, ATestDioramaLoadsByItsPathFromTheShippedScenes) {
    AddThreeObjects();
    NewGame();
    // The template path is turned into its resource file name, and the sample scene's bytes are
    // written there, so the state can find the scene without a bundle.
    const std::string shipped = std::string(Engine::Template::FileFor("Scenes/DioramaTest"));
    ASSERT_TRUE(Base::Files::WriteAtomic(
        Resources() / shipped,
        std::string(assets->files[ScenePath(100034)].begin(), assets->files[ScenePath(100034)].end())));
    // The scene's materials are its own files.
    for (const char* material : {"Materials/NotColored.json", "Materials/Ground.json", "Materials/House.json",
                                 "Materials/Oak.json", "Materials/Duck.json"}) {
        const auto& bytes = assets->files[material];
        ASSERT_TRUE(
            Base::Files::WriteAtomic(Resources() / material, std::string(bytes.begin(), bytes.end())));
    }
    // The row sets nothing but the scene path. Its id keeps the default, which is why the bound
    // world reports diorama 0 below.
    auto row = std::make_shared<DioramaTable>();
    row->SceneFilePath = "Scenes/DioramaTest";
    auto test = std::make_shared<Content::GameData::DioramaGameData>(row);

    client->StartGameStateForTestPlay_DioramaPlay(test);
    State()->SetTargetDioramaGameData(test);
    EXPECT_TRUE(State()->IsTestPlay());
    Machine()->SetNextState<DioramaPlayGameState>(true, false);
    ASSERT_TRUE(TickUntil(
        [this] { return IsActive<DioramaPlayGameState>() && MainView().Visibility() && !CoverShown(); }));
    // An empty list shows that the path in the row was used and no bundle scene was requested.
    EXPECT_TRUE(bundles->sceneLoads.empty());
    ASSERT_TRUE(World());
    EXPECT_EQ(World()->DioramaId(), 0);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Path(), "Scenes/DioramaTest");
    EXPECT_EQ(EventCount("Tuto02_StartupToDioScnLoadEnd"), 0);
}

// The cover goes only after 0.33 s of real time with the diorama open, however slowly game time runs.
TEST_F(DioramaPlayStateTest, TheCoverWaitsARealThirdOfASecondAfterTheDioramaIsOpen) {
    AddThreeObjects();
    NewGame();
    // At a tenth of normal speed, 0.33 s of game time would last 3.3 s of real time. The upper
    // bound of 0.83 s would then fail, so the test tells a real-time wait from a game-time one.
    Engine::Time::SetTimeScale(0.1f);
    RequestDiorama(100034);
    ASSERT_TRUE(TickUntil([this] { return MainView().Visibility(); }));
    const double opened = Engine::Time::GetRealtimeSinceStartupAsDouble();
    ASSERT_TRUE(TickUntil([this] { return !CoverShown(); }));
    const double waited = Engine::Time::GetRealtimeSinceStartupAsDouble() - opened;
    EXPECT_GE(waited, DioramaPlayGameState::ScreenSettleSeconds);
    EXPECT_LT(waited, DioramaPlayGameState::ScreenSettleSeconds + 0.5);
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(DioramaPlayStateTest, WithoutADioramaTheStateLogsAndLeavesForTheLobby) {
    AddThreeObjects();
    NewGame();
    // A null diorama still counts as test play. The state is entered, logs the error and moves on
    // to the lobby without asking for any scene.
    client->StartGameStateForTestPlay_DioramaPlay(nullptr);
    EXPECT_TRUE(State()->IsTestPlay());
    Machine()->SetNextState<DioramaPlayGameState>(true, false);
    ASSERT_TRUE(TickUntil([this] { return IsActive<DioramaPlayGameState>(); }));
    ASSERT_TRUE(TickUntil([this] { return IsActive<LobbyGameState>() && !CoverShown(); }));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "without a diorama"));
    EXPECT_TRUE(bundles->sceneLoads.empty());
    EXPECT_TRUE(lobby->Visibility());
    EXPECT_FALSE(window->Visibility());
}

}  // namespace
}  // namespace DioramaPlayTests
