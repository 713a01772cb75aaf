/*
 * Opens a bundle from its local path in a routine of its own, where a missing path or a failed
 * open is raised as an exception before any result is set.
 */
#include "platform/bundles/FileBundleLoader.h"

#include <stdexcept>

namespace Bundles {
namespace {

Engine::Routine OpenFile(Net::Uri uri, BundleInfo info, BundleLoader::Result promise) {
    auto path = uri.LocalPath();
    if (!path)
        throw std::runtime_error("The bundle '" + info.FullName() +
                                 "' has no local address: " + uri.ToString());
    auto bundle = Bundle::OpenFile(*path, info.name);
    if (!bundle)
        throw std::runtime_error(bundle.Message());
    promise.UpdateProgress(1.0f);
    promise.SetResult(std::move(bundle).Value());
    // Nothing is awaited above, so this statement alone makes the function a coroutine.
    co_return;
}

}  // namespace

BundleLoader::Result FileBundleLoader::Load() {
    Net::Uri uri = Uri();
    BundleInfo info = Info();
    return Run([uri, info](Result promise) { return OpenFile(uri, info, promise); });
}

}  // namespace Bundles
