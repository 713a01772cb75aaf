#pragma once

#include <memory>

#include "platform/bundles/AutoMappingPathInfoParser.h"
#include "platform/bundles/BundleManager.h"
#include "platform/bundles/IBundleResources.h"

namespace Bundles {

/// The bundle resource stack: a path parser and a bundle manager over one manifest and a loader builder.
/// Scenes load from their bundle's scene template; the load holds at `SceneActivationReady` while the
/// result's activation switch is off, like a shipped scene.
class BundleResources : public IBundleResources {
public:
    BundleResources(std::shared_ptr<const BundleManifest> manifest, std::shared_ptr<LoaderBuilder> builder);

    std::shared_ptr<const BundleManifest> Manifest() const override { return manager_.Manifest(); }
    /// Sets the manifest of both the path parser and the bundle manager.
    void SetManifest(std::shared_ptr<const BundleManifest> manifest) override;
    BundleLoader::Result LoadBundleOfAsset(std::string_view file) override;
    SpriteAtlasLoad LoadSpriteAtlasAsync(std::string_view path) override;

    /// Loads a scene by its asset path ("DynamicAssets/Bundle100033_Diorama/Diorama100033", with or without
    /// ".json"); the scene is named after the file, without the extension.
    Mvvm::SceneLoadingResult LoadSceneAsync(std::string_view path, Engine::LoadSceneMode mode) override;

    const AutoMappingPathInfoParser& PathParser() const { return parser_; }
    BundleManager& Manager() { return manager_; }

private:
    AutoMappingPathInfoParser parser_;
    BundleManager manager_;
};

}  // namespace Bundles
