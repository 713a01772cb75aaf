/*
 * Loads a bundle over a web request along one of two routes, picked by the cache setting when the
 * load starts. Either route reports the transfer as the first part of the progress, reaches 1 only
 * once the bundle has opened, and raises an exception on failure.
 */
#include "platform/bundles/WebRequestBundleLoader.h"

#include <stdexcept>

#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleFetch.h"

namespace Bundles {
namespace {

/// The share of the progress given to the transfer; opening the bundle takes the rest.
constexpr float TransferShare = 0.9f;

Engine::Routine LoadThroughCache(Net::Uri uri, BundleInfo info, BundleLoader::Result promise) {
    BundleCache cache = BundleCache::Default();
    // A hit skips the transfer and goes straight to Open, so both cases end in the same call.
    if (!cache.IsCached(info)) {
        auto download = cache.Download(uri.ToString(), info);
        if (!download)
            throw std::runtime_error(download.Message());
        std::shared_ptr<Net::WebRequest> request = download.Value();
        request->Send();
        while (!request->IsDone()) {
            // A transfer that is half done shows as 0.5 * 0.9 = 0.45.
            promise.UpdateProgress(request->DownloadProgress() * TransferShare);
            co_await Engine::NextFrame{};
        }
        // Error is read only after IsDone, and before Open, so a failed transfer is reported with
        // its address.
        if (request->Error() != Net::RequestError::None)
            throw std::runtime_error("Downloading the bundle '" + info.FullName() + "' from " +
                                     uri.ToString() + " failed: " + request->ErrorText());
    }
    auto bundle = cache.Open(info);
    if (!bundle)
        throw std::runtime_error(bundle.Message());
    promise.UpdateProgress(1.0f);
    promise.SetResult(std::move(bundle).Value());
}

Engine::Routine LoadIntoMemory(Net::Uri uri, BundleInfo info, BundleLoader::Result promise) {
    // Shared with the fetch routine that fills it; it must not be read before the await below has
    // finished.
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    co_await Engine::Inline(BundleFetch::Run(
        uri, info, bytes, [promise](float share) { promise.UpdateProgress(share * TransferShare); }));
    auto bundle = Bundle::OpenMemory(std::move(*bytes), info.name);
    if (!bundle)
        throw std::runtime_error(bundle.Message());
    promise.UpdateProgress(1.0f);
    promise.SetResult(std::move(bundle).Value());
}

}  // namespace

BundleLoader::Result WebRequestBundleLoader::Load() {
    Net::Uri uri = Uri();
    BundleInfo info = Info();
    // Copied into a local so that the lambda holds values and no pointer to this loader.
    bool useCache = useCache_;
    return Run([uri, info, useCache](Result promise) {
        return useCache ? LoadThroughCache(uri, info, promise) : LoadIntoMemory(uri, info, promise);
    });
}

}  // namespace Bundles
