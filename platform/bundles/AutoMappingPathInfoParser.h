#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bundles/BundleManifest.h"

namespace Bundles {

/// Where an asset lives: its bundle and its path inside it.
struct AssetPathInfo {
    std::string bundleName;
    std::string assetName;  ///< lower case
};

/// Maps an asset's file path to the bundle that holds it, by the asset lists of a manifest.
class AutoMappingPathInfoParser {
public:
    explicit AutoMappingPathInfoParser(std::shared_ptr<const BundleManifest> manifest)
        : manifest_(std::move(manifest)) {}

    void SetManifest(std::shared_ptr<const BundleManifest> manifest) { manifest_ = std::move(manifest); }
    /// The bundle and asset of a file path (compared ignoring case), or nothing when no bundle holds it.
    std::optional<AssetPathInfo> Parse(std::string_view path) const;

private:
    std::shared_ptr<const BundleManifest> manifest_;
};

}  // namespace Bundles
