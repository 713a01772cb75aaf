/*
 * Drives a set of tabs from their toggles. `Deserialize` fills the pairs, `Start` resets them,
 * hooks each toggle and selects the start tab, and from then on `OnToggleChanged` does the
 * switching. `listenerIds` runs parallel to `tabContentsPairs`, and `OnDestroy` relies on that to
 * unhook the right listener.
 */
#include "game/ui/TabController.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"

REGISTER_COMPONENT(TabController)

void TabController::TabContentsPair::SetTabInteractable(bool interactable) const {
    if (tabToggle)
        tabToggle->SetInteractable(interactable);
    // The mark is the inverse of the toggle: interactable false means the tab is picked, so its
    // mark shows.
    if (auto* mark = optionals.selectedTab.Get())
        mark->SetActive(!interactable);
}

void TabController::HideAllContents() {
    for (auto& pair : tabContentsPairs) {
        if (pair.tabContent)
            pair.tabContent->GetGameObject()->SetActive(false);
    }
}

void TabController::Start() {
    for (std::size_t i = 0; i < tabContentsPairs.size(); ++i) {
        tabContentsPairs[i].SetTabInteractable(true);
        HideAllContents();
        for (auto& pair : tabContentsPairs) {
            if (pair.tabToggle)
                pair.tabToggle->SetIsOn(false);
        }
        if (auto* toggle = tabContentsPairs[i].tabToggle.Get()) {
            listenerIds.push_back(
                toggle->onValueChanged.AddListener([this, i](bool v) { OnToggleChanged(i, v); }));
        } else {
            // A placeholder keeps the later ids at their pairs' indices.
            listenerIds.push_back(0);
        }
    }
    // Comes after the loop so that every listener is in place; the default -1 selects nothing.
    OnSelected(startTabIndex);
}

void TabController::OnDestroy() {
    // The listeners capture `this`, so they must go before the component does. Both sizes are
    // checked because the list is empty if `Start` never ran, and the pairs are public.
    for (std::size_t i = 0; i < listenerIds.size() && i < tabContentsPairs.size(); ++i) {
        if (auto* toggle = tabContentsPairs[i].tabToggle.Get())
            toggle->onValueChanged.RemoveListener(listenerIds[i]);
    }
    listenerIds.clear();
}

// Runs for switch-off as well as switch-on. Going from tab 0 to tab 2, the off event of 0 shows
// content 0 once more, then the on event of 2 hides it and shows content 2; the last event
// decides.
void TabController::OnToggleChanged(std::size_t pairIndex, bool value) {
    HideAllContents();
    TabContentsPair& picked = tabContentsPairs[pairIndex];
    if (picked.tabContent)
        picked.tabContent->GetGameObject()->SetActive(true);
    for (auto& pair : tabContentsPairs)
        pair.SetTabInteractable(true);
    // Must follow the loop, which has just made every tab selectable.
    picked.SetTabInteractable(false);
    if (picked.tabContent && picked.tabContent->TabSelectedChanged)
        picked.tabContent->TabSelectedChanged(value);
}

void TabController::OnSelected(int tabIndex) {
    if (tabIndex < 0 || tabIndex >= static_cast<int>(tabContentsPairs.size()))
        return;
    TabContentsPair& pair = tabContentsPairs[static_cast<std::size_t>(tabIndex)];
    if (pair.tabToggle)
        pair.tabToggle->SetIsOn(true);
    if (pair.tabContent && pair.tabContent->TabSelectedChanged)
        pair.tabContent->TabSelectedChanged(true);
}

void TabController::Deserialize(Engine::FieldReader& fields) {
    fields.Read("startTabIndex", startTabIndex);
    const nlohmann::json* pairs = fields.Raw("tabContentsPairs");
    // Without the key, the existing pairs stay as they are.
    if (!pairs)
        return;
    if (!pairs->is_array()) {
        fields.Error("tabContentsPairs", "expected an array");
        return;
    }
    // Sized once: the references resolve into these elements after every field has been read.
    tabContentsPairs.assign(pairs->size(), TabContentsPair{});
    for (std::size_t i = 0; i < pairs->size(); ++i) {
        Engine::FieldReader pair((*pairs)[i], fields.Context(),
                                 fields.Place() + ".tabContentsPairs[" + std::to_string(i) + "]");
        pair.Read("tabToggle", tabContentsPairs[i].tabToggle);
        pair.Read("tabContent", tabContentsPairs[i].tabContent);
        pair.Read("selectedTab", tabContentsPairs[i].optionals.selectedTab);
    }
}
