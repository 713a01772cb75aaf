#include "platform/bundles/FileBundleLoader.h"

#include <stdexcept>

namespace Bundles {
namespace {

Engine::Routine OpenFile(Net::Uri uri, BundleInfo info, BundleLoader::Result promise) {
    auto path = uri.LocalPath();
    if (!path)
        throw std::runtime_error("The bundle '" + info.FullName() +
                                 "' has no local address: " + uri.ToString());
    std::string error;
    auto bundle = Bundle::OpenFile(*path, info.name, error);
    if (!bundle)
        throw std::runtime_error(error);
    promise.UpdateProgress(1.0f);
    promise.SetResult(std::move(bundle));
    co_return;
}

}  // namespace

BundleLoader::Result FileBundleLoader::Load() {
    Net::Uri uri = Uri();
    BundleInfo info = Info();
    return Run([uri, info](Result promise) { return OpenFile(uri, info, promise); });
}

}  // namespace Bundles
