/*
 * Works out which two bundles a diorama needs by asking the game client's manifest, and tells
 * whether both are shipped or cached. Find gives a complete pair or nothing, so the two checks
 * never deal with a missing half.
 */
#include "game/lobby/DioramaContentBundles.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "game/core/BrimlowGameClient.h"
#include "game/data/DioramaGameData.h"
#include "platform/bundles/BundleUtil.h"
#include "platform/engine/Template.h"

namespace Content::Lobby {
namespace {

std::string ToLower(std::string text) {
    // The characters go through unsigned char because std::tolower is undefined for negative
    // values other than EOF, and a plain char outside ASCII can be negative.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::optional<DioramaContentBundles> DioramaContentBundles::Find(const GameData::DioramaGameData& diorama) {
    auto client = Game::BrimlowGameClient::Instance();
    std::shared_ptr<Game::IBundleResources> resources = client ? client->BundleResources() : nullptr;
    std::shared_ptr<const Bundles::BundleManifest> manifest = resources ? resources->Manifest() : nullptr;
    if (!manifest)
        return std::nullopt;
    std::optional<std::string> sceneBundle =
        resources->BundleNameOfAsset(Engine::Template::FileFor(diorama.SceneFilePath()));
    if (!sceneBundle)
        return std::nullopt;
    const Bundles::BundleInfo* scene = manifest->GetBundleInfo(*sceneBundle);
    const Bundles::BundleInfo* coloringObject =
        manifest->GetBundleInfo(ToLower(diorama.ColoringObjectAssetBundleName()));
    if (!scene || !coloringObject)
        return std::nullopt;
    // The two records are copied, so the pair stays valid after the manifest is released.
    return DioramaContentBundles{*scene, *coloringObject};
}

bool DioramaContentBundles::BothShipped() const {
    return Bundles::BundleUtil::ExistsInReadOnlyDirectory(scene.filename) &&
           Bundles::BundleUtil::ExistsInReadOnlyDirectory(coloringObject.filename);
}

bool DioramaContentBundles::BothCached(const Bundles::BundleCache& cache) const {
    return cache.IsCached(scene) && cache.IsCached(coloringObject);
}

}  // namespace Content::Lobby
