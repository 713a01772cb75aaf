#pragma once

#include <memory>

#include "game/core/IBundleResources.h"

namespace Content::Game {

/// Builds the game client's bundle resource stack: the manifest stored by the content patching (active
/// variant "" only), the path parser over it, and a bundle manager whose loader reads from the content
/// server's versioned base address with the engine cache on and no decryptor. The content-patching work
/// implements it and hands it to the client; the client asks it once.
class IBundleResourcesFactory {
public:
    virtual ~IBundleResourcesFactory() = default;
    virtual std::shared_ptr<IBundleResources> CreateBundleResources() = 0;
};

}  // namespace Content::Game
