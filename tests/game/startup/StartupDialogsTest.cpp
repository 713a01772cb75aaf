// Every way the start-up sequence can fail, answered the way a player would: the network and HTTP
// dialogs that retry, the notices whose answer quits, the update questions, and the retry-or-quit
// question of everything else.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/core/states/StartupGameState.h"
#include "game/data/GameDataSave.h"
#include "game/data/GameDataService.h"
#include "game/data/TableDataManager.h"
#include "game/data/TutorialGameData.h"
#include "game/diorama/DioramaPlayGameState.h"
#include "game/lobby/LobbyGameState.h"
#include "game/ui/LocStrings.h"
#include "platform/base/Files.h"
#include "platform/engine/Application.h"
#include "platform/storage/SaveFacility.h"
#include "tests/game/startup/StartupFixture.h"
#include "tools/contentpack/TableCompiler.h"

namespace StartupTests {
namespace {

using Content::GameState::DioramaPlayGameState;
using Content::GameState::LobbyGameState;
using Content::GameState::StartupGameState;
using Fault = TestSupport::LoopbackHttpServer::Fault;

/// A patch description listing the app versions (newest first), each with manifest version "1".
std::string PatchInfo(bool lastVersionInStore, std::initializer_list<const char*> appVersions) {
    // Entries are joined by hand so that the order given is the order listed. With
    // lastVersionInStore true and the versions 1.3.0 and 1.2.7, the result has the flag true and a
    // VersionInfos array whose entry 0 is 1.3.0 and entry 1 is 1.2.7.
    std::string list;
    for (const char* version : appVersions) {
        // The separator goes in front of every entry but the first, so an empty list gives a valid
        // empty array and no trailing comma appears.
        list += list.empty() ? "" : ", ";
        list += std::string(R"({"AppVersion": ")") + version + R"(", "ManifestVersion": "1"})";
    }
    return std::string(R"({"LastVersionStoreDownloadAvailable": )") +
           (lastVersionInStore ? "true" : "false") + R"(, "VersionInfos": [)" + list + "]}";
}

// Adds the checks that the dialog tests share. They build on the fixture's frame stepping, so a
// dialog that is left unanswered can be watched over many frames.
class StartupDialogsTest : public StartupFixture {
protected:
    /// Runs a while and tells whether the game is still in start-up, without a quit asked for.
    bool StaysInStartup(int frames = 120) {
        // All frames run first and the state is looked at once, at the end. A quit asked for
        // during those frames still shows in that last check.
        Tick(frames);
        return IsActive<StartupGameState>() && !Engine::Application::IsQuitRequested();
    }
    bool RunToTheTutorialDiorama() {
        return RunUntil([&] { return IsActive<DioramaPlayGameState>(); });
    }
    /// Answers the shown notice and runs until the quit is asked for.
    bool ConfirmQuits() {
        // If no notice is shown, the assertion inside Click records the failure and returns from
        // Click only; the wait below still runs and then decides the result.
        Click(ShownConfirmDialog(), -1);
        return RunUntil([] { return Engine::Application::IsQuitRequested(); });
    }
    std::string HttpErrorText(int code) const {
        // The code follows the localized text on a line of its own, so a 404 ends in a line break
        // and "(404)".
        return Text(LocStrings::Network_HTTPError) + "\n(" + std::to_string(code) + ")";
    }
    static std::string StorePage() { return "market://details?id=" + Engine::Application::Identifier(); }
};

// Each case breaks one file of the download chain, expects exactly one request and one dialog,
// then repairs the file and answers. The answers vary between -1 and -2 because this dialog
// retries on both, unlike the retry-or-quit question, where -2 quits.
TEST_F(StartupDialogsTest, ADownloadThatGetsNoAnswerOrAnHttpErrorAsksAndRunsAgainOnAnyAnswer) {
    struct Case {
        const char* file;
        Fault fault;
        int status;
        int answer;
    };
    const Case cases[] = {
        {"PatchInfo.json", Fault::Status, 404, -1},
        {"PatchInfo.json", Fault::Drop, 0, -2},
        {"1/manifest.dat", Fault::Status, 500, -2},
        {"1/manifest.dat", Fault::Drop, 0, -1},
        // The table bundle's failure reaches the retry dialog too.
        {"1/table.bundle", Fault::Status, 404, -1},
        {"1/table.bundle", Fault::Drop, 0, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.status));
        // Every case starts with a new data directory, so nothing downloaded by the case before
        // can stand in for the file that has to fail now.
        Relaunch(true);
        WriteSampleContent();
        // Relaunch leaves the content server running, so a fault set by one case would otherwise
        // still be there in the next.
        server.ClearFaults();
        server.SetFault(MarketPath(c.file), c.fault, c.status);
        // The server lives as long as the test and earlier cases ask for the same files, so
        // requests are compared with this baseline: before + 1 when the dialog shows, before + 2
        // after one retry.
        const int before = server.CountRequests(MarketPath(c.file));
        Boot();
        const std::string message = WaitForConfirmDialog();
        EXPECT_EQ(message, c.fault == Fault::Status ? HttpErrorText(c.status)
                                                    : Text(LocStrings::Network_RequireInternetCheck));
        EXPECT_EQ(ShownConfirmDialog()->ViewModel()->ConfirmButtonText(), Text(LocStrings::Btn_OK));
        // One request only: the failure goes to the player at once, without a silent second
        // attempt.
        EXPECT_EQ(server.CountRequests(MarketPath(c.file)), before + 1);
        EXPECT_TRUE(StaysInStartup(30));

        // The fault has to go before the click, because the answer starts the retry and a fault
        // still in place would bring the dialog back instead of the diorama.
        server.ClearFaults();
        Click(ShownConfirmDialog(), c.answer);
        ASSERT_TRUE(RunToTheTutorialDiorama());
        EXPECT_EQ(server.CountRequests(MarketPath(c.file)), before + 2);
        // Matters most for the cases answered with -2, which must not be taken as a wish to quit.
        EXPECT_FALSE(Engine::Application::IsQuitRequested());
    }
}

// The fixture runs as version 1.2.7, and every description here leaves that version without a
// usable manifest version. The player gets a notice with nothing to choose, and the download must
// not go further.
TEST_F(StartupDialogsTest, APatchDescriptionThatCannotServeThisBuildEndsInANoticeThatQuits) {
    struct Case {
        std::string patchInfo;
        const L10n::LocalizedString* message;
    };
    // The first four rows are about the document: a JSON null has its own message, while an empty
    // manifest version, a missing version list and an array at the top level share another. The
    // last two are well-formed lists that lack 1.2.7, once above the newest entry and once between
    // two entries.
    const Case cases[] = {
        {"null", &LocStrings::Patch_PatchFailed},
        {R"({"VersionInfos": [{"AppVersion": "1.2.7", "ManifestVersion": ""}]})",
         &LocStrings::Patch_InvalidPatchInfo},
        {R"({"LastVersionStoreDownloadAvailable": true})", &LocStrings::Patch_InvalidPatchInfo},
        {"[1, 2]", &LocStrings::Patch_InvalidPatchInfo},
        {PatchInfo(true, {"1.2.6", "1.2.0"}), &LocStrings::Patch_NotSupportedAppVersion},
        // Listed between the oldest and the newest but not itself: the manifest step has no version.
        {PatchInfo(false, {"1.3.0", "1.2.0"}), &LocStrings::Patch_NotSupportedAppVersion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patchInfo);
        Relaunch(true);
        WriteContent(SampleTables(), SampleMessages(), c.patchInfo);
        Boot();
        EXPECT_EQ(WaitForConfirmDialog(), Text(*c.message));
        EXPECT_TRUE(StaysInStartup());
        // The notice must not be joined by the retry-or-quit question, as running again would read
        // the same description.
        EXPECT_FALSE(ShownConfirmCancelDialog());
        // No baseline is needed for this count: no case of this test may reach the bundle, so the
        // total stays 0 over all of them.
        EXPECT_EQ(server.CountRequests(MarketPath("1/table.bundle")), 0);
        EXPECT_TRUE(ConfirmQuits());
    }
}

// The running 1.2.7 is below both listed versions and the newest is in the store, so there is no
// way on without updating. The click uses -2 to show that even this answer opens the store.
TEST_F(StartupDialogsTest, ARequiredUpdateOpensTheStoreAndQuitsOnAnyAnswer) {
    WriteContent(SampleTables(), SampleMessages(), PatchInfo(true, {"1.4.0", "1.3.0"}));
    Boot();
    EXPECT_EQ(WaitForConfirmDialog(), Text(LocStrings::AppUpdate_RequiredUpdate));
    EXPECT_TRUE(StaysInStartup());
    Click(ShownConfirmDialog(), -2);
    ASSERT_TRUE(RunUntil([] { return Engine::Application::IsQuitRequested(); }));
    // Comparing the whole list also proves that the page was opened once and nothing else was.
    EXPECT_EQ(Engine::Application::OpenedUrls(), std::vector<std::string>{StorePage()});
    // The update question comes before the manifest step, so a required update must end the run
    // without asking for the manifest.
    EXPECT_EQ(server.CountRequests(MarketPath("1/manifest.dat")), 0);
}

// Here 1.2.7 is still listed, one place behind the newest, so the update is a choice: the dialog
// has a cancel button, and only the confirming answer, -1, leads to the store.
TEST_F(StartupDialogsTest, AnOfferedUpdateConfirmedOpensTheStoreAndQuits) {
    WriteContent(SampleTables(), SampleMessages(), PatchInfo(true, {"1.3.0", "1.2.7"}));
    Boot();
    EXPECT_EQ(WaitForConfirmCancelDialog(), Text(LocStrings::AppUpdate_OfferedUpdate));
    EXPECT_EQ(ShownConfirmCancelDialog()->ViewModel()->CancelButtonText(), Text(LocStrings::Btn_Cancel));
    Click(ShownConfirmCancelDialog(), -1);
    ASSERT_TRUE(RunUntil([] { return Engine::Application::IsQuitRequested(); }));
    EXPECT_EQ(Engine::Application::OpenedUrls(), std::vector<std::string>{StorePage()});
    EXPECT_EQ(server.CountRequests(MarketPath("1/manifest.dat")), 0);
}

TEST_F(StartupDialogsTest, AnOfferedUpdateDeclinedGoesOnWithTheManifestInTheNextFrame) {
    // Positions 0 and 2 with the running version listed: an offer although the newest is not in the store.
    WriteContent(SampleTables(), SampleMessages(), PatchInfo(false, {"1.3.0", "1.2.9", "1.2.7"}));
    Boot();
    EXPECT_EQ(WaitForConfirmCancelDialog(), Text(LocStrings::AppUpdate_OfferedUpdate));
    EXPECT_TRUE(StaysInStartup(30));
    Click(ShownConfirmCancelDialog(), -2);
    // Looked at straight after the click, with no frame in between: the answer itself must not
    // start the download. The single Tick below is what lets the sequence go on.
    EXPECT_FALSE(log.Contains(Base::LogLevel::Info, "DoStartup : manifestDownload start"));
    Tick();
    EXPECT_TRUE(log.Contains(Base::LogLevel::Info, "DoStartup : manifestDownload start"));
    EXPECT_TRUE(RunToTheTutorialDiorama());
    EXPECT_TRUE(Engine::Application::OpenedUrls().empty());
}

// 1.2.7 lies between the listed 1.3.0 and 1.2.0. With the newest in the store this first gives an
// offer; declining it leads to the manifest step, which finds no entry for 1.2.7 and shows the
// quitting notice.
TEST_F(StartupDialogsTest, AnOfferedUpdateDeclinedBeforeAMissingManifestVersionStillEndsInTheNotice) {
    WriteContent(SampleTables(), SampleMessages(), PatchInfo(true, {"1.3.0", "1.2.0"}));
    Boot();
    EXPECT_EQ(WaitForConfirmCancelDialog(), Text(LocStrings::AppUpdate_OfferedUpdate));
    Click(ShownConfirmCancelDialog(), -2);
    EXPECT_EQ(WaitForConfirmDialog(), Text(LocStrings::Patch_NotSupportedAppVersion));
    EXPECT_TRUE(ConfirmQuits());
}

// These downloads succeed as transfers but their content is useless, so they end in the
// retry-or-quit question and not in the network dialog. Each file is tried with both answers.
TEST_F(StartupDialogsTest, AnUnreadableDownloadAsksToRetryOrQuit) {
    struct Case {
        const char* file;
        const char* body;
        bool retry;
    };
    const Case cases[] = {
        {"PatchInfo.json", "{not json", true},
        {"PatchInfo.json", "<html>Bad gateway</html>", false},
        {"1/manifest.dat", "not a manifest", true},
        {"1/manifest.dat", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " '" + c.body + "'");
        Relaunch(true);
        WriteSampleContent();
        // Only the served body is replaced. The good file stays in the market directory, from
        // which it is read back below.
        server.Put(MarketPath(c.file), std::string(c.body));
        Boot();
        EXPECT_EQ(WaitForConfirmCancelDialog(), Text(LocStrings::Patch_PatchFailed));
        SelectDialogWindow* dialog = ShownConfirmCancelDialog();
        EXPECT_EQ(dialog->ViewModel()->ConfirmButtonText(), Text(LocStrings::Btn_Retry));
        EXPECT_EQ(dialog->ViewModel()->CancelButtonText(), Text(LocStrings::Btn_GameQuit));
        EXPECT_TRUE(StaysInStartup());
        // The file as written: the next run reads it whole (the loopback server keeps what it was given).
        server.Put(MarketPath(c.file), *Base::Files::ReadAll(Market() / c.file));
        if (c.retry) {
            Click(dialog, -1);
            EXPECT_TRUE(RunToTheTutorialDiorama());
            EXPECT_FALSE(Engine::Application::IsQuitRequested());
        } else {
            Click(dialog, -2);
            EXPECT_TRUE(RunUntil([] { return Engine::Application::IsQuitRequested(); }));
        }
    }
}

TEST_F(StartupDialogsTest, AStoreThatCannotBeWrittenAsksToRetryOrQuit) {
    WriteSampleContent();
    // A file where the downloads' directory should be: nothing can be stored under it.
    const std::filesystem::path store = Engine::Application::PersistentDataPath() / "Bundles";
    // The parent has to exist before the blocking file can be written, since the game has not run
    // yet in this test.
    std::filesystem::create_directories(store.parent_path());
    ASSERT_TRUE(Base::Files::WriteAtomic(store, "in the way"));
    Boot();
    EXPECT_EQ(WaitForConfirmCancelDialog(), Text(LocStrings::Patch_PatchFailed));
    EXPECT_TRUE(StaysInStartup());
    // The obstacle is removed before the answer, so that the retry can create its directory and
    // store the downloads.
    std::filesystem::remove(store);
    Click(ShownConfirmCancelDialog(), -1);
    EXPECT_TRUE(RunToTheTutorialDiorama());
}

// Guards the player's records over two runs on the same data directory: the first writes a real
// save, the second gets empty tables and must neither build game data nor touch that save, whether
// paused, quit or asked to save.
TEST_F(StartupDialogsTest, TablesThatYieldNoRowsStopStartUpAndTheSaveIsNeverWritten) {
    WriteSampleContent();
    Boot();
    ASSERT_TRUE(RunToTheTutorialDiorama());
    client->GameDataService()->GetTutorialGameData()->SetTutorialCompleted(true);
    ASSERT_TRUE(client->SaveGame());
    const std::filesystem::path saveFile =
        Engine::Application::PersistentDataPath() / Storage::SaveFacility::DefaultFileName;
    // The exact bytes are kept for the comparison at the end; a save rewritten with different
    // content would show there.
    const auto saved = Base::Files::ReadAll(saveFile);
    ASSERT_TRUE(saved);

    // The next content version's tables came out empty.
    Relaunch();
    // The empty map still puts an asset for every table into the bundle, each with no bytes.
    // Manifest version 2 makes this a new content version, so the description has to point 1.2.7
    // to it.
    WriteContent({}, SampleMessages(),
                 R"({"VersionInfos": [{"AppVersion": "1.2.7", "ManifestVersion": "2"}]})", "2");
    Boot();
    EXPECT_EQ(WaitForConfirmCancelDialog(), Text(LocStrings::Patch_PatchFailed));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Start-up: the table PlayerTable has no rows"));
    // Relaunch cleared the recorded events, so the first run's completed load cannot be mistaken
    // for one of this run.
    EXPECT_FALSE(Sent("Startup_LoadTable_Complete"));
    EXPECT_FALSE(client->GameDataService()->GetPlayerGameData());

    // Retrying loads them again, from empty tables: still nothing.
    const auto refusals = [&] {
        // Counts log lines, because the same error is expected again: one line after the first
        // attempt, two after the retry.
        int count = 0;
        for (const auto& line : log.Lines())
            count += line.text.find("Start-up: the table PlayerTable has no rows") != std::string::npos;
        return count;
    };
    Click(ShownConfirmCancelDialog(), -1);
    // The dialog alone would prove little, as it looks the same after either attempt; the second
    // log line shows that the tables were really loaded again.
    EXPECT_TRUE(RunUntil([&] { return refusals() == 2 && ShownConfirmCancelDialog(); }));

    // Leaving writes nothing over the player's records.
    client->OnApplicationPause(true);
    client->OnApplicationQuit();
    EXPECT_FALSE(client->SaveGame());
    Click(ShownConfirmCancelDialog(), -2);
    EXPECT_TRUE(RunUntil([] { return Engine::Application::IsQuitRequested(); }));
    EXPECT_EQ(Base::Files::ReadAll(saveFile), saved);
}

// Unlike the empty tables above, this one has data but stops short. WriteContent first provides
// the patch description and a good version 1; the manifest and table bundle are then written again
// with the damaged table.
TEST_F(StartupDialogsTest, ATableFileThatCannotBeReadToItsEndStopsStartUpToo) {
    std::map<std::string, std::string> tables = SampleTables();
    WriteContent(tables, SampleMessages());
    // A table file cut inside its last row.
    std::vector<ContentPack::BundleAsset> assets;
    // The other tables are compiled whole, so the error can name DioramaTable as the one that
    // failed.
    for (std::string_view name : ContentPack::TableCompiler::TableNames()) {
        std::string error;
        auto compiled = ContentPack::TableCompiler::Compile(name, tables[std::string(name)], error);
        ASSERT_TRUE(compiled) << error;
        if (name == "DioramaTable")
            compiled->bytes.resize(compiled->bytes.size() - 3);
        assets.push_back({Content::TableDataManager::TableAssetPath(name), compiled->bytes});
    }
    WriteManifest("1", {AddBundle("1", "table", std::move(assets))});
    Boot();
    EXPECT_EQ(WaitForConfirmCancelDialog(), Text(LocStrings::Patch_PatchFailed));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Start-up: these tables did not load: DioramaTable"));
    EXPECT_FALSE(client->GameDataService()->GetPlayerGameData());
}

}  // namespace
}  // namespace StartupTests
