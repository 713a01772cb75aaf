/*
 * Keeps one process-wide handler list for atlas requests, created on first use, and passes each
 * request with its callback on to that list.
 */
#include "platform/engine/SpriteAtlasManager.h"

#include "platform/base/ResetRegistry.h"

namespace Engine {

Base::HandlerList<const std::string&, const SpriteAtlasManager::AtlasCallback&>&
SpriteAtlasManager::AtlasRequested() {
    // The reset hook is registered once, along with the list, during the first call.
    static Base::HandlerList<const std::string&, const AtlasCallback&> requested;
    // Tests start without the handlers an earlier test left.
    static const bool resetAdded = (Base::ResetRegistry::Add([] { AtlasRequested().Clear(); }), true);
    (void)resetAdded;
    return requested;
}

void SpriteAtlasManager::RequestAtlas(const std::string& tag, const AtlasCallback& callback) {
    AtlasRequested().Raise(tag, callback);
}

}  // namespace Engine
