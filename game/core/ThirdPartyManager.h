#pragma once

#include "platform/engine/Component.h"

/// Initialisation mark of the third-party services, added to the game client's object on first use. The
/// start-up sequence calls `Initialize`; nothing reads the flag.
class ThirdPartyManager : public Engine::Component {
public:
    void Initialize() { isInitialized = true; }
    /// Reports the tutorial's end to third parties; this build has none to tell.
    void TrackEventTutorialComplete() {}

    bool IsInitialized() const { return isInitialized; }

private:
    bool isInitialized = false;
};
