/*
 * Holds a set of toggles and switches the others off when one goes on. NotifyToggleOn calls back
 * into the other toggles' setters, which ask AnyTogglesOn whether they may stay off, so the toggle
 * passed in must already count as on.
 */
#include "platform/widgets/ToggleGroup.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/widgets/Toggle.h"

REGISTER_COMPONENT(Widgets::ToggleGroup)

namespace Widgets {

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // A copy: a listener may change the group.
    auto toggles = toggles_;
    for (auto& other : toggles) {
        if (!other || other.Get() == &toggle)
            continue;
        if (notify) {
            other->SetIsOn(false);
        } else {
            // The quiet setter carries the caller's wish along: the others' listeners stay silent
            // too.
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [](const Engine::Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (auto& t : toggles_) {
        if (t && t->IsOn())
            on.push_back(t.Get());
    }
    return on;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Empty references are dropped on the way. The search below keeps one entry per toggle, since
    // both SetGroup and OnEnable may register the same one.
    std::erase_if(toggles_, [](const Engine::Ref<Toggle>& t) { return !t; });
    for (auto& t : toggles_) {
        if (t.Get() == &toggle)
            return;
    }
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Engine::Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::Deserialize(Engine::FieldReader& fields) {
    fields.Read("allowSwitchOff", allowSwitchOff_);
}

}  // namespace Widgets
