/*
 * Small helpers for placing and toggling a hosted sub-view.
 */
#include "game/ui/SubViewUtils.h"

#include "platform/engine/Transform.h"
#include "platform/mvvm/views/View.h"

void SubViewUtils::CentreHorizontally(Mvvm::View& view) {
    Engine::Transform* transform = view.GetTransform();
    Engine::Vector3 position = transform->LocalPosition();
    // Local x is relative to the parent, so 0 is the parent's origin.
    position.x = 0.0f;
    transform->SetLocalPosition(position);
}

void SubViewUtils::SetVisibility(Mvvm::View* view, bool visible, const Mvvm::InteractionEventArgs<>& args) {
    if (view)
        view->SetVisibility(visible);
    // Runs even for a null view, so the requester isn't left waiting.
    if (args.callback)
        args.callback();
}
