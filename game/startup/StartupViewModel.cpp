/*
 * Runs the game's start-up sequence as one progress task and then switches the game to its first
 * state. Install registers the factory; Startup starts DoStartup, whose progress feeds the bar and
 * whose end reaches HandOver, which picks the lobby, the tutorial or a test play. DoStartup works
 * strictly in order: analytics and clock waits, patch downloads, tables, atlas, saved game, audio,
 * windows, strings, since later steps use what earlier ones made. Failures that can be retried go
 * through AskRetryOrQuit or AskAfterNetworkFailure; the others end in StopWithNotice, which never
 * returns to its caller. The steps share the progress counters, which Tick advances.
 */
#include "game/startup/StartupViewModel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>

#include "game/coloring/ColoringGameState.h"
#include "game/coloring/ColoringViewModel.h"
#include "game/coloring/ColoringWindow.h"
#include "game/core/AudioService.h"
#include "game/core/BrimlowGameClient.h"
#include "game/core/SpriteAtlasService.h"
#include "game/core/ThirdPartyManager.h"
#include "game/core/clock/GlobalTimer.h"
#include "game/core/utils/StringUtils.h"
#include "game/data/ColoringObjectTable.h"
#include "game/data/DioramaTable.h"
#include "game/data/GameDataService.h"
#include "game/data/ItemTable.h"
#include "game/data/PR.h"
#include "game/data/PlayerTable.h"
#include "game/data/Table.h"
#include "game/data/TableDataManager.h"
#include "game/data/ThemeTable.h"
#include "game/data/TutorialGameData.h"
#include "game/diorama/DioramaPlayGameState.h"
#include "game/diorama/DioramaPlayViewModel.h"
#include "game/diorama/DioramaPlayWindow.h"
#include "game/lobby/LobbyGameState.h"
#include "game/lobby/LobbyViewModel.h"
#include "game/lobby/LobbyWindow.h"
#include "game/services/AdMediationManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/startup/NotFoundCurrentAppVersionAvailableManifestException.h"
#include "game/startup/PatchManager.h"
#include "game/startup/VersionInfo.h"
#include "game/startup/WebHTTPErrorException.h"
#include "game/startup/WebNetworkErrorException.h"
#include "game/ui/LoadingViewModel.h"
#include "game/ui/LoadingWindow.h"
#include "game/ui/LocStrings.h"
#include "game/ui/LocalizationResourceManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/l10n/LocalizationManager.h"
#include "platform/mvvm/Executors.h"
#include "platform/mvvm/LogManager.h"
#include "platform/mvvm/ProgressTask.h"

namespace Content::Startup {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<StartupViewModel>();
}

constexpr const char* DioramaHealingMsgStringTablePath =
    "DynamicAssets/Bundle000_Table/LocalizationTable/BrimlowDioramaStringTable.txt";

// Seconds on the engine's real-time clock. The waits in DoStartup use only the difference between
// two readings, so the starting point of the clock does not matter.
double Now() {
    return Engine::Time::GetRealtimeSinceStartupAsDouble();
}

// May be null, so callers test the result; they ask again after a wait instead of keeping the
// pointer from before it.
Game::BrimlowGameClient* Client() {
    return Game::BrimlowGameClient::Instance().Get();
}

// Never finishes. Awaiting it parks a coroutine for good, so the statements after that await are
// not reached, for instance while the game is quitting.
Engine::Routine Forever() {
    while (true)
        co_await Engine::NextFrame{};
}

/// The work of a download task when the patch manager is gone (the run is ending).
Engine::Routine NoPatchManager(Mvvm::ProgressResult<float> promise) {
    // RunDownloadStep finds this exception on the task and sorts it as Other, so the player is
    // asked to retry or quit.
    promise.SetException(std::runtime_error("no patch manager"));
    co_return;
}

/// The work of a download task: the patch manager's step, or a failure when the patch manager is gone.
Engine::Routine RunPatchStep(Engine::Routine (Patch::PatchManager::*step)(Mvvm::ProgressResult<float>),
                             Mvvm::ProgressResult<float> promise) {
    // This is a plain function, not a coroutine: the manager is looked up when the task calls its
    // work, so each retry looks it up anew, and the routine handed back is the patch manager's
    // own.
    auto patchManager = Patch::PatchManager::Instance();
    return patchManager ? (patchManager.Get()->*step)(std::move(promise))
                        : NoPatchManager(std::move(promise));
}

/// Makes one view model per window; the windows themselves are created by the sequence.
template <class TViewModel>
std::shared_ptr<Mvvm::ObservableObject> Make(Mvvm::Messenger* messenger) {
    // The result is typed as the base class because LoadWindow takes any view model as its
    // window's data context.
    return std::make_shared<TViewModel>(messenger);
}

}  // namespace

StartupViewModel::StartupViewModel(Mvvm::Messenger* messenger, bool startupForTestPlay,
                                   bool startupForDioramaTestPlay)
    : IStartupViewModel(messenger),
      startupForTestPlay(startupForTestPlay),
      startupForDioramaTestPlay(startupForDioramaTestPlay),
      context(Mvvm::ApplicationContext::GetApplicationContext()),
      progressBar(std::make_shared<Startup::ProgressBar>()) {}

