/*
 * Downloads the patch description, the bundle manifest and the bundles, and settles the caller's
 * promise with the outcome. The two text files take the same path: check the relative path, send
 * the request, follow it frame by frame, parse the body, and write it to the storable directory
 * only once the parse succeeded. Bundles run as a limited set of parallel requests polled once a
 * frame, either through the bundle cache or through memory and Store. Request and parse failures
 * arrive through the promise, while a refused relative path or a failed write of a text file is
 * thrown out of the routine.
 */
#include "game/startup/WebContentDownloader.h"

#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

#include "game/core/clock/TimeUtil.h"
#include "game/data/TrustedClock.h"
#include "game/startup/WebHTTPErrorException.h"
#include "game/startup/WebNetworkErrorException.h"
#include "platform/base/Files.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleUtil.h"
#include "platform/bundles/NotSupportedException.h"
#include "platform/bundles/SafePath.h"
#include "platform/mvvm/LogManager.h"
#include "platform/net/DownloadHandlerBuffer.h"
#include "platform/net/WebRequest.h"

namespace Patch {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<WebContentDownloader>();
}

/// The failure of a finished request as the callers tell it apart: no answer, an HTTP error, or anything
/// else (a refused address, a body its handler refused, an abort).
std::exception_ptr RequestFailure(const Net::WebRequest& request) {
    switch (request.Error()) {
        case Net::RequestError::Network:
            return std::make_exception_ptr(WebNetworkErrorException(request.ErrorText()));
        case Net::RequestError::Http:
            return std::make_exception_ptr(
                WebHTTPErrorException(request.ErrorText(), request.ResponseCode()));
        case Net::RequestError::Other:
        case Net::RequestError::None:
            break;
    }
    return std::make_exception_ptr(std::runtime_error(request.ErrorText()));
}

/// Refuses a relative path that could leave its directory, before anything is requested or written.
void CheckRelativePath(const std::string& relativePath) {
    if (!Bundles::SafePath::IsSafeRelativePath(relativePath))
        throw Bundles::NotSupportedException("Refused the content path '" + relativePath +
                                             "': not a safe relative path");
}

/// Reports the request's progress each frame until it is done. The total is worked out from the share once
/// bytes arrive (the answer's length is known from then on).
Engine::Routine FollowRequest(std::shared_ptr<Net::WebRequest> request, std::shared_ptr<Progress> progress,
                              std::function<void(const Progress&)> report) {
    while (!request->IsDone()) {
        float share = request->DownloadProgress();
        // A share of 0 would divide by zero below, so nothing is reported until bytes have
        // arrived.
        if (share > 0.0f) {
            auto downloaded = static_cast<std::int64_t>(request->DownloadedBytes());
            // Worked out once and then kept: 300000 bytes at a share of 0.25 give a total of
            // 1200000. As a float quotient it is an estimate.
            if (progress->TotalSize() <= 0)
                progress->SetTotalSize(
                    static_cast<std::int64_t>(std::floor(static_cast<float>(downloaded) / share)));
            progress->SetCompletedSize(downloaded);
            report(*progress);
        }
        // The loop ends as soon as the request is done, so the last stretch is not reported;
        // callers read the outcome from the request itself.
        co_await Engine::NextFrame{};
    }
}

/// Writes a downloaded file into the storable directory.
void Store(const std::string& relativePath, std::span<const std::uint8_t> bytes) {
    std::filesystem::path path = Bundles::BundleUtil::GetStorableDirectory() / relativePath;
    // A failed write becomes an exception; the two text downloads let it pass, the bundle loop
    // catches it.
    if (Base::Status written = Base::Files::WriteAtomic(path, bytes); !written)
        throw std::runtime_error(written.Message());
}

// Whole seconds of the trusted UTC time as text, the fraction cut off: 1700000000.9 gives
// "1700000000".
std::string UnixSecondsNow() {
    double seconds =
        Brimlow::Utils::TimeUtil::DateTimeToUnixTimestamp(Content::GameData::TrustedClock::UtcNow());
    return std::to_string(static_cast<std::int64_t>(seconds));
}

// One bundle request in flight. The buffer pointer does not own its handler, which was handed to
// the request, so it may be used only while the request is held.
struct BundleTask {
    Bundles::BundleInfo info;
    std::string address;
    std::shared_ptr<Net::WebRequest> request;
    Net::DownloadHandlerBuffer* buffer = nullptr;  ///< set when the body is kept in memory
};

// Each caller settles the promise and returns right after this, so no request is left running
// behind a finished download.
void AbortAll(std::vector<BundleTask>& tasks) {
    for (BundleTask& task : tasks)
        task.request->Abort();
    tasks.clear();
}

