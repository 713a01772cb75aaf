#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/FrameHooks.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace Engine {

class Component;
class Transform;
class RectTransform;
class Scene;
class Template;
struct TemplateNode;

/// A scene object: a name, an active flag, a transform (first component, never removed), further components
/// and child objects, all owned by it. Root objects are owned by their scene.
class GameObject final : public Object {
public:
    enum class TransformKind { Plain, Rect };

    /// Makes an object under `parent`, or as a root of the active scene when there is none.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr,
                              TransformKind kind = TransformKind::Plain);
    ~GameObject() override;

    Transform* GetTransform() const { return transform_; }
    /// The rect transform, or null for a plain object.
    RectTransform* GetRectTransform() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    /// The scene holding the object's root, or null while it is not placed in a scene.
    Scene* GetScene() const;

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), FrameHooks::Of<T>());
        return raw;
    }
    /// Adds a component by its registered type name; null (and an error line) when the name is unknown.
    Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        }
        return out;
    }
    /// Depth-first from this object (itself first, each child before its own children).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return includeInactive || ActiveInHierarchy() ? FindInChildren<T>(includeInactive) : nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        if (includeInactive || ActiveInHierarchy())
            CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (auto* t = o->GetComponent<T>())
                return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    GameObject* Parent() const { return parent_; }

    /// The first active object with this name in the loaded scenes.
    static GameObject* Find(std::string_view name);

    /// The template node this object was made from, for copies; null for objects made in code.
    const std::shared_ptr<const Template>& SourceTemplate() const { return sourceTemplate_; }
    const TemplateNode* SourceNode() const { return sourceNode_; }

private:
    friend class Transform;
    friend class Scene;
    friend class World;
    friend class TemplateInstantiator;
    friend GameObject* Instantiate(const GameObject*, Transform*, bool);

    GameObject(std::string name, TransformKind kind);
    void SetActiveFlag(bool active) { activeSelf_ = active; }
    void Attach(std::unique_ptr<Component> component);
    void Attach(std::unique_ptr<Component> component, FrameHooks hooks);

    // The walks below start at an object active in the hierarchy (or take inactive ones too), so a child's
    // own flag tells whether it is active in the hierarchy.
    template <class T>
    T* FindInChildren(bool includeInactive) const {
        if (auto* t = GetComponent<T>())
            return t;
        for (auto& child : children_) {
            if (!includeInactive && !child->activeSelf_)
                continue;
            if (auto* t = child->FindInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        }
        for (auto& child : children_) {
            if (includeInactive || child->activeSelf_)
                child->CollectInChildren<T>(out, includeInactive);
        }
    }

    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    std::shared_ptr<const Template> sourceTemplate_;
    const TemplateNode* sourceNode_ = nullptr;
};

}  // namespace Engine
