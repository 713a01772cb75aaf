/*
 * Keeps the scenes and drives component hooks through one shared state. Activation runs Awake and
 * OnEnable, joins the component to the per-frame lists and queues Start; the frame phases then run
 * Start, Update and LateUpdate, the last two only once Start has been called. Destruction requests
 * wait in queues until ProcessDestroys, which runs an object's teardown hooks before deleting it.
 * Hooks may disable, move or destroy what is being walked, so the life cycle walks go over handles
 * and look at the state again after a hook.
 */
#include "platform/engine/detail/World.h"

#include <algorithm>
#include <typeinfo>

#include "platform/base/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/ComponentList.h"
#include "platform/engine/detail/RoutineScheduler.h"

namespace Engine {
namespace {

struct TimedDestroy {
    Ref<Object> object;
    double at;
};

struct State {
    // The active and enabled components whose type has the hook, in the order they became so. First, so
    // they outlive the scenes when everything is torn down at exit.
    ComponentList updates;
    ComponentList lateUpdates;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent;
    // Not owned here. DestroyScene points it elsewhere before the scene it names is deleted.
    Scene* active = nullptr;
    // Handles, not pointers: what waits here may be destroyed before its turn, and the handle then
    // reads as null.
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<Object>> pendingDestroys;
    std::vector<TimedDestroy> timedDestroys;
};

State& S() {
    static State state;
    return state;
}

// An inactive object ends its branch, so testing ActiveSelf from a root downwards is enough to
// find what is active in the hierarchy. Disabled components are collected too;
// ForEachActiveComponent filters them.
void CollectComponents(GameObject* o, std::vector<Ref<Component>>& out) {
    if (!o->ActiveSelf())
        return;
    for (auto& c : o->Components())
        out.emplace_back(c.get());
    for (auto& child : o->Children())
        CollectComponents(child.get(), out);
}

/// The loaded scenes in load order, the persistent one last.
std::vector<Scene*> LoadedScenes() {
    State& s = S();
    std::vector<Scene*> scenes;
    scenes.reserve(s.scenes.size() + 1);
    for (auto& scene : s.scenes)
        scenes.push_back(scene.get());
    if (s.persistent)
        scenes.push_back(s.persistent.get());
    return scenes;
}

std::vector<Ref<Component>> SnapshotActiveComponents() {
    std::vector<Ref<Component>> out;
    for (Scene* scene : LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects())
            CollectComponents(root, out);
    }
    return out;
}

// False from `visit` ends the whole walk, while a skipped inactive branch returns true so that its
// siblings are still visited.
bool VisitObjects(GameObject* o, const std::function<bool(GameObject*)>& visit, bool includeInactive) {
    if (!includeInactive && !o->ActiveSelf())
        return true;
    if (!visit(o))
        return false;
    for (std::size_t i = 0; i < o->Children().size(); ++i) {
        if (!VisitObjects(o->Children()[i].get(), visit, includeInactive))
            return false;
    }
    return true;
}

std::vector<Ref<Component>> ComponentRefs(const GameObject& o) {
    std::vector<Ref<Component>> refs;
    refs.reserve(o.Components().size());
    for (auto& c : o.Components())
        refs.emplace_back(c.get());
    return refs;
}

std::vector<Ref<GameObject>> ChildRefs(const GameObject& o) {
    std::vector<Ref<GameObject>> refs;
    refs.reserve(o.Children().size());
    for (auto& child : o.Children())
        refs.emplace_back(child.get());
    return refs;
}

std::string DescribeComponent(Component* c) {
    std::string type = c->TypeName().empty() ? std::string(typeid(*c).name()) : c->TypeName();
    return type + " on '" + c->ObjectName() + "'";
}

}  // namespace

// ---------------------------------------------------------------------------------------------- scenes

std::vector<std::unique_ptr<Scene>>& World::Scenes() {
    return S().scenes;
}

Scene* World::ActiveScene() {
    return S().active;
}

void World::SetActiveScene(Scene* scene) {
    S().active = scene;
}

Scene* World::PersistentScene() {
    State& s = S();
    if (!s.persistent) {
        // Kept apart from `scenes`, so Scenes() doesn't list it and LoadedScenes() appends it
        // last.
        s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", "", -1);
        s.persistent->loaded_ = true;
    }
    return s.persistent.get();
}

