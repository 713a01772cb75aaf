/*
 * Drives the diorama download window: it works out what is still missing from the bundle cache,
 * downloads it, reports progress and lets the player enter. SetTargetDioramaContent comes first
 * and sets the texts and buttons; OnDownloadCommand then starts a routine that loops until the
 * download succeeds, is cancelled or is given up. The view models share one static slot for the
 * current download, and each run holds a number for it. After a wait the run compares its number
 * with the slot and leaves without touching the window when another run or a close has taken the
 * slot away.
 */
#include "game/lobby/DioramaDownloadViewModel.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "game/core/BrimlowGameClient.h"
#include "game/core/utils/StringUtils.h"
#include "game/data/DioramaGameData.h"
#include "game/lobby/DioramaContentBundles.h"
#include "game/lobby/DioramaPlayEntrance.h"
#include "game/startup/PatchManager.h"
#include "game/startup/WebHTTPErrorException.h"
#include "game/startup/WebNetworkErrorException.h"
#include "game/ui/LocStrings.h"
#include "platform/base/ResetRegistry.h"
#include "platform/bundles/BundleCache.h"
#include "platform/mvvm/LogManager.h"

namespace Content::Common {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<DioramaDownloadViewModel>();
}

/// Bytes as megabytes of 2^20 bytes, in single precision.
float Megabytes(std::int64_t bytes) {
    // For example, 1572864 bytes give 1.5, which TwoDecimals prints as "1.50".
    return static_cast<float>(bytes) * (1.0f / 1048576.0f);
}

/// "{0:F2}": two decimals.
std::string TwoDecimals(float value) {
    // Even the largest finite float needs only 39 digits, a point, two decimals and a sign, so 64
    // characters are enough.
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

/// The retry question's message for the two web failures; nothing for any other failure.
std::optional<std::string> WebFailureMessage(const DioramaDownloadViewModel::DownloadResult& result) {
    if (result.ExceptionAs<Patch::WebNetworkErrorException>())
        return LocStrings::Network_RequireInternetCheck.ToString();
    // A response code of 404 adds a second line "(404)" to the localized text.
    if (auto http = result.ExceptionAs<Patch::WebHTTPErrorException>()) {
        std::string& text = StringUtils::StrBuilder();
        text.append(LocStrings::Network_HTTPError.ToString())
            .append("\n(")
            .append(std::to_string(http->ResponseCode()))
            .append(")");
        return text;
    }
    return std::nullopt;
}

}  // namespace

DioramaDownloadViewModel::DownloadResult DioramaDownloadViewModel::currentDownloadResult;
std::uint64_t DioramaDownloadViewModel::currentDownloadRun = 0;
// EmptySlot leaves this counter alone, so a run that lost the slot can't match the number of a
// later one.
std::uint64_t DioramaDownloadViewModel::downloadRuns = 0;

DioramaDownloadViewModel::DioramaDownloadViewModel() : DioramaDownloadViewModel(nullptr) {}

DioramaDownloadViewModel::DioramaDownloadViewModel(Mvvm::Messenger* messenger)
    : Mvvm::ViewModelBase(messenger) {
    // A static local is initialised once, so the reset is added with the first view model and not
    // again for later ones.
    static const bool resetAdded = (Base::ResetRegistry::Add(&DioramaDownloadViewModel::ResetForTests), true);
    (void)resetAdded;
    downloadBundleInfos.reserve(4);
    cachedHashes.reserve(4);
}

std::uint64_t DioramaDownloadViewModel::OccupySlot(DownloadResult result) {
    currentDownloadResult = std::move(result);
    currentDownloadRun = ++downloadRuns;
    return currentDownloadRun;
}

// Run numbers start at 1, because OccupySlot counts up before it assigns; 0 stands for an empty
// slot and owns nothing.
bool DioramaDownloadViewModel::OwnsSlot(std::uint64_t run) {
    return run != 0 && run == currentDownloadRun;
}

void DioramaDownloadViewModel::EmptySlot() {
    currentDownloadResult = DownloadResult();
    currentDownloadRun = 0;
}

