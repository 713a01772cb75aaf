#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bundles/Bundle.h"
#include "platform/bundles/BundleLoader.h"
#include "platform/bundles/BundleManifest.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SpriteAtlas.h"
#include "platform/mvvm/IResources.h"
#include "platform/mvvm/NotFoundException.h"

namespace Bundles {

/// The resource service over content bundles: assets and scenes by asset path, each from the bundle the
/// manifest names for it, loaded (and downloaded) when first needed.
class IBundleResources : public Mvvm::IResources {
public:
    /// The current manifest, and the hand-over of a newer one for later loads.
    virtual std::shared_ptr<const BundleManifest> Manifest() const = 0;
    virtual void SetManifest(std::shared_ptr<const BundleManifest> manifest) = 0;
    /// Loads the bundle holding an asset file (a path as the asset type's `FileFor` gives it). Fails with
    /// Mvvm::NotFoundException when no bundle of the manifest holds it.
    virtual BundleLoader::Result LoadBundleOfAsset(std::string_view file) = 0;

    using SpriteAtlasLoad = Mvvm::ProgressResult<float, std::shared_ptr<Engine::SpriteAtlas>>;
    /// Starts loading the sprite atlas at an asset path from the bundle that holds it. The result completes
    /// on the main thread with the atlas, or with none when that bundle holds no atlas at the path, and fails
    /// with the reason when the bundle cannot be had or read.
    virtual SpriteAtlasLoad LoadSpriteAtlasAsync(std::string_view path) = 0;

    /// The name of the bundle holding an asset file, or nothing.
    std::optional<std::string> BundleNameOfAsset(std::string_view file) const {
        auto manifest = Manifest();
        const BundleInfo* info = manifest ? manifest->FindBundleOfAsset(file) : nullptr;
        return info ? std::optional<std::string>(info->name) : std::nullopt;
    }

    /// Loads an asset of type A (any engine asset type: Engine::Template, Engine::TextAsset, sprite
    /// atlases, data assets) from its bundle. The result fails when the bundle fails or lacks the asset.
    template <class A>
    Mvvm::ProgressResult<float, std::shared_ptr<A>> LoadAssetAsync(std::string_view path) {
        auto result = Mvvm::ProgressResult<float, std::shared_ptr<A>>::Create();
        std::string file = A::FileFor(path);
        BundleLoader::Result bundle = LoadBundleOfAsset(file);
        bundle.OnProgress([result](float progress) { result.UpdateProgress(progress); });
        bundle.OnCompleted([result, file](const Mvvm::AsyncResult<std::shared_ptr<Bundle>>& loaded) {
            if (loaded.Exception()) {
                result.SetException(loaded.Exception());
                return;
            }
            std::string error;
            std::shared_ptr<A> asset = Engine::Assets::Load<A>(loaded.Result(), file, &error);
            if (!asset) {
                result.SetException(
                    Mvvm::NotFoundException(error.empty() ? "No asset '" + file + "'" : error));
                return;
            }
            result.UpdateProgress(1.0f);
            result.SetResult(std::move(asset));
        });
        return result;
    }
};

}  // namespace Bundles
