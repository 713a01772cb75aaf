#include "game/core/utils/ObjectQueue.h"

#include "game/core/utils/QueueBehaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneManager.h"

ObjectQueue::ObjectQueue(std::shared_ptr<const Engine::Template> objectTemplate, std::int32_t spawnLimit,
                         bool dontDestory)
    : objectTemplate(std::move(objectTemplate)), limit(spawnLimit), singletone(dontDestory) {}

void ObjectQueue::Destroy() {
    if (list)
        list->Destroy();
    list.reset();
    last = nullptr;
}

void ObjectQueue::Prime(std::int32_t amount) {
    for (std::int32_t i = 0; i < amount; ++i) {
        if (Engine::GameObject* object = Create())
            Push(object);
    }
}

Engine::GameObject* ObjectQueue::Create() {
    Engine::GameObject* object = objectTemplate ? Engine::Instantiate(objectTemplate) : nullptr;
    if (object) {
        if (singletone)
            Engine::SceneManager::DontDestroyOnLoad(object);
        QueueBehaviour* behaviour = object->GetComponent<QueueBehaviour>();
        object->SetActive(false);
        if (!behaviour)
            behaviour = object->AddComponent<QueueBehaviour>();
        behaviour->Init(weak_from_this());
    }
    ++objectCount;
    return object;
}

void ObjectQueue::Push(Engine::GameObject* obj) {
    ++count;
    auto node = std::make_unique<LinkObject>(obj);
    if (list) {
        list->prev = node.get();
        node->next = std::move(list);
    } else {
        last = node.get();
    }
    list = std::move(node);
}

Engine::GameObject* ObjectQueue::Pop(bool isPrintError) {
    (void)isPrintError;
    if (objectCount >= limit && count <= 0)
        return nullptr;
    Engine::GameObject* object = nullptr;
    if (last) {
        object = last->data.Get();
        LinkObject* before = last->prev;
        if (before) {
            before->next.reset();
        } else {
            list.reset();
        }
        last = before;
        --count;
    } else {
        object = Create();
    }
    if (!object) {
        Engine::Debug::LogError("pooling object was null. plz check return code.");
        return nullptr;
    }
    if (QueueBehaviour* behaviour = object->GetComponent<QueueBehaviour>()) {
        behaviour->Reset();
    } else {
        Engine::Debug::LogError("object pool was happend unexpected errr.");
    }
    return object;
}
