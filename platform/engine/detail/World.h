#pragma once

#include <exception>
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
    /// Takes a component out of the frame's hook lists (it is going away).
    static void Unlist(Component* component);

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

    /// Every component of every active object in the loaded scenes, depth-first, scenes in load order: for
    /// the rare whole-world events (pause, quit); the frame's hooks go through lists of their own.
    static void ForEachActiveComponent(const std::function<void(Component*)>& visit);
    /// Every object of the loaded scenes, depth-first; inactive ones too when asked.
    static void ForEachObject(const std::function<bool(GameObject*)>& visit, bool includeInactive);

    /// Calls a hook, logging what escapes it.
    template <class Call>
    static void CallHook(Component* component, std::string_view hook, Call&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            LogHookFailure(component, hook, e.what());
        } catch (...) {
            LogHookFailure(component, hook, nullptr);
        }
    }

private:
    static void LogHookFailure(Component* component, std::string_view hook, const char* what);
    static void List(Component* c);
    static void ActivateComponent(Component* c);
    static void DisableComponent(Component* c);
    static void TeardownHooks(GameObject* o);
};

}  // namespace Engine
