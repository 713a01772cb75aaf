/*
 * Runs one diorama visit from scene load to unload. StartDioramaPlay loads the scene by one of two
 * paths, which both end in OnSceneLoaded; that binds the world, and whether a world is bound then
 * decides between the main view and the lobby. The bundle path gets there through
 * OnSceneLoadStateChanged, the direct path after its wait. EndDioramaPlay unloads whichever scene
 * is active, so it depends on OnSceneLoaded having made the diorama's scene the active one. The
 * views are driven only by raising requests.
 */
#include "game/diorama/DioramaPlayViewModel.h"

#include <filesystem>
#include <string>

#include "game/coloring/CameraManager.h"
#include "game/core/AudioService.h"
#include "game/core/BrimlowGameClient.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/core/states/StartupGameState.h"
#include "game/data/ColoringObjectGameData.h"
#include "game/data/DioramaGameData.h"
#include "game/data/GameDataService.h"
#include "game/data/TutorialGameData.h"
#include "game/diorama/DioramaPlayCompleteViewModel.h"
#include "game/diorama/DioramaPlayMainViewModel.h"
#include "game/diorama/VoxelDioramaWorld.h"
#include "game/lobby/LobbyGameState.h"
#include "game/services/AnalyticsManager.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/mvvm/ApplicationContext.h"

