#pragma once

#include <cstdint>
#include <memory>

#include "game/core/utils/LinkObject.h"

namespace Engine {
class GameObject;
class Template;
}  // namespace Engine

/// One queue of a pool: copies of one template, made on demand up to a creation limit, handed out first in
/// first out from the list of idle objects. Its objects carry a `QueueBehaviour` that knows the queue.
/// Queues are shared (`std::make_shared`) so that the behaviours can hold them weakly.
class ObjectQueue : public std::enable_shared_from_this<ObjectQueue> {
public:
    /// `dontDestory`: the objects it makes survive scene changes.
    ObjectQueue(std::shared_ptr<const Engine::Template> objectTemplate, std::int32_t spawnLimit,
                bool dontDestory);

    /// Destroys the idle objects and empties the list; the counts stay as they were.
    void Destroy();
    /// The idle objects in the list.
    std::int32_t QueuedCount() const { return count; }
    /// The objects made so far (attempts that gave nothing included).
    std::int32_t CreatedObjectCount() const { return objectCount; }
    /// Makes `amount` objects and puts them in the list.
    void Prime(std::int32_t amount);
    /// Makes an inactive copy of the template with its `QueueBehaviour` bound to this queue; null when the
    /// template gives nothing.
    Engine::GameObject* Create();
    /// Puts an object at the head of the list (it is not deactivated).
    void Push(Engine::GameObject* obj);
    /// The idle object pushed earliest, else a new one while the limit allows, activated through its
    /// `QueueBehaviour`; null (with an error line when nothing could be made) otherwise.
    Engine::GameObject* Pop(bool isPrintError);

private:
    std::shared_ptr<const Engine::Template> objectTemplate;
    std::unique_ptr<LinkObject> list;  // head: the object pushed last
    LinkObject* last = nullptr;        // tail: the object pushed earliest
    std::int32_t limit;
    std::int32_t count = 0;
    std::int32_t objectCount = 0;
    bool singletone;
};
