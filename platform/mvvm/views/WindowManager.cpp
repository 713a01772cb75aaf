/*
 * Derives everything about a manager's windows from the object hierarchy rather than from a list
 * of its own. Sibling order is stacking order, so placing or raising a window means making it the
 * last child, and `Windows` and `Current` read the result back on each call.
 */
#include "platform/mvvm/views/WindowManager.h"

#include "platform/mvvm/views/Window.h"

namespace Mvvm {

std::vector<Window*> WindowManager::Windows() const {
    std::vector<Window*> windows;
    Engine::Transform* root = GetWindowRoot();
    if (!root)
        return windows;
    for (auto& child : root->GetGameObject()->Children()) {
        // A window whose destruction has been requested no longer counts, even while its object is
        // still a child.
        if (auto* w = child->GetComponent<Window>(); w && !child->IsDestroyRequested())
            windows.push_back(w);
    }
    return windows;
}

bool WindowManager::Contains(const Window& window) const {
    return window.GetGameObject()->Parent() == GetWindowRoot()->GetGameObject();
}

Window* WindowManager::Current() const {
    auto windows = Windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if ((*it)->Visibility() && !(*it)->IsDismissed())
            return *it;
    }
    return nullptr;
}

void WindowManager::Add(Window& window) {
    Engine::Transform* root = GetWindowRoot();
    Engine::Transform* t = window.GetTransform();
    if (t->Parent() != root)
        t->SetParent(root, false);
    t->SetAsLastSibling();
}

void WindowManager::BringToFront(Window& window) {
    if (Contains(window))
        window.GetTransform()->SetAsLastSibling();
}

WindowManager* WindowManager::Of(const Engine::GameObject& object) {
    Engine::GameObject* parent = object.Parent();
    if (!parent)
        return nullptr;
    // Only the direct parent is searched, through dynamic_cast because WindowManager is not itself
    // a Component.
    for (auto& c : parent->Components()) {
        if (auto* manager = dynamic_cast<WindowManager*>(c.get()))
            return manager;
    }
    return nullptr;
}

}  // namespace Mvvm
