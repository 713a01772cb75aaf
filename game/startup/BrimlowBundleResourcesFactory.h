#pragma once

#include <memory>

#include "game/core/IBundleResourcesFactory.h"

namespace Patch {

/// Builds the game client's bundle resource stack: the manifest stored in the storable directory, a path
/// parser over it, and a bundle manager whose `BrimlowBundleLoaderBuilder` reads from the patch manager's
/// bundle base address with the engine cache on and no decryptor. Builds nothing (null, with an error
/// line) while the patch manager has no bundle base address; the client then asks again on its next use.
class BrimlowBundleResourcesFactory : public Content::Game::IBundleResourcesFactory {
public:
    std::shared_ptr<Content::Game::IBundleResources> CreateBundleResources() override;
};

}  // namespace Patch
