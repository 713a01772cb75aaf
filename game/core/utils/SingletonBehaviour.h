#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "platform/base/ResetRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/mvvm/LogManager.h"

namespace Brimlow::Utils {

/// The type's full name with its namespace, dot-separated ("Content.Game.BrimlowGameClient").
template <class T>
std::string FullTypeName() {
    std::string name = Mvvm::LogManager::TypeName(typeid(T));
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) {
        name.replace(at, 2, ".");
    }
    return name;
}

/// The name without its namespace.
template <class T>
std::string ShortTypeName() {
    std::string full = FullTypeName<T>();
    auto dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

/// Base of the manager components that exist once per run. `Instance()` finds the one in the loaded scenes
/// or makes a persistent "(singleton) <full type name>" object with it; once any T has been destroyed
/// (at quit in practice) it returns an empty reference for the rest of the run. The first T made adds
/// `ResetForTests` to the reset registry, which the test support runs between tests.
template <class T>
class SingletonBehaviour : public Engine::Component {
public:
    SingletonBehaviour() {
        static const bool resetAdded = (Base::ResetRegistry::Add(&SingletonBehaviour::ResetForTests), true);
        (void)resetAdded;
    }

    static Engine::Ref<T> Instance() {
        if (applicationIsQuitting) {
            Engine::Debug::LogWarning(
                "[Singleton] Instance '" + FullTypeName<T>() +
                "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard lock(lock_);
        if (!instance_) {
            instance_ = Engine::FindObjectOfType<T>();
            if (Engine::FindObjectsOfType<T>().size() > 1) {
                Engine::Debug::LogError(
                    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                    "Reopening the scene might fix it.");
                return instance_;
            }
            if (!instance_) {
                Engine::GameObject* object = Engine::GameObject::Create("(singleton) " + FullTypeName<T>());
                instance_ = object->AddComponent<T>();
                Engine::SceneManager::DontDestroyOnLoad(object);
                Engine::Debug::Log("[Singleton] An instance of " + FullTypeName<T>() +
                                   " is needed in the scene, so '" + object->Name() +
                                   "' was created with DontDestroyOnLoad.");
            } else {
                Engine::Debug::Log("[Singleton] Using instance already created: " + instance_->ObjectName());
            }
        }
        return instance_;
    }

    void OnDestroy() override { applicationIsQuitting = true; }

    /// Forgets the instance and the quitting state (tests start each case from a fresh run).
    static void ResetForTests() {
        instance_.Reset();
        applicationIsQuitting = false;
    }

protected:
    static inline bool applicationIsQuitting = false;

private:
    static inline Engine::Ref<T> instance_;
    static inline std::mutex lock_;
};

/// A manager component found in the scene or made on first use; it does not outlive its scene and is
/// forgotten when destroyed, so a later use finds or makes a fresh one.
template <class T>
class SingletonDestroyBehaviour : public Engine::Component {
public:
    static Engine::Ref<T> ins() {
        if (!m_Instance)
            m_Instance = Engine::FindObjectOfType<T>();
        if (!m_Instance) {
            Engine::GameObject* object = Engine::GameObject::Create(ShortTypeName<T>());
            m_Instance = object->AddComponent<T>();
        }
        return m_Instance;
    }
    static void set_ins(Engine::Ref<T> value) { m_Instance = value; }

    void Awake() override { initial(); }
    void OnApplicationQuit() override { m_Instance.Reset(); }
    void OnDestroy() override {
        StopAllCoroutines();
        m_Instance.Reset();
    }
    virtual void initial() {}

private:
    static inline Engine::Ref<T> m_Instance;
};

/// A plain object made on first use.
template <class T>
class Singleton {
public:
    static T& Ins() {
        if (!instance)
            instance = std::make_unique<T>();
        return *instance;
    }

private:
    static inline std::unique_ptr<T> instance;
};

}  // namespace Brimlow::Utils

namespace GameFramework {

/// A game client base over the singleton base; nothing derives from it.
template <class TClient, class TContext>
class GameClient : public Brimlow::Utils::SingletonBehaviour<TClient> {};

}  // namespace GameFramework
