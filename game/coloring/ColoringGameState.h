#pragma once

#include <memory>

#include "game/core/states/ScreenFadeLoadingState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/mvvm/SceneLoadingResult.h"

namespace Engine {
class Template;
}
namespace Content::GameData {
class ColoringObjectGameData;
}
namespace Content::Coloring {
class ColoringViewModel;
}

namespace Content::GameState {

/// The colouring state: behind the loading cover it loads the colouring world scene that ships with the
/// application, places the object's template under the scene's first root object, shows the colouring
/// window and starts colouring play, then fades the cover out and plays the colouring music. On leaving
/// it saves the game, hides the main windows, switches the start-up camera back on, ends the colouring
/// play and unloads the scene. A template or scene that fails to load sends the player back to the state
/// the object was chosen in (diorama play). It lives with the colouring screen it drives, which the game
/// core does not know.
class ColoringGameState : public ScreenFadeLoadingState {
public:
    /// The colouring world scene, a file of the application's resources.
    static constexpr const char* ColoringWorldScenePath = "Scenes/ColoringWorldScene";
    static constexpr const char* ColoringWorldSceneName = "ColoringWorldScene";

    /// Sets the object of the next visit; callers fetch the state object and call this before requesting
    /// the state. `recolor` colours the object again from nothing.
    void SetColoringTarget(std::shared_ptr<GameData::ColoringObjectGameData> previewColoringObject,
                           bool recolor);

    Engine::Routine Execute() override;
    /// Loads the scene and places the object; no object is placed when either fails.
    Engine::Routine LoadWorldScene();
    Engine::Routine EndExit();

    /// The colouring window's view model while a colouring play runs.
    std::shared_ptr<Coloring::ColoringViewModel> coloringViewModel;
    /// The object to colour; emptied on exit.
    std::shared_ptr<GameData::ColoringObjectGameData> previewColoringObject;
    /// The placed copy of the object's template; emptied on exit.
    Engine::Ref<Engine::GameObject> targetColoringObject;
    bool recolor = false;

private:
    /// Requests the state before colouring when the screen can lead back to it (diorama play).
    void ReturnToPreviousState();
    /// Loads the object's template from the content bundles and hands it to `OnTemplateLoaded`.
    Engine::Routine LoadTemplateFromBundles();
    void OnSceneLoadStateChanged(Mvvm::LoadState state);
    /// The completion of the template's load from the content bundles.
    void OnTemplateLoaded(std::shared_ptr<const Engine::Template> loaded, const std::string& error);
    void PlaceTemplate(const std::shared_ptr<const Engine::Template>& source);
    /// The colouring play the state shows: the colouring window's view model, started on the placed object.
    void StartColoringScreen();

    Mvvm::SceneLoadingResult sceneLoading_;
    Mvvm::LoadState lastLoadState_ = Mvvm::LoadState::None;
    bool objectLoadFailed_ = false;
};

}  // namespace Content::GameState
