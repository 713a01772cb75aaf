#include "platform/engine/SpriteAtlasManager.h"

namespace Engine {

Base::HandlerList<const std::string&, const SpriteAtlasManager::AtlasCallback&>&
SpriteAtlasManager::AtlasRequested() {
    static Base::HandlerList<const std::string&, const AtlasCallback&> requested;
    return requested;
}

void SpriteAtlasManager::RequestAtlas(const std::string& tag, const AtlasCallback& callback) {
    AtlasRequested().Raise(tag, callback);
}

}  // namespace Engine
