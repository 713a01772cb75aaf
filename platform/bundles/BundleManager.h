#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/bundles/Bundle.h"
#include "platform/bundles/BundleLoader.h"
#include "platform/bundles/BundleManifest.h"
#include "platform/bundles/LoaderBuilder.h"

namespace Bundles {

/// Loads bundles by name through its loader builder and keeps the loaded ones: a bundle is loaded once
/// and shared until it is unloaded; asking again while a load runs joins that load; a failed load is
/// forgotten, so the next request tries again. Main thread only.
class BundleManager {
public:
    BundleManager(std::shared_ptr<const BundleManifest> manifest, std::shared_ptr<LoaderBuilder> builder);
    ~BundleManager();
    BundleManager(const BundleManager&) = delete;
    BundleManager& operator=(const BundleManager&) = delete;

    const std::shared_ptr<const BundleManifest>& Manifest() const { return manifest_; }
    /// A new manifest for later loads; bundles already loaded stay until unloaded.
    void SetManifest(std::shared_ptr<const BundleManifest> manifest);
    LoaderBuilder& Builder() const { return *builder_; }

    /// The bundle of that name (lower case), loaded when needed. A name the manifest lacks fails with
    /// Mvvm::NotFoundException; a bundle the builder cannot read fails with its NotSupportedException.
    BundleLoader::Result LoadBundle(std::string_view name);
    /// The loaded bundle of that name, or null.
    std::shared_ptr<Bundle> GetBundle(std::string_view name) const;
    /// Unloads a loaded bundle (its archive closes; assets loaded from it stay valid).
    void Unload(std::string_view name);
    void UnloadAll();

private:
    struct State {
        std::map<std::string, std::shared_ptr<Bundle>, std::less<>> loaded;
        std::map<std::string, BundleLoader::Result, std::less<>> loading;
    };

    std::shared_ptr<const BundleManifest> manifest_;
    std::shared_ptr<LoaderBuilder> builder_;
    std::shared_ptr<State> state_;
};

}  // namespace Bundles
