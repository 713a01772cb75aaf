#pragma once

namespace Content {

/// A main window on which the back key asks whether to quit the game (the lobby window and windows
/// derived from it); the window manager tests for it without knowing the lobby.
class IExitQuestionWindow {
public:
    virtual ~IExitQuestionWindow() = default;
};

}  // namespace Content
