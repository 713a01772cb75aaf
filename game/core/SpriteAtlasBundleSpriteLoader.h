#pragma once

#include <memory>
#include <string_view>

#include "game/data/IBundleSpriteLoader.h"

namespace Content::Service {

class SpriteAtlasService;

/// The game data's thumbnail loads, served by the sprite atlas service from the content bundles. The game
/// client registers it beside the service.
class SpriteAtlasBundleSpriteLoader : public IBundleSpriteLoader {
public:
    explicit SpriteAtlasBundleSpriteLoader(std::weak_ptr<SpriteAtlasService> service)
        : service_(std::move(service)) {}

    /// Empty at once when the service is gone.
    void GetOrLoadAyncFromAssetBundle(std::string_view atlasPath, std::string_view spriteName,
                                      SpriteCallback onLoaded) override;

private:
    std::weak_ptr<SpriteAtlasService> service_;
};

}  // namespace Content::Service
