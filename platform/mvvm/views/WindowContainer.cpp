/*
 * Builds a full-screen window layer under a manager: an object stretched by its anchors over the
 * parent's root, with the container component on it.
 */
#include "platform/mvvm/views/WindowContainer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/mvvm/NotFoundException.h"
#include "platform/mvvm/views/GlobalWindowManager.h"

namespace Mvvm {

WindowContainer* WindowContainer::Create(WindowManager& parent, std::string name) {
    auto* object = Engine::GameObject::Create(std::move(name), parent.GetWindowRoot(),
                                              Engine::GameObject::TransformKind::Rect);
    auto* rect = object->GetRectTransform();
    rect->SetAnchorMin(Engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(Engine::Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(Engine::Vector2(0.0f, 0.0f));
    rect->SetAnchoredPosition(Engine::Vector2(0.0f, 0.0f));
    auto* container = object->AddComponent<WindowContainer>();
    // The object is already a child of the parent's root, so this only makes it the last sibling,
    // in front of the rest.
    container->SetWindowManager(&parent);
    // Qualified because the static `Create` functions of this class hide the one in Window.
    container->Window::Create(nullptr);
    return container;
}

WindowContainer* WindowContainer::Create(std::string name) {
    GlobalWindowManager* global = GlobalWindowManager::Find();
    if (!global)
        throw NotFoundException("Can't find the GlobalWindowManager.");
    return Create(*global, std::move(name));
}

}  // namespace Mvvm