// Passes a null messenger on to the main constructor.
StartupViewModel::StartupViewModel(bool startupForTestPlay, bool startupForDioramaTestPlay)
    : StartupViewModel(nullptr, startupForTestPlay, startupForDioramaTestPlay) {}

StartupViewModel::~StartupViewModel() = default;

// Has to run before a view model is asked for through IStartupViewModel, whose users then get this
// class without naming it.
void StartupViewModel::Install() {
    IStartupViewModel::SetFactory([](Mvvm::Messenger* messenger, bool testPlay, bool dioramaTestPlay) {
        return std::make_shared<StartupViewModel>(messenger, testPlay, dioramaTestPlay);
    });
}

Engine::Component& StartupViewModel::Executor() {
    return Mvvm::Executors::Instance();
}

BrimlowGUIManager* StartupViewModel::GUIManager() {
    Game::BrimlowGameClient* client = Client();
    return client ? client->GUIManager().Get() : nullptr;
}

// Turns a fraction into the text beside the bar. Values above 1 are capped: 1.2 gives 120, cut to
// "100%". There is no lower bound, so callers pass 0 or more. Example: 13 of 24 ticks is 0.5417,
// shown as "54%".
std::string StartupViewModel::PercentText(float progress) {
    // lrint rounds halves to the even neighbour: 12.5 % shows as 12 %, 37.5 % as 38 %.
    const long percent = std::lrint(std::min(progress * 100.0f, 100.0f));
    // The builder is a reference to a string that lives outside this function; returning by value
    // gives the caller its own copy.
    std::string& builder = StringUtils::StrBuilder();
    builder += std::to_string(percent);
    builder += "%";
    return builder;
}

// Starts the sequence once; a second call returns without effect. The object must already be owned
// by a shared_ptr, because shared_from_this throws otherwise, so this can't be called from a
// constructor.
void StartupViewModel::Startup() {
    if (started_)
        return;
    started_ = true;
    auto patchManager = Patch::PatchManager::Instance();
    // The version line is put together here, before the downloads, and is not refreshed by them.
    // It shows the manifest version known at this moment, or nothing after the app version when
    // there is no patch manager.
    std::string& builder = StringUtils::StrBuilder();
    builder += "version ";
    builder += ::Content::Startup::VersionInfo::ToSting();
    builder += " ";
    builder += patchManager ? patchManager->AssetBundleManifestVersion() : std::string();
    Set(versionInfo, std::string(builder), "VersionInfo");

    // Each callback below holds this pointer, which keeps the view model alive while the task
    // runs, even if the screen lets go of it.
    std::shared_ptr<StartupViewModel> self = shared_from_this();
    Mvvm::ProgressTask<float> task([self](Promise promise) { return self->DoStartup(std::move(promise)); });
    task.OnPreExecute([self] { self->progressBar->SetEnable(true); });
    task.OnProgressUpdate([self](const float& progress) { self->ApplyProgress(progress); });
    // The task is held by its own finish callback until it finishes; finishing drops the callback.
    task.OnFinish([self, task] { self->HandOver(task.Exception(), task.IsCancelled()); });
    // Started last, so that the callbacks above are in place before the first progress value or
    // the finish can arrive.
    task.Start(Executor());
}

// Updates the bar and its text from the same value, so the two can't drift apart.
void StartupViewModel::ApplyProgress(float progress) {
    progressBar->SetProgress(progress);
    Set(progressDescription, PercentText(progress), "ProgressDescription");
}

// The text is set before the line is made visible, so it does not appear empty or with old words.
// Hiding leaves the text as it is.
void StartupViewModel::ShowPatchDescription(bool shown) {
    if (shown)
        Set(patchDescription, LocStrings::DioramaDownload_Desc_Downloading.ToString(), "PatchDescription");
    Set(patchDescriptionEnabled, shown, "PatchDescriptionEnabled");
}

// Counts one finished step and reports the new fraction. DoStartup must have set
// totalProgressCount first, as it is the divisor. With a total of 24, the 13th call reports 13/24,
// about 0.54.
void StartupViewModel::Tick(const Promise& promise) {
    currProgressCount += 1.0f;
    promise.UpdateProgress(currProgressCount / totalProgressCount);
}

