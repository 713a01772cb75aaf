#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

/// The components of one type that are active and enabled, in the order they became so, for the engine
/// parts that look them up every frame (ray casts, cameras, the renderer) instead of walking the world.
/// The type joins in its OnEnable and leaves in its OnDisable and its destructor; `listed` is its own
/// record of being in. Only the engine library touches a registry, so each has one list.
template <class T>
class ActiveRegistry {
public:
    static const std::vector<T*>& Items() { return List(); }

    static void Add(T* item, bool& listed) {
        if (listed)
            return;
        List().push_back(item);
        listed = true;
    }
    static void Remove(T* item, bool& listed) {
        if (!listed)
            return;
        auto& list = List();
        list.erase(std::find(list.begin(), list.end(), item));
        listed = false;
    }

private:
    static std::vector<T*>& List() {
        // Never destroyed: components torn down at exit leave it after static destructors ran.
        static auto* list = new std::vector<T*>();
        return *list;
    }
};

}  // namespace Engine
