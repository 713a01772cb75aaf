#pragma once

namespace Content::GameState {

/// A state the colouring screen leads back to: when the state before colouring is one, the screen's back
/// returns to it, and an object whose template fails to load returns to it too. The lobby and diorama-play
/// states are these; every other state before colouring (the test-play start-up) keeps the player in the
/// colouring screen.
class IColoringReturnState {
public:
    virtual ~IColoringReturnState() = default;
};

}  // namespace Content::GameState