// The slot is emptied even when the download has already ended, because a run may still be waiting
// for the answer to its retry question, and losing the slot is what ends it.
void DioramaDownloadViewModel::CancelCurrentDownload() {
    if (currentDownloadResult && !currentDownloadResult.IsDone())
        currentDownloadResult.Cancel();
    EmptySlot();
}

void DioramaDownloadViewModel::ResetForTests() {
    EmptySlot();
    downloadRuns = 0;
}

void DioramaDownloadViewModel::SetTargetDioramaContent(std::shared_ptr<GameData::DioramaGameData> diorama) {
    dioramaGameData = std::move(diorama);
    // A download left running would go on filling the window it no longer belongs to.
    CancelCurrentDownload();
    if (!dioramaGameData)
        return;
    SetThumbSprite(dioramaGameData->ThumbnailSprite().Value());

    std::optional<Lobby::DioramaContentBundles> bundles =
        Lobby::DioramaContentBundles::Find(*dioramaGameData);
    if (!bundles) {
        Log().Warn("The manifest lacks a bundle of the diorama " + std::to_string(dioramaGameData->Id()));
        return;
    }
    const Bundles::BundleCache cache = Bundles::BundleCache::Default();
    downloadBundleInfos.clear();
    std::int64_t totalSize = 0;
    std::int64_t cachedSize = 0;
    bool olderVersionCached = false;
    // The sizes of both bundles are added up, but only uncached ones are queued. With 30 MB in all
    // and 10 MB of it cached, the missing amount becomes "20.00MB".
    for (const Bundles::BundleInfo* info : {&bundles->scene, &bundles->coloringObject}) {
        totalSize += info->fileSize;
        if (cache.IsCached(*info)) {
            cachedSize += info->fileSize;
            continue;
        }
        downloadBundleInfos.push_back(*info);
        // The first missing bundle with other cached versions settles the wording, so a second one
        // isn't looked up then.
        if (!olderVersionCached) {
            cachedHashes = cache.CachedVersions(info->filename);
            olderVersionCached = !cachedHashes.empty();
        }
    }
    SetDioramaNameStringId(dioramaGameData->NameStringId());
    const std::string missing = TwoDecimals(Megabytes(totalSize) - Megabytes(cachedSize)) + "MB";
    const L10n::LocalizedString& description = olderVersionCached
                                                   ? LocStrings::DioramaDownload_Desc_AdditionalDownStart
                                                   : LocStrings::DioramaDownload_Desc_DownStart;
    SetDownloadDescription(description.Format(missing));
    // What is left to fetch decides, not the sizes: a bundle of size 0 still has to be fetched.
    SetPlayEnabled(downloadBundleInfos.empty());
    // Must follow SetPlayEnabled, since it reads playEnabled.
    SetDownloadEnabled(!playEnabled);
    downloadProgress->SetEnable(false);
}

// The routine is started on the game client, so it isn't tied to the window; without a client the
// command does nothing.
void DioramaDownloadViewModel::OnDownloadCommand() {
    auto client = Game::BrimlowGameClient::Instance();
    if (client)
        client->StartCoroutine(DownloadDioramaContent());
}

DioramaDownloadViewModel::DownloadResult DioramaDownloadViewModel::StartDownload(
    const std::shared_ptr<GameData::DioramaGameData>& diorama) {
    auto patch = Patch::PatchManager::Instance();
    return patch ? patch->DownloadDioramaContent(diorama) : DownloadResult();
}

