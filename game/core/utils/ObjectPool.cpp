#include "game/core/utils/ObjectPool.h"

#include <string>

#include "game/core/utils/QueueBehaviour.h"
#include "game/core/utils/QueueLinks.h"
#include "game/core/utils/QueueSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"

REGISTER_COMPONENT(ObjectPool)

void ObjectPool::Awake() {
    QueueSystem* system = GetComponent<QueueSystem>();
    QSystem = system ? system : GetGameObject()->AddComponent<QueueSystem>();
}

void ObjectPool::OnDestroy() {
    if (QSystem)
        Engine::Object::Destroy(QSystem.Get());
    QSystem.Reset();
}

void ObjectPool::CreatePool(std::string_view path, std::string_view type, std::int32_t primerAmount,
                            std::int32_t spawnLimit) {
    if (!QSystem || QSystem->IsQueue(type))
        return;
    CreatePool(Engine::Resources::Load(path), type, primerAmount, spawnLimit);
}

void ObjectPool::CreatePool(std::shared_ptr<const Engine::Template> objectTemplate, std::string_view type,
                            std::int32_t primerAmount, std::int32_t spawnLimit) {
    if (!QSystem || QSystem->IsQueue(type))
        return;
    QSystem->AddGameQueue(QueueLinks{std::string(type), std::move(objectTemplate), spawnLimit, primerAmount});
}

Engine::GameObject* ObjectPool::GetObject(std::string_view type, bool isPrintError) {
    if (!QSystem)
        return nullptr;
    return QSystem->Pop(type, isPrintError);
}

void ObjectPool::ReleaseObject(Engine::Component* component) {
    if (!component)
        return;
    auto* behaviour = dynamic_cast<QueueBehaviour*>(component);
    if (!behaviour)
        behaviour = component->GetComponent<QueueBehaviour>();
    if (behaviour)
        behaviour->Release();
}

bool ObjectPool::IsPool(std::string_view type) const {
    return QSystem && QSystem->IsQueue(type);
}

void ObjectPool::SetSingleton() {
    if (QSystem)
        QSystem->SetSingleton();
}
