/*
 * Builds the object tree and the component lists. An object owns its children and components,
 * while a new root is handed to World. Create and Attach link the new piece in first and tell
 * World afterwards, because activity is worked out by walking up the parents to the root's scene.
 */
#include "platform/engine/GameObject.h"

#include "platform/base/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/World.h"

namespace Engine {

GameObject::GameObject(std::string name, TransformKind kind) {
    name_ = std::move(name);
    // The transform is made here without ComponentRegistry, so its type name and frame hooks are
    // set by hand.
    std::unique_ptr<Transform> t;
    if (kind == TransformKind::Rect) {
        t = std::make_unique<RectTransform>();
        t->typeName_ = "RectTransform";
        t->frameHooks_ = FrameHooks::Of<RectTransform>();
    } else {
        t = std::make_unique<Transform>();
        t->typeName_ = "Transform";
        t->frameHooks_ = FrameHooks::Of<Transform>();
    }
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, then the components, the transform last.
    children_.clear();
    // The constructor put the transform at index 0, so removing from the back destroys it last.
    while (!components_.empty())
        components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent, TransformKind kind) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), kind));
    GameObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent->GetGameObject();
        raw->parent_->children_.push_back(std::move(object));
        raw->transform_->OnParentChanged();
    } else {
        World::AddRoot(World::EnsureActiveScene(), std::move(object));
    }
    World::ActivateSubtree(raw);
    return raw;
}

RectTransform* GameObject::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(transform_);
}

bool GameObject::ActiveInHierarchy() const {
    const GameObject* o = this;
    for (; o->parent_; o = o->parent_) {
        if (!o->activeSelf_)
            return false;
    }
    // Only the root's scene_ is read; without one the whole tree counts as inactive, whatever its
    // flags.
    return o->activeSelf_ && o->scene_ != nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    bool nowActive = ActiveInHierarchy();
    // Under an inactive parent both values are false: the flag has changed, but World isn't
    // called.
    if (wasActive == nowActive)
        return;
    if (nowActive) {
        World::ActivateSubtree(this);
    } else {
        World::DeactivateSubtree(this);
    }
}

Scene* GameObject::GetScene() const {
    const GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o->scene_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    // A component from ComponentRegistry::Create already carries its name; one made directly is
    // looked up by its type.
    if (raw->typeName_.empty())
        raw->typeName_ = ComponentRegistry::NameOf(*raw);
    components_.push_back(std::move(component));
    World::OnComponentAdded(raw);
}

void GameObject::Attach(std::unique_ptr<Component> component, FrameHooks hooks) {
    // Set before the call below, which reports the component to World.
    component->frameHooks_ = hooks;
    Attach(std::move(component));
}

Component* GameObject::AddComponent(std::string_view typeName) {
    auto component = ComponentRegistry::Create(typeName);
    if (!component) {
        Base::Log::Error("Unknown component type '" + std::string(typeName) + "' on '" + name_ + "'");
        return nullptr;
    }
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

// Needs an exact match on an active object; among duplicates the first one visited wins, since
// returning false ends the walk. Gives null when nothing matches.
GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    World::ForEachObject(
        [&](GameObject* o) {
            if (o->Name() == name) {
                found = o;
                return false;
            }
            return true;
        },
        false);
    return found;
}

}  // namespace Engine
