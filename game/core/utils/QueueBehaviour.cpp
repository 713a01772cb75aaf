#include "game/core/utils/QueueBehaviour.h"

#include "game/core/utils/ObjectQueue.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

REGISTER_COMPONENT(QueueBehaviour)

void QueueBehaviour::Init(std::weak_ptr<ObjectQueue> queue) {
    gameQueue_ = std::move(queue);
}

void QueueBehaviour::Release() {
    if (std::shared_ptr<ObjectQueue> queue = gameQueue_.lock()) {
        queue->Push(GetGameObject());
        GetGameObject()->SetActive(false);
    }
}

void QueueBehaviour::Reset() {
    if (!gameQueue_.expired())
        GetGameObject()->SetActive(true);
}