// The sequence itself. An awaited step that comes back has succeeded or may be done without; a
// step that can't go on stays parked in StopWithNotice or in the quit branch of AskRetryOrQuit.
// That is why there are no result checks after most awaits.
Engine::Routine StartupViewModel::DoStartup(Promise promise) {
    co_await Engine::NextFrame{};

    // These counts must match the Tick calls made later. They add up to 12: three downloads, the
    // tables, the atlas, the saved game, the audio, four windows and the string table. A new step
    // that ticks needs its count raised here, or the fraction passes 1.
    patchLoadingProgressCount = 0;
    localizingTextloadingProgressCount = 1;
    tableloadingProgressCount = 1;
    uiLoadingProgressCount = 4;
    audioLoadingProgressCount = 1;
    atlasLoadingProgressCount = 1;
    patchProgressCount = 3;
    dioramaThumbCount = 0;
    loadSaveFile = 1;
    totalProgressCount =
        static_cast<float>(patchLoadingProgressCount + localizingTextloadingProgressCount +
                           tableloadingProgressCount + uiLoadingProgressCount + audioLoadingProgressCount +
                           atlasLoadingProgressCount + patchProgressCount + dioramaThumbCount + loadSaveFile);
    currProgressCount = 0.0f;
    // The total is doubled with filler ticks, one per frame. With 12 real steps it becomes 24, so
    // the bar glides to 12/24 = 50 % in 12 frames, and each real step then adds 1/24, about 4 %.
    const int fakeCount = static_cast<int>(std::floor(totalProgressCount));
    totalProgressCount += static_cast<float>(fakeCount);
    for (int i = 0; i < fakeCount; ++i) {
        Tick(promise);
        co_await Engine::NextFrame{};
    }

    // Analytics: at most 1 s. Only a check that has answered without `Available` counts as not
    // available; a check still running goes on being waited for until the time is over.
    auto analytics = Analytics::AnalyticsManager::Instance();
    // Captures the handle by reference and asks again on each call, so it gives the state of the
    // current frame. Without a manager it stays false, and the loop below then waits out the full
    // second.
    const auto initialized = [&analytics] { return analytics && analytics->AnalyticsInitialized(); };
    const double analyticsWaitStart = Now();
    if (!initialized()) {
        co_await Engine::NextFrame{};
        while (true) {
            // Tested first, so a check that has answered badly ends the wait at once. Without the
            // DependencyCheckFinished test, a status that is not settled yet would be reported as
            // a failure.
            if (analytics && analytics->AnalyticsInitRequested() && analytics->DependencyCheckFinished() &&
                analytics->DependencyStatus() != Sdk::DependencyStatus::Available) {
                const std::string status = Sdk::ToString(analytics->DependencyStatus());
                Engine::Debug::Log("Analytics.DependencyStatus" + status);
                analytics->Log_Error("DoStartup : Analytics.DependencyStatus" + status);
                analytics->Funnel_Event_Startup_AnalyticsInitializeNotAvailable(
                    analytics->DependencyStatus());
                break;
            }
            // Running out of time does not stop start-up; the event and the log line just record
            // it.
            if (Now() - analyticsWaitStart >= 1.0) {
                if (analytics)
                    analytics->Funnel_Event_Startup_AnalyticsInitializeTimeOver();
                Engine::Debug::Log("DoStartup : AnalyticsInitializeTimeOver");
                break;
            }
            if (!initialized()) {
                co_await Engine::NextFrame{};
                continue;
            }
            break;
        }
    }
    // This line is written however the wait ended. The Initialized event below is the one that
    // depends on the actual state.
    Engine::Debug::Log("DoStartup : AnalyticsInitialized");
    if (analytics) {
        if (analytics->AnalyticsInitialized())
            analytics->Funnel_Event_Startup_AnalyticsInitialized();
        analytics->Funnel_Event_Startup_DoStartup();
    }
    if (Game::BrimlowGameClient* client = Client()) {
        if (auto thirdParty = client->ThirdPartyManager())
            thirdParty->Initialize();
    }

    // The trusted clock: at most `GetNTPWaitSecTime` seconds, tested every 0.1 s.
    if (analytics)
        analytics->Funnel_Event_Startup_NTP_Req();
    Engine::Debug::Log("DoStartup : ConnectToTimeServer");
    // Start-up goes on whether or not the time server answers: Init and LoadData run after a
    // connection and after a time-out alike. A limit of zero skips the waiting.
    if (auto timer = GameFramework::GlobalTimer::Instance()) {
        timer->ConnectToTimeServer(nullptr);
        const double clockWaitStart = Now();
        const double limit = timer->GetNTPWaitSecTime();
        while (timer && !timer->IsConnectTimeServer() && Now() - clockWaitStart < limit)
            co_await Engine::WaitForSecondsRealtime{0.1f};
        // Tested again because the loop also ends when the timer has gone away during a wait.
        if (timer) {
            timer->Init();
            timer->LoadData();
        }
    }
    if (analytics)
        analytics->Funnel_Event_Startup_NTP_Complete();

    // The patch description and the app version rules.
    Engine::Debug::Log("DoStartup : Patch start");
    auto patchManager = Patch::PatchManager::Instance();
    // The await does not come back, so the statements below run only with a patch manager.
    if (!patchManager)
        co_await StopWithNotice(LocStrings::Patch_PatchFailed, "no patch manager");
    // Must come before the first download step, which works with the server type given here.
    patchManager->Initialize(::Content::Startup::VersionInfo::patchServerType);
    co_await Engine::Inline(ProcessPatchDownload());
    Tick(promise);
    if (analytics)
        analytics->Funnel_Event_Startup_PatchInfoDown_Complete();
    Engine::Debug::Log("DoStartup : Patch end");

    if (patchManager) {
        // ProcessPatchDownload returns only once it has seen a description, so the pointer is used
        // without a null test.
        std::shared_ptr<const Patch::PatchInfo> info = patchManager->DownloadedPatchInfo();
        const bool required = info->IsNeedRequiredUpdate();
        // A required update wins when both flags are set. Its dialog has a single OK button, while
        // the offered one can also be declined.
        if (required || info->IsNeedOfferUpdate()) {
            // Shared between this coroutine and the dialog's callback, so the flag exists for as
            // long as either of them needs it.
            auto released = std::make_shared<bool>(false);
            DialogRequest& request = required ? forceAppUpdateRequest : offerAppUpdateRequest;
            auto dialog = required ? std::make_shared<Common::SelectDialogNotification>(
                                         "", LocStrings::AppUpdate_RequiredUpdate.ToString(),
                                         LocStrings::Btn_OK.ToString(), nullptr, true)
                                   : std::make_shared<Common::SelectDialogNotification>(
                                         "", LocStrings::AppUpdate_OfferedUpdate.ToString(),
                                         LocStrings::Btn_OK.ToString(), LocStrings::Btn_Cancel.ToString(),
                                         nullptr, true);
            request.Raise(dialog, [required, released](const auto& answered) {
                // For a required update any answer leads to the store and out of the game. For an
                // offered one only -1, the confirming button, does; another answer sets the flag
                // and start-up goes on.
                if (required || answered->DialogResult() == -1) {
                    if (Game::BrimlowGameClient* client = Client()) {
                        client->OpenStore();
                        client->QuitGame();
                    }
                    return;
                }
                *released = true;
            });
            // On the way to the store the flag stays false, so this loop holds the sequence until
            // the game has quit. For a required update it therefore never ends.
            while (!*released)
                co_await Engine::NextFrame{};
        }
    }

    Engine::Debug::Log("DoStartup : manifestDownload start");
    co_await Engine::Inline(ProcessManifestDownload());
    Tick(promise);
    if (analytics)
        analytics->Funnel_Event_Startup_ABManifestDown_Complete();
    Engine::Debug::Log("DoStartup : manifestDownload end");

    Engine::Debug::Log("DoStartup : NecessaryBundles start");
    co_await Engine::Inline(ProcessNecessaryBundlesDownload());
    Tick(promise);
    if (analytics)
        analytics->Funnel_Event_Startup_NeccessaryABDown_Complete();
    Engine::Debug::Log("DoStartup : NecessaryBundles end");
    // The bundle step shows the patch text but does not hide it, so it stays up across retries and
    // is taken down here, once the downloads are over.
    ShowPatchDescription(false);

    if (auto ads = Ads::AdMediationManager::Instance())
        ads->Initialize();

    Engine::Debug::Log("DoStartup : LoadTable start");
    // Needs the bundles from the step above, and has to come before the saved game is loaded,
    // because game data is built on the tables.
    co_await Engine::Inline(LoadTable(promise));
    if (analytics)
        analytics->Funnel_Event_Startup_LoadTable_Complete();
    Engine::Debug::Log("DoStartup : LoadTable end");

    Engine::Debug::Log("DoStartup : LoadBuiltInSpriteAtlas start");
    co_await Engine::Inline(LoadBuiltInSpriteAtlas(promise));
    Engine::Debug::Log("DoStartup : LoadBuiltInSpriteAtlas end");

    Engine::Debug::Log("DoStartup : LoadGameOrCreateNewGame start");
    Game::BrimlowGameClient* client = Client();
    // A missing client and a failed load or creation end the same way: with the notice, since the
    // screens that follow can't work without game data.
    if (!client || !client->LoadGameOrCreateNewGame())
        co_await StopWithNotice(LocStrings::Patch_PatchFailed, "no game data could be made");
    Tick(promise);
    Engine::Debug::Log("DoStartup : LoadGameOrCreateNewGame end");
    co_await Engine::NextFrame{};

    Engine::Debug::Log("DoStartup : LoadAudio start");
    co_await Engine::Inline(LoadAudio(promise));
    Engine::Debug::Log("DoStartup : LoadAudio end");

    Engine::Debug::Log("DoStartup : PostLoadUI start");
    co_await Engine::Inline(PostLoadUI(promise));
    Engine::Debug::Log("DoStartup : PostLoadUI end");

    Engine::Debug::Log("DoStartup : LoadDioramaHealingMsgStringTable start");
    co_await Engine::Inline(LoadDioramaHealingMsgStringTable(promise));
    Engine::Debug::Log("DoStartup : LoadDioramaHealingMsgStringTable end");

    // Sets the bar to full explicitly, whatever the atlas and audio loaders have reported through
    // the same promise.
    promise.UpdateProgress(1.0f);
    if (analytics)
        analytics->Funnel_Event_Startup_LoadAll_Complete();
    // Has to be last: it completes the task, and HandOver then opens the next screen.
    promise.SetResult();
}

