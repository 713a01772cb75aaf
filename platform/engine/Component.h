#pragma once

#include <string>
#include <vector>

#include "platform/engine/FrameHooks.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class FieldReader;

/// Base of every component. The engine calls the hooks: `Awake` once when the object first becomes active,
/// `OnEnable`/`OnDisable` as the component becomes active-and-enabled or stops being so, `Start` before the
/// first `Update`, `Update` and `LateUpdate` once per frame, `OnDestroy` when it is destroyed, and the
/// application pause and quit hooks. Inactive objects get no hooks. An exception leaving a hook is logged as
/// an error and goes no further. Update and LateUpdate are called only on components whose type overrides
/// them (see FrameHooks).
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return enabledCalled_; }

    /// The name the component type is registered under (empty for unregistered types).
    const std::string& TypeName() const { return typeName_; }

    /// The component's name is its object's name.
    const std::string& ObjectName() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    /// Starts a routine hosted by this component: its first step runs inside this call. The routine dies with
    /// the component and when the object is deactivated; with a guard it also dies when the guard does.
    Coroutine StartCoroutine(Routine routine, const Object* guard = nullptr);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

    /// Design-time fields from a template; each component type reads its own.
    virtual void Deserialize(FieldReader& fields);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;
    friend class ComponentRegistry;
    GameObject* gameObject_ = nullptr;
    std::string typeName_;
    FrameHooks frameHooks_;
    int updateSlot_ = -1;  // places in the frame's hook lists while active and enabled
    int lateUpdateSlot_ = -1;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
};

}  // namespace Engine

#include "platform/engine/GameObject.h"

namespace Engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace Engine
