/*
 * Tests the download dialog of a diorama at three depths. The first group drives the view model
 * alone, with downloads that the test itself completes, fails or reports progress on, and with the
 * close and retry requests caught by the fixture. The second uses the window with its widgets and
 * the confirm dialog it shares with other flows. The last builds bundles and a manifest, serves
 * them over loopback HTTP and goes from the lobby click through the download to Play. Results
 * reach the view model through coroutines, so tests tick a frame between ending a download and
 * checking its effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "game/data/DioramaGameData.h"
#include "game/diorama/DioramaPlayGameState.h"
#include "game/lobby/DioramaDownloadViewModel.h"
#include "game/lobby/DioramaDownloadWindow.h"
#include "game/lobby/SettingsView.h"
#include "game/lobby/SettingsViewModel.h"
#include "game/lobby/ThemeView.h"
#include "game/lobby/ThemeViewModel.h"
#include "game/startup/PatchManager.h"
#include "game/startup/WebHTTPErrorException.h"
#include "game/startup/WebNetworkErrorException.h"
#include "game/ui/LocStrings.h"
#include "game/ui/SelectDialogWindow.h"
#include "platform/base/Files.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleManifest.h"
#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"
#include "platform/l10n/Localize.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "tests/game/lobby/LobbyFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tools/contentpack/BundleWriter.h"
#include "tools/contentpack/ManifestWriter.h"

namespace {

using Content::Common::DioramaDownloadViewModel;
using Content::Common::SelectDialogNotification;
using DownloadResult = DioramaDownloadViewModel::DownloadResult;

// Sizes shown as "MB" are counted in these units of 1048576 bytes, so 3 * MiB is displayed as
// "3.00MB".
constexpr std::int64_t MiB = 1 << 20;

/// A view model whose downloads the test completes, fails and reports on.
class ScriptedDownloadViewModel : public DioramaDownloadViewModel {
public:
    // Holds a copy of each result handed to the view model. Copies share their state, so
    // completing or failing an entry here ends the download the model is waiting for.
    std::vector<DownloadResult> started;
    /// What the next download gives; a fresh cancellable result by default.
    std::function<DownloadResult()> next = [] { return DownloadResult::Create(true); };

protected:
    // Replaces the real transfer: no network or cache is touched, and a download never adds
    // bundles to the cache by itself.
    DownloadResult StartDownload(const std::shared_ptr<Content::GameData::DioramaGameData>&) override {
        DownloadResult result = next();
        started.push_back(result);
        return result;
    }
};

class DioramaDownloadTest : public LobbyTests::LobbyTest {
protected:
    DioramaDownloadTest() {
        AddTheme(1, "Theme_Forest");
        for (int id = 10; id <= 15; ++id)
            AddDiorama(id, 1, id);
        NewGame();
        std::vector<Bundles::BundleInfo> listed;
        for (int id = 10; id <= 15; ++id) {
            // Each diorama needs 2 MiB for its scene and 1 MiB for its colouring objects, except
            // 14, whose object bundle is empty. Entries are pushed in id order, so bundles[n]
            // belongs to diorama 10 + n.
            DioramaBundles b = BundlesOf(id, 2 * MiB, id == 14 ? 0 : MiB);
            listed.push_back(b.scene);
            if (id != 15)  // the manifest lacks diorama 15's colouring objects
                listed.push_back(b.coloringObject);
            bundles.push_back(b);
        }
        SetManifest(listed);
        // After these lines diorama 10 has nothing cached, 11 only its scene, 12 its scene and
        // outdated objects, 13 everything, and 14 all but its empty object bundle. The tests
        // choose their diorama by this state.
        Cache(bundles[1].scene);
        Cache(bundles[2].scene);
        Cache(bundles[2].coloringObject, std::string(32, 'e'));  // an older version
        Cache(bundles[3].scene);
        Cache(bundles[3].coloringObject);
        Cache(bundles[4].scene);

        // The callbacks are stored, not run, so that each test decides when the window counts as
        // hidden and when the question is answered.
        closeRequests =
            model->CloseRequest().Subscribe([this](const auto& args) { closeCallback = args.callback; });
        questions = model->ShowNetworkExceptionRequest().Subscribe([this](const auto& args) {
            question = args.context;
            answer = args.callback;
        });
    }

    std::shared_ptr<Content::GameData::DioramaGameData> Diorama(int id) {
        return Service()->GetDioramaGameData(id);
    }
    std::string Start(const char* size) const {
        return LocStrings::DioramaDownload_Desc_DownStart.Format(size);
    }
    /// Offering Download: bar hidden, Download shown, Play hidden.
    void ExpectOffersDownload() const {
        EXPECT_FALSE(model->DownloadProgressModel()->Enable());
        EXPECT_TRUE(model->DownloadEnabled());
        EXPECT_FALSE(model->PlayEnabled());
    }
    /// Downloading or waiting for the answer: bar shown, no button.
    void ExpectDownloading() const {
        EXPECT_TRUE(model->DownloadProgressModel()->Enable());
        EXPECT_FALSE(model->DownloadEnabled());
        EXPECT_FALSE(model->PlayEnabled());
    }
    // Plays the user's reply to the retry question: -1 confirms, -2 declines. It needs a pending
    // question and consumes it, so a later check of question can only see a new one.
    void Answer(int result) {
        ASSERT_TRUE(question && answer);
        // The result is set before the callback runs, because the callback only signals that an
        // answer is there and the model reads it from the notification.
        question->SetDialogResult(result);
        // Both members are released before the call, since the callback could raise the next
        // question at once and a later reset would wipe it out.
        auto callback = std::move(answer);
        question = nullptr;
        callback();
    }

    std::vector<DioramaBundles> bundles;
    std::shared_ptr<ScriptedDownloadViewModel> model = std::make_shared<ScriptedDownloadViewModel>();
    Mvvm::Subscription closeRequests;
    Mvvm::Subscription questions;
    std::function<void()> closeCallback;
    std::shared_ptr<SelectDialogNotification> question;
    std::function<void()> answer;
};

TEST_F(DioramaDownloadTest, TheDescriptionTellsWhatIsMissingAndPlayIsOfferedWhenNothingIs) {
    struct Case {
        int diorama;
        std::string description;
        bool play;
    };
    // The size counts only what is not cached in its current version: 2 + 1 for diorama 10, and
    // the objects' 1 for 11 and 12. Dioramas 13 and 14 both read 0.00MB, so Play has to depend on
    // the cache state and not on the size.
    const Case cases[] = {
        {10, Start("3.00MB"), false},
        {11, Start("1.00MB"), false},  // the scene bundle is cached
        {12, LocStrings::DioramaDownload_Desc_AdditionalDownStart.Format("1.00MB"), false},
        {13, Start("0.00MB"), true},
        {14, Start("0.00MB"), false},  // an empty bundle still has to be fetched
    };
    // One model goes through all the cases in turn, so each must fully replace the texts and
    // buttons of the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diorama);
        model->SetTargetDioramaContent(Diorama(c.diorama));
        EXPECT_EQ(model->DownloadDescription(), c.description);
        EXPECT_EQ(model->PlayEnabled(), c.play);
        EXPECT_EQ(model->DownloadEnabled(), !c.play);
        EXPECT_FALSE(model->DownloadProgressModel()->Enable());
        EXPECT_EQ(model->DioramaNameStringId(), "Diorama_" + std::to_string(c.diorama) + "_Name");
    }
    // The manifest lacks a bundle: the texts and buttons stay as they were.
    model->SetTargetDioramaContent(Diorama(15));
    // The target does change; only the display stays behind. The leftover texts are those of
    // diorama 14 because it was the last case in the loop.
    EXPECT_EQ(model->Target(), Diorama(15));
    EXPECT_EQ(model->DownloadDescription(), Start("0.00MB"));
    EXPECT_EQ(model->DioramaNameStringId(), "Diorama_14_Name");
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "The manifest lacks a bundle of the diorama 15"));
}

TEST_F(DioramaDownloadTest, ADownloadShowsItsSizesSpeedAndBarThenOffersPlay) {
    model->SetTargetDioramaContent(Diorama(10));
    model->DownloadCommand().Execute();
    ASSERT_EQ(model->started.size(), 1u);
    ExpectDownloading();
    DownloadResult download = model->started[0];
    const std::string downloading = LocStrings::DioramaDownload_Desc_Downloading.ToString();

    // The first report comes before any time has passed: its speed reads 0.
    Patch::Progress progress(3 * MiB, 0);
    progress.SetCompletedSize(0);
    download.UpdateProgress(progress);
    EXPECT_EQ(model->DownloadDescription(), downloading + "\n0.00MB/3.00MB\n(0.00MB/S)");
    EXPECT_EQ(model->DownloadProgressModel()->Progress(), 0.0f);

    // Two seconds pass on the test clock, so 1.5 MB received gives 0.75MB/S and half of the bar.
    clock->AdvanceMicroseconds(2'000'000);
    progress.SetCompletedSize(3 * MiB / 2);
    download.UpdateProgress(progress);
    EXPECT_EQ(model->DownloadDescription(), downloading + "\n1.50MB/3.00MB\n(0.75MB/S)");
    EXPECT_FLOAT_EQ(model->DownloadProgressModel()->Progress(), 0.5f);

    // More than announced keeps the bar at its end.
    progress.SetCompletedSize(4 * MiB);
    download.UpdateProgress(progress);
    EXPECT_FLOAT_EQ(model->DownloadProgressModel()->Progress(), 1.0f);

    download.SetResult(true);
    // The waiting routine resumes on a tick, so the outcome shows only after this frame.
    Tick();
    EXPECT_FALSE(model->DownloadProgressModel()->Enable());
    EXPECT_TRUE(model->PlayEnabled());
    EXPECT_FALSE(model->DownloadEnabled());
    // Play is offered on the strength of the successful result alone: the scripted download put
    // nothing into the cache.
    EXPECT_EQ(model->DownloadDescription(), LocStrings::DioramaDownload_Desc_DownComplete.ToString());
    // The running download is held in static state shared by all view models, so it must be
    // cleared at the end or it would outlast this one.
    EXPECT_FALSE(DioramaDownloadViewModel::CurrentDownloadResult());
}

TEST_F(DioramaDownloadTest, AWebFailureAsksWhetherToRetryAndEachConfirmStartsAnotherDownload) {
    model->SetTargetDioramaContent(Diorama(10));
    model->DownloadCommand().Execute();
    // An HTTP failure carries a status code, which the message repeats on a second line as
    // "(503)"; the network failure further down has its own text without a code.
    model->started[0].SetException(Patch::WebHTTPErrorException("HTTP/1.1 503 Service Unavailable", 503));
    Tick();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->ExtraMessage(), LocStrings::Network_HTTPError.ToString() + "\n(503)");
    EXPECT_EQ(question->Title(), "");
    EXPECT_EQ(question->ConfirmButtonText(), LocStrings::Btn_OK.ToString());
    EXPECT_EQ(question->CancelButtonText(), LocStrings::Btn_Cancel.ToString());
    EXPECT_TRUE(question->CanceledOnTouchOutside());
    // While the question is open the dialog still counts as downloading, so no button can start a
    // second download beside it.
    ExpectDownloading();

    Answer(-1);
    Tick();
    // Confirming goes straight to another download without a press on the button, and that
    // download can fail and ask again in turn.
    ASSERT_EQ(model->started.size(), 2u);
    ExpectDownloading();
    model->started[1].SetException(Patch::WebNetworkErrorException("Could not resolve host"));
    Tick();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->ExtraMessage(), LocStrings::Network_RequireInternetCheck.ToString());

    // A decline (cancel, a touch outside, the back key) offers the download again.
    Answer(-2);
    Tick();
    // The count is unchanged, which shows that declining ends the loop; the full 3.00MB is offered
    // again because nothing was cached.
    EXPECT_EQ(model->started.size(), 2u);
    ExpectOffersDownload();
    EXPECT_EQ(model->DownloadDescription(), Start("3.00MB"));
    EXPECT_FALSE(DioramaDownloadViewModel::CurrentDownloadResult());
}

TEST_F(DioramaDownloadTest, AnyOtherEndOfADownloadOffersWhatTheCacheAllowsAgain) {
    const struct {
        const char* name;
        std::function<DownloadResult()> result;
    } cases[] = {
        {"no download", [] { return DownloadResult(); }},
        {"another failure",
         [] {
             auto r = DownloadResult::Create(true);
             r.SetException(std::runtime_error("disk full"));
             return r;
         }},
        {"ended without its bundles",
         [] {
             auto r = DownloadResult::Create(true);
             r.SetResult(false);
             return r;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // These results are already finished when the model receives them, so its wait ends
        // without the test doing anything more.
        model->next = c.result;
        model->SetTargetDioramaContent(Diorama(11));
        model->DownloadCommand().Execute();
        Tick();
        // Only the two web exceptions lead to the retry question; other endings return directly to
        // the offer, with the size worked out from the cache.
        EXPECT_FALSE(question);
        ExpectOffersDownload();
        EXPECT_EQ(model->DownloadDescription(), Start("1.00MB"));
        EXPECT_FALSE(DioramaDownloadViewModel::CurrentDownloadResult());
    }
}

TEST_F(DioramaDownloadTest, ClosingCancelsTheDownloadOnceTheWindowIsHiddenAndDetachesIt) {
    model->SetTargetDioramaContent(Diorama(10));
    model->DownloadCommand().Execute();
    DownloadResult download = model->started[0];
    // Closing has two steps: the command only asks the window to hide, and the callback passed
    // along with that request does the cancelling.
    model->CloseCommand().Execute();
    ASSERT_TRUE(closeCallback);
    EXPECT_FALSE(download.IsCancellationRequested());  // the window is still hiding
    closeCallback();
    EXPECT_TRUE(download.IsCancellationRequested());
    EXPECT_FALSE(DioramaDownloadViewModel::CurrentDownloadResult());

    const std::string before = model->DownloadDescription();
    // The test still holds the detached download and lets it report and end. Neither may alter the
    // description, since the model no longer listens to it.
    download.UpdateProgress(Patch::Progress(3 * MiB, MiB));
    download.SetCancelled();
    Tick();
    EXPECT_EQ(model->DownloadDescription(), before);
    ExpectDownloading();  // as it was left; the next opening re-targets the window

    // Closed while the retry question waits: the run ends without an answer and retries nothing.
    model->SetTargetDioramaContent(Diorama(10));
    model->DownloadCommand().Execute();
    model->started[1].SetException(Patch::WebNetworkErrorException("offline"));
    Tick();
    ASSERT_TRUE(question);
    model->CloseCommand().Execute();
    closeCallback();
    Tick();
    // A confirmation that arrives after the close must have no effect. The expected count of 2
    // covers one download from each half of this test, so a retry would make it 3.
    Answer(-1);
    Tick(2);
    EXPECT_EQ(model->started.size(), 2u);
}

TEST_F(DioramaDownloadTest, RetargetingCancelsARunningDownloadWhoseLateEndChangesNothing) {
    model->SetTargetDioramaContent(Diorama(10));
    model->DownloadCommand().Execute();
    DownloadResult first = model->started[0];
    // A new target ends the old download immediately, without the close request and callback that
    // closing the window goes through.
    model->SetTargetDioramaContent(Diorama(11));
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_EQ(model->DownloadDescription(), Start("1.00MB"));
    first.UpdateProgress(Patch::Progress(3 * MiB, 2 * MiB));
    // A late success is the hardest case: if it were still heeded, it would show the completion
    // text and offer Play for diorama 11, whose objects are not cached.
    first.SetResult(true);
    Tick();
    EXPECT_EQ(model->DownloadDescription(), Start("1.00MB"));
    ExpectOffersDownload();
}

TEST_F(DioramaDownloadTest, PlayEntersTheDioramaOnlyWhenBothBundlesAreCached) {
    StartStateMachine();
    auto* machine = client->StateMachine();
    model->SetTargetDioramaContent(Diorama(10));
    // Executing the command directly bypasses the hidden button, so the refusal has to come from
    // the command's own look at the cache.
    model->PlayCommand().Execute();
    EXPECT_FALSE(machine->GetNextStateType());

    model->SetTargetDioramaContent(Diorama(13));
    model->PlayCommand().Execute();
    // The change is only requested at this point, hence the check of the next state; the target's
    // data has already been handed to that state.
    EXPECT_EQ(machine->GetNextStateType(), std::type_index(typeid(Content::GameState::DioramaPlayGameState)));
    EXPECT_EQ(machine->GetState<Content::GameState::DioramaPlayGameState>()->DioramaGameData(), Diorama(13));
}

class DioramaDownloadWindowTest : public DioramaDownloadTest {};

TEST_F(DioramaDownloadWindowTest, TheWindowShowsItsViewModelAndBackClosesItLikeTheCloseButton) {
    auto* window = gui->GetOrCreateDioramaDownloadWindow();
    ASSERT_TRUE(window);
    // The window is created once and then reused, so state from an earlier opening survives until
    // the next target is set.
    EXPECT_EQ(gui->GetOrCreateDioramaDownloadWindow(), window);
    // This is the window's own view model and not the scripted one, so pressing Download below
    // takes the real path.
    auto viewModel = window->ViewModel();
    ASSERT_TRUE(viewModel);
    EXPECT_EQ(window->GetDataContext(), viewModel);
    viewModel->SetTargetDioramaContent(Diorama(11));
    window->Show(true);
    EXPECT_EQ(window->DescriptionText->GetText(), Start("1.00MB"));
    EXPECT_TRUE(window->DownloadBtn->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(window->playBtn->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(window->downloadBarSlider->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(window->dioramaNameTextLocalize);
    EXPECT_EQ(window->dioramaNameTextLocalize->GetTerm(), "Diorama_11_Name");

    // No patch description in this run: the download cannot start and the buttons come back.
    window->DownloadBtn->Press();
    EXPECT_TRUE(window->DownloadBtn->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(window->downloadBarSlider->GetGameObject()->ActiveSelf());

    window->OnBack();
    // Hiding takes some frames, so visibility is checked only after these ticks.
    Tick(20);
    EXPECT_FALSE(window->Visibility());
}

TEST_F(DioramaDownloadWindowTest, TheRetryQuestionWaitsWhileAnotherFlowUsesTheSharedDialog) {
    auto* window = gui->GetOrCreateDioramaDownloadWindow();
    ASSERT_TRUE(window);
    window->Show(true);
    int busyAnswer = 0;
    // Another flow occupies the dialog first; its answer is recorded separately, to show that the
    // two conversations don't mix.
    gui->ShowConfirmCancelDialogWindow("Busy", "OK", "Cancel", [&busyAnswer](int r) { busyAnswer = r; });
    auto* dialog = gui->GetOrCreateConfirmCancelDialogWindow();
    ASSERT_TRUE(dialog && dialog->Visibility());

    auto notification =
        std::make_shared<SelectDialogNotification>("", "Retry?", "OK", "Cancel", nullptr, true);
    bool answered = false;
    window->OnShowNetworkExceptionRequest({notification, [&answered] { answered = true; }});
    // A few frames pass to show that the waiting question neither replaces the text on display nor
    // gets lost.
    Tick(3);
    EXPECT_EQ(dialog->Message->GetText(), "Busy");
    dialog->CancelButton->Press();
    EXPECT_EQ(busyAnswer, -2);
    // Time for the first dialog to close and the waiting question to take over the same window.
    Tick(20);
    ASSERT_TRUE(dialog->Visibility());
    EXPECT_EQ(dialog->Message->GetText(), "Retry?");
    dialog->ConfirmButton->Press();
    EXPECT_TRUE(answered);
    // The choice is written to the notification as well as signalled by the callback, since the
    // callback itself carries no value.
    EXPECT_EQ(notification->DialogResult(), -1);
}

/// The real road: the patch manager on a content tree served over loopback HTTP.
class ContentServerDownloadTest : public LobbyTests::LobbyTest {
protected:
    ContentServerDownloadTest() {
        server.ServeDirectory(tree.Path());
        Engine::Settings::Set("BaseCdnUri", server.BaseUrl() + "/Brimlow");
        // Must equal the AppVersion entry in the patch description written by the test, which is
        // how manifest version 12 is found.
        Engine::Application::SetVersion("1.2.7");
    }
    // The base address set above ends at "Brimlow", so this is the directory the patch manager
    // reaches for the live server, and files for download have to be written beneath it.
    std::filesystem::path Market() const { return tree.Path() / "Brimlow" / "Live" / "AOS_GPS"; }
    /// Runs one of the patch manager's start-up routines to its end.
    bool RunPatchStep(Engine::Routine (Patch::PatchManager::*step)(Patch::PatchManager::Promise)) {
        auto promise = Patch::PatchManager::Promise::Create();
        client->StartCoroutine((Patch::PatchManager::Instance().Get()->*step)(promise));
        // False on a timeout as well as on a failure; the exception is looked at only once the
        // promise is done.
        return RunUntil([&promise] { return promise.IsDone(); }) && !promise.Exception();
    }

    // Declared before the server so that it is destroyed after it: the directory outlives the
    // server that reads from it.
    TestSupport::TempDir tree;
    TestSupport::LoopbackHttpServer server;
};

TEST_F(ContentServerDownloadTest, TheWindowFetchesBothBundlesIntoTheCacheAndThenPlays) {
    ASSERT_TRUE(Base::Files::WriteAtomic(Market() / "PatchInfo.json",
                                         R"({"LastVersionStoreDownloadAvailable": false,
            "VersionInfos": [{"AppVersion": "1.2.7", "ManifestVersion": "12"}]})"));
    // Bundles and manifest go into the folder named after the manifest version, "12", the same
    // value as in the patch description.
    auto scene = ContentPack::BundleWriter::Write(
        Market() / "12", "bundle10_diorama", "bundle10_diorama.bundle",
        {{"DynamicAssets/Bundle10_Diorama/Diorama10.json", LobbyTests::Bytes(R"({"scene": "Diorama10"})")}});
    auto objects = ContentPack::BundleWriter::Write(
        Market() / "12", "bundle10_coloringobject", "bundle10_coloringobject.bundle",
        {{"DynamicAssets/Objects/Object1001.json", LobbyTests::Noise(300000)}});
    ASSERT_TRUE(scene && objects);
    // The manifest is built from the descriptions the writer returned, so its entries describe the
    // very files on disk, and the same values serve for the cache checks at the end.
    auto manifest = Bundles::BundleManifest::Create("12", {scene.Value(), objects.Value()});
    ASSERT_TRUE(manifest);
    ASSERT_TRUE(ContentPack::ManifestWriter::Write(Market() / "12" / "manifest.dat", *manifest.Value()));

    Patch::PatchManager::Instance()->Initialize(Patch::PatchManager::PatchServerType::Live);
    // The order matters: the patch description names the manifest version, and only then can the
    // manifest itself be fetched.
    ASSERT_TRUE(RunPatchStep(&Patch::PatchManager::DownloadPatchInfo));
    ASSERT_TRUE(RunPatchStep(&Patch::PatchManager::DownloadManifest));

    AddTheme(1, "Theme_Forest");
    AddDiorama(10, 1);
    AddObjects(10, 1);
    NewGame();
    StartStateMachine();
    auto* lobby = OpenLobby();
    ASSERT_TRUE(lobby);
    // The settings tab's version line names the manifest version of the patch description.
    EXPECT_EQ(lobby->settingsView->ViewModel()->VersionInfo(), "version 1.2.7 (727) r3959 12");
    Tick(2);
    // The thumbnails are supplied by the test, so the lobby does not depend on the content server
    // for them.
    thumbnails->DeliverAll(MakeSprite());
    // Neither bundle is cached yet, so the click leads to the download window and not into the
    // diorama.
    lobby->themeView->ViewModel()->DioramaClickCommand().Execute(Service()->GetDioramaGameData(10));
    auto* window = gui->GetOrCreateDioramaDownloadWindow();
    ASSERT_TRUE(window && window->Visibility());
    auto model = window->ViewModel();
    ASSERT_TRUE(model->DownloadEnabled());

    window->DownloadBtn->Press();
    EXPECT_TRUE(window->downloadBarSlider->GetGameObject()->ActiveSelf());
    // The download runs over real HTTP and needs an open number of frames, so the test waits for
    // Play to appear; on a timeout the description shows how far it got.
    ASSERT_TRUE(RunUntil([&model] { return model->PlayEnabled(); })) << model->DownloadDescription();
    EXPECT_EQ(model->DownloadDescription(), LocStrings::DioramaDownload_Desc_DownComplete.ToString());
    EXPECT_TRUE(Bundles::BundleCache::Default().IsCached(scene.Value()));
    EXPECT_TRUE(Bundles::BundleCache::Default().IsCached(objects.Value()));

    window->playBtn->Press();
    // Play passes its cache check here because the download itself stored both bundles, unlike in
    // the scripted tests.
    EXPECT_EQ(client->StateMachine()->GetNextStateType(),
              std::type_index(typeid(Content::GameState::DioramaPlayGameState)));
}

}  // namespace