// Finds the kind of failure by throwing it again and catching it by type. The pointer must not be
// null, as rethrowing a null one is undefined; callers get here only after testing Exception().
StartupViewModel::DownloadFailure StartupViewModel::Classify(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Patch::WebNetworkErrorException&) {
        return DownloadFailure::Network;
    } catch (const Patch::WebHTTPErrorException&) {
        return DownloadFailure::Http;
    } catch (const Patch::NotFoundCurrentAppVersionAvailableManifestException&) {
        return DownloadFailure::NoManifestForAppVersion;
    } catch (...) {
        return DownloadFailure::Other;
    }
}

// Runs one download until it succeeds, so returning means that the step is done. Each round calls
// the work again under a new task, because a finished task can't report a second result. The task
// has its own promise: download progress goes to the patch text and does not move the main bar,
// which advances by one Tick after the step.
Engine::Routine StartupViewModel::RunDownloadStep(std::string_view step,
                                                  std::function<Engine::Routine(Promise)> work,
                                                  bool showsPatchDescription) {
    // Copied because a string_view does not keep its text alive, and the name is still needed
    // after the waits below.
    const std::string stepName(step);
    std::shared_ptr<StartupViewModel> self = shared_from_this();
    while (true) {
        Mvvm::ProgressTask<float> task(work);
        if (showsPatchDescription) {
            task.OnProgressUpdate([self](const float& progress) {
                // A run that reports nothing above 0 does not show the text, so it does not flash
                // up when there is nothing to fetch.
                if (progress > 0.0f)
                    self->ShowPatchDescription(true);
            });
        }
        task.Start(Executor());
        co_await task;
        if (!task.Exception())
            co_return;
        // Network and HTTP failures lead to a notice and another round. An app version without a
        // manifest can't be cured by trying again, so it stops start-up. Anything else leaves the
        // choice to the player.
        switch (Classify(task.Exception())) {
            case DownloadFailure::Network:
            case DownloadFailure::Http:
                co_await Engine::Inline(AskAfterNetworkFailure(task.Exception()));
                break;
            case DownloadFailure::NoManifestForAppVersion:
                co_await StopWithNotice(LocStrings::Patch_NotSupportedAppVersion,
                                        stepName + ": " + task.ErrorMessage());
                break;
            case DownloadFailure::Other:
                co_await Engine::Inline(AskRetryOrQuit(stepName + " failed: " + task.ErrorMessage()));
                break;
        }
    }
}

