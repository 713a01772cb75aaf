#pragma once

#include "platform/bundles/BundleLoader.h"

namespace Bundles {

/// Reads a bundle through a web request (http, https or file:// address). With the cache on, a bundle
/// already in the engine cache under its hash is opened from there and any other is downloaded into the
/// cache first; with it off, the bundle is downloaded into memory, checked, and opened there.
class WebRequestBundleLoader : public BundleLoader {
public:
    WebRequestBundleLoader(Net::Uri uri, BundleInfo info, bool useCache)
        : BundleLoader(std::move(uri), std::move(info)), useCache_(useCache) {}

    bool UseCache() const { return useCache_; }
    Result Load() override;

private:
    bool useCache_;
};

}  // namespace Bundles
