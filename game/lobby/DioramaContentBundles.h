#pragma once

#include <optional>

#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleInfo.h"

namespace Content::GameData {
class DioramaGameData;
}

namespace Content::Lobby {

/// The two content bundles a diorama needs before it can be entered, as the manifest of the game client's
/// bundle resources lists them: the bundle that holds its scene and its colouring-object bundle.
struct DioramaContentBundles {
    Bundles::BundleInfo scene;
    Bundles::BundleInfo coloringObject;

    /// Both bundles, or nothing when there are no bundle resources or no manifest, when no bundle holds the
    /// scene, or when the manifest lacks either bundle (the colouring-object bundle is named in lower case).
    static std::optional<DioramaContentBundles> Find(const GameData::DioramaGameData& diorama);

    /// Both ship in the application's read-only bundle directory.
    bool BothShipped() const;
    /// Both are in the bundle cache, each at the hash the manifest gives.
    bool BothCached(const Bundles::BundleCache& cache) const;
};

}  // namespace Content::Lobby
