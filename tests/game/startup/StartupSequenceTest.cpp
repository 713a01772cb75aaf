// The start-up sequence run by the real start-up state on a virtual clock, against a loopback content
// server and a loopback time server: its progress, its waits, its events and where it hands over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/coloring/ColoringWindow.h"
#include "game/core/clock/GlobalTimer.h"
#include "game/core/states/StartupGameState.h"
#include "game/data/GameDataSave.h"
#include "game/data/GameDataService.h"
#include "game/data/TutorialGameData.h"
#include "game/diorama/DioramaPlayGameState.h"
#include "game/diorama/DioramaPlayWindow.h"
#include "game/lobby/LobbyGameState.h"
#include "game/lobby/LobbyWindow.h"
#include "game/startup/PatchManager.h"
#include "game/ui/LoadingWindow.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/l10n/LocalizationManager.h"
#include "tests/game/startup/StartupFixture.h"

namespace StartupTests {
namespace {

using Content::BrimlowGUIManager;
using Content::GameState::DioramaPlayGameState;
using Content::GameState::LobbyGameState;
using Content::GameState::StartupGameState;

// Boots the whole game and follows the sequence to its hand-over, mostly to the tutorial diorama,
// once to the lobby. The tests compare what the view model reports, which events were sent and how
// often the content server was asked. Progress belongs to the start-up view model, which a test
// has to pick up while start-up is still running if it wants to read it after the hand-over.
class StartupSequenceTest : public StartupFixture {
protected:
    /// Runs until the start-up window's view model exists and its sequence has started.
    std::shared_ptr<StartupViewModel> RunToSequence() {
        // An enabled progress bar is the sign that the sequence runs. The check is an EXPECT
        // because ASSERT can't be used in a function that returns a value; after a timeout the
        // result may be null, so callers test it.
        EXPECT_TRUE(RunUntil([&] {
            auto model = ViewModel();
            return model && model->ProgressBar().Enable();
        }));
        return ViewModel();
    }
};

TEST(StartupPercentText, RoundsToTheNearestWholePercentWithHalvesToTheEvenOne) {
    // The eighths are exact in binary, so they give true halves: 12.5 goes down to 12 and 37.5 up
    // to 38, both even. 1/24 is about 4.17 percent and gives 4, and 1.5 is capped at 100%.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0%"},    {1.0f / 24.0f, "4%"}, {0.125f, "12%"}, {0.375f, "38%"}, {0.5f, "50%"},
        {0.625f, "62%"}, {0.875f, "88%"},      {1.0f, "100%"},  {1.5f, "100%"},
    };
    for (const auto& [progress, text] : cases)
        EXPECT_EQ(Content::Startup::StartupViewModel::PercentText(progress), text) << progress;
}

TEST_F(StartupSequenceTest, FirstLaunchLoadsEverythingInOrderAndOpensTheTutorialDiorama) {
    WriteSampleContent();
    Boot();
    auto model = RunToSequence();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->VersionInfo(), "version 1.2.7 (727) r3959 ");
    ASSERT_TRUE(RunUntil([&] { return IsActive<DioramaPlayGameState>(); }));

    // The model outlives the start-up window through the pointer held here. The bar keeps its full
    // value although it has been disabled by now.
    EXPECT_EQ(model->ProgressBar().Progress(), 1.0f);
    EXPECT_EQ(model->ProgressDescription(), "100%");
    EXPECT_FALSE(model->ProgressBar().Enable());
    EXPECT_FALSE(model->PatchDescriptionEnabled());

