#pragma once

#include <functional>

#include "platform/engine/Component.h"

/// The content of one tab: its object is shown while the tab is selected. It keeps a selected flag and
/// tells its callback when the flag changes.
class TabContent : public Engine::Component {
public:
    using SelectedChangedDelegate = std::function<void(bool selected)>;

    SelectedChangedDelegate TabSelectedChanged;

    bool SelectedTab() const { return selectedTab; }
    /// Stores the flag and calls the callback when it changed.
    void SetSelectedTab(bool selected);

private:
    bool selectedTab = false;
};
