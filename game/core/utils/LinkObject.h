#pragma once

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

/// A node of a pool queue's idle list. `next` points toward the tail and owns the rest of the list;
/// `prev` points back toward the head.
class LinkObject {
public:
    explicit LinkObject(Engine::GameObject* data);
    /// Frees the nodes after this one one by one, so that a long list cannot exhaust the stack.
    ~LinkObject();
    LinkObject(const LinkObject&) = delete;
    LinkObject& operator=(const LinkObject&) = delete;

    /// Destroys the objects of this node and of every node after it that still exist, the tail's first and
    /// this node's last. The nodes themselves stay.
    void Destroy();

    LinkObject* prev = nullptr;
    std::unique_ptr<LinkObject> next;
    Engine::Ref<Engine::GameObject> data;
};
