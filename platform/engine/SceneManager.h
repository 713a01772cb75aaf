#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AsyncOperation.h"

namespace Engine {

class Scene;
class GameObject;
class Template;

enum class LoadSceneMode { Single, Additive };

/// The loaded scenes, the active scene and scene loading. Scene files are templates listed in the
/// application's scene list ("Scenes/BuildSettings" in the resources) or addressed by their path.
class SceneManager {
public:
    static Scene* CreateScene(std::string name);
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);

    /// Loaded scenes in load order (the keep-across-scene-changes scene is not among them).
    static int SceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneByBuildIndex(int buildIndex);

    /// Starts loading a shipped scene by name or path; completes over the following frames. A scene that
    /// cannot be found or read fails the operation with an error line.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view nameOrPath,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads a scene from an already read scene template (scenes from content bundles).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::shared_ptr<const Template> sceneTemplate,
                                                          std::string name, LoadSceneMode mode);
    /// Loads at once; returns the scene or null.
    static Scene* LoadScene(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);

    /// Starts unloading a scene; null when the scene is not loaded or is the only loaded scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

    static void MoveGameObjectToScene(GameObject* root, Scene* scene);
    /// Keeps a root object alive across single-mode scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    /// The application's scene list (names in build-index order).
    static const std::vector<std::string>& BuildScenes();
};

}  // namespace Engine
