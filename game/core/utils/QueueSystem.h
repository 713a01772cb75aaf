#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/utils/QueueLinks.h"
#include "platform/engine/Component.h"

class ObjectQueue;

/// The pool queues of an object, by type key. The queues its template lists are made and primed when it
/// starts; more are added in code. A second queue under a key already taken throws std::invalid_argument
/// (at start the queues listed before it stay and the rest are not made).
///
/// Template fields: "queueLinks": [{"templateType": text, "template": {"asset": path}, "spawnLimit": n,
/// "primerAmount": n}], "isSinglton": bool (the listed queues' objects survive scene changes).
class QueueSystem : public Engine::Component {
public:
    void Deserialize(Engine::FieldReader& fields) override;
    void Start() override;
    void OnDestroy() override;

    /// Adds and primes one queue; its objects never survive scene changes.
    void AddGameQueue(const QueueLinks& links);
    bool IsQueue(std::string_view type) const;
    /// The queue's idle objects; 0 for a type without a queue.
    std::int32_t QueuedCount(std::string_view type) const;
    /// The objects the queue has made; 0 for a type without a queue.
    std::int32_t CreatedObjectCount(std::string_view type) const;
    /// Puts an object in the queue of the type, when there is one (it is not deactivated).
    void Push(std::string_view type, Engine::GameObject* obj);
    /// The queue's next object; null for a type without a queue.
    Engine::GameObject* Pop(std::string_view type, bool isPrintError);
    /// Destroys every queue's idle objects and forgets the queues.
    void Reset();
    /// The listed queues' objects survive scene changes, and so does this object.
    void SetSingleton();

private:
    void AddQueue(const QueueLinks& links, bool dontDestory);
    ObjectQueue* Find(std::string_view type) const;

    std::vector<QueueLinks> queueLinks;
    bool isSinglton = false;
    std::map<std::string, std::shared_ptr<ObjectQueue>, std::less<>> queueDict;
};