Scene* World::EnsureActiveScene() {
    State& s = S();
    if (!s.active) {
        auto scene = std::make_unique<Scene>("Untitled", "", -1);
        scene->loaded_ = true;
        s.active = scene.get();
        s.scenes.push_back(std::move(scene));
    }
    return s.active;
}

void World::AddRoot(Scene* scene, std::unique_ptr<GameObject> root) {
    root->parent_ = nullptr;
    root->scene_ = scene;
    scene->roots_.push_back(std::move(root));
}

// Hands ownership to the caller and closes the gap in the old list; dropping the result deletes
// the object. The result is null when the object isn't in its parent's or scene's list, yet both
// links are cleared even then.
std::unique_ptr<GameObject> World::DetachFromOwner(GameObject* object) {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (object->parent_) {
        list = &object->parent_->children_;
    } else if (object->scene_) {
        list = &object->scene_->roots_;
    }
    std::unique_ptr<GameObject> owned;
    if (list) {
        auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == object; });
        if (it != list->end()) {
            owned = std::move(*it);
            list->erase(it);
        }
    }
    object->parent_ = nullptr;
    object->scene_ = nullptr;
    return owned;
}

// ------------------------------------------------------------------------------------------ life cycle

void World::LogHookFailure(Component* component, std::string_view hook, const char* what) {
    if (what) {
        Base::Log::Error("Exception in " + std::string(hook) + " of " + DescribeComponent(component) + ": " +
                         what);
    } else {
        Base::Log::Error("Unknown exception in " + std::string(hook) + " of " + DescribeComponent(component));
    }
}

void World::List(Component* c) {
    State& s = S();
    if (c->frameHooks_.update)
        s.updates.Add(c, c->updateSlot_);
    if (c->frameHooks_.lateUpdate)
        s.lateUpdates.Add(c, c->lateUpdateSlot_);
}

void World::Unlist(Component* c) {
    State& s = S();
    s.updates.Remove(c->updateSlot_);
    s.lateUpdates.Remove(c->lateUpdateSlot_);
}

/// Awake once, then OnEnable when enabled, and queue Start; only while the object is active.
void World::ActivateComponent(Component* c) {
    GameObject* o = c->GetGameObject();
    if (!o->ActiveInHierarchy())
        return;
    Ref<Component> ref(c);
    if (!c->awoken_) {
        // Set before the call, so that a nested activation from inside Awake doesn't run Awake
        // again.
        c->awoken_ = true;
        CallHook(c, "Awake", [c] { c->Awake(); });
        // Awake may have destroyed the component or switched its object off. In the second case
        // OnEnable is left to the next activation.
        if (!ref || !o->ActiveInHierarchy())
            return;
    }
    if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        // Listed before the hook: if OnEnable disables its own component, DisableComponent can
        // take it out again. Listing it afterwards would leave a disabled component in the frame
        // walks.
        List(c);
        CallHook(c, "OnEnable", [c] { c->OnEnable(); });
        if (!ref)
            return;
        // A component switched off and on again before its Start is still queued; `startQueued_`
        // prevents a second entry.
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            S().pendingStarts.emplace_back(c);
        }
    }
}

void World::DisableComponent(Component* c) {
    // Pairs OnDisable with an earlier OnEnable: a component that was never enabled, or is already
    // disabled, gets no hook.
    if (!c->enabledCalled_)
        return;
    c->enabledCalled_ = false;
    Unlist(c);
    CallHook(c, "OnDisable", [c] { c->OnDisable(); });
}

/// OnDisable and OnDestroy for every component below `o`, children first. Stops early when a hook
/// destroyed `o` at once (with an ancestor): its teardown has run then.
void World::TeardownHooks(GameObject* o) {
    Ref<GameObject> self(o);
    for (auto& child : ChildRefs(*o)) {
        if (child && child->Parent() == o)
            TeardownHooks(child.Get());
        if (!self)
            return;
    }
    auto components = ComponentRefs(*o);
    // Components go in reverse list order: with A, B, C the hooks run for C first.
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        Component* c = it->Get();
        if (!c || c->GetGameObject() != o)
            continue;
        RoutineScheduler::StopHostedBy(c);
        DisableComponent(c);
        if (!self)
            return;
        if (c->awoken_) {
            // This flag pairs OnDestroy with Awake: a component that never awoke gets no
            // OnDestroy, and clearing it first keeps a nested teardown from calling the hook
            // twice.
            c->awoken_ = false;
            CallHook(c, "OnDestroy", [c] { c->OnDestroy(); });
            if (!self)
                return;
        }
        // Once more, for routines that OnDisable or OnDestroy started.
        RoutineScheduler::StopHostedBy(c);
    }
}

