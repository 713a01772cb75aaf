#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Bundles {

/// One bundle of a manifest.
struct BundleInfo {
    std::string name;     ///< lower case; the key of the bundle in its manifest
    std::string variant;  ///< always empty in our manifests
    std::string hash;     ///< version: 32 lower-case hex digits (the engine cache's key with `filename`)
    std::int64_t fileSize = 0;
    std::string filename;  ///< path of the bundle file relative to the manifest's directory
    std::string encoding;  ///< empty for a plain bundle, else the name of the algorithm it is encrypted with
    std::string sha256;    ///< of the bundle file, 64 lower-case hex digits
    std::vector<std::string> assets;  ///< the lower-case asset paths the bundle holds

    bool IsEncrypted() const { return !encoding.empty(); }
    /// The name with its variant, for log lines.
    std::string FullName() const { return variant.empty() ? name : name + "." + variant; }
};

}  // namespace Bundles
