/*
 * Answers asset requests by stripping the bundle prefix from the path and passing the rest to a
 * directory source.
 */
#include "tools/thumbgen/BundleFolderSource.h"

namespace ThumbGen {

BundleFolderSource::BundleFolderSource(std::filesystem::path folder, std::string prefix)
    : folder_(folder, folder.string()), prefix_(std::move(prefix)) {
    // The closing slash keeps "a/b" from matching "a/bc/file". An empty prefix stays empty and
    // matches every path.
    if (!prefix_.empty() && prefix_.back() != '/')
        prefix_ += '/';
}

std::string BundleFolderSource::Describe() const {
    return folder_.Describe() + " as " + prefix_;
}

std::optional<std::string_view> BundleFolderSource::Within(std::string_view path) const {
    if (!path.starts_with(prefix_))
        return std::nullopt;
    // A view into the caller's string, valid only as long as that string is.
    return path.substr(prefix_.size());
}

bool BundleFolderSource::Exists(std::string_view path) const {
    auto inside = Within(path);
    return inside && folder_.Exists(*inside);
}

std::optional<std::vector<std::uint8_t>> BundleFolderSource::Read(std::string_view path,
                                                                  std::string* error) const {
    auto inside = Within(path);
    if (!inside) {
        // Callers may pass null when they do not want the reason.
        if (error)
            *error = "'" + std::string(path) + "' is not under " + prefix_;
        return std::nullopt;
    }
    return folder_.Read(*inside, error);
}

}  // namespace ThumbGen
