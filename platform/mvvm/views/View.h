#pragma once

#include <memory>
#include <typeinfo>

#include "platform/engine/Component.h"
#include "platform/mvvm/ObservableObject.h"

namespace Mvvm {

class BindingSet;

/// A piece of screen with its data context. Its visibility is the active state of its object: setting it
/// activates or deactivates the object, and setting the visibility it already has does nothing. The view
/// hears `OnVisibilityChanged` whenever its object becomes active or inactive in the hierarchy, whoever
/// caused it (its window being shown or hidden included). A view owns at most one binding set, disposed
/// with the view.
class View : public Engine::Component {
public:
    View();
    ~View() override;

    bool Visibility() const;
    void SetVisibility(bool visible);

    const std::shared_ptr<ObservableObject>& GetDataContext() const { return dataContext_; }
    void SetDataContext(std::shared_ptr<ObservableObject> dataContext) {
        dataContext_ = std::move(dataContext);
    }
    /// The data context as a T; null without one, std::bad_cast when it is of another type.
    template <class T>
    std::shared_ptr<T> GetDataContextAs() const {
        if (!dataContext_)
            return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(dataContext_);
        if (!typed)
            throw std::bad_cast();
        return typed;
    }

    /// A new binding set for this view (the earlier one is disposed). It keeps `source` alive while it
    /// lives; by default that is the data context.
    BindingSet& CreateBindingSet();
    BindingSet& CreateBindingSet(std::shared_ptr<const void> source);
    BindingSet* GetBindingSet() const { return bindingSet_.get(); }

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() override;

protected:
    /// The object became active or inactive in the hierarchy.
    virtual void OnVisibilityChanged() {}

private:
    std::shared_ptr<ObservableObject> dataContext_;
    std::unique_ptr<BindingSet> bindingSet_;
};

}  // namespace Mvvm
