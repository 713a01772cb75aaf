/*
 * Stores each requested impact before logging its name; the list grows until Clear is called.
 */
#include "platform/sdk/DesktopHaptics.h"

#include <string>

#include "platform/engine/Debug.h"

namespace Sdk {

void DesktopHaptics::Impact(HapticImpact impact) {
    impacts_.push_back(impact);
    Engine::Debug::Log(std::string("Haptic impact: ") + ToString(impact) + " (not felt on the desktop)");
}

}  // namespace Sdk
