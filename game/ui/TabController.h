#pragma once

#include <vector>

#include "game/ui/TabContent.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Toggle.h"

/// Tabs made of toggles: picking a tab's toggle shows that tab's content and hides the others', and makes
/// the picked tab the one that cannot be picked (its selected mark shown). The toggles are meant to be one
/// toggle group, so the old tab's switch-off is handled before the new tab's switch-on.
class TabController : public Engine::Component {
public:
    struct Optionals {
        /// Marks the selected tab; may be empty.
        Engine::Ref<Engine::GameObject> selectedTab;
    };

    struct TabContentsPair {
        Engine::Ref<Widgets::Toggle> tabToggle;
        Engine::Ref<TabContent> tabContent;
        Optionals optionals;

        /// Sets the toggle's interactable state; the mark shows exactly when the tab is not selectable.
        void SetTabInteractable(bool interactable) const;
    };

    std::vector<TabContentsPair> tabContentsPairs;
    int startTabIndex = -1;
    int currentTabIndex = -1;

    /// Switches the tab's toggle on and tells its content's callback; an index outside the tabs does
    /// nothing.
    void OnSelected(int tabIndex);

    void Start() override;
    void OnDestroy() override;

    /// Reads "startTabIndex" and "tabContentsPairs": [{"tabToggle", "tabContent", "selectedTab"}, ...]
    /// (references).
    void Deserialize(Engine::FieldReader& fields) override;

private:
    void OnToggleChanged(std::size_t pairIndex, bool value);
    void HideAllContents();

    std::vector<int> listenerIds;
};
