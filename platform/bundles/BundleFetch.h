#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bundles/BundleInfo.h"
#include "platform/engine/Routine.h"
#include "platform/net/Uri.h"

namespace Bundles {

/// The bytes of a bundle file at an address, kept in memory: a local file read whole or a download, either
/// checked against the bundle's `fileSize` and `sha256`. Used by the loaders that do not go through the
/// engine cache.
class BundleFetch {
public:
    /// Fetches into `bytes` over the following frames, reporting the download share; throws a
    /// std::runtime_error naming the bundle and the address when it fails.
    static Engine::Routine Run(Net::Uri uri, BundleInfo info,
                               std::shared_ptr<std::vector<std::uint8_t>> bytes,
                               std::function<void(float)> progress);
};

}  // namespace Bundles
