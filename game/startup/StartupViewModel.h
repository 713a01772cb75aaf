#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "game/core/states/IStartupViewModel.h"
#include "game/startup/ProgressBar.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/SelectDialogNotification.h"
#include "platform/engine/Routine.h"
#include "platform/l10n/LocalizedString.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/mvvm/InteractionRequest.h"
#include "platform/mvvm/ProgressResult.h"
#include "platform/mvvm/SimpleCommand.h"
#include "platform/mvvm/views/IUIViewLocator.h"
#include "platform/mvvm/views/WindowManager.h"

namespace Content::GameData {
class ColoringObjectGameData;
class DioramaGameData;
}  // namespace Content::GameData

namespace Content::Startup {

/// The start-up sequence and what the start-up window shows of it. `Startup` runs the whole sequence as
/// one progress task: twelve frames of progress, the analytics wait (at most 1 s), the trusted clock (at
/// most 3 s), the patch description with its version rules, the bundle manifest and the table bundle, the
/// advert service, the tables, the built-in sprite atlas, the save, the sounds, the four windows the game
/// states use and the diorama message table; then the hand-over requests the lobby, the tutorial diorama
/// or, for a test play, its target.
///
/// Every step that fails ends in a dialog: a download step that fails with a network or HTTP error asks
/// through `ShowNetworkExceptionRequest` and runs again on any answer; any other failure of a step asks to
/// retry or quit; a patch description that cannot serve this build, a refused update and a screen that
/// cannot be built end in a notice whose answer quits. A sequence that did not finish never hands over,
/// and tables that did not load stop it before the save is read, so such a start never writes the save.
class StartupViewModel : public IStartupViewModel, public std::enable_shared_from_this<StartupViewModel> {
public:
    /// The sequence's float progress from 0 to 1.
    using Promise = Mvvm::ProgressResult<float>;
    using DialogRequest = Mvvm::InteractionRequest<Common::SelectDialogNotification>;

    StartupViewModel(Mvvm::Messenger* messenger, bool startupForTestPlay, bool startupForDioramaTestPlay);
    StartupViewModel(bool startupForTestPlay, bool startupForDioramaTestPlay);
    ~StartupViewModel() override;

    /// Makes the start-up states build this view model; the front end calls it before the boot scene loads.
    static void Install();

    /// Sets the version line and starts the sequence on the framework's executor; once.
    void Startup() override;
    void SetColoringObjectGameData(std::shared_ptr<GameData::ColoringObjectGameData> data) override {
        coloringObjectGameData = std::move(data);
    }
    void SetDioramaGameData(std::shared_ptr<GameData::DioramaGameData> data) override {
        dioramaGameData = std::move(data);
    }
    const std::shared_ptr<GameData::ColoringObjectGameData>& ColoringObjectGameData() const {
        return coloringObjectGameData;
    }
    const std::shared_ptr<GameData::DioramaGameData>& DioramaGameData() const { return dioramaGameData; }

    bool StartupForTestPlay() const { return startupForTestPlay; }
    bool StartupForDioramaTestPlay() const { return startupForDioramaTestPlay; }

    // What the start-up window shows.

    const std::string& VersionInfo() const { return versionInfo; }
    Startup::ProgressBar& ProgressBar() const { return *progressBar; }
    const std::string& ProgressDescription() const { return progressDescription; }
    bool PatchDescriptionEnabled() const { return patchDescriptionEnabled; }
    const std::string& PatchDescription() const { return patchDescription; }
    DialogRequest& ShowNetworkExceptionRequest() { return showNetworkExceptionRequest; }
    DialogRequest& ForceAppUpdateRequest() { return forceAppUpdateRequest; }
    DialogRequest& OfferAppUpdateRequest() { return offerAppUpdateRequest; }

    // The hand-over's commands.

    Mvvm::SimpleCommand<>& GotoLobbyCommand() { return gotoLobbyCommand; }
    Mvvm::SimpleCommand<>& GotoTutorialDioramaPlayCommand() { return gotoTutorialDioramaPlayCommand; }
    Mvvm::SimpleCommand<std::shared_ptr<GameData::ColoringObjectGameData>>& GotoColoringPlayCommand() {
        return gotoColoringPlayCommand;
    }
    Mvvm::SimpleCommand<std::shared_ptr<GameData::DioramaGameData>>& GotoDioramaPlayCommand() {
        return gotoDioramaPlayCommand;
    }

    /// The percentage text of a progress: the nearest whole percent (halves to the even one), at most 100,
    /// followed by "%".
    static std::string PercentText(float progress);

    // The sequence and its steps, each a routine run to its end by the one before.

