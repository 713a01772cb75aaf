/*
 * Brings the game up in two steps and then acts as the shared access point to its parts.
 * Initialize creates the services and registers them in the application container; after that one
 * state machine is started, either for the normal game or for test play. Saving and loading both
 * work on gameDataService, and the pause and quit hooks end in SaveGame. Scenes from bundles go
 * through BundleResources, which needs a factory to be set beforehand.
 */
#include "game/core/BrimlowGameClient.h"

#include <utility>

#include "game/coloring/CameraManager.h"
#include "game/core/AudioService.h"
#include "game/core/SpriteAtlasBundleSpriteLoader.h"
#include "game/core/SpriteAtlasService.h"
#include "game/core/ThirdPartyManager.h"
#include "game/core/states/LaunchGameState.h"
#include "game/core/states/StartupForTestPlayGameState.h"
#include "game/data/GameDataSave.h"
#include "game/data/GameDataService.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/ResourcesViewLocator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/Settings.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/mvvm/BindingServiceBundle.h"
#include "platform/mvvm/LogManager.h"
#include "platform/mvvm/NotFoundException.h"
#include "platform/mvvm/views/IUIViewLocator.h"

REGISTER_COMPONENT(Content::Game::BrimlowGameClient)

namespace Content::Game {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<BrimlowGameClient>();
}

constexpr const char* GooglePlayStorePrefix = "market://details?id=";
/// The other store's page address is a setting; this build never targets that store.
constexpr const char* AppleAppStorePageSetting = "appleAppStorePageUrl";

// Written as a routine so that Quit is called only once the current frame has ended; QuitGame
// starts it on this component.
Engine::Routine QuitAtEndOfFrame() {
    co_await Engine::WaitForEndOfFrame{};
    Engine::Application::Quit();
}

}  // namespace

BrimlowGameClient::BrimlowGameClient() = default;

// Defined here and not in the header, which only forward-declares GameDataSave: destroying the
// unique_ptr to it needs the complete type.
BrimlowGameClient::~BrimlowGameClient() = default;

void BrimlowGameClient::Initialize() {
    // A second call must not get past this point, or new service objects would replace the ones
    // that screens may already hold.
    if (initialized)
        return;

    // Analytics and the camera manager are optional here: when an instance is missing its step is
    // skipped and the services are still registered.
    if (auto analytics = Analytics::AnalyticsManager::Instance())
        analytics->Initialize(deployMarket);

    if (auto cameras = ::CameraManager::Instance())
        cameras->SetStartupMainCamera(Engine::Camera::Main());

    Mvvm::ServiceContainer& container = Mvvm::ApplicationContext::GetApplicationContext().GetContainer();
    Mvvm::BindingServiceBundle(container).Start();

    container.Register<Mvvm::IUIViewLocator>(std::make_shared<Content::ResourcesViewLocator>());
    // The services below are each kept in a member and registered as the same shared object, so
    // the client's accessors and a container lookup lead to one instance.
    // AudioService::LoadAudioAll finds LocalResources through the container in this way.
    localResources = std::make_shared<Mvvm::LocalResources>();
    container.Register<Mvvm::LocalResources>(localResources);
    gameDataService = std::make_shared<Content::Service::GameDataService>();
    container.Register<Content::Service::GameDataService>(gameDataService);
    audioService = std::make_shared<Content::Service::AudioService>();
    container.Register<Content::Service::AudioService>(audioService);
    // Has to exist before the bundle sprite loader is built, as the loader is given this same
    // pointer.
    spriteAtlasService = std::make_shared<Content::Service::SpriteAtlasService>();
    container.Register<Content::Service::SpriteAtlasService>(spriteAtlasService);
    // The game data's thumbnails come through the service too.
    container.Register<Content::Service::IBundleSpriteLoader>(
        std::make_shared<Content::Service::SpriteAtlasBundleSpriteLoader>(spriteAtlasService));

    routineExecutor = std::make_shared<Mvvm::RoutineExecutor>();
    // Set last, because StartTestPlay and IsSaveAllowed read it as the sign that everything above
    // is in place.
    initialized = true;
    Log().Info(
        "Initialized: registered ResourcesViewLocator, LocalResources, GameDataService, AudioService, "
        "SpriteAtlasService");
}