    const std::vector<std::string> funnel = {
        "AnalyticsInitialized",
        "Startup_DoStartup",
        "Startup_NTP_Req",
        "Startup_NTP_Complete",
        "Startup_PatchInfoDown_Complete",
        "Startup_ABManifestDown_Complete",
        "Startup_NeccessaryABDown_Complete",
        "Startup_LoadTable_Complete",
        "Startup_LoadAll_Complete",
        "Tuto01_StartupToDioScnLoadStart",
    };
    std::vector<std::string> sent = EventNames();
    // Cuts off what was sent after the funnel, so later events don't matter. The minimum keeps
    // resize from padding a short list with empty names; a missing event then shows as a shorter
    // list.
    sent.resize(std::min(sent.size(), funnel.size()));
    EXPECT_EQ(sent, funnel);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Info,
                             "Tables loaded: PlayerTable 1, ItemTable 3, ThemeTable 2, DioramaTable 3, "
                             "ColoringObjectTable 11, PR 0 rows"));

    // The tutorial diorama, and a new game that was saved nowhere yet.
    auto* dioramaState = client->StateMachine()->GetState<DioramaPlayGameState>();
    // Stops here when the diorama is null, since the next check dereferences it.
    ASSERT_TRUE(dioramaState->DioramaGameData());
    EXPECT_EQ(dioramaState->DioramaGameData()->Id(),
              Content::GameData::TutorialGameData::TutorialTargetDioramaId);
    EXPECT_TRUE(client->GameDataService()->GetPlayerGameData());
    EXPECT_EQ(ads->InitializeCount(), 1);
    EXPECT_TRUE(Patch::PatchManager::Instance()->DownloadedPatchInfo());
    // One request for each file shows that a first launch fetches it without repeating itself.
    EXPECT_EQ(server.CountRequests(MarketPath("PatchInfo.json")), 1);
    EXPECT_EQ(server.CountRequests(MarketPath("1/manifest.dat")), 1);
    EXPECT_EQ(server.CountRequests(MarketPath("1/table.bundle")), 1);

    // The diorama message table reached the terms.
    EXPECT_TRUE(L10n::LocalizationManager::GetTranslation("Diorama_100033_Healing"));
}

TEST_F(StartupSequenceTest, TheBuildsOwnContentTreeStartsTheGameOfflineThroughItsFileAddress) {
    // The build's settings name its packed content tree; nothing is served over HTTP.
    const std::string timeHost = Engine::Settings::GetString("ntpHost");
    const std::string timePort = Engine::Settings::GetString("ntpPort");
    Engine::Settings::Reload();
    // Stops the test early if the build names another kind of address, because the checks below
    // would then say nothing about a start from files.
    ASSERT_TRUE(Engine::Settings::GetString("BaseCdnUri").starts_with("file://"));
    Engine::Settings::Set("ntpHost", timeHost);
    Engine::Settings::Set("ntpPort", timePort);
    Boot();
    ASSERT_TRUE(RunUntil([&] { return IsActive<DioramaPlayGameState>(); }));
    // The content server is running but has seen no request, so the patch description, manifest
    // and tables came from the file address.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(Sent("Startup_LoadAll_Complete"));
    EXPECT_EQ(client->StateMachine()->GetState<DioramaPlayGameState>()->DioramaGameData()->Id(),
              Content::GameData::TutorialGameData::TutorialTargetDioramaId);
}

TEST_F(StartupSequenceTest, PostLoadUiCachesTheFourWindowsHiddenInTheirContainers) {
    WriteSampleContent();
    Boot();
    ASSERT_TRUE(RunUntil([&] { return IsActive<DioramaPlayGameState>(); }));

    // The order counts: the type checks further down pick the entries by index, 0 for loading to 3
    // for diorama play. The loading window belongs in the foreground container, the others in the
    // main one.
    const std::pair<const char*, Mvvm::WindowContainer*> windows[] = {
        {BrimlowGUIManager::TemplatePath_LoadingWindow, gui->ForgroundWindowContainer()},
        {BrimlowGUIManager::TemplatePath_LobbyWindow, gui->MainWindowContainer()},
        {BrimlowGUIManager::TemplatePath_ColoringWindow, gui->MainWindowContainer()},
        {BrimlowGUIManager::TemplatePath_DioramaPlayWindow, gui->MainWindowContainer()},
    };
    for (const auto& [path, container] : windows) {
        Mvvm::Window* window = gui->GetWindowByTemplateName(path);
        // A window that wasn't cached comes back as null; stopping here protects the calls that
        // follow.
        ASSERT_TRUE(window) << path;
        EXPECT_TRUE(window->IsCreated()) << path;
        EXPECT_EQ(window->GetWindowManager(), container) << path;
    }
    // The lookup returns the base type, so a cast that succeeds shows that the template produced
    // the right window class.
    EXPECT_TRUE(
        dynamic_cast<Content::Common::LoadingWindow*>(gui->GetWindowByTemplateName(windows[0].first)));
    EXPECT_TRUE(dynamic_cast<Content::Lobby::LobbyWindow*>(gui->GetWindowByTemplateName(windows[1].first)));
    EXPECT_TRUE(
        dynamic_cast<Content::Coloring::ColoringWindow*>(gui->GetWindowByTemplateName(windows[2].first)));
    EXPECT_TRUE(dynamic_cast<Content::DioramaPlay::DioramaPlayWindow*>(
        gui->GetWindowByTemplateName(windows[3].first)));
    // Each view model is on the app-wide messenger.
    for (const auto& [path, container] : windows) {
        // The cast gives null for a missing data context as well as for one that is not a view
        // model, so one assertion covers both.
        auto* model =
            dynamic_cast<Mvvm::ViewModelBase*>(gui->GetWindowByTemplateName(path)->GetDataContext().get());
        ASSERT_TRUE(model) << path;
        // Compares addresses: the model must use the client's own messenger, or messages sent
        // there would not reach it.
        EXPECT_EQ(model->GetMessenger(), &client->Messenger()) << path;
    }
    // The start-up window went with its state.
    EXPECT_FALSE(client->StateMachine()->GetState<StartupGameState>()->startupWindow);
}