namespace Content::DioramaPlay {
namespace {

using GameData::ColoringObjectGameData;
using ColoringCompleteState = ColoringObjectGameData::ColoringCompleteState;

/// The most recently loaded scene that a load of `path` made: a scene keeps the path it was loaded by, a
/// scene from a bundle the stem of its file name.
Engine::Scene* FindLoadedScene(const std::string& path) {
    // For "Scenes/Farm.unity" the stem is "Farm", which matches a scene by name where its path
    // differs.
    const std::string stem = std::filesystem::path(path).stem().string();
    // Walks from the last scene to the first, so the newest one wins when an older scene with the
    // same name or path is still loaded.
    for (int i = Engine::SceneManager::SceneCount() - 1; i >= 0; --i) {
        Engine::Scene* scene = Engine::SceneManager::GetSceneAt(i);
        if (scene && (scene->Path() == path || scene->Name() == stem))
            return scene;
    }
    return nullptr;
}

::VoxelDioramaWorld* FindWorld(Engine::Scene* scene) {
    if (!scene)
        return nullptr;
    // Only components on the root objects themselves are looked at, and the first world found is
    // taken, so the world has to sit on a root.
    for (Engine::GameObject* root : scene->GetRootGameObjects()) {
        if (auto* world = root->GetComponent<::VoxelDioramaWorld>())
            return world;
    }
    return nullptr;
}

void ActivateStartupCamera(bool active) {
    if (auto cameras = ::CameraManager::Instance())
        cameras->ActiveStartupMainCamera(active);
}

}  // namespace

DioramaPlayViewModel::DioramaPlayViewModel(Mvvm::Messenger* messenger)
    : Mvvm::ViewModelBase(messenger),
      playDioramaCompleteEventCommand([this] { OnPlayDioramaCompleteEvent(); }),
      stopDioramaCompleteEventCommand([this] { OnStopDioramaCompleteEvent(); }) {
    // Either service may turn out empty; the methods that use them test for that at each use.
    auto& context = Mvvm::ApplicationContext::GetApplicationContext();
    gameDataService = context.GetService<Service::GameDataService>();
    audioService = context.GetService<Service::AudioService>();
    // Both children get a bare pointer to this object and are made last, when the services and
    // commands they may ask for are in place.
    dioramaPlayMainViewModel =
        std::make_shared<Content::DioramaPlay::DioramaPlayMainViewModel>(this, messenger);
    dioramaPlayCompleteViewModel = std::make_shared<Content::DioramaPlay::DioramaPlayCompleteViewModel>(this);
}

DioramaPlayViewModel::~DioramaPlayViewModel() = default;

Engine::Routine DioramaPlayViewModel::StartDioramaPlay(std::shared_ptr<GameData::DioramaGameData> diorama) {
    // The diorama is a by-value parameter because a routine can outlive the arguments of its
    // caller.
    if (!diorama)
        co_return;
    dioramaGameData = std::move(diorama);
    // Every visit binds its own world: a load that fails or finds none must not reach the last visit's.
    targetVoxelDioramaWorld.Reset();
    const std::string scenePath = dioramaGameData->SceneFilePath();

    // Ids above 0 come from a bundle, so id 3 takes the second branch and id 0 the first.
    if (dioramaGameData->Id() <= 0) {
        std::shared_ptr<Engine::AsyncOperation> load =
            Engine::SceneManager::LoadSceneAsync(scenePath, Engine::LoadSceneMode::Additive);
        load->SetAllowSceneActivation(true);
        co_await *load;
        // A failed load has logged its reason; it leaves no world.
        if (!load->Failed())
            OnSceneLoaded(FindLoadedScene(scenePath));
    } else {
        // Cleared for each load, because the test after the callback is set reads None as "the
        // callback has not run yet". A Completed left from the last visit would stop that test
        // from handling a state that was reached early.
        lastLoadState_ = Mvvm::LoadState::None;
        auto client = Game::BrimlowGameClient::Instance();
        if (client) {
            sceneLoading_ = client->LoadSceneAsyncFromBundle(scenePath, Engine::LoadSceneMode::Additive);
            sceneLoading_.OnProgress([](const float& progress) {
                Engine::Debug::Log("Loading " + std::to_string(static_cast<int>(progress * 100.0f)) + "%");
            });
            // The path is captured by value, so the callback does not depend on this routine's
            // local.
            sceneLoading_.OnStateChanged(
                [this, scenePath](Mvvm::LoadState state) { OnSceneLoadStateChanged(state, scenePath); });
            // A load that got on inside the call reported its state before the callback was there.
            if (sceneLoading_.State() != Mvvm::LoadState::None && lastLoadState_ == Mvvm::LoadState::None)
                OnSceneLoadStateChanged(sceneLoading_.State(), scenePath);
            // The world test below counts on Completed having been handled by the time this wait
            // ends, since that is where the bundle path binds the world.
            co_await sceneLoading_;
        }
    }

    ::VoxelDioramaWorld* world = targetVoxelDioramaWorld.Get();
    // One test covers a failed load, a scene that was not found, a scene without a world and a
    // missing client. In the last case there is no state machine either, so no lobby is asked for.
    if (!world) {
        auto client = Game::BrimlowGameClient::Instance();
        if (GameFramework::FSM::FiniteStateMachine* machine = client ? client->StateMachine() : nullptr)
            machine->SetNextState<GameState::LobbyGameState>(true, true);
    } else {
        if (auto analytics = Analytics::AnalyticsManager::Instance())
            analytics->Log_Event_DioScn_Enter(dioramaGameData->NameStringId());
        // The saved colours go on before the main view model gets the world and before the view
        // opens, so the player does not see the objects change over.
        ProcessCompleteState();
        dioramaPlayMainViewModel->SetTarget(dioramaGameData, world);
        openDioramaPlayMainViewRequest.Raise();
    }
    co_await Engine::NextFrame{};
}

void DioramaPlayViewModel::OnSceneLoadStateChanged(Mvvm::LoadState state, const std::string& scenePath) {
    // Recorded before anything else, as this is the sign to StartDioramaPlay that the callback has
    // run.
    lastLoadState_ = state;
    switch (state) {
        case Mvvm::LoadState::AssetBundleLoaded:
            Engine::Debug::Log("The AssetBundle has been loaded.");
            break;
        case Mvvm::LoadState::SceneActivationReady:
            Engine::Debug::Log("Ready to activate the scene.");
            // The bundle load gets its permission to activate only here, whereas the direct load
            // gets it before its wait begins.
            sceneLoading_.SetAllowSceneActivation(true);
            break;
        case Mvvm::LoadState::Failed:
            Engine::Debug::Log("Loads scene '" + scenePath +
                               "' failure.Error:" + sceneLoading_.ErrorMessage());
            break;
        case Mvvm::LoadState::Completed: {
            Engine::Debug::Log("Loads scene '" + scenePath + "' completed.");
            OnSceneLoaded(FindLoadedScene(scenePath));
            auto client = Game::BrimlowGameClient::Instance();
            GameFramework::FSM::FiniteStateMachine* machine = client ? client->StateMachine() : nullptr;
            // The funnel step counts only a player with an unfinished tutorial who came straight
            // from start-up. The previous state is tested before it is dereferenced, as there may
            // be none.
            if (!IsTutorialCompleted() && machine && machine->PrevActiveStateType() &&
                *machine->PrevActiveStateType() == typeid(GameState::StartupGameState)) {
                if (auto analytics = Analytics::AnalyticsManager::Instance())
                    analytics->Funnel_Event_Tuto02_StartupToDioScnLoadEnd();
            }
            break;
        }
        case Mvvm::LoadState::None:
            break;
    }
}

void DioramaPlayViewModel::OnSceneLoaded(Engine::Scene* scene) {
    // EndDioramaPlay unloads the active scene, so without this step it would pick another one.
    if (scene)
        Engine::SceneManager::SetActiveScene(scene);
    // Also runs when no scene was found; the world then stays unbound and StartDioramaPlay turns
    // to the lobby.
    ActivateStartupCamera(false);
    if (::VoxelDioramaWorld* world = FindWorld(scene)) {
        targetVoxelDioramaWorld = world;
        world->Initialize(dioramaGameData->Id());
    }
}

void DioramaPlayViewModel::ProcessCompleteState() {
    ::VoxelDioramaWorld* world = targetVoxelDioramaWorld.Get();
    if (!gameDataService || !dioramaGameData || !world)
        return;
    // No list at all leaves the world untouched, unlike an empty list, which goes on to the
    // structures below.
    auto ids = gameDataService->GetColoringObjectIdListFromDiorama(dioramaGameData->Id());
    if (!ids)
        return;
    std::size_t completed = 0;
    for (std::int32_t id : *ids) {
        auto object = gameDataService->GetColoringObjectGameData(id);
        // An id without data is skipped here but still counts in the size of the list, so it keeps
        // the structures uncoloured.
        if (!object)
            continue;
        const bool isCompleted = object->CurrColoringCompleteState() == ColoringCompleteState::Completed;
        world->SetColoringCompleteState(object->ObjectTemplateName(), isCompleted, true);
        if (isCompleted)
            ++completed;
    }
    // With 12 ids and 11 completed this passes false; with 12 of 12 it passes true. An empty list
    // gives 0 == 0 and so true.
    world->SetColoringCompleteStateOnlyStructure(completed == ids->size());
}

Engine::Routine DioramaPlayViewModel::EndDioramaPlay() {
    Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    // Build index 0 is the first scene of the build, which stays loaded; only the camera is
    // switched back.
    if (active && active->BuildIndex() == 0) {
        ActivateStartupCamera(true);
        co_return;
    }
    std::shared_ptr<Engine::AsyncOperation> unload = Engine::SceneManager::UnloadSceneAsync(active);
    // The unload may yield no operation, and then there is nothing to wait for. The lambda holds
    // its own share, which keeps the operation alive while it is polled.
    if (unload)
        co_await Engine::WaitUntil([unload] { return unload->IsDone(); });
    ActivateStartupCamera(true);
}

void DioramaPlayViewModel::OnPlayDioramaCompleteEvent() {
    // The completion view is asked for before the event starts, so that it is up when the event
    // begins to play.
    closeDioramaPlayMainViewRequest.Raise();
    openDioramaPlayCompleteViewRequest.Raise();
    dioramaPlayCompleteViewModel->PlayCompleteEventCommand().Execute();
}

void DioramaPlayViewModel::OnStopDioramaCompleteEvent() {
    // The world ends its event before the views swap back; if the world is already gone, the views
    // still swap.
    if (::VoxelDioramaWorld* world = targetVoxelDioramaWorld.Get())
        world->EndDioramaCompleteEvent();
    closeDioramaPlayCompleteViewRequest.Raise();
    openDioramaPlayMainViewRequest.Raise();
}

void DioramaPlayViewModel::PlayBGM() {
    if (audioService)
        audioService->PlayBGM(BGMId);
}

bool DioramaPlayViewModel::IsTutorialCompleted() const {
    // Missing tutorial data counts as not completed, which also lets the funnel event above be
    // logged.
    auto tutorial = gameDataService ? gameDataService->GetTutorialGameData() : nullptr;
    return tutorial && tutorial->TutorialCompleted();
}

}  // namespace Content::DioramaPlay
