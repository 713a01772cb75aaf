#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/lobby/DownloadProgress.h"
#include "game/startup/Progress.h"
#include "game/ui/SelectDialogNotification.h"
#include "platform/bundles/BundleInfo.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/mvvm/InteractionRequest.h"
#include "platform/mvvm/ProgressResult.h"
#include "platform/mvvm/SimpleCommand.h"
#include "platform/mvvm/ViewModelBase.h"

namespace Content::GameData {
class DioramaGameData;
}

namespace Content::Common {

/// The diorama download window's view model. Pointed at a diorama it tells how much of the diorama's two
/// bundles is missing and offers Download, or Play once nothing is missing; the download runs on the game
/// client (it goes on while the window is hidden), shows its progress and speed, and turns a network or
/// HTTP failure into a retry question. One diorama download runs at a time for the whole process: the
/// running one sits in a shared slot, and a run that no longer owns the slot leaves the window alone.
class DioramaDownloadViewModel : public Mvvm::ViewModelBase,
                                 public std::enable_shared_from_this<DioramaDownloadViewModel> {
public:
    using SpriteHandle = std::shared_ptr<const Engine::Sprite>;
    using DownloadResult = Mvvm::ProgressResult<Patch::Progress, bool>;

    DioramaDownloadViewModel();
    explicit DioramaDownloadViewModel(Mvvm::Messenger* messenger);

    /// Points the window at a diorama and sets its texts and buttons from the bundle cache. A download that
    /// still runs is cancelled. A diorama whose bundles the manifest lacks changes nothing but the target
    /// and the thumbnail (with a warning).
    void SetTargetDioramaContent(std::shared_ptr<GameData::DioramaGameData> diorama);
    /// The download: retried as long as the player confirms the failure question; it ends on success, on a
    /// declined retry or any other failure (the window then offers what the cache allows again), on
    /// cancellation, and as soon as another run or the close has taken the slot.
    Engine::Routine DownloadDioramaContent();

    const std::shared_ptr<GameData::DioramaGameData>& Target() const { return dioramaGameData; }
    const SpriteHandle& ThumbSprite() const { return thumbSprite; }
    void SetThumbSprite(SpriteHandle value) { Set(thumbSprite, std::move(value), "ThumbSprite"); }
    const std::string& DownloadDescription() const { return downloadDescription; }
    void SetDownloadDescription(std::string value) {
        Set(downloadDescription, std::move(value), "DownloadDescription");
    }
    const std::string& DioramaNameStringId() const { return dioramaNameStringId; }
    void SetDioramaNameStringId(std::string value) {
        Set(dioramaNameStringId, std::move(value), "DioramaNameStringId");
    }
    bool DownloadEnabled() const { return downloadEnabled; }
    void SetDownloadEnabled(bool value) { Set(downloadEnabled, value, "DownloadEnabled"); }
    bool PlayEnabled() const { return playEnabled; }
    void SetPlayEnabled(bool value) { Set(playEnabled, value, "PlayEnabled"); }
    const std::shared_ptr<DownloadProgress>& DownloadProgressModel() const { return downloadProgress; }
    /// The bundles of the target that are not in the cache.
    const std::vector<Bundles::BundleInfo>& DownloadBundleInfos() const { return downloadBundleInfos; }

    Mvvm::InteractionRequest<>& CloseRequest() { return closeRequest; }
    Mvvm::SimpleCommand<>& CloseCommand() { return closeCommand; }
    Mvvm::SimpleCommand<>& DownloadCommand() { return downloadCommand; }
    Mvvm::SimpleCommand<>& PlayCommand() { return playCommand; }
    Mvvm::InteractionRequest<SelectDialogNotification>& ShowNetworkExceptionRequest() {
        return showNetworkExceptionRequest;
    }

    /// The download of the process, or an empty result while none runs.
    static const DownloadResult& CurrentDownloadResult() { return currentDownloadResult; }
    /// Forgets the shared slot (tests start each case from a fresh run).
    static void ResetForTests();

protected:
    /// Starts the routine on the game client.
    void OnDownloadCommand();
    /// Enters diorama play for the target when both its bundles are cached; does not close the window.
    void OnPlayCommand();
    /// Asks the window to close; once it has, a download still running is cancelled.
    void OnCloseCommand();
    /// The patch manager's download of the target's missing bundles, or an empty result when it cannot
    /// start one.
    virtual DownloadResult StartDownload(const std::shared_ptr<GameData::DioramaGameData>& diorama);

private:
    /// Shows a progress report: the downloading text with the sizes and the speed, and the bar.
    void ShowProgress(const Patch::Progress& progress);
    /// Puts a run's download into the slot; returns the run's number, which owns the slot until it is
    /// emptied or taken by another run.
    static std::uint64_t OccupySlot(DownloadResult result);
    static bool OwnsSlot(std::uint64_t run);
    static void EmptySlot();
    /// Cancels the download in the slot (when it has not ended) and empties the slot.
    static void CancelCurrentDownload();

    static DownloadResult currentDownloadResult;
    /// The run that owns the slot, 0 while it is empty; runs are numbered from 1.
    static std::uint64_t currentDownloadRun;
    static std::uint64_t downloadRuns;

    std::shared_ptr<GameData::DioramaGameData> dioramaGameData;
    SpriteHandle thumbSprite;
    Mvvm::InteractionRequest<> closeRequest;
    Mvvm::SimpleCommand<> closeCommand{[this] { OnCloseCommand(); }};
    Mvvm::SimpleCommand<> downloadCommand{[this] { OnDownloadCommand(); }};
    std::shared_ptr<DownloadProgress> downloadProgress = std::make_shared<DownloadProgress>();
    std::string downloadDescription;
    std::string dioramaNameStringId;
    bool downloadEnabled = false;
    bool playEnabled = false;
    Mvvm::SimpleCommand<> playCommand{[this] { OnPlayCommand(); }};
    Mvvm::InteractionRequest<SelectDialogNotification> showNetworkExceptionRequest;
    std::vector<Bundles::BundleInfo> downloadBundleInfos;
    std::vector<std::string> cachedHashes;
};

}  // namespace Content::Common
