#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Assets.h"

class VoxelDioramaWorld;

namespace DioramaTests {

/// A sample diorama's folder under content/dioramas/<id>/ as the content pack bundles it: its files under
/// the asset paths of the diorama's scene bundle ("DynamicAssets/Bundle<id>_Diorama/...").
class DioramaContentSource : public Engine::DirectoryAssetSource {
public:
    explicit DioramaContentSource(int dioramaId);
    bool Exists(std::string_view path) const override;
    std::optional<std::vector<std::uint8_t>> Read(std::string_view path, std::string* error) const override;

    /// The scene's asset path, as the diorama table names it.
    std::string ScenePath() const { return prefix_ + "Diorama" + std::to_string(id_) + ".json"; }
    static std::filesystem::path Folder(int dioramaId);

private:
    /// The path within the folder, or nothing for a path outside the bundle.
    std::optional<std::string> Within(std::string_view path) const;

    int id_;
    std::string prefix_;
};

/// Loads a sample diorama's scene additively from its folder, as a bundle scene loads (activation allowed),
/// running frames until it is in; returns its world, or null (with a test failure) when it does not load.
/// `tick` runs one frame.
VoxelDioramaWorld* LoadSampleDiorama(int dioramaId, const std::function<void()>& tick);

/// Imports the sample content's diorama message table (names and healing messages) into the localisation,
/// as start-up does; a test failure when it cannot be read.
void UseSampleDioramaMessages();

}  // namespace DioramaTests