// Returns only when a description is there, valid and meant for this app version. DoStartup relies
// on that when it reads the update flags. The checks run in this order because each later one
// reads the description that the earlier ones vouch for.
Engine::Routine StartupViewModel::ProcessPatchDownload() {
    co_await Engine::Inline(RunDownloadStep(
        "The patch description",
        [](Promise promise) {
            return RunPatchStep(&Patch::PatchManager::DownloadPatchInfo, std::move(promise));
        },
        false));
    auto patchManager = Patch::PatchManager::Instance();
    std::shared_ptr<const Patch::PatchInfo> info =
        patchManager ? patchManager->DownloadedPatchInfo() : nullptr;
    if (!info)
        co_await StopWithNotice(LocStrings::Patch_PatchFailed, "no patch description");
    if (!info->IsValidPatchInfo())
        co_await StopWithNotice(LocStrings::Patch_InvalidPatchInfo, "invalid patch description");
    if (info->CurrentAppVersionNotSupported())
        co_await StopWithNotice(LocStrings::Patch_NotSupportedAppVersion,
                                "the app version is newer than every version the content server serves");
}

// The hide callback is attached inside the work and not once outside, because each retry brings a
// new promise. The text is thus gone before a failure dialog's next round and comes back when
// progress does.
Engine::Routine StartupViewModel::ProcessManifestDownload() {
    std::shared_ptr<StartupViewModel> self = shared_from_this();
    co_await Engine::Inline(RunDownloadStep(
        "The bundle manifest",
        [self](Promise promise) -> Engine::Routine {
            // The patch text goes off after every run, the failed ones too.
            promise.OnCompleted([self](const Mvvm::AsyncResult<>&) { self->ShowPatchDescription(false); });
            return RunPatchStep(&Patch::PatchManager::DownloadManifest, std::move(promise));
        },
        true));
}

// Unlike the manifest step this one leaves the patch text showing; DoStartup hides it afterwards.
Engine::Routine StartupViewModel::ProcessNecessaryBundlesDownload() {
    co_await Engine::Inline(RunDownloadStep(
        "The table bundle",
        [](Promise promise) {
            return RunPatchStep(&Patch::PatchManager::DownloadNecessaryBundles, std::move(promise));
        },
        true));
}

// Shows what went wrong and waits until the dialog is closed. The answer itself is not read: on
// return RunDownloadStep tries again. The failure is taken by value so that the exception lives
// through the waits.
Engine::Routine StartupViewModel::AskAfterNetworkFailure(std::exception_ptr failure) {
    std::shared_ptr<Common::SelectDialogNotification> dialog;
    if (Classify(failure) == DownloadFailure::Http) {
        std::int64_t code = 0;
        // Classify tells only the kind, so the exception is thrown once more to reach its response
        // code. A 503, for instance, puts "(503)" on a second line of the message.
        try {
            std::rethrow_exception(failure);
        } catch (const Patch::WebHTTPErrorException& e) {
            code = e.ResponseCode();
        } catch (...) {
        }
        dialog = std::make_shared<Common::SelectDialogNotification>(
            "", LocStrings::Network_HTTPError.ToString() + "\n(" + std::to_string(code) + ")",
            LocStrings::Btn_OK.ToString(), LocStrings::Btn_Cancel.ToString(), nullptr, true);
    } else {
        dialog = std::make_shared<Common::SelectDialogNotification>(
            "", LocStrings::Network_RequireInternetCheck.ToString(), LocStrings::Btn_OK.ToString(), nullptr,
            true);
    }
    // Held by the callback as well, so the answer is written to valid memory whichever of the two
    // ends first.
    auto released = std::make_shared<bool>(false);
    showNetworkExceptionRequest.Raise(dialog, [released](const auto&) { *released = true; });
    while (!*released)
        co_await Engine::NextFrame{};
}