TEST_F(StartupSequenceTest, ALaterLaunchWithTheTutorialDoneGoesToTheLobby) {
    WriteSampleContent();
    Boot();
    ASSERT_TRUE(RunUntil([&] { return IsActive<DioramaPlayGameState>(); }));
    // Sets the flag directly instead of playing the tutorial. The save has to come before
    // Relaunch, because the second run learns of it from the data directory, which Relaunch keeps
    // by default.
    client->GameDataService()->GetTutorialGameData()->SetTutorialCompleted(true);
    ASSERT_TRUE(client->SaveGame());

    Relaunch();
    Boot();
    ASSERT_TRUE(RunUntil([&] { return IsActive<LobbyGameState>(); }));
    EXPECT_TRUE(client->GameDataService()->GetTutorialGameData()->TutorialCompleted());
    // The first run did send this event, so the check also relies on Relaunch starting a fresh
    // record of events.
    EXPECT_FALSE(Sent("Tuto01_StartupToDioScnLoadStart"));
    // The stored manifest has this version: it is not fetched again, nor is the cached table bundle.
    EXPECT_EQ(server.CountRequests(MarketPath("PatchInfo.json")), 2);
    EXPECT_EQ(server.CountRequests(MarketPath("1/manifest.dat")), 1);
    EXPECT_EQ(server.CountRequests(MarketPath("1/table.bundle")), 1);
}

TEST_F(StartupSequenceTest, TheProgressTicksOncePerFrameAndEachStepAddsOneTick) {
    WriteSampleContent();
    Boot();
    std::vector<std::pair<std::int64_t, float>> reports;
    // Declared after the list its callback writes to, so it is destroyed before that list.
    Mvvm::Subscription listening;
    ASSERT_TRUE(RunUntil([&] {
        auto model = ViewModel();
        // Subscribes once, at the first frame that has a view model. This must happen before the
        // first tick, or the list would start late and each index below would be off.
        if (model && !listening) {
            Content::Startup::ProgressBar* bar = &model->ProgressBar();
            listening = bar->SubscribePropertyChanged([bar, &reports](std::string_view name) {
                if (name == "Progress")
                    reports.emplace_back(Engine::Time::GetFrameCount(), bar->Progress());
            });
        }
        return model && model->ProgressBar().Enable();
    }));
    // The frame in which the sequence was first seen running, used as frame zero for the ticks.
    const std::int64_t startFrame = Engine::Time::GetFrameCount();
    ASSERT_TRUE(RunUntil([&] { return IsActive<DioramaPlayGameState>(); }));

    // 24 changes: the final report of 1 repeats the 24th tick's value.
    ASSERT_EQ(reports.size(), 24u);
    // Ticks 1 to 12, one per frame from the sequence's second frame.
    for (int tick = 1; tick <= 12; ++tick) {
        // Tick 1 sits at index 0, one frame after the start with 1/24; tick 12 comes at the
        // twelfth frame with 0.5. For the later ticks the frame isn't checked, since those steps
        // may take longer than a frame.
        EXPECT_EQ(reports[tick - 1].first, startFrame + tick) << tick;
        EXPECT_FLOAT_EQ(reports[tick - 1].second, tick / 24.0f) << tick;
    }
    // Then 13 to 24, once each.
    for (int tick = 13; tick <= 24; ++tick)
        EXPECT_FLOAT_EQ(reports[tick - 1].second, tick / 24.0f) << tick;
}

}  // namespace
}  // namespace StartupTests
