#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/HandlerList.h"

namespace Engine {

class SpriteAtlas;

/// Late binding of atlases: when something names an atlas its source cannot load, the engine asks the game
/// for it by its path. A handler may answer through the callback, at once or later; a request nobody answers
/// leaves what asked without its sprite.
class SpriteAtlasManager {
public:
    using AtlasCallback = std::function<void(std::shared_ptr<SpriteAtlas> atlas)>;

    /// Raised with the atlas path and the callback that delivers the atlas.
    static Base::HandlerList<const std::string&, const AtlasCallback&>& AtlasRequested();

    /// Raises AtlasRequested.
    static void RequestAtlas(const std::string& tag, const AtlasCallback& callback);
};

}  // namespace Engine