    Engine::Routine DoStartup(Promise promise);
    Engine::Routine ProcessPatchDownload();
    Engine::Routine ProcessManifestDownload();
    Engine::Routine ProcessNecessaryBundlesDownload();
    Engine::Routine LoadTable(Promise promise);
    Engine::Routine LoadBuiltInSpriteAtlas(Promise promise);
    Engine::Routine LoadAudio(Promise promise);
    Engine::Routine PostLoadUI(Promise promise);
    Engine::Routine LoadDioramaHealingMsgStringTable(Promise promise);

private:
    /// Loads a window of type T from the template path into the container, gives it the view model, creates
    /// it (hidden) and caches it under the path. A template that yields no T ends in the fatal notice.
    template <class T>
    static Engine::Routine LoadWindow(Mvvm::IUIViewLocator& locator, Mvvm::WindowManager* windowContainer,
                                      std::string uiTemplatePath,
                                      std::shared_ptr<Mvvm::ObservableObject> viewModel);

    /// How a download step's task failed.
    enum class DownloadFailure { Network, Http, NoManifestForAppVersion, Other };
    /// A retry-or-quit question's answer, shared with the dialog's callback.
    struct Answer {
        bool given = false;
        bool retry = false;
    };

    /// The framework's executor, which hosts the sequence and its tasks.
    static Engine::Component& Executor();
    static BrimlowGUIManager* GUIManager();
    static DownloadFailure Classify(const std::exception_ptr& failure);

    /// Adds one tick and reports the new progress.
    void Tick(const Promise& promise);
    void ApplyProgress(float progress);
    /// Shows the patch text while a download reports progress, or hides it.
    void ShowPatchDescription(bool shown);
    /// Runs the step's download task until it succeeds: a network or HTTP failure asks through
    /// `ShowNetworkExceptionRequest` and runs it again; no manifest for this app version ends in the
    /// fatal notice; any other failure asks to retry or quit. `work` makes the task's routine.
    Engine::Routine RunDownloadStep(std::string_view step, std::function<Engine::Routine(Promise)> work,
                                    bool showsPatchDescription);
    /// Shows the network or HTTP dialog of a failed download and waits for its answer.
    Engine::Routine AskAfterNetworkFailure(std::exception_ptr failure);
    /// Asks whether to retry after `reason` (logged); a quit answer quits and never returns.
    static Engine::Routine AskRetryOrQuit(std::string reason);
    /// Logs `reason`, shows the notice of `message`, whose answer quits, and never returns.
    static Engine::Routine StopWithNotice(const L10n::LocalizedString& message, std::string reason);
    /// True when the tables hold what the game needs; otherwise logs why.
    bool TablesLoaded() const;
    void LogTableRows() const;
    /// Runs when the sequence's task has finished.
    void HandOver(const std::exception_ptr& failure, bool cancelled);
    void OnGotoLobbyCommand();
    void OnGotoTutorialDioramaPlayCommand();
    void OnGotoColoringPlayCommand(const std::shared_ptr<GameData::ColoringObjectGameData>& data);
    void OnGotoDioramaPlayCommand(const std::shared_ptr<GameData::DioramaGameData>& data);

    std::shared_ptr<GameData::ColoringObjectGameData> coloringObjectGameData;
    std::shared_ptr<GameData::DioramaGameData> dioramaGameData;
    Mvvm::SimpleCommand<std::shared_ptr<GameData::ColoringObjectGameData>> gotoColoringPlayCommand{
        [this](const auto& data) { OnGotoColoringPlayCommand(data); }};
    Mvvm::SimpleCommand<std::shared_ptr<GameData::DioramaGameData>> gotoDioramaPlayCommand{
        [this](const auto& data) { OnGotoDioramaPlayCommand(data); }};
    bool startupForTestPlay = false;
    bool startupForDioramaTestPlay = false;
    Mvvm::ApplicationContext& context;
    std::string versionInfo;
    std::shared_ptr<Startup::ProgressBar> progressBar;
    std::string progressDescription;
    bool patchDescriptionEnabled = false;
    std::string patchDescription;
    Mvvm::SimpleCommand<> gotoLobbyCommand{[this] { OnGotoLobbyCommand(); }};
    Mvvm::SimpleCommand<> gotoTutorialDioramaPlayCommand{[this] { OnGotoTutorialDioramaPlayCommand(); }};
    DialogRequest showNetworkExceptionRequest;
    DialogRequest forceAppUpdateRequest;
    DialogRequest offerAppUpdateRequest;

    float totalProgressCount = 0.0f;
    float currProgressCount = 0.0f;
    int patchLoadingProgressCount = 0;
    int localizingTextloadingProgressCount = 0;
    int tableloadingProgressCount = 0;
    int uiLoadingProgressCount = 0;
    int audioLoadingProgressCount = 0;
    int atlasLoadingProgressCount = 0;
    int patchProgressCount = 0;
    int dioramaThumbCount = 0;
    int loadSaveFile = 0;

    bool started_ = false;
};

}  // namespace Content::Startup
