/*
 * Stores bundles on disk in a folder per file name, with one file per version hash inside it.
 * Lookup, download and opening all get their location from one path function, which refuses
 * unsuitable names, so these calls do not touch the disk for such input. The object holds only the
 * root path; what is cached is read from the file system on each call.
 */
#include "platform/bundles/BundleCache.h"

#include <algorithm>

#include "platform/bundles/SafePath.h"
#include "platform/engine/Application.h"
#include "platform/net/DownloadHandlerFile.h"

namespace Bundles {
namespace {

bool IsVersionHash(std::string_view hash) {
    // Exactly 32 lower-case hexadecimal digits; upper case is refused. Such a text has no
    // separators or dots, so it is a single plain path component.
    return hash.size() == 32 && std::all_of(hash.begin(), hash.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

BundleCache BundleCache::Default() {
    return BundleCache(Engine::Application::PersistentDataPath() / "BundleCache");
}

bool BundleCache::IsReady() const {
    std::error_code ec;
    std::filesystem::create_directories(root_, ec);
    // The creation error is not reported itself: what counts is whether the folder exists
    // afterwards.
    return std::filesystem::is_directory(root_, ec);
}

std::optional<std::filesystem::path> BundleCache::PathOf(std::string_view filename,
                                                         std::string_view hash) const {
    if (!SafePath::IsSafeRelativePath(filename) || !IsVersionHash(hash))
        return std::nullopt;
    // The file name becomes a folder: "ui/main.bundle" gives root/ui/main.bundle/hash, so versions
    // lie side by side.
    return root_ / std::filesystem::path(filename) / std::filesystem::path(hash);
}

bool BundleCache::IsCached(std::string_view filename, std::string_view hash) const {
    auto path = PathOf(filename, hash);
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

std::vector<std::string> BundleCache::CachedVersions(std::string_view filename) const {
    std::vector<std::string> versions;
    if (!SafePath::IsSafeRelativePath(filename))
        return versions;
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(root_ / std::filesystem::path(filename), ec)) {
        std::string name = entry.path().filename().string();
        // Folders and files with other names are skipped.
        if (IsVersionHash(name) && entry.is_regular_file(ec))
            versions.push_back(std::move(name));
    }
    // Text order of the hashes, which says nothing about their age.
    std::sort(versions.begin(), versions.end());
    return versions;
}

Base::Result<std::shared_ptr<Net::WebRequest>> BundleCache::Download(std::string url,
                                                                     const BundleInfo& info) const {
    auto path = PathOf(info.filename, info.hash);
    if (!path)
        return Base::Status::Fail("The bundle '" + info.FullName() +
                                  "' has a file name or hash that cannot be cached");
    auto handler = std::make_unique<Net::DownloadHandlerFile>(*path);
    // The expected size and hash are set while the handler is still owned here, before it moves
    // into the request.
    handler->Expect({static_cast<std::uint64_t>(info.fileSize), info.sha256});
    return Net::WebRequest::Get(std::move(url), std::move(handler));
}

Base::Result<std::shared_ptr<Bundle>> BundleCache::Open(const BundleInfo& info) const {
    auto path = PathOf(info.filename, info.hash);
    std::error_code ec;
    // Tested first so that an absent bundle gets its own message, apart from the errors of opening
    // an archive.
    if (!path || !std::filesystem::is_regular_file(*path, ec))
        return Base::Status::Fail("The bundle '" + info.FullName() + "' is not in the cache");
    return Bundle::OpenFile(*path, info.name);
}

Base::Status BundleCache::Clear() const {
    std::error_code ec;
    // Removes the root folder as well. A root that does not exist is no error, so clearing twice
    // succeeds.
    std::filesystem::remove_all(root_, ec);
    if (ec)
        return Base::Status::Fail("Cannot clear the bundle cache: " + ec.message());
    return Base::Status::Ok();
}

}  // namespace Bundles
