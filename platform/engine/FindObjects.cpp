/*
 * Forwards the walk to World, so the header's templates needn't include World.h.
 */
#include "platform/engine/FindObjects.h"

#include "platform/engine/detail/World.h"

namespace Engine {

void ForEachLoadedObject(const std::function<bool(GameObject*)>& visit, bool includeInactive) {
    World::ForEachObject(visit, includeInactive);
}

}  // namespace Engine
