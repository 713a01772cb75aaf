#pragma once

#include <memory>
#include <string_view>

#include "platform/mvvm/IResources.h"
#include "platform/mvvm/ProgressResult.h"

namespace Engine {
class SpriteAtlas;
}  // namespace Engine

namespace Content::Game {

/// The bundle resource stack as the game uses it: scenes (and assets) loaded from the content bundles.
/// The bundle work adds its path parser, bundle manifest and asset loads here.
class IBundleResources : public Mvvm::IResources {
public:
    using SpriteAtlasLoad = Mvvm::ProgressResult<float, std::shared_ptr<Engine::SpriteAtlas>>;

    /// Starts loading the sprite atlas at an asset path from the bundle that holds it. The result completes
    /// on the main thread with the atlas, or with none when that bundle holds no atlas at the path, and fails
    /// with the reason when the bundle cannot be had or read.
    virtual SpriteAtlasLoad LoadSpriteAtlasAsync(std::string_view path) = 0;
};

}  // namespace Content::Game
