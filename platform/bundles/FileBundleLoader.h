#pragma once

#include "platform/bundles/BundleLoader.h"

namespace Bundles {

/// Opens a bundle file of a local directory (a file:// address): the storable or the read-only directory.
class FileBundleLoader : public BundleLoader {
public:
    using BundleLoader::BundleLoader;
    Result Load() override;
};

}  // namespace Bundles
