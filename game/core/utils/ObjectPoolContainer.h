#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/core/utils/ObjectPool.h"
#include "game/core/utils/QueueBehaviour.h"
#include "game/core/utils/SingletonBehaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Template;
}

/// A manager of pools that exists once per run: a singleton over the `ObjectPool` of its object (added
/// when there is none). Every call does nothing, or gives null, without the pool.
template <class T>
class ObjectPoolContainer : public Brimlow::Utils::SingletonBehaviour<T> {
public:
    void Awake() override {
        ObjectPool* pool = this->template GetComponent<ObjectPool>();
        objectPool = pool ? pool : this->GetGameObject()->template AddComponent<ObjectPool>();
    }

    /// A pool of `name` with `defaultCount` objects made up front and at most `flexibleCount` made in all;
    /// the engine error "Error : <name>" when there is no pool, the name is taken or the template is empty.
    virtual void CreatePool(std::shared_ptr<const Engine::Template> objectTemplate, std::string_view name,
                            std::int32_t defaultCount, std::int32_t flexibleCount) {
        if (!objectPool || objectPool->IsPool(name) || !objectTemplate) {
            Engine::Debug::LogError("Error : " + std::string(name));
            return;
        }
        objectPool->CreatePool(std::move(objectTemplate), name, defaultCount, flexibleCount);
    }
    /// A loader's callback: a loaded template becomes a pool; nothing for a load that gave none.
    virtual void OnCompletedLoad(std::shared_ptr<const Engine::Template> obj, std::string_view name,
                                 std::int32_t defaultCount, std::int32_t flexibleCount) {
        if (obj)
            CreatePool(std::move(obj), name, defaultCount, flexibleCount);
    }

    /// Returns a pooled object to its pool.
    virtual void ReleaseObject(Engine::GameObject* obj) {
        if (objectPool && obj)
            objectPool->ReleaseObject(obj->GetComponent<QueueBehaviour>());
    }
    virtual void ReleaseObject(Engine::Component* component) {
        if (objectPool)
            objectPool->ReleaseObject(component);
    }
    template <class C>
    C* GetObject() {
        return objectPool ? objectPool->template GetObject<C>(true) : nullptr;
    }
    virtual Engine::GameObject* GetObject(std::string_view name) {
        return objectPool ? objectPool->GetObject(name, true) : nullptr;
    }

protected:
    Engine::Ref<ObjectPool> objectPool;
};