void World::OnComponentAdded(Component* component) {
    ActivateComponent(component);
}

// Both walks go over snapshots: a hook may destroy a sibling at once or move a child away.
void World::ActivateSubtree(GameObject* object) {
    if (!object->ActiveInHierarchy())
        return;
    Ref<GameObject> self(object);
    for (auto& component : ComponentRefs(*object)) {
        if (component && component->GetGameObject() == object)
            ActivateComponent(component.Get());
        if (!self || !object->ActiveInHierarchy())
            return;
    }
    for (auto& child : ChildRefs(*object)) {
        if (child && child->Parent() == object && child->ActiveSelf())
            ActivateSubtree(child.Get());
        if (!self || !object->ActiveInHierarchy())
            return;
    }
}

void World::DeactivateSubtree(GameObject* object) {
    Ref<GameObject> self(object);
    for (auto& component : ComponentRefs(*object)) {
        if (Component* c = component.Get(); c && c->GetGameObject() == object) {
            // Stopped here and not in DisableComponent: switching off the object ends its
            // components' routines, also those of disabled ones, while disabling a single
            // component leaves its routines running.
            RoutineScheduler::StopHostedBy(c);
            DisableComponent(c);
        }
        if (!self || object->ActiveInHierarchy())
            return;  // gone, or a hook switched it back on
    }
    for (auto& child : ChildRefs(*object)) {
        // A child that is itself inactive was already inactive in the hierarchy, so nothing below
        // it needs switching off.
        if (child && child->Parent() == object && child->ActiveSelf())
            DeactivateSubtree(child.Get());
        if (!self || object->ActiveInHierarchy())
            return;
    }
}

void World::OnEnabledChanged(Component* component) {
    if (!component->GetGameObject()->ActiveInHierarchy())
        return;
    if (component->enabled_) {
        ActivateComponent(component);
    } else {
        DisableComponent(component);
    }
}

// ------------------------------------------------------------------------------------------ destruction

void World::RequestDestroy(Object* object, double atGameTime) {
    // A negative time means the next ProcessDestroys, whatever the clock says. Zero or more waits
    // until game time reaches it: 5.0 is due at 5.0 and at 5.2, not at 4.9.
    if (atGameTime < 0.0) {
        S().pendingDestroys.emplace_back(object);
    } else {
        S().timedDestroys.push_back({Ref<Object>(object), atGameTime});
    }
}

void World::DestroyNow(Object* object) {
    if (auto* scene = dynamic_cast<Scene*>(object)) {
        DestroyScene(scene);
        return;
    }
    if (auto* o = dynamic_cast<GameObject*>(object)) {
        Ref<GameObject> self(o);
        // The hooks run while the object still has its parent and scene; only then is it taken out
        // and deleted.
        TeardownHooks(o);
        if (!self)
            return;  // a hook destroyed it already, with an ancestor
        std::unique_ptr<GameObject> owned = DetachFromOwner(o);
        return;  // `owned` deletes the object with its children and components
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        GameObject* o = c->GetGameObject();
        if (c == o->GetTransform()) {
            Base::Log::Error("Can't destroy the Transform of '" + o->Name() +
                             "'; destroy the object instead");
            return;
        }
        Ref<Component> self(c);
        RoutineScheduler::StopHostedBy(c);
        DisableComponent(c);
        if (self && c->awoken_) {
            c->awoken_ = false;
            CallHook(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
        if (!self)
            return;  // a hook destroyed its object at once
        auto& list = o->components_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
        if (it != list.end()) {
            // Ownership leaves the list first, so the destructor runs when the list no longer
            // holds the component.
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
        }
    }
}

void World::DestroyScene(Scene* scene) {
    State& s = S();
    // Handles taken before any hook runs: one root's hook may destroy another root at once.
    std::vector<Ref<GameObject>> roots;
    for (GameObject* root : scene->GetRootGameObjects())
        roots.emplace_back(root);
    for (auto& root : roots) {
        if (root)
            TeardownHooks(root.Get());
    }
    scene->loaded_ = false;
    // Declared here so that the scene is deleted at the end of the function, when the list and
    // `active` no longer refer to it.
    std::unique_ptr<Scene> owned;
    if (s.persistent.get() == scene) {
        owned = std::move(s.persistent);
    } else {
        auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](auto& p) { return p.get() == scene; });
        if (it != s.scenes.end()) {
            owned = std::move(*it);
            s.scenes.erase(it);
        }
    }
    if (s.active == scene)
        s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
}