// Returns only if the player picks Retry. The reason goes to the log, while the player sees the
// general patch failure text.
Engine::Routine StartupViewModel::AskRetryOrQuit(std::string reason) {
    Base::Log::Error("Start-up: " + reason);
    auto answer = std::make_shared<Answer>();
    BrimlowGUIManager* gui = GUIManager();
    // Without a window manager there is nobody to ask. StopWithNotice then quits without a dialog
    // and does not return, so the call below is not reached with a null pointer.
    if (!gui) {
        co_await StopWithNotice(LocStrings::Patch_PatchFailed, "no window manager to ask in");
    }
    gui->ShowConfirmCancelDialogWindow(LocStrings::Patch_PatchFailed.ToString(),
                                       LocStrings::Btn_Retry.ToString(), LocStrings::Btn_GameQuit.ToString(),
                                       [answer](int result) {
                                           answer->given = true;
                                           // -1 stands for the first button, here Retry; any other
                                           // result means quitting.
                                           answer->retry = result == -1;
                                       });
    while (!answer->given)
        co_await Engine::NextFrame{};
    if (answer->retry)
        co_return;
    if (Game::BrimlowGameClient* client = Client())
        client->QuitGame();
    // QuitGame need not end the process at once. Waiting here keeps the caller from taking the
    // return for a retry.
    co_await Forever();
}

// Logs the reason, shows the message and quits when it is confirmed. It never finishes, and
// callers count on that: many use a pointer right after awaiting this in its null branch.
Engine::Routine StartupViewModel::StopWithNotice(const L10n::LocalizedString& messageTerm,
                                                 std::string reason) {
    Base::Log::Error("Start-up stops: " + reason);
    const std::string message = messageTerm.ToString();
    if (BrimlowGUIManager* gui = GUIManager()) {
        gui->ShowConfirmDialogWindow(message, LocStrings::Btn_OK.ToString(), [] {
            if (Game::BrimlowGameClient* client = Client())
                client->QuitGame();
        });
    } else if (Game::BrimlowGameClient* client = Client()) {
        client->QuitGame();
    }
    co_await Forever();
}

// Decides whether the game can run on the loaded tables: there must be a manager, no table
// reported as failed, and at least one row in each of the five required tables.
bool StartupViewModel::TablesLoaded() const {
    auto tables = TableDataManager::Instance();
    if (!tables)
        return false;
    if (!tables->FailedTables().empty()) {
        std::string names;
        // The separator is added only when a name is already there, so two failed tables A and B
        // give "A, B".
        for (const std::string& name : tables->FailedTables())
            names += (names.empty() ? "" : ", ") + name;
        Base::Log::Error("Start-up: these tables did not load: " + names);
        return false;
    }
    // A table can load without error and still be empty, so the row counts are tested as well. PR
    // is not in this list: its count is logged, but an empty PR does not stop start-up.
    const std::pair<const char*, std::size_t> required[] = {
        {"PlayerTable", Table::PlayerTable.Count()},
        {"ItemTable", Table::ItemTable.Count()},
        {"ThemeTable", Table::ThemeTable.Count()},
        {"DioramaTable", Table::DioramaTable.Count()},
        {"ColoringObjectTable", Table::ColoringObjectTable.Count()},
    };
    for (const auto& [name, rows] : required) {
        if (rows == 0) {
            Base::Log::Error(std::string("Start-up: the table ") + name + " has no rows");
            return false;
        }
    }
    return true;
}

// LoadTable calls this before TablesLoaded, so the counts reach the log for a failed load too.
void StartupViewModel::LogTableRows() const {
    Base::Log::Info("Tables loaded: PlayerTable " + std::to_string(Table::PlayerTable.Count()) +
                    ", ItemTable " + std::to_string(Table::ItemTable.Count()) + ", ThemeTable " +
                    std::to_string(Table::ThemeTable.Count()) + ", DioramaTable " +
                    std::to_string(Table::DioramaTable.Count()) + ", ColoringObjectTable " +
                    std::to_string(Table::ColoringObjectTable.Count()) + ", PR " +
                    std::to_string(Table::PR.Count()) + " rows");
}

// Loads the tables, and on failure unloads them and asks the player, until a load passes
// TablesLoaded.
Engine::Routine StartupViewModel::LoadTable(Promise promise) {
    while (true) {
        auto tables = TableDataManager::Instance();
        if (!tables)
            co_await StopWithNotice(LocStrings::Patch_PatchFailed, "no table manager");
        co_await Engine::Inline(tables->LoadTableData());
        // Fetched again because the manager may have gone away while the load was awaited.
        tables = TableDataManager::Instance();
        if (!tables)
            co_await StopWithNotice(LocStrings::Patch_PatchFailed, "no table manager");
        tables->PrepareAfterTableLoad();
        LogTableRows();
        if (TablesLoaded())
            break;
        // Nothing of a failed load stays: the next try starts from empty tables, and without tables no
        // game data exists, so nothing can be saved over the player's records meanwhile.
        tables->UnloadTableData();
        co_await Engine::Inline(AskRetryOrQuit("the tables did not load"));
    }
    // Outside the loop, so that retries don't add extra ticks and push the bar past its share.
    Tick(promise);
}

