#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Object;
class Component;
class GameObject;
class Scene;

/// The engine's object world: loaded scenes, component life cycles, deferred destruction. Internal to the
/// engine; game code uses GameObject, Component, SceneManager and Loop.
class World {
public:
    // Scenes.
    static std::vector<std::unique_ptr<Scene>>& Scenes();
    static Scene* ActiveScene();
    static void SetActiveScene(Scene* scene);
    /// The scene of objects kept across scene changes (made on first use).
    static Scene* PersistentScene();
    static Scene* EnsureActiveScene();
    static void AddRoot(Scene* scene, std::unique_ptr<GameObject> root);
    static std::unique_ptr<GameObject> DetachFromOwner(GameObject* object);

    // Life cycle.
    static void OnComponentAdded(Component* component);
    /// Runs the activation hooks below `object` after it became active in the hierarchy.
    static void ActivateSubtree(GameObject* object);
    /// Runs the deactivation hooks below `object` after it stopped being active in the hierarchy.
    static void DeactivateSubtree(GameObject* object);
    static void OnEnabledChanged(Component* component);

    static void RequestDestroy(Object* object, double atGameTime);
    static void DestroyNow(Object* object);
    static void DestroyScene(Scene* scene);

    // Frame phases.
    static void RunPendingStarts();
    static void RunUpdate();
    static void RunLateUpdate();
    static void ProcessDestroys();
    static void SendApplicationPause(bool paused);
    static void SendApplicationQuit();
    /// Tears every scene down, hooks included (quit and test reset).
    static void TeardownAll();

    /// Every component of every active object in the loaded scenes, depth-first, scenes in load order.
    static void ForEachActiveComponent(const std::function<void(Component*)>& visit);
    /// Every object of the loaded scenes, depth-first; inactive ones too when asked.
    static void ForEachObject(const std::function<bool(GameObject*)>& visit, bool includeInactive);

    /// Calls a hook, logging what escapes it.
    static void CallHook(Component* component, std::string_view hook, const std::function<void()>& call);

private:
    static void ActivateComponent(Component* c);
    static void DisableComponent(Component* c);
    static void TeardownHooks(GameObject* o);
};

}  // namespace Engine
