/*
 * Sets up a scene's identity and lists its root objects.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"

namespace Engine {

Scene::Scene(std::string name, std::string path, int buildIndex)
    : path_(std::move(path)), buildIndex_(buildIndex) {
    name_ = std::move(name);
}

Scene::~Scene() {
    roots_.clear();
}

// Builds a new vector on each call; the pointers are borrowed, since the scene keeps owning the
// roots.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& root : roots_)
        out.push_back(root.get());
    return out;
}

}  // namespace Engine
