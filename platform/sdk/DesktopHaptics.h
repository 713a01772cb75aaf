#pragma once

#include <vector>

#include "platform/sdk/Haptics.h"

namespace Sdk {

/// Haptics on the desktop: nothing is felt. Each impact is kept in order (tests read them) and written as an
/// engine log line.
class DesktopHaptics : public IHaptics {
public:
    void Impact(HapticImpact impact) override;

    const std::vector<HapticImpact>& Impacts() const { return impacts_; }
    void Clear() { impacts_.clear(); }

private:
    std::vector<HapticImpact> impacts_;
};

}  // namespace Sdk
