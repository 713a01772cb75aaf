#include "game/core/utils/QueueSystem.h"

#include <stdexcept>

#include "game/core/utils/ObjectQueue.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"

REGISTER_COMPONENT(QueueSystem)

void QueueSystem::Deserialize(Engine::FieldReader& fields) {
    fields.Read("isSinglton", isSinglton);
    const nlohmann::json* list = fields.Raw("queueLinks");
    if (!list)
        return;
    if (!list->is_array()) {
        fields.Error("queueLinks", "expected an array of queue links");
        return;
    }
    queueLinks.clear();
    for (std::size_t i = 0; i < list->size(); ++i) {
        Engine::FieldReader entry((*list)[i], fields.Context(),
                                  fields.Place() + ".queueLinks[" + std::to_string(i) + "]");
        QueueLinks links;
        entry.Read("templateType", links.templateType);
        entry.ReadAsset("template", links.template_);
        entry.Read("spawnLimit", links.spawnLimit);
        entry.Read("primerAmount", links.primerAmount);
        queueLinks.push_back(std::move(links));
    }
}

void QueueSystem::Start() {
    for (const QueueLinks& links : queueLinks)
        AddQueue(links, isSinglton);
}

void QueueSystem::OnDestroy() {
    Reset();
}

void QueueSystem::AddGameQueue(const QueueLinks& links) {
    AddQueue(links, false);
}

void QueueSystem::AddQueue(const QueueLinks& links, bool dontDestory) {
    auto queue = std::make_shared<ObjectQueue>(links.template_, links.spawnLimit, dontDestory);
    if (!queueDict.emplace(links.templateType, queue).second)
        throw std::invalid_argument("A pool queue with the key '" + links.templateType + "' exists already");
    queue->Prime(links.primerAmount);
}

ObjectQueue* QueueSystem::Find(std::string_view type) const {
    auto found = queueDict.find(type);
    return found == queueDict.end() ? nullptr : found->second.get();
}

bool QueueSystem::IsQueue(std::string_view type) const {
    return Find(type) != nullptr;
}

std::int32_t QueueSystem::QueuedCount(std::string_view type) const {
    ObjectQueue* queue = Find(type);
    return queue ? queue->QueuedCount() : 0;
}

std::int32_t QueueSystem::CreatedObjectCount(std::string_view type) const {
    ObjectQueue* queue = Find(type);
    return queue ? queue->CreatedObjectCount() : 0;
}

void QueueSystem::Push(std::string_view type, Engine::GameObject* obj) {
    if (ObjectQueue* queue = Find(type))
        queue->Push(obj);
}

Engine::GameObject* QueueSystem::Pop(std::string_view type, bool isPrintError) {
    ObjectQueue* queue = Find(type);
    return queue ? queue->Pop(isPrintError) : nullptr;
}

void QueueSystem::Reset() {
    for (auto& [type, queue] : queueDict)
        queue->Destroy();
    queueDict.clear();
}

void QueueSystem::SetSingleton() {
    isSinglton = true;
    Engine::SceneManager::DontDestroyOnLoad(GetGameObject());
}
