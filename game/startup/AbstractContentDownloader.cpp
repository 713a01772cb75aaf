/*
 * Turns each download request into a running routine and hands its result back at once, so callers
 * watch progress and failure on the result and never wait in the call. Addresses pass one check on
 * the way in, in the constructor as well as in the setters, so the routines work from base
 * addresses that were accepted. The public calls copy what they were given, take a shared hold on
 * the downloader and start the matching routine with the result as its promise. Subclasses supply
 * the fetching; comparing the manifest with the engine cache is done here, spread over frames.
 */
#include "game/startup/AbstractContentDownloader.h"

#include <algorithm>

#include "game/core/BrimlowGameClient.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/NotSupportedException.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/mvvm/Executors.h"
#include "platform/mvvm/ProgressTask.h"
#include "platform/net/AddressPolicy.h"

namespace Patch {
namespace {

/// The download-list analysis gives the frame back once a slice of this much real time is used.
constexpr double AnalyzeSliceSeconds = 0.15;

// Twice the processor count, so 4 processors give 8 tasks; a reported count of 0 still gives 1,
// which keeps the limit at 1 or more.
int DefaultTaskCount() {
    return std::max(1, Engine::Application::ProcessorCount() * 2);
}

/// Starts a download routine on the game client, whose routines outlive any screen.
template <class TProgress, class T>
Mvvm::ProgressResult<TProgress, T> StartOnClient(typename Mvvm::ProgressTask<TProgress, T>::Work work,
                                                 bool cancellable) {
    Mvvm::ProgressTask<TProgress, T> task(std::move(work), cancellable);
    auto client = Content::Game::BrimlowGameClient::Instance();
    if (!client) {
        // Without a client the failure is put on the result instead of thrown, so a caller meets
        // it in the same place as a failed download.
        task.SetException(std::runtime_error("No game client to run the download on"));
        return task;
    }
    task.Start(*client);
    return task;
}

std::string Join(std::string text, std::string_view relativePath) {
    if (text.empty() || text.back() != '/')
        text += '/';
    text += relativePath;
    return text;
}

}  // namespace

// While this constructor runs, a subclass's override of `IsAllowedAbsoluteUri` is not in effect
// yet, so the two starting addresses are judged by this class's own rule; later calls to the
// setters use the override.
AbstractContentDownloader::AbstractContentDownloader(std::string_view patchInfoBaseUriText,
                                                     std::string_view bundleBaseUriText, int taskCount) {
    SetPatchInfoBaseUri(patchInfoBaseUriText);
    SetBundleBaseUri(bundleBaseUriText);
    SetMaxTaskCount(taskCount);
}

// Throws before anything is assigned, which is what lets a setter leave the old address in place
// when the new one is refused.
Net::Uri AbstractContentDownloader::CheckedUri(std::string_view address) const {
    if (address.empty())
        throw Bundles::NotSupportedException("Invalid uri:null");
    auto uri = Net::Uri::Parse(address);
    if (!uri || !IsAllowedAbsoluteUri(uri.Value()))
        throw Bundles::NotSupportedException("Invalid uri:" + std::string(address));
    return std::move(uri).Value();
}

void AbstractContentDownloader::SetPatchInfoBaseUri(std::string_view address) {
    patchInfoBaseUri = CheckedUri(address);
}

void AbstractContentDownloader::SetBundleBaseUri(std::string_view address) {
    bundleBaseUri = CheckedUri(address);
}

void AbstractContentDownloader::SetMaxTaskCount(int count) {
    maxTaskCount = count <= 0 ? DefaultTaskCount() : count;
}

bool AbstractContentDownloader::IsAllowedAbsoluteUri(const Net::Uri& uri) const {
    return static_cast<bool>(Net::AddressPolicy::Check(uri));
}

std::string AbstractContentDownloader::GetAbsoluteUri(const Net::Uri& uri,
                                                      std::string_view relativePath) const {
    return Join(uri.ToString(), relativePath);
}

std::string AbstractContentDownloader::GetAbsolutePath(const Net::Uri& uri,
                                                       std::string_view relativePath) const {
    return Join(uri.Path(), relativePath);
}

IContentDownloader::PatchInfoResult AbstractContentDownloader::DownloadPatchInfo(
    std::string_view relativePath) {
    // Needs a shared owner to exist already; on a downloader without one, `shared_from_this`
    // throws std::bad_weak_ptr.
    auto self = shared_from_this();
    // The view may point at text the caller drops after this call returns, so the routine works
    // from an owned string.
    std::string path(relativePath);
    return StartOnClient<Progress, std::shared_ptr<const PatchInfo>>(
        [self, path](PatchInfoResult promise) { return self->DoDownloadPatchInfo(path, promise); }, false);
}

IContentDownloader::DownloadListResult AbstractContentDownloader::GetDownloadList(
    std::shared_ptr<const Bundles::BundleManifest> manifest) {
    auto self = shared_from_this();
    Mvvm::ProgressTask<float, std::vector<Bundles::BundleInfo>> task(
        [self, manifest](DownloadListResult promise) {
            return self->DoAnalyzeDownloadList(promise, manifest);
        });
    task.Start(Mvvm::Executors::Instance());
    return task;
}

IContentDownloader::ManifestResult AbstractContentDownloader::DownloadManifest(
    std::string_view relativePath) {
    auto self = shared_from_this();
    std::string path(relativePath);
    return StartOnClient<Progress, std::shared_ptr<const Bundles::BundleManifest>>(
        [self, path](ManifestResult promise) { return self->DoDownloadManifest(path, promise); }, true);
}

IContentDownloader::BundlesResult AbstractContentDownloader::DownloadBundles(
    std::vector<Bundles::BundleInfo> bundles) {
    auto self = shared_from_this();
    return StartOnClient<Progress, bool>(
        [self, bundles = std::move(bundles)](BundlesResult promise) {
            return self->DoDownloadBundles(promise, bundles);
        },
        true);
}

// The parameters are taken by value because a coroutine keeps them in its own frame across each
// wait; references could dangle after the first `co_await`. A null manifest completes with an
// empty list.
Engine::Routine AbstractContentDownloader::DoAnalyzeDownloadList(
    DownloadListResult promise, std::shared_ptr<const Bundles::BundleManifest> manifest) {
    std::vector<Bundles::BundleInfo> missing;
    if (manifest) {
        Bundles::BundleCache cache = Bundles::BundleCache::Default();
        double sliceStart = Engine::Time::GetRealtimeSinceStartupAsDouble();
        for (const Bundles::BundleInfo& info : manifest->GetAll()) {
            // A slice begun at 10.00 s runs on until the clock passes 10.15 s. The start is read
            // again after the wait, so time spent on the rest of the frame does not count against
            // the next slice.
            if (Engine::Time::GetRealtimeSinceStartupAsDouble() - sliceStart > AnalyzeSliceSeconds) {
                co_await Engine::NextFrame{};
                sliceStart = Engine::Time::GetRealtimeSinceStartupAsDouble();
            }
            if (!cache.IsCached(info))
                missing.push_back(info);
        }
    }
    promise.UpdateProgress(1.0f);
    promise.SetResult(std::move(missing));
}

}  // namespace Patch
