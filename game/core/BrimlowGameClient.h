#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/core/DeployMarket.h"
#include "game/core/IBundleResources.h"
#include "game/core/IBundleResourcesFactory.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/core/utils/SingletonBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/mvvm/LocalResources.h"
#include "platform/mvvm/Messenger.h"
#include "platform/mvvm/RoutineExecutor.h"
#include "platform/mvvm/SceneLoadingResult.h"

class ThirdPartyManager;

namespace Content {
class BrimlowGUIManager;
}
namespace Content::GameData {
class ColoringObjectGameData;
class DioramaGameData;
class GameDataSave;
}  // namespace Content::GameData
namespace Content::Service {
class AudioService;
class GameDataService;
class SpriteAtlasService;
}  // namespace Content::Service

namespace Content::Game {

/// The app-wide manager every screen reaches through `Instance()`: it owns the game-state machine, the
/// app-wide messenger, the game's services (also registered in the application context), the bundle
/// resource stack and the save object; finds the window manager; saves when the application pauses or
/// quits; and offers store links and quitting. It lives on its own object kept across scene changes.
class BrimlowGameClient : public Brimlow::Utils::SingletonBehaviour<BrimlowGameClient> {
public:
    BrimlowGameClient();
    ~BrimlowGameClient() override;

    /// Once per run: initialises analytics, remembers the start-up main camera and registers the services.
    void Initialize();
    /// Creates and starts the state machine with `LaunchGameState` first; once.
    void StartGameState();
    /// The test-play starts: the machine begins with the test-play start-up state aimed at one colouring
    /// object or one diorama. Nothing happens before `Initialize` or once a machine exists.
    void StartGameStateForTestPlay_ColoringPlay(std::shared_ptr<GameData::ColoringObjectGameData> data);
    void StartGameStateForTestPlay_DioramaPlay(std::shared_ptr<GameData::DioramaGameData> data);

    /// The first window manager in the loaded scenes, cached; looked up again while the cache is empty.
    Engine::Ref<Content::BrimlowGUIManager> GUIManager();
    /// The third-party mark on the client's own object, added on first use.
    Engine::Ref<::ThirdPartyManager> ThirdPartyManager();
    /// The bundle resource stack, built on first use by the factory the content patching installs; empty
    /// (with an error line) while there is none.
    std::shared_ptr<IBundleResources> BundleResources();
    /// Hands the client what builds its bundle resource stack.
    void SetBundleResourcesFactory(std::shared_ptr<IBundleResourcesFactory> factory);
    /// Starts loading a scene from the content bundles with its activation held back; the caller allows
    /// activation once the load is ready. Without bundle resources the result has failed.
    Mvvm::SceneLoadingResult LoadSceneAsyncFromBundle(std::string_view sceneName, Engine::LoadSceneMode mode);

    /// Writes the whole save file once the client is initialised and player data exists. True when the file
    /// now holds the game data; false when saving is not possible yet or the write failed (logged as an
    /// error; the file keeps its last good content and the next trigger writes again).
    bool SaveGame();
    /// Reads the save file into the data service, or creates a new game when there is none or it cannot be
    /// used (it is then set aside). True when game data exists afterwards; false when there is no data
    /// service or no game could be made (the tables lack the player row), for start-up's failure dialog.
    bool LoadGameOrCreateNewGame();

    /// Opens the store page of the build's market; false when nothing was opened.
    bool OpenStore();
    /// Opens the review page on a `GooglePlay` build and returns true; false for any other market.
    bool OpenReview();
    /// Quits at the end of the current frame.
    void QuitGame();

    Content::GameData::GameDataSave* GameDataSave() const { return gameDataSave.get(); }
    GameFramework::DeployMarket DeployMarket() const { return deployMarket; }
    const std::string& UUID() const { return uuid; }
    const Mvvm::RoutineExecutor& Executor() const { return executor; }
    const std::shared_ptr<Content::Service::GameDataService>& GameDataService() const {
        return gameDataService;
    }
    const std::shared_ptr<Content::Service::AudioService>& AudioService() const { return audioService; }
    const std::shared_ptr<Content::Service::SpriteAtlasService>& SpriteAtlasService() const {
        return spriteAtlasService;
    }
    /// Runs routines for screens that are not components; empty until `Initialize`.
    const std::shared_ptr<Mvvm::RoutineExecutor>& RoutineExecutor() const { return routineExecutor; }
    const std::shared_ptr<Mvvm::LocalResources>& LocalResources() const { return localResources; }
    bool IsInitialized() const { return initialized; }
    /// Empty until the machine is started.
    GameFramework::FSM::FiniteStateMachine* StateMachine() const { return stateMachine.get(); }
    Mvvm::Messenger& Messenger() { return messenger; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void StartTestPlay(bool diorama, std::shared_ptr<GameData::ColoringObjectGameData> coloring,
                       std::shared_ptr<GameData::DioramaGameData> dioramaData);
    /// Records the last play and saves (pause and quit).
    void SaveOnLeave(std::string_view hook);
    bool IsSaveAllowed() const;

    std::unique_ptr<Content::GameData::GameDataSave> gameDataSave;
    GameFramework::DeployMarket deployMarket = GameFramework::DeployMarket::GooglePlay;
    std::string uuid;
    Mvvm::RoutineExecutor executor;
    std::shared_ptr<Content::Service::GameDataService> gameDataService;
    std::shared_ptr<Content::Service::AudioService> audioService;
    std::shared_ptr<Content::Service::SpriteAtlasService> spriteAtlasService;
    std::shared_ptr<Mvvm::RoutineExecutor> routineExecutor;
    std::shared_ptr<Mvvm::LocalResources> localResources;
    bool initialized = false;
    Engine::Ref<Content::BrimlowGUIManager> guiManager;
    Engine::Ref<::ThirdPartyManager> thirdPartyManager;
    std::unique_ptr<GameFramework::FSM::FiniteStateMachine> stateMachine;
    Mvvm::Messenger messenger;
    std::shared_ptr<IBundleResources> bundleResources;
    std::shared_ptr<IBundleResourcesFactory> bundleResourcesFactory;
};

}  // namespace Content::Game
