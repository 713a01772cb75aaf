#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"
#include "platform/bundles/BundleInfo.h"

namespace Bundles {

/// The bundle manifest "manifest.dat": which bundles a content version has and which assets each holds.
///
/// JSON, one object with exactly the keys "version" (a safe path segment) and "bundles", an array of
/// objects with exactly the keys "name", "variant", "hash", "fileSize", "filename", "encoding", "sha256"
/// and "assets" (see `BundleInfo`). Names, file names and asset paths are safe relative paths
/// (`SafePath`); names and asset paths are lower case; the variant is empty; an asset belongs to one
/// bundle only; names and file names are unique. Anything else (an unknown or repeated key, a value of
/// another type, a limit passed) refuses the whole manifest.
class BundleManifest {
public:
    static constexpr std::size_t MaxTextBytes = std::size_t{8} << 20;
    static constexpr std::size_t MaxBundles = 4096;
    static constexpr std::size_t MaxAssetsPerBundle = 65535;
    static constexpr std::size_t MaxTextLength = 512;
    static constexpr std::int64_t MaxFileSize = std::int64_t{1} << 32;

    /// The manifest of a text, or why it is refused.
    static Base::Result<std::shared_ptr<const BundleManifest>> Parse(std::string_view text);
    /// A manifest of checked parts (what the parser makes, and what the content tool writes).
    static Base::Result<std::shared_ptr<const BundleManifest>> Create(std::string version,
                                                                      std::vector<BundleInfo> bundles);

    const std::string& Version() const { return version_; }
    /// Every bundle, in manifest order.
    const std::vector<BundleInfo>& GetAll() const { return bundles_; }
    /// The bundle of that name, or null.
    const BundleInfo* GetBundleInfo(std::string_view name) const;
    /// The bundle holding the asset (compared ignoring case), or null.
    const BundleInfo* FindBundleOfAsset(std::string_view assetPath) const;

private:
    std::string version_;
    std::vector<BundleInfo> bundles_;
    std::map<std::string, std::size_t, std::less<>> byName_;
    std::map<std::string, std::size_t, std::less<>> byAsset_;
};

}  // namespace Bundles
