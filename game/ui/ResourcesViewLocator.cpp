/*
 * Turns a resource name into a fresh, inactive copy of a template and returns the component the
 * caller's match function finds on it. The direct and the asynchronous load both go through Copy;
 * the asynchronous one wraps it in a routine that reports through a promise. The global window
 * manager is looked up separately and remembered.
 */
#include "game/ui/ResourcesViewLocator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/mvvm/LocalResources.h"
#include "platform/mvvm/NotFoundException.h"
#include "platform/mvvm/RoutineExecutor.h"

namespace Content {
namespace {

/// Copies a template without running any hook: the copy is made under an inactive object, switched off
/// and then moved to the scene's root.
Engine::GameObject* InstantiateInactive(const std::shared_ptr<const Engine::Template>& source) {
    Engine::GameObject* staging = Engine::GameObject::Create("(view staging)");
    staging->SetActive(false);
    Engine::GameObject* copy = Engine::Instantiate(source, staging->GetTransform(), false);
    if (copy) {
        // The copy must be switched off itself before it leaves the inactive parent; otherwise it
        // would become active at the scene's root and its hooks would run.
        copy->SetActive(false);
        copy->GetTransform()->SetParent(nullptr, false);
    }
    // Destroyed only after the copy has moved out, since children go with their parent.
    Engine::Object::DestroyImmediate(staging);
    return copy;
}

// The parameters are taken by value so that they live in the coroutine's own frame, whatever
// becomes of the caller's variables.
Engine::Routine LoadRoutine(std::function<Engine::Component*()> load,
                            Mvvm::ProgressResult<float, Engine::Ref<Engine::Component>> promise,
                            std::string name) {
    promise.UpdateProgress(0.0f);
    Engine::Component* component = load();
    promise.UpdateProgress(1.0f);
    if (component) {
        promise.SetResult(Engine::Ref<Engine::Component>(component));
    } else {
        // A missing template and a template without the wanted component both end here, as load
        // gives null for either.
        promise.SetException(Mvvm::NotFoundException(name));
    }
    co_return;
}

}  // namespace

ResourcesViewLocator::ResourcesViewLocator() = default;

ResourcesViewLocator::~ResourcesViewLocator() = default;

std::string ResourcesViewLocator::Normalize(std::string_view name) {
    // "Common/LoadingWindow.prefab" becomes "Common/LoadingWindow"; a dot in a folder name would
    // cut the path there too.
    return Mvvm::LocalResources::Normalize(name);
}

Mvvm::WindowManager* ResourcesViewLocator::GetDefaultWindowManager() {
    if (!globalWindowManager)
        globalWindowManager = Mvvm::GlobalWindowManager::Find();
    if (!globalWindowManager)
        throw Mvvm::NotFoundException("Can't find the GlobalWindowManager.");
    return globalWindowManager.Get();
}

Engine::Component* ResourcesViewLocator::Copy(const std::shared_ptr<const Engine::Template>& source,
                                              const ComponentMatch& match) {
    if (!source || source->Roots().empty())
        return nullptr;
    Engine::GameObject* copy = InstantiateInactive(source);
    if (!copy)
        return nullptr;
    Engine::Component* component = match(*copy);
    if (!component) {
        // Without this an unmatched copy would stay in the scene, inactive and with no owner.
        Engine::Object::DestroyImmediate(copy);
        return nullptr;
    }
    copy->SetName(source->Name());
    return component;
}

Engine::Component* ResourcesViewLocator::LoadViewComponent(std::string_view name,
                                                           const ComponentMatch& match) {
    return Copy(Engine::Resources::Load(Normalize(name)), match);
}

Mvvm::ProgressResult<float, Engine::Ref<Engine::Component>> ResourcesViewLocator::LoadViewComponentAsync(
    std::string_view name, ComponentMatch match) {
    auto promise = Mvvm::ProgressResult<float, Engine::Ref<Engine::Component>>::Create();
    // An owned string, because the name is only a view and the routine must not depend on the
    // caller's buffer.
    std::string normalized = Normalize(name);
    // The engine's resources load at once, so the routine finishes in its first step.
    auto load = [normalized, match = std::move(match)] {
        return Copy(Engine::Resources::Load(normalized), match);
    };
    Mvvm::RoutineExecutor().RunOnCoroutine(LoadRoutine(std::move(load), promise, normalized));
    return promise;
}

}  // namespace Content
