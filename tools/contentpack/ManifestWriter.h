#pragma once

#include <filesystem>
#include <string>

#include "platform/base/Status.h"
#include "platform/bundles/BundleManifest.h"

namespace ContentPack {

/// Writes a bundle manifest as the text `Bundles::BundleManifest::Parse` reads: keys in a fixed order,
/// bundles in manifest order, so the same manifest always gives the same bytes.
class ManifestWriter {
public:
    static std::string ToJson(const Bundles::BundleManifest& manifest);
    /// Writes the text to the path (atomically).
    static Base::Status Write(const std::filesystem::path& path, const Bundles::BundleManifest& manifest);
};

}  // namespace ContentPack
