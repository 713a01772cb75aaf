#pragma once

#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/mvvm/InteractionRequest.h"
#include "platform/mvvm/SceneLoadingResult.h"
#include "platform/mvvm/SimpleCommand.h"
#include "platform/mvvm/ViewModelBase.h"

class VoxelDioramaWorld;
namespace Engine {
class Scene;
}
namespace Content::GameData {
class DioramaGameData;
}
namespace Content::Service {
class AudioService;
class GameDataService;
}  // namespace Content::Service

namespace Content::DioramaPlay {

class DioramaPlayMainViewModel;
class DioramaPlayCompleteViewModel;

/// The diorama play screen's view model and the controller of one diorama visit: it loads the diorama's
/// scene, binds the scene's world to the diorama, shows every object in its saved completion state, hands
/// the diorama to the main view model and opens the main view; it switches the window between the main view
/// and the completion view; and when the visit ends it unloads the scene. Made once per run with the
/// app-wide messenger and reused for every visit; its two child view models live as long as it does. Main
/// thread only.
class DioramaPlayViewModel : public Mvvm::ViewModelBase {
public:
    static constexpr const char* BGMId = "BGM_LobbyAndDioramaPlay";

    explicit DioramaPlayViewModel(Mvvm::Messenger* messenger = nullptr);
    ~DioramaPlayViewModel() override;

    /// Loads the diorama's scene additively (a diorama of id 0 or less from the scenes that ship with the
    /// application, any other from its scene bundle), makes it the active scene, switches the start-up
    /// camera off and binds the scene's world; then applies the saved states and opens the main view, or,
    /// without a world, asks for the lobby. Waits one more frame before it ends. Nothing without a diorama.
    Engine::Routine StartDioramaPlay(std::shared_ptr<GameData::DioramaGameData> dioramaGameData);
    /// Unloads the active scene (never the build's first scene) and switches the start-up camera back on.
    Engine::Routine EndDioramaPlay();
    /// Shows each object of the diorama coloured exactly when it is `Completed`, and the structures
    /// coloured exactly when every object is.
    void ProcessCompleteState();
    void OnPlayDioramaCompleteEvent();
    void OnStopDioramaCompleteEvent();
    void PlayBGM();
    bool IsTutorialCompleted() const;

    const std::shared_ptr<Content::DioramaPlay::DioramaPlayMainViewModel>& DioramaPlayMainViewModel() const {
        return dioramaPlayMainViewModel;
    }
    const std::shared_ptr<Content::DioramaPlay::DioramaPlayCompleteViewModel>& DioramaPlayCompleteViewModel()
        const {
        return dioramaPlayCompleteViewModel;
    }
    /// The world of this visit's scene; empty while the scene loads, after a load without a world, and once
    /// the scene is unloaded.
    ::VoxelDioramaWorld* TargetVoxelDioramaWorld() const { return targetVoxelDioramaWorld.Get(); }
    const std::shared_ptr<GameData::DioramaGameData>& DioramaGameData() const { return dioramaGameData; }
    Mvvm::InteractionRequest<>& OpenDioramaPlayMainViewRequest() { return openDioramaPlayMainViewRequest; }
    Mvvm::InteractionRequest<>& CloseDioramaPlayMainViewRequest() { return closeDioramaPlayMainViewRequest; }
    Mvvm::InteractionRequest<>& OpenDioramaPlayCompleteViewRequest() {
        return openDioramaPlayCompleteViewRequest;
    }
    Mvvm::InteractionRequest<>& CloseDioramaPlayCompleteViewRequest() {
        return closeDioramaPlayCompleteViewRequest;
    }
    Mvvm::SimpleCommand<>& PlayDioramaCompleteEventCommand() { return playDioramaCompleteEventCommand; }
    Mvvm::SimpleCommand<>& StopDioramaCompleteEventCommand() { return stopDioramaCompleteEventCommand; }

private:
    /// The bundle load's states: log lines, activation once ready, and the scene's set-up once completed.
    void OnSceneLoadStateChanged(Mvvm::LoadState state, const std::string& scenePath);
    /// Makes the loaded scene the active one, switches the start-up camera off and binds its world.
    void OnSceneLoaded(Engine::Scene* scene);

    std::shared_ptr<Service::GameDataService> gameDataService;
    std::shared_ptr<Service::AudioService> audioService;
    std::shared_ptr<Content::DioramaPlay::DioramaPlayMainViewModel> dioramaPlayMainViewModel;
    std::shared_ptr<Content::DioramaPlay::DioramaPlayCompleteViewModel> dioramaPlayCompleteViewModel;
    Engine::Ref<::VoxelDioramaWorld> targetVoxelDioramaWorld;
    std::shared_ptr<GameData::DioramaGameData> dioramaGameData;
    Mvvm::InteractionRequest<> openDioramaPlayMainViewRequest;
    Mvvm::InteractionRequest<> closeDioramaPlayMainViewRequest;
    Mvvm::InteractionRequest<> openDioramaPlayCompleteViewRequest;
    Mvvm::InteractionRequest<> closeDioramaPlayCompleteViewRequest;
    Mvvm::SimpleCommand<> playDioramaCompleteEventCommand;
    Mvvm::SimpleCommand<> stopDioramaCompleteEventCommand;

    Mvvm::SceneLoadingResult sceneLoading_;
    Mvvm::LoadState lastLoadState_ = Mvvm::LoadState::None;
};

}  // namespace Content::DioramaPlay
