/*
 * Ties a view's visibility to the active flag of its object, reports enabling and disabling
 * through one hook, and replaces or disposes the view's binding set.
 */
#include "platform/mvvm/views/View.h"

#include "platform/engine/GameObject.h"
#include "platform/mvvm/views/BindingSet.h"

namespace Mvvm {

View::View() = default;

// Defined here, where BindingSet is complete, because the unique_ptr needs the full type to delete
// it.
View::~View() = default;

bool View::Visibility() const {
    return GetGameObject()->ActiveSelf();
}

void View::SetVisibility(bool visible) {
    if (Visibility() == visible)
        return;
    GetGameObject()->SetActive(visible);
}

BindingSet& View::CreateBindingSet() {
    return CreateBindingSet(dataContext_);
}

BindingSet& View::CreateBindingSet(std::shared_ptr<const void> source) {
    if (bindingSet_)
        bindingSet_->Dispose();
    bindingSet_ = std::make_unique<BindingSet>(std::move(source));
    return *bindingSet_;
}

void View::OnEnable() {
    OnVisibilityChanged();
}

void View::OnDisable() {
    OnVisibilityChanged();
}

void View::OnDestroy() {
    if (bindingSet_)
        bindingSet_->Dispose();
}

}  // namespace Mvvm
