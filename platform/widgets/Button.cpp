#include "platform/widgets/Button.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"

REGISTER_COMPONENT(Widgets::Button)

namespace Widgets {

int Button::AddOnClickListener(Listener listener) {
    int id = nextId_++;
    listeners_.push_back(Entry{id, std::move(listener)});
    return id;
}

void Button::RemoveOnClickListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void Button::Invoke() {
    // A snapshot: a listener may add or remove listeners, or destroy the button.
    std::vector<Entry> snapshot = listeners_;
    for (auto& entry : snapshot) {
        if (entry.listener)
            entry.listener();
    }
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !interactable_)
        return;
    Invoke();
}

void Button::Deserialize(Engine::FieldReader& fields) {
    fields.Read("interactable", interactable_);
}

}  // namespace Widgets
