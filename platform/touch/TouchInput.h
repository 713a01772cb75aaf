#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace Touch {

/// The touch kit's input component: while one is active and enabled the kit reports fingers and raises
/// taps; switching it off (SetEnabled(false)) stops both, so camera controls and painting leave the
/// screen alone.
class TouchInput : public Engine::Component {
public:
    TouchInput();
    ~TouchInput() override;

    void OnEnable() override;

    /// The first input component in existence (enabled or not), or null.
    static TouchInput* Find();
    /// Every input component in existence, oldest first.
    static const std::vector<TouchInput*>& Instances();
};

}  // namespace Touch
