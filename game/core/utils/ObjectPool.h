#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "game/core/utils/SingletonBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Template;
}
class QueueSystem;

/// Pools of scene objects by type key over the `QueueSystem` of its object (added when there is none).
/// The typed forms key a pool by the type's short name and hand out that component of the object.
class ObjectPool : public Engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    /// A pool of copies of the template at a resource path; nothing when the type has a pool already. A
    /// template that does not load gives a pool that makes nothing.
    void CreatePool(std::string_view path, std::string_view type, std::int32_t primerAmount,
                    std::int32_t spawnLimit);
    /// A pool of copies of a template; nothing when the type has a pool already.
    void CreatePool(std::shared_ptr<const Engine::Template> objectTemplate, std::string_view type,
                    std::int32_t primerAmount, std::int32_t spawnLimit);
    template <class T>
    void CreatePool(std::string_view path, std::int32_t primerAmount, std::int32_t spawnLimit) {
        CreatePool(path, Brimlow::Utils::ShortTypeName<T>(), primerAmount, spawnLimit);
    }

    /// An active object from the pool of the type, or null.
    Engine::GameObject* GetObject(std::string_view type, bool isPrintError);
    template <class T>
    T* GetObject(bool isPrintError) {
        Engine::GameObject* object = GetObject(Brimlow::Utils::ShortTypeName<T>(), isPrintError);
        return object ? object->GetComponent<T>() : nullptr;
    }
    /// Returns a pooled object to its pool through the `QueueBehaviour` the component is, or else the one
    /// on its object; nothing for null or an object that was not pooled.
    void ReleaseObject(Engine::Component* component);

    bool IsPool(std::string_view type) const;
    void SetSingleton();

private:
    Engine::Ref<QueueSystem> QSystem;
};
