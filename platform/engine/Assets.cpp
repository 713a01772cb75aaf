/*
 * Serves asset files from a directory tree and holds the cache behind Assets::Load. Exists and
 * Read both go through Resolve, so the same paths are refused by each.
 */
#include "platform/engine/Assets.h"

#include "platform/base/Files.h"

namespace Engine {

std::map<Assets::Key, Assets::Entry>& Assets::Cache() {
    // One map serves all asset types, since the key carries the type; it is built on first use.
    static std::map<Key, Entry> cache;
    return cache;
}

DirectoryAssetSource::DirectoryAssetSource(std::filesystem::path root, std::string description)
    : root_(std::move(root)), description_(std::move(description)) {}

std::optional<std::filesystem::path> DirectoryAssetSource::Resolve(std::string_view path) const {
    std::filesystem::path relative(path);
    if (!Base::Files::StaysInside(relative))
        return std::nullopt;
    // The check has to come before this join: an absolute right-hand side would replace root_
    // altogether.
    return root_ / relative;
}

bool DirectoryAssetSource::Exists(std::string_view path) const {
    auto full = Resolve(path);
    // Passing an error code makes a file system failure count as "not there" instead of throwing.
    std::error_code ec;
    return full && std::filesystem::is_regular_file(*full, ec);
}

std::optional<std::vector<std::uint8_t>> DirectoryAssetSource::Read(std::string_view path,
                                                                    std::string* error) const {
    auto full = Resolve(path);
    if (!full) {
        if (error)
            *error = "Refused asset path '" + std::string(path) + "'";
        return std::nullopt;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*full, ec)) {
        if (error)
            *error = "No asset '" + std::string(path) + "' in " + description_;
        return std::nullopt;
    }
    return Base::Files::ReadAll(*full, error);
}

}  // namespace Engine
