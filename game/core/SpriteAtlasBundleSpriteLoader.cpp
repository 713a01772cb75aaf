/*
 * Forwards sprite requests for bundle atlases to the sprite atlas service, which it holds weakly
 * so that it does not keep the service alive.
 */
#include "game/core/SpriteAtlasBundleSpriteLoader.h"

#include <string>

#include "game/core/SpriteAtlasService.h"

namespace Content::Service {

void SpriteAtlasBundleSpriteLoader::GetOrLoadAyncFromAssetBundle(std::string_view atlasPath,
                                                                 std::string_view spriteName,
                                                                 SpriteCallback onLoaded) {
    auto service = service_.lock();
    if (!service) {
        if (onLoaded)
            onLoaded(nullptr);
        return;
    }
    // The views are copied into strings because the service's load can outlast the caller's text.
    service->GetOrLoadAyncFromAssetBundle(std::string(atlasPath), std::string(spriteName),
                                          std::move(onLoaded));
}

}  // namespace Content::Service