// This does not test initialized itself; BrimlowLauncher calls it only after its own Initialize
// call has returned.
void BrimlowGameClient::StartGameState() {
    if (stateMachine)
        return;
    stateMachine = std::make_unique<GameFramework::FSM::FiniteStateMachine>(
        this, Engine::Ref<Engine::Object>(this),
        GameFramework::FSM::StateType::Of<Content::GameState::LaunchGameState>());
    // The machine is already stored in the member when it starts, so a state that asks the client
    // for StateMachine during its first step gets this machine and not null.
    stateMachine->Start();
    Log().Info("Game-state machine started with LaunchGameState");
}

void BrimlowGameClient::StartGameStateForTestPlay_ColoringPlay(
    std::shared_ptr<GameData::ColoringObjectGameData> data) {
    StartTestPlay(false, std::move(data), nullptr);
}

void BrimlowGameClient::StartGameStateForTestPlay_DioramaPlay(
    std::shared_ptr<GameData::DioramaGameData> data) {
    StartTestPlay(true, nullptr, std::move(data));
}

// Shared by both test-play starts. The flag selects the target, and the caller passes null for the
// data of the other kind.
void BrimlowGameClient::StartTestPlay(bool diorama,
                                      std::shared_ptr<GameData::ColoringObjectGameData> coloring,
                                      std::shared_ptr<GameData::DioramaGameData> dioramaData) {
    // Only one machine is made per client: whichever of StartGameState and the test-play starts
    // comes first wins, and later calls do nothing.
    if (!initialized || stateMachine)
        return;
    using Content::GameState::StartupForTestPlayGameState;
    stateMachine = std::make_unique<GameFramework::FSM::FiniteStateMachine>(
        this, Engine::Ref<Engine::Object>(this),
        GameFramework::FSM::StateType::Of<StartupForTestPlayGameState>());
    // The target is set on the state object before the machine runs its first step.
    auto* state = stateMachine->GetState<StartupForTestPlayGameState>();
    state->playForDiorama = diorama;
    state->coloringObjectGameData = std::move(coloring);
    state->dioramaGameData = std::move(dioramaData);
    stateMachine->Start();
    Log().Info(std::string("Game-state machine started for test play of a ") +
               (diorama ? "diorama" : "colouring object"));
}

Engine::Ref<Content::BrimlowGUIManager> BrimlowGameClient::GUIManager() {
    if (!guiManager)
        guiManager = Engine::FindObjectOfType<Content::BrimlowGUIManager>();
    return guiManager;
}

Engine::Ref<::ThirdPartyManager> BrimlowGameClient::ThirdPartyManager() {
    if (!thirdPartyManager)
        thirdPartyManager = GetGameObject()->AddComponent<::ThirdPartyManager>();
    return thirdPartyManager;
}

std::shared_ptr<IBundleResources> BrimlowGameClient::BundleResources() {
    // Only a non-null stack ends the building. If the factory returns null, the member stays empty
    // and the next call asks the factory again.
    if (!bundleResources) {
        if (!bundleResourcesFactory) {
            Log().Error("No bundle resources: nothing has been set up to build them");
            return nullptr;
        }
        bundleResources = bundleResourcesFactory->CreateBundleResources();
    }
    return bundleResources;
}

void BrimlowGameClient::SetBundleResourcesFactory(std::shared_ptr<IBundleResourcesFactory> factory) {
    // A factory set after the stack has been built does not change it, since BundleResources keeps
    // returning the cached one.
    bundleResourcesFactory = std::move(factory);
}

Mvvm::SceneLoadingResult BrimlowGameClient::LoadSceneAsyncFromBundle(std::string_view sceneName,
                                                                     Engine::LoadSceneMode mode) {
    std::shared_ptr<IBundleResources> resources = BundleResources();
    if (!resources) {
        // The missing stack is reported as a failed result carrying an exception, so the caller
        // can treat it like a load that went wrong and needs no separate null check.
        Mvvm::SceneLoadingResult failed = Mvvm::SceneLoadingResult::Create();
        failed.SetState(Mvvm::LoadState::Failed);
        failed.SetException(Mvvm::NotFoundException("No bundle resources to load the scene '" +
                                                    std::string(sceneName) + "' from"));
        return failed;
    }
    Mvvm::SceneLoadingResult result = resources->LoadSceneAsync(sceneName, mode);
    result.SetAllowSceneActivation(false);
    return result;
}

