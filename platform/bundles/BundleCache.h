#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"
#include "platform/bundles/Bundle.h"
#include "platform/bundles/BundleInfo.h"
#include "platform/net/WebRequest.h"

namespace Bundles {

/// The engine's bundle cache: downloaded bundles by file name and version hash, under
/// "<root>/<filename>/<hash>". A bundle enters it only through `Download`, whole and checked, so whatever
/// it holds has passed its manifest's size and SHA-256.
class BundleCache {
public:
    explicit BundleCache(std::filesystem::path root) : root_(std::move(root)) {}
    /// The cache of the persistent data directory ("BundleCache" in it).
    static BundleCache Default();

    const std::filesystem::path& Root() const { return root_; }
    /// True once the cache's folder exists or can be made.
    bool IsReady() const;

    bool IsCached(std::string_view filename, std::string_view hash) const;
    bool IsCached(const BundleInfo& info) const { return IsCached(info.filename, info.hash); }
    /// The hashes cached for a file name, sorted.
    std::vector<std::string> CachedVersions(std::string_view filename) const;
    /// Where a version lives; nothing for a file name or hash that is not safe to use as a path.
    std::optional<std::filesystem::path> PathOf(std::string_view filename, std::string_view hash) const;

    /// A GET of the bundle (not sent yet) that stores it into the cache under its hash: the body goes to a
    /// temporary file, is checked against `fileSize` and `sha256`, and only then takes its place. Refused
    /// for a bundle whose file name or hash is not safe as a path.
    Base::Result<std::shared_ptr<Net::WebRequest>> Download(std::string url, const BundleInfo& info) const;

    /// Opens a cached bundle, or says why not (not cached, or unreadable).
    Base::Result<std::shared_ptr<Bundle>> Open(const BundleInfo& info) const;

    /// Removes every cached bundle.
    Base::Status Clear() const;

private:
    std::filesystem::path root_;
};

}  // namespace Bundles
