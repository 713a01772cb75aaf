#pragma once

#include <memory>

#include "platform/engine/Component.h"

class ObjectQueue;

/// What a pooled object carries: the queue it belongs to, weakly, so that an object that outlives its pool
/// simply has none. Pooled object types may derive from it.
class QueueBehaviour : public Engine::Component {
public:
    virtual void Init(std::weak_ptr<ObjectQueue> queue);
    /// Back to its queue: pushed to the list and deactivated. Without a queue nothing happens.
    virtual void Release();
    /// Handed out again: activated. Without a queue nothing happens.
    virtual void Reset();

    const std::weak_ptr<ObjectQueue>& GameQueue() const { return gameQueue_; }

private:
    std::weak_ptr<ObjectQueue> gameQueue_;
};