void World::ProcessDestroys() {
    State& s = S();
    double now = Time::GetTimeAsDouble();
    // Due entries only move to the pending queue here. No hook runs in this loop, so none can
    // change the list under the iterator.
    for (auto it = s.timedDestroys.begin(); it != s.timedDestroys.end();) {
        if (it->at <= now) {
            if (it->object)
                s.pendingDestroys.push_back(it->object);
            it = s.timedDestroys.erase(it);
        } else {
            ++it;
        }
    }
    // OnDestroy hooks may destroy more; those go in the same frame.
    for (int round = 0; round < 64 && !s.pendingDestroys.empty(); ++round) {
        std::vector<Ref<Object>> batch;
        batch.swap(s.pendingDestroys);
        for (auto& ref : batch) {
            if (Object* o = ref.Get())
                DestroyNow(o);
        }
    }
}

// ------------------------------------------------------------------------------------------ frame phases

void World::RunPendingStarts() {
    State& s = S();
    std::vector<Ref<Component>> batch;
    // Swapped out so that components activated by a Start wait for the next call and the vector
    // being walked doesn't grow.
    batch.swap(s.pendingStarts);
    for (auto& ref : batch) {
        Component* c = ref.Get();
        if (!c)
            continue;
        // Cleared even when Start is skipped: a component disabled before its turn can then be
        // queued again when it is enabled.
        c->startQueued_ = false;
        if (c->started_ || !c->enabledCalled_)
            continue;
        c->started_ = true;
        CallHook(c, "Start", [c] { c->Start(); });
    }
}

void World::RunUpdate() {
    S().updates.ForEach([](Component* c) {
        // Listed since OnEnable, but held back until RunPendingStarts has reached it.
        if (c->started_)
            CallHook(c, "Update", [c] { c->Update(); });
    });
}

void World::RunLateUpdate() {
    S().lateUpdates.ForEach([](Component* c) {
        if (c->started_)
            CallHook(c, "LateUpdate", [c] { c->LateUpdate(); });
    });
}

void World::SendApplicationPause(bool paused) {
    // Also reaches components whose Start has not run yet, as only OnEnable counts here.
    ForEachActiveComponent([paused](Component* c) {
        CallHook(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    });
}

void World::SendApplicationQuit() {
    ForEachActiveComponent(
        [](Component* c) { CallHook(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); }); });
}

void World::TeardownAll() {
    State& s = S();
    // Teardown hooks and destructors may make objects (a helper made on first use); those go too.
    for (int round = 0; round < 8 && (!s.scenes.empty() || s.persistent); ++round) {
        while (!s.scenes.empty())
            DestroyScene(s.scenes.back().get());
        if (s.persistent)
            DestroyScene(s.persistent.get());
    }
    if (!s.scenes.empty() || s.persistent)
        Base::Log::Error("Objects were still being made when everything was torn down");
    // Work queued by the teardown hooks is dropped, so it doesn't carry over into a world built
    // afterwards.
    s.active = nullptr;
    s.pendingStarts.clear();
    s.pendingDestroys.clear();
    s.timedDestroys.clear();
    RoutineScheduler::Clear();
}

void World::ForEachActiveComponent(const std::function<void(Component*)>& visit) {
    for (auto& ref : SnapshotActiveComponents()) {
        Component* c = ref.Get();
        // Checked at its turn: a component that an earlier visit disabled or destroyed is passed
        // over, and one enabled meanwhile is visited only if it was in the snapshot.
        if (c && c->enabledCalled_)
            visit(c);
    }
}

void World::ForEachObject(const std::function<bool(GameObject*)>& visit, bool includeInactive) {
    for (Scene* scene : LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            // The false is passed on, so that no further root or scene is visited.
            if (!VisitObjects(root, visit, includeInactive))
                return;
        }
    }
}

}  // namespace Engine
