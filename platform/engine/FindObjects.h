#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Engine {

/// Every object of the loaded scenes, depth-first (scenes in load order, then the objects kept across scene
/// changes); inactive ones too when asked. The walk stops when `visit` returns false.
void ForEachLoadedObject(const std::function<bool(GameObject*)>& visit, bool includeInactive = false);

/// Every component of type T on the objects of the loaded scenes, in hierarchy order (scenes in load
/// order, then the objects kept across scene changes); inactive objects only when asked.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    ForEachLoadedObject(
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
    ForEachLoadedObject(
        [&](GameObject* o) {
            found = o->GetComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

}  // namespace Engine
