#pragma once

#include <memory>
#include <string_view>

#include "game/core/IBundleResources.h"

namespace Engine {
class AssetSource;
}

namespace Content::DioramaPlay {

/// Content assets served from loose files in place of the content bundles: scenes and sprite atlases by
/// their asset paths, read from an asset source. A scene reports its bundle as loaded, then waits for its
/// activation and completes, as a scene from a bundle does. There is no manifest and no bundle to load.
/// The diorama test play uses it until the content pack is built into bundles.
class LooseContentResources : public Game::IBundleResources {
public:
    explicit LooseContentResources(std::shared_ptr<Engine::AssetSource> source);

    std::shared_ptr<const Bundles::BundleManifest> Manifest() const override { return nullptr; }
    void SetManifest(std::shared_ptr<const Bundles::BundleManifest>) override {}
    /// Fails: loose files are no bundle.
    Bundles::BundleLoader::Result LoadBundleOfAsset(std::string_view file) override;
    SpriteAtlasLoad LoadSpriteAtlasAsync(std::string_view path) override;
    Mvvm::SceneLoadingResult LoadSceneAsync(std::string_view path, Engine::LoadSceneMode mode) override;

    const std::shared_ptr<Engine::AssetSource>& Source() const { return source_; }

private:
    std::shared_ptr<Engine::AssetSource> source_;
};

}  // namespace Content::DioramaPlay
