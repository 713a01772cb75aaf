#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Bundles {

/// Where bundles live besides the engine cache.
class BundleUtil {
public:
    /// The manifest's file name, in every directory that holds one: "manifest.dat".
    static const std::string& ManifestFilename();
    /// The storable directory in the persistent data directory ("Bundles"): the last patch description,
    /// the current manifest and its ".bak", and bundles kept outside the engine cache.
    static std::filesystem::path GetStorableDirectory();
    /// The read-only directory of bundles shipped with the application ("Bundles" in the resources), with
    /// a manifest of their own.
    static std::filesystem::path GetReadOnlyDirectory();

    /// A file of that name (a safe relative path) exists in the directory.
    static bool ExistsInStorableDirectory(std::string_view filename);
    static bool ExistsInReadOnlyDirectory(std::string_view filename);
};

}  // namespace Bundles
