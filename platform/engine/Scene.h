#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace Engine {

class GameObject;

/// A loaded scene: it owns its root objects, in order.
class Scene final : public Object {
public:
    Scene(std::string name, std::string path, int buildIndex);
    ~Scene() override;

    const std::string& Path() const { return path_; }
    /// Position in the application's scene list, -1 for scenes outside it.
    int BuildIndex() const { return buildIndex_; }
    bool IsLoaded() const { return loaded_; }

    std::vector<GameObject*> GetRootGameObjects() const;
    int RootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class GameObject;
    friend class Transform;
    friend class World;
    friend class SceneManager;
    friend class SceneOperations;

    std::string path_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace Engine
