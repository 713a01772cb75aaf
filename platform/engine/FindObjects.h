#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Engine {

/// Every component of type T on the objects of the loaded scenes, in hierarchy order (scenes in load
/// order, then the objects kept across scene changes); inactive objects only when asked.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    World::ForEachObject(
        [&](GameObject* o) {
            for (auto& c : o->Components()) {
                if (auto* t = dynamic_cast<T*>(c.get()))
                    found.push_back(t);
            }
            return true;
        },
        includeInactive);
    return found;
}

/// The first component of type T on an active object of the loaded scenes, or null.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    World::ForEachObject(
        [&](GameObject* o) {
            found = o->GetComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

}  // namespace Engine
