#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"

namespace Widgets {

/// A clickable widget. Listeners run in the order added; `Press` is what a pointer click on the button
/// does (pointer routing comes with the input work) and acts only while the button is active, enabled
/// and interactable; `Invoke` runs the listeners whatever the button's state.
class Button : public Engine::Component {
public:
    using Listener = std::function<void()>;

    /// Adds a listener; returns an id for RemoveOnClickListener.
    int AddOnClickListener(Listener listener);
    void RemoveOnClickListener(int id);
    void RemoveAllOnClickListeners() { listeners_.clear(); }

    void Invoke();
    void Press();

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    /// Design-time field: "interactable".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
    bool interactable_ = true;
};

}  // namespace Widgets
