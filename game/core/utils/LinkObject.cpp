#include "game/core/utils/LinkObject.h"

#include <vector>

LinkObject::LinkObject(Engine::GameObject* object) : data(object) {}

LinkObject::~LinkObject() {
    std::unique_ptr<LinkObject> rest = std::move(next);
    while (rest)
        rest = std::move(rest->next);  // the node left behind has no chain of its own when it is freed
}

void LinkObject::Destroy() {
    std::vector<LinkObject*> chain;
    for (LinkObject* node = this; node; node = node->next.get())
        chain.push_back(node);
    for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
        if (Engine::GameObject* object = (*node)->data.Get())
            Engine::Object::Destroy(object);
    }
}
