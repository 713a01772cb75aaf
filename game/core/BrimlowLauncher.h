#pragma once

#include "platform/engine/Component.h"

namespace Content {

/// The entry component of the first scene. When created it switches the engine's log off, keeps its object
/// across scene changes, and initialises the game client, or fails when the scene holds no window manager;
/// when it starts it starts the game-state machine (only after a successful creation).
class BrimlowLauncher : public Engine::Component {
public:
    static constexpr const char* MissingWindowManagerMessage = "Can't find the BrimlowGUIManager.";

    void Awake() override;
    void Start() override;

private:
    bool clientInitialized_ = false;
};

}  // namespace Content
