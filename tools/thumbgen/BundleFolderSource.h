#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/Assets.h"

namespace ThumbGen {

/// The files of a source folder under the asset paths a bundle gives them: "<prefix>/<file>" reads
/// "<folder>/<file>" (a diorama's scene folder as its scene bundle holds it). Paths outside the prefix, or
/// that would leave the folder, are not there.
class BundleFolderSource : public Engine::AssetSource {
public:
    BundleFolderSource(std::filesystem::path folder, std::string prefix);

    std::string Describe() const override;
    bool Exists(std::string_view path) const override;
    std::optional<std::vector<std::uint8_t>> Read(std::string_view path, std::string* error) const override;

private:
    /// The path within the folder, or nothing for a path outside the prefix.
    std::optional<std::string_view> Within(std::string_view path) const;

    Engine::DirectoryAssetSource folder_;
    std::string prefix_;
};

}  // namespace ThumbGen
