#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace Engine {
/// The engine's sprite of an atlas; game data only hands sprites on.
class Sprite;
}  // namespace Engine

namespace Content::Service {

/// What the game data asks of the sprite atlas service for its thumbnails: one sprite of an atlas from the
/// content bundles, loading the atlas when needed. The sprite atlas service implements it and is registered
/// under this interface in the application context's service container; while none is registered, a
/// thumbnail request is remembered by the record but goes nowhere (with a warning).
class IBundleSpriteLoader {
public:
    using SpriteHandle = std::shared_ptr<const Engine::Sprite>;
    using SpriteCallback = std::function<void(SpriteHandle sprite)>;

    virtual ~IBundleSpriteLoader() = default;

    /// Delivers the sprite to `onLoaded` on the main thread, or an empty handle when the atlas or the sprite
    /// cannot be found.
    virtual void GetOrLoadAyncFromAssetBundle(std::string_view atlasPath, std::string_view spriteName,
                                              SpriteCallback onLoaded) = 0;
};

}  // namespace Content::Service
