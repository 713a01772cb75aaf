#pragma once

#include <memory>

#include "game/core/states/ScreenFadeLoadingState.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/views/Window.h"

namespace Content::GameData {
class ColoringObjectGameData;
class DioramaGameData;
}  // namespace Content::GameData

namespace Content::GameState {

/// The start-up state of the test-play launcher: the start-up state with the test-play flags set and the
/// test targets handed to the view model, a show with animation, the sequence started as soon as the
/// show is done, and one more frame after it before the loading cover fades in.
class StartupForTestPlayGameState : public ScreenFadeLoadingState {
public:
    Engine::Routine Execute() override;
    /// Dismisses the start-up window.
    void EndExit();

    Engine::Ref<Mvvm::Window> startupWindow;
    std::shared_ptr<GameData::ColoringObjectGameData> coloringObjectGameData;
    std::shared_ptr<GameData::DioramaGameData> dioramaGameData;
    bool playForDiorama = false;

private:
    /// Opens the start-up window and shows it; an empty transition when it could not be opened.
    Mvvm::Transition OpenWindow();
};

}  // namespace Content::GameState