bool BrimlowGameClient::IsSaveAllowed() const {
    // The order matters: IsPossibleSave is called only once the service is known to exist.
    return initialized && gameDataService && gameDataService->IsPossibleSave();
}

bool BrimlowGameClient::SaveGame() {
    if (!IsSaveAllowed())
        return false;
    // The save object is made by whichever of SaveGame and LoadGameOrCreateNewGame needs it first,
    // and both then reuse it. Until then the GameDataSave accessor returns null.
    if (!gameDataSave)
        gameDataSave = std::make_unique<Content::GameData::GameDataSave>();
    Base::Status written = gameDataSave->Save(*gameDataService);
    if (!written) {
        Log().Error("SaveGame failed: " + written.Message());
        return false;
    }
    return true;
}

bool BrimlowGameClient::LoadGameOrCreateNewGame() {
    if (!gameDataService)
        return false;
    // With no file on disk this returns before a save object is made; the first permitted SaveGame
    // creates it.
    if (!Content::GameData::GameDataSave::DefaultSaveFileExists())
        return gameDataService->CreateNewGameData();
    if (!gameDataSave)
        gameDataSave = std::make_unique<Content::GameData::GameDataSave>();
    if (gameDataSave->Load(*gameDataService))
        return true;
    Log().Warn("The save file could not be loaded; starting a new game");
    return gameDataService->CreateNewGameData();
}

bool BrimlowGameClient::OpenStore() {
    switch (deployMarket) {
        case GameFramework::DeployMarket::GooglePlay:
            // The running application's own identifier completes the prefix, so the link follows
            // the package that is installed.
            Engine::Application::OpenURL(GooglePlayStorePrefix + Engine::Application::Identifier());
            return true;
        case GameFramework::DeployMarket::AppleAppStore: {
            std::string address = Engine::Settings::GetString(AppleAppStorePageSetting);
            if (address.empty()) {
                Log().Warn(std::string("No store page address: the setting ") + AppleAppStorePageSetting +
                           " is empty");
                return false;
            }
            Engine::Application::OpenURL(address);
            return true;
        }
        // None is listed and there is no default label, so a compiler that warns about unhandled
        // enum values will point here when a market is added.
        case GameFramework::DeployMarket::None:
            break;
    }
    return false;
}

bool BrimlowGameClient::OpenReview() {
    // The address opened below is the same one OpenStore uses for this market.
    if (deployMarket != GameFramework::DeployMarket::GooglePlay)
        return false;
    Engine::Application::OpenURL(GooglePlayStorePrefix + Engine::Application::Identifier());
    return true;
}

void BrimlowGameClient::QuitGame() {
    StartCoroutine(QuitAtEndOfFrame());
}

void BrimlowGameClient::OnApplicationPause(bool paused) {
    // The hook is called on pausing and on resuming; only pausing saves.
    if (!paused)
        return;
    SaveOnLeave("OnApplicationPause");
}

void BrimlowGameClient::OnApplicationQuit() {
    SaveOnLeave("OnApplicationQuit");
}

// SaveGame returns false both when saving is not possible yet and when the write fails, so the
// last condition asks IsSaveAllowed to tell them apart. Without savable data it reads false or
// true, and the end line is logged; after a failed write it reads false or false, and the line is
// left out.
void BrimlowGameClient::SaveOnLeave(std::string_view hook) {
    if (!gameDataService)
        return;
    Engine::Debug::Log(std::string(hook) + " save start");
    // The time is recorded before SaveGame runs, so that it is already in the game data when the
    // file is written.
    if (auto player = gameDataService->GetPlayerGameData())
        player->RecordLastPlayUnixTime();
    // A failed save (already logged as an error) leaves the end line out.
    if (SaveGame() || !IsSaveAllowed())
        Engine::Debug::Log(std::string(hook) + " save end");
}

}  // namespace Content::Game