// A missing service is logged and start-up goes on without the atlas. The tick is counted either
// way, since the total in DoStartup includes this step.
Engine::Routine StartupViewModel::LoadBuiltInSpriteAtlas(Promise promise) {
    if (auto atlases = context.GetService<Service::SpriteAtlasService>())
        co_await Engine::Inline(atlases->LoadBuiltInSpriteAtlasAsync(promise));
    else
        Log().Error("No SpriteAtlasService: the built-in sprite atlas is not loaded");
    Tick(promise);
}

// Follows the same rule as the atlas step: without the service the game starts without sounds, and
// the step still counts.
Engine::Routine StartupViewModel::LoadAudio(Promise promise) {
    if (auto audio = context.GetService<Service::AudioService>())
        co_await Engine::Inline(audio->LoadAudioAll(promise));
    else
        Log().Error("No AudioService: the sounds are not loaded");
    Tick(promise);
}

// Creates the windows one after another, with one tick each, which makes up the 4 in
// uiLoadingProgressCount. The loading window goes into the foreground container, the other three
// into the main one.
Engine::Routine StartupViewModel::PostLoadUI(Promise promise) {
    std::shared_ptr<Mvvm::IUIViewLocator> locator = context.GetService<Mvvm::IUIViewLocator>();
    Mvvm::Messenger* messenger = GetMessenger();
    if (!locator || !GUIManager())
        co_await StopWithNotice(LocStrings::Patch_PatchFailed, "no view locator or window manager");

    co_await Engine::Inline(LoadWindow<Common::LoadingWindow>(
        *locator, GUIManager()->ForgroundWindowContainer(), BrimlowGUIManager::TemplatePath_LoadingWindow,
        Make<Common::LoadingViewModel>(messenger)));
    Tick(promise);
    co_await Engine::Inline(LoadWindow<Lobby::LobbyWindow>(*locator, GUIManager()->MainWindowContainer(),
                                                           BrimlowGUIManager::TemplatePath_LobbyWindow,
                                                           Make<Lobby::LobbyViewModel>(messenger)));
    Tick(promise);
    co_await Engine::Inline(LoadWindow<Coloring::ColoringWindow>(
        *locator, GUIManager()->MainWindowContainer(), BrimlowGUIManager::TemplatePath_ColoringWindow,
        Make<Coloring::ColoringViewModel>(messenger)));
    Tick(promise);
    co_await Engine::Inline(LoadWindow<DioramaPlay::DioramaPlayWindow>(
        *locator, GUIManager()->MainWindowContainer(), BrimlowGUIManager::TemplatePath_DioramaPlayWindow,
        Make<DioramaPlay::DioramaPlayViewModel>(messenger)));
    Tick(promise);
}

// Loads a window from its template, joins it to its view model and registers it. The path and view
// model are taken by value because they are used after the load has been awaited. A failure stops
// start-up, so on return the window is registered.
template <class T>
Engine::Routine StartupViewModel::LoadWindow(Mvvm::IUIViewLocator& locator,
                                             Mvvm::WindowManager* windowContainer, std::string uiTemplatePath,
                                             std::shared_ptr<Mvvm::ObservableObject> viewModel) {
    auto load = locator.LoadWindowAsync<T>(windowContainer, uiTemplatePath);
    co_await load;
    // Result() is read only when the load brought no exception; a failed load and an empty result
    // both become null here.
    T* window = load.Exception() ? nullptr : load.Result().Get();
    BrimlowGUIManager* gui = GUIManager();
    if (!window || !gui) {
        co_await StopWithNotice(LocStrings::Patch_PatchFailed,
                                "can't load the window '" + uiTemplatePath + "'" +
                                    (load.Exception() ? ": " + load.ErrorMessage() : std::string()));
    }
    // The data context is set before Create, so the window is created with its view model in
    // place. Registering comes last, so the manager is not handed a window that has yet to be
    // created.
    window->SetDataContext(std::move(viewModel));
    window->Create();
    gui->AddWindowByTemplateName(uiTemplatePath, window);
}