void LogBundleFailure(const BundleTask& task, const std::string& reason) {
    if (Log().IsErrorEnabled())
        Log().Error("Downloads AssetBundle '" + task.info.FullName() + "' failure from the address '" +
                    task.address + "'.Reason:" + reason);
}

}  // namespace

WebContentDownloader::WebContentDownloader(std::string_view patchInfoBaseUri, std::string_view bundleBaseUri,
                                           bool useCacheIn)
    : WebContentDownloader(patchInfoBaseUri, bundleBaseUri, 0, useCacheIn) {}

WebContentDownloader::WebContentDownloader(std::string_view patchInfoBaseUri, std::string_view bundleBaseUri,
                                           int maxTaskCount, bool useCacheIn)
    : AbstractContentDownloader(patchInfoBaseUri, bundleBaseUri, maxTaskCount), useCache(useCacheIn) {}

Engine::Routine WebContentDownloader::DoDownloadPatchInfo(std::string relativePath, PatchInfoResult promise) {
    CheckRelativePath(relativePath);
    auto progress = std::make_shared<Progress>(0, 0);
    promise.UpdateProgress(*progress);
    std::string address = GetAbsoluteUri(PatchInfoBaseUri(), relativePath);
    // The time as a query makes the address differ from one second to the next, so a cache keyed
    // by the full address does not answer with an older patch description.
    address += "?";
    address += UnixSecondsNow();
    auto request =
        Net::WebRequest::Get(address, std::make_unique<Net::DownloadHandlerBuffer>(PatchInfo::MaxTextBytes));
    request->Send();
    co_await Engine::Inline(
        FollowRequest(request, progress, [promise](const Progress& p) { promise.UpdateProgress(p); }));
    if (request->Error() != Net::RequestError::None) {
        promise.SetException(RequestFailure(*request));
        co_return;
    }
    // Copies the body out so that the request can be released before the parsing and the write.
    std::vector<std::uint8_t> body = request->Body();
    request.reset();
    auto parsed = PatchInfo::Parse(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
    if (!parsed) {
        promise.SetException(std::runtime_error(parsed.Message()));
        co_return;
    }
    // Comes after the parse, so a text that does not parse never replaces the stored one, and
    // before the result, so success implies that the file was written.
    Store(relativePath, body);
    promise.SetResult(std::move(parsed).Value());
}

Engine::Routine WebContentDownloader::DoDownloadManifest(std::string relativePath, ManifestResult promise) {
    CheckRelativePath(relativePath);
    auto progress = std::make_shared<Progress>(0, 0);
    promise.UpdateProgress(*progress);
    std::string address = GetAbsoluteUri(BundleBaseUri(), relativePath);
    auto request = Net::WebRequest::Get(
        address, std::make_unique<Net::DownloadHandlerBuffer>(Bundles::BundleManifest::MaxTextBytes));
    request->Send();
    co_await Engine::Inline(
        FollowRequest(request, progress, [promise](const Progress& p) { promise.UpdateProgress(p); }));
    if (request->Error() != Net::RequestError::None) {
        promise.SetException(RequestFailure(*request));
        co_return;
    }
    std::vector<std::uint8_t> body = request->Body();
    request.reset();
    // The manifest is checked whole (names, file names and the version are safe paths) before anything
    // is written or any bundle requested.
    auto parsed = Bundles::BundleManifest::Parse(
        std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
    if (!parsed) {
        promise.SetException(std::runtime_error(parsed.Message()));
        co_return;
    }
    std::filesystem::path path = Bundles::BundleUtil::GetStorableDirectory() / relativePath;
    // Keeps the previous manifest beside the new one, with ".bak" added to the full file name. A
    // failed copy throws before the old manifest is overwritten; on a first download there is
    // nothing to copy.
    if (Base::Files::Exists(path)) {
        std::filesystem::path backup = path;
        backup += ".bak";
        if (Base::Status copied = Base::Files::Copy(path, backup); !copied)
            throw std::runtime_error(copied.Message());
    }
    Store(relativePath, body);
    promise.SetResult(std::move(parsed).Value());
}

Engine::Routine WebContentDownloader::DoDownloadBundles(BundlesResult promise,
                                                        std::vector<Bundles::BundleInfo> bundles) {
    Bundles::BundleCache cache = Bundles::BundleCache::Default();
    Progress progress(0, 0);
    std::int64_t downloaded = 0;
    std::int64_t total = 0;
    std::vector<Bundles::BundleInfo> toFetch;
    // Cached bundles count as done from the start: with sizes 100, 200 and 300 and the 200 cached,
    // the total is 600, the completed size 200 and the completed count 1 of 3.
    for (const Bundles::BundleInfo& info : bundles) {
        total += info.fileSize;
        if (cache.IsCached(info))
            downloaded += info.fileSize;
        else
            toFetch.push_back(info);
    }
    progress.SetTotalCount(static_cast<std::int32_t>(bundles.size()));
    progress.SetCompletedCount(static_cast<std::int32_t>(bundles.size() - toFetch.size()));
    progress.SetTotalSize(total);
    progress.SetCompletedSize(downloaded);
    co_await Engine::NextFrame{};

    std::vector<BundleTask> tasks;
    for (std::size_t i = 0; i < toFetch.size(); ++i) {
        BundleTask task;
        task.info = toFetch[i];
        task.address = GetAbsoluteUri(BundleBaseUri(), task.info.filename);
        // The list comes from the caller, and the name becomes part of an address and possibly of
        // a file path, so it is checked before this bundle is requested.
        if (!Bundles::SafePath::IsSafeRelativePath(task.info.filename)) {
            AbortAll(tasks);
            promise.SetException(Bundles::NotSupportedException("Refused the bundle file name of '" +
                                                                task.info.FullName() + "'"));
            co_return;
        }
        if (!useCache || task.info.IsEncrypted()) {
            // The clamp keeps a negative size from turning into a huge unsigned one: -1 gives 0.
            auto handler = std::make_unique<Net::DownloadHandlerBuffer>(
                static_cast<std::size_t>(std::max<std::int64_t>(task.info.fileSize, 0)));
            handler->Expect({static_cast<std::uint64_t>(task.info.fileSize), task.info.sha256});
            // Has to be taken before the handler is moved into the request on the next line.
            task.buffer = handler.get();
            task.request = Net::WebRequest::Get(task.address, std::move(handler));
        } else {
            auto request = cache.Download(task.address, task.info);
            if (!request) {
                LogBundleFailure(task, request.Message());
                AbortAll(tasks);
                promise.SetException(std::runtime_error(request.Message()));
                co_return;
            }
            task.request = std::move(request).Value();
        }
        task.request->Send();
        tasks.push_back(std::move(task));

        bool last = i + 1 == toFetch.size();
        // Waits only when the slots are full or nothing is left to start. With a limit of 4 and 6
        // bundles, three start at once, the fourth and fifth each wait until three are left
        // running, and after the sixth the loop drains them all.
        while (static_cast<int>(tasks.size()) >= MaxTaskCount() || (last && !tasks.empty())) {
            if (promise.IsCancellationRequested()) {
                AbortAll(tasks);
                promise.SetCancelled();
                co_return;
            }
            std::int64_t pending = 0;
            // Runs backwards so that erasing entry k does not shift the entries still to be
            // visited.
            for (std::size_t k = tasks.size(); k-- > 0;) {
                BundleTask& running = tasks[k];
                if (!running.request->IsDone()) {
                    pending += static_cast<std::int64_t>(running.request->DownloadedBytes());
                    continue;
                }
                // Moved out first because the erase destroys the slot; it also keeps the request
                // alive for the error text and the buffer after AbortAll has cleared the list.
                BundleTask done = std::move(running);
                tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(k));
                progress.SetCompletedCount(progress.CompletedCount() + 1);
                // Adds the listed size rather than the received bytes, so the sum meets the total
                // once every bundle is done.
                downloaded += done.info.fileSize;
                if (done.request->Error() != Net::RequestError::None) {
                    LogBundleFailure(done, done.request->ErrorText());
                    // The rest of the download is of no use once one bundle failed.
                    AbortAll(tasks);
                    promise.SetException(RequestFailure(*done.request));
                    co_return;
                }
                if (done.buffer) {
                    // A write error is passed on through the promise like a request error, after
                    // the other requests have been stopped.
                    try {
                        Store(done.info.filename, done.buffer->Data());
                    } catch (const std::exception& e) {
                        LogBundleFailure(done, e.what());
                        AbortAll(tasks);
                        promise.SetException(std::current_exception());
                        co_return;
                    }
                }
            }
            // Finished and cached sizes plus the bytes of running requests: 200 done with 50 and
            // 30 under way report 280.
            progress.SetCompletedSize(downloaded + pending);
            promise.UpdateProgress(progress);
            co_await Engine::NextFrame{};
        }
    }
    // Reached with no request left, since the last bundle's loop drains the list. When everything
    // was cached no request is made and no progress is reported before this.
    promise.SetResult(true);
}

}  // namespace Patch
