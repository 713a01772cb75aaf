/*
 * The flag is stored before the callback runs, so `SelectedTab()` already returns the new value
 * there.
 */
#include "game/ui/TabContent.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(TabContent)

void TabContent::SetSelectedTab(bool selected) {
    if (selectedTab == selected)
        return;
    selectedTab = selected;
    if (TabSelectedChanged)
        TabSelectedChanged(selected);
}
