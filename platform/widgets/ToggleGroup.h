#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Widgets {

class Toggle;

/// Makes its enabled toggles exclusive: at most one is on, and unless switching off is allowed, once one is
/// on one stays on.
class ToggleGroup : public Engine::Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    /// Switches every other toggle of the group off, running their value-changed listeners.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);

    /// Reads "allowSwitchOff".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    std::vector<Engine::Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace Widgets
