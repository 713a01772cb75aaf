#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Result.h"
#include "platform/bundles/BundleInfo.h"

namespace ContentPack {

/// One asset file of a bundle to be written.
struct BundleAsset {
    std::string path;  ///< asset path; stored in lower case
    std::vector<std::uint8_t> bytes;
};

/// Writes content bundles: zip archives whose entries are the assets under their lower-case paths, in
/// path order, deflated, with fixed times and attributes, so the same assets always give the same bytes.
class BundleWriter {
public:
    /// The archive bytes. Refuses an empty bundle, a path that is not safe (`Bundles::SafePath`) and two
    /// assets of one path (ignoring case).
    static Base::Result<std::vector<std::uint8_t>> Build(std::vector<BundleAsset> assets);

    /// Writes "<directory>/<filename>" and gives the bundle's manifest entry (size, hashes, asset paths).
    static Base::Result<Bundles::BundleInfo> Write(const std::filesystem::path& directory, std::string name,
                                                   std::string filename, std::vector<BundleAsset> assets);

    /// The version hash of a bundle file: the first 16 bytes of its SHA-256, in lower-case hex.
    static std::string VersionHash(std::span<const std::uint8_t> bundle);
};

}  // namespace ContentPack