Engine::Routine DioramaDownloadViewModel::DownloadDioramaContent() {
    // The run keeps its view model alive: it may outlast the window that started it.
    std::shared_ptr<DioramaDownloadViewModel> self = weak_from_this().lock();
    // Kept locally so that each retry and each fallback uses the diorama the run began with.
    std::shared_ptr<GameData::DioramaGameData> target = dioramaGameData;
    while (true) {
        downloadProgress->SetEnable(true);
        SetPlayEnabled(false);
        SetDownloadEnabled(false);

        DownloadResult result = StartDownload(target);
        if (!result) {
            Log().Warn("The download of the diorama could not start");
            SetTargetDioramaContent(target);
            co_return;
        }
        const std::uint64_t run = OccupySlot(result);
        // The callback holds the model weakly and checks the run, so a late report from a replaced
        // download isn't shown.
        std::weak_ptr<DioramaDownloadViewModel> weak = weak_from_this();
        result.OnProgress([weak, run](const Patch::Progress& progress) {
            auto model = weak.lock();
            if (model && OwnsSlot(run))
                model->ShowProgress(progress);
        });
        co_await result;
        if (!OwnsSlot(run))
            co_return;

        // Ending without an exception is not enough: a false result means that the bundles were
        // not fetched, and it is not reported as complete.
        if (!result.Exception() && result.Result()) {
            downloadProgress->SetEnable(false);
            SetPlayEnabled(true);
            SetDownloadEnabled(false);
            SetDownloadDescription(LocStrings::DioramaDownload_Desc_DownComplete.ToString());
            EmptySlot();
            co_return;
        }
        if (result.IsCancelled()) {
            EmptySlot();
            co_return;
        }
        std::optional<std::string> message = WebFailureMessage(result);
        if (!message) {
            // No question fits another failure (or a download that ended without its bundles): the window
            // offers again what the cache allows.
            Log().Warn(
                "The download of the diorama failed: " +
                (result.Exception() ? result.ErrorMessage() : std::string("its bundles were not fetched")));
            // This also empties the slot, through CancelCurrentDownload.
            SetTargetDioramaContent(target);
            co_return;
        }
        auto question = std::make_shared<SelectDialogNotification>(
            "", *message, LocStrings::Btn_OK.ToString(), LocStrings::Btn_Cancel.ToString(), nullptr, true);
        // Shared, because the dialog may call back after the routine has ended.
        auto answered = std::make_shared<bool>(false);
        showNetworkExceptionRequest.Raise(question, [answered](const auto&) { *answered = true; });
        // Closing the window while the question waits detaches the run, which then ends without an answer.
        co_await Engine::WaitUntil([answered, run] { return *answered || !OwnsSlot(run); });
        if (!OwnsSlot(run))
            co_return;
        // Only -1 goes round the loop to download again; any other answer returns to the offer.
        if (question->DialogResult() != -1) {
            SetTargetDioramaContent(target);
            co_return;
        }
    }
}

void DioramaDownloadViewModel::ShowProgress(const Patch::Progress& progress) {
    float speed = progress.GetSpeed(Patch::UNIT::MB);
    // The first report comes within the millisecond the download began, over no time at all.
    if (!std::isfinite(speed) || speed < 0.0f)
        speed = 0.0f;
    std::string& text = StringUtils::StrBuilder();
    text.append(LocStrings::DioramaDownload_Desc_Downloading.ToString())
        .append("\n")
        .append(TwoDecimals(progress.GetCompletedSize(Patch::UNIT::MB)))
        .append("MB/")
        .append(TwoDecimals(progress.GetTotalSize(Patch::UNIT::MB)))
        .append("MB\n(")
        .append(TwoDecimals(speed))
        .append("MB/S)");
    SetDownloadDescription(text);
    downloadProgress->SetProgress(progress.Value());
}

void DioramaDownloadViewModel::OnPlayCommand() {
    if (!dioramaGameData)
        return;
    std::optional<Lobby::DioramaContentBundles> bundles =
        Lobby::DioramaContentBundles::Find(*dioramaGameData);
    // Looks in the cache again at the press, since the enabled button only reflects an earlier
    // look; if a bundle is missing, the press does nothing.
    if (!bundles || !bundles->BothCached(Bundles::BundleCache::Default()))
        return;
    Lobby::DioramaPlayEntrance::Enter(dioramaGameData);
}

void DioramaDownloadViewModel::OnCloseCommand() {
    // Captures nothing and calls a static method, so the callback doesn't need this view model to
    // be alive.
    closeRequest.Raise([] { CancelCurrentDownload(); });
}

}  // namespace Content::Common