// Adds the string table of the downloaded bundle to the localization. This step is optional: any
// failure is logged as a warning and start-up still finishes.
Engine::Routine StartupViewModel::LoadDioramaHealingMsgStringTable(Promise promise) {
    const Mvvm::Logger& log = Log();
    log.Debug("Start LoadDioramaHealingMsgStringTable");
    // Comes before the load, so localization is set up by the time the callback passes the text
    // on.
    L10n::LocalizationManager::Initialize();
    Game::BrimlowGameClient* client = Client();
    std::shared_ptr<Game::IBundleResources> resources = client ? client->BundleResources() : nullptr;
    if (resources) {
        auto load = resources->LoadAssetAsync<Engine::TextAsset>(DioramaHealingMsgStringTablePath);
        // The callback deals with both outcomes, so the co_await below only waits and does not
        // look at the result.
        load.OnCompleted([](const Mvvm::AsyncResult<std::shared_ptr<Engine::TextAsset>>& done) {
            if (done.Exception()) {
                if (Log().IsWarnEnabled())
                    Log().Warn("Load BrimlowDioramaStringTable.CSV failure! Error:" + done.ErrorMessage());
                return;
            }
            if (auto localization = LocalizationResourceManager::Instance())
                localization->UseLocalizationCSV(done.Result()->Text());
        });
        co_await load;
    } else if (log.IsWarnEnabled()) {
        log.Warn("Load BrimlowDioramaStringTable.CSV failure! Error:no bundle resources");
    }
    // The last of the 24 ticks: it brings the fraction to 24/24 = 1.
    Tick(promise);
    if (log.IsDebugEnabled())
        log.Debug("End LoadDioramaHealingMsgStringTable");
}

// Called when the task finishes, whichever way it ended. The bar goes off first in each case; then
// cancellation, failure, test play and the tutorial state are tested in that order, and the first
// match decides.
void StartupViewModel::HandOver(const std::exception_ptr& failure, bool cancelled) {
    progressBar->SetEnable(false);
    if (cancelled)
        return;  // the run is being torn down
    if (failure) {
        // A sequence that did not get to its end has not made what the next screens need.
        Executor().StartCoroutine(
            StopWithNotice(LocStrings::Patch_PatchFailed,
                           "the start-up sequence failed: " + Mvvm::Detail::DescribeError(failure)));
        // This is not a coroutine and can't await the notice, so the notice runs on the executor
        // by itself. The return keeps the game from moving on behind it.
        return;
    }
    // A test play goes straight to its target and skips the tutorial check.
    // startupForDioramaTestPlay counts only when startupForTestPlay is set too.
    if (startupForTestPlay) {
        if (startupForDioramaTestPlay)
            gotoDioramaPlayCommand.Execute(dioramaGameData);
        else
            gotoColoringPlayCommand.Execute(coloringObjectGameData);
        return;
    }
    auto gameDataService = context.GetService<Service::GameDataService>();
    std::shared_ptr<GameData::TutorialGameData> tutorial =
        gameDataService ? gameDataService->GetTutorialGameData() : nullptr;
    if (!tutorial) {
        Engine::Debug::Log("gameDataService.GetTutorialGameData() == null");
        Executor().StartCoroutine(
            StopWithNotice(LocStrings::Patch_PatchFailed, "no tutorial data at the hand-over"));
        return;
    }
    // A player who has finished the tutorial goes to the lobby; anyone else goes to the tutorial
    // diorama.
    if (tutorial->TutorialCompleted())
        gotoLobbyCommand.Execute();
    else
        gotoTutorialDioramaPlayCommand.Execute();
}

// Without a client or a state machine nothing happens, and the start-up screen stays.
void StartupViewModel::OnGotoLobbyCommand() {
    Game::BrimlowGameClient* client = Client();
    if (auto* machine = client ? client->StateMachine() : nullptr)
        machine->SetNextState<GameState::LobbyGameState>(true, false);
}

void StartupViewModel::OnGotoTutorialDioramaPlayCommand() {
    if (auto analytics = Analytics::AnalyticsManager::Instance())
        analytics->Funnel_Event_Tuto01_StartupToDioScnLoadStart();
    Game::BrimlowGameClient* client = Client();
    const auto& service = client ? client->GameDataService() : nullptr;
    std::shared_ptr<GameData::DioramaGameData> tutorialDiorama =
        service ? service->GetDioramaGameData(GameData::TutorialGameData::TutorialTargetDioramaId) : nullptr;
    // If the tutorial diorama can't be found, the player is sent to the lobby instead of being
    // left on the start-up screen.
    if (!tutorialDiorama) {
        Log().Error("invalid tutorialdioramaGameDataTableId : " +
                    std::to_string(GameData::TutorialGameData::TutorialTargetDioramaId));
        gotoLobbyCommand.Execute();
        return;
    }
    OnGotoDioramaPlayCommand(tutorialDiorama);
}

void StartupViewModel::OnGotoColoringPlayCommand(
    const std::shared_ptr<GameData::ColoringObjectGameData>& data) {
    Game::BrimlowGameClient* client = Client();
    auto* machine = client ? client->StateMachine() : nullptr;
    if (!machine)
        return;
    // The target is set before the state change is requested, so the coloring state already has it
    // when it is entered.
    machine->GetState<GameState::ColoringGameState>()->SetColoringTarget(data, true);
    machine->SetNextState<GameState::ColoringGameState>(true, false);
}

void StartupViewModel::OnGotoDioramaPlayCommand(const std::shared_ptr<GameData::DioramaGameData>& data) {
    Game::BrimlowGameClient* client = Client();
    auto* machine = client ? client->StateMachine() : nullptr;
    if (!machine)
        return;
    // Same order as for coloring: first the target, then the change of state.
    machine->GetState<GameState::DioramaPlayGameState>()->SetTargetDioramaGameData(data);
    machine->SetNextState<GameState::DioramaPlayGameState>(true, false);
}

}  // namespace Content::Startup
