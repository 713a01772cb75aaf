/*
 * Runs one visit to the colouring screen, from loading its scene to unloading it. Execute awaits
 * LoadWorldScene, opens the window, starts the play, then sleeps until the state machine takes the
 * state out of its Execute phase, and cleans up in EndExit. A set targetColoringObject means the
 * load succeeded and objectLoadFailed_ means it did not; the load's callbacks write both. A
 * failure only requests the previous state, so Execute still passes through the same wait and exit
 * steps. SetColoringTarget has to be called before the visit begins.
 */
#include "game/coloring/ColoringGameState.h"

#include <string>
#include <utility>

#include "game/coloring/CameraManager.h"
#include "game/coloring/ColoringViewModel.h"
#include "game/coloring/ColoringWindow.h"
#include "game/coloring/ColoringWorld.h"
#include "game/core/BrimlowGameClient.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/core/states/IColoringReturnState.h"
#include "game/data/ColoringObjectGameData.h"
#include "game/data/GameDataService.h"
#include "game/data/TutorialGameData.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/BrimlowGUIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/mvvm/LogManager.h"

namespace Content::GameState {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<ColoringGameState>();
}

// Serves the log messages only; the scene is loaded and looked up through the class constants.
std::string SceneName(const std::shared_ptr<GameData::ColoringObjectGameData>& object) {
    return object ? std::string(object->ColoringWorldSceneName())
                  : std::string(GameData::ColoringObjectGameData::ColoringWorldSceneNameValue);
}

/// The first root object of a scene.
Engine::GameObject* FirstRoot(Engine::Scene* scene) {
    if (!scene)
        return nullptr;
    auto roots = scene->GetRootGameObjects();
    return roots.empty() ? nullptr : roots.front();
}

::ColoringWorld* FindColoringWorld(Engine::Scene* scene) {
    // Looks at the root objects themselves and does not walk down to their children.
    if (!scene)
        return nullptr;
    for (Engine::GameObject* root : scene->GetRootGameObjects()) {
        if (auto* world = root->GetComponent<::ColoringWorld>())
            return world;
    }
    return nullptr;
}

}  // namespace

void ColoringGameState::SetColoringTarget(std::shared_ptr<GameData::ColoringObjectGameData> object,
                                          bool recolorFromStart) {
    // EndExit empties the object again, so each visit needs its own call. Without one,
    // LoadWorldScene takes the failure path for a missing object.
    previewColoringObject = std::move(object);
    recolor = recolorFromStart;
}

Engine::Routine ColoringGameState::Execute() {
    co_await LoadWorldScene();
    // Empty after a failed load: the window and the music are skipped, and control goes straight
    // to the wait for the state change.
    if (targetColoringObject) {
        Game::BrimlowGameClient* client = Client();
        BrimlowGUIManager* gui = client ? client->GUIManager().Get() : nullptr;
        Mvvm::WindowContainer* main = gui ? gui->MainWindowContainer() : nullptr;
        Coloring::ColoringWindow* window = main ? main->Find<Coloring::ColoringWindow>() : nullptr;
        if (!window) {
            Log().Error("No colouring window in the MAIN container; the colouring screen can't open");
        } else {
            if (!window->Visibility()) {
                Mvvm::Transition show = window->Show(false);
                show.OnStateChanged([](Mvvm::Window& shown, Mvvm::WindowState state) {
                    // The callback sees other states of the transition too; the window is
                    // activated only once it is visible.
                    if (state != Mvvm::WindowState::VISIBLE)
                        return;
                    if (Log().IsDebugEnabled())
                        Log().Debug("Window:" + shown.ObjectName() + " State" + Mvvm::ToString(state));
                    shown.Activate();
                });
                co_await show;
            }
            // The play is set up before LoadingEnd, while the cover still hides the screen.
            StartColoringScreen();
            co_await LoadingEnd();
            // Still null when the window or its view model was gone in StartColoringScreen.
            if (coloringViewModel)
                coloringViewModel->PlayMusic();
        }
    }
    // Keeps the visit alive. The state machine changes this value from outside, and everything
    // below is the way out.
    co_await Engine::WaitWhile(
        [this] { return _stateInternalState == GameFramework::FSM::StateInternalStates::Execute; });

    // The cover goes up first, so the player does not see the windows vanish and the scene unload.
    // The state machine is told last, when the clean-up is done.
    co_await LoadingStart();
    co_await EndExit();
    _FSM->OnStateExitComplete();
}

void ColoringGameState::StartColoringScreen() {
    Game::BrimlowGameClient* client = Client();
    BrimlowGUIManager* gui = client ? client->GUIManager().Get() : nullptr;
    Mvvm::WindowContainer* main = gui ? gui->MainWindowContainer() : nullptr;
    Coloring::ColoringWindow* window = main ? main->Find<Coloring::ColoringWindow>() : nullptr;
    // The window may have gone while its show ran.
    if (!window || !window->ViewModel())
        return;
    coloringViewModel = window->ViewModel();
    ::ColoringWorld* world = FindColoringWorld(Engine::SceneManager::GetActiveScene());
    if (!world)
        Log().Error("The colouring scene holds no ColoringWorld");
    coloringViewModel->StartColoringPlay(world, previewColoringObject, targetColoringObject.Get(), recolor);
}

Engine::Routine ColoringGameState::LoadWorldScene() {
    co_await Engine::NextFrame{};
    // The state object serves more than one visit. A Completed left from an earlier one would make
    // a failed load pass the check below.
    lastLoadState_ = Mvvm::LoadState::None;
    Game::BrimlowGameClient* client = Client();
    const auto& resources = client ? client->LocalResources() : nullptr;
    if (!resources) {
        Log().Error("No local resources to load the colouring scene from");
        co_return;
    }
    // Additive loading keeps the scene the player came from, which is why the new scene has to be
    // made the active one explicitly.
    sceneLoading_ = resources->LoadSceneAsync(ColoringWorldScenePath, Engine::LoadSceneMode::Additive);
    sceneLoading_.OnProgress([](float) {});
    // This callback also permits the activation and makes the scene active, so it is attached
    // before the load is awaited.
    sceneLoading_.OnStateChanged([this](Mvvm::LoadState state) { OnSceneLoadStateChanged(state); });
    // A load that ended inside the call reported its end before the callback was there.
    if (sceneLoading_.IsDone() && lastLoadState_ == Mvvm::LoadState::None)
        OnSceneLoadStateChanged(sceneLoading_.State());
    co_await sceneLoading_;
    if (lastLoadState_ != Mvvm::LoadState::Completed) {
        // A damaged installation: leave for where the object was chosen rather than wait behind the cover.
        Log().Error("The colouring scene did not load; leaving the colouring screen");
        ReturnToPreviousState();
        co_return;
    }

    // Reset before any path that can set it; a failure left from an earlier visit would end the
    // wait below at once.
    objectLoadFailed_ = false;
    // A test-play template is placed directly, bypassing the bundles and the tutorial event in
    // OnTemplateLoaded.
    if (previewColoringObject && previewColoringObject->coloringObjectTemplateForTestPlay) {
        PlaceTemplate(previewColoringObject->coloringObjectTemplateForTestPlay);
    } else if (!previewColoringObject) {
        OnTemplateLoaded(nullptr, "no colouring object was set");
    } else {
        co_await LoadTemplateFromBundles();
    }
    // The outcome is delivered through OnTemplateLoaded and PlaceTemplate, not as a return value.
    // Both conditions are needed, because after a failure the target stays empty and a wait for it
    // alone would not end.
    co_await Engine::WaitUntil([this] { return targetColoringObject || objectLoadFailed_; });
}

Engine::Routine ColoringGameState::LoadTemplateFromBundles() {
    Game::BrimlowGameClient* client = Client();
    std::shared_ptr<Game::IBundleResources> bundles = client ? client->BundleResources() : nullptr;
    // Reported as a failed load and not just skipped, so that objectLoadFailed_ is set and
    // LoadWorldScene can finish.
    if (!bundles) {
        OnTemplateLoaded(nullptr, "no bundle resources");
        co_return;
    }
    auto load = bundles->LoadAssetAsync<Engine::Template>(previewColoringObject->ObjectTemplateFilePath());
    load.OnCompleted([this](const auto& loaded) {
        if (loaded.Exception()) {
            OnTemplateLoaded(nullptr, loaded.ErrorMessage());
        } else {
            OnTemplateLoaded(loaded.Result(), "");
        }
    });
    co_await load;
}

void ColoringGameState::OnSceneLoadStateChanged(Mvvm::LoadState state) {
    // Stored for LoadWorldScene, which judges the load by the last state reported here.
    lastLoadState_ = state;
    switch (state) {
        case Mvvm::LoadState::AssetBundleLoaded:
            Engine::Debug::Log("The colouring scene's bundle has been loaded.");
            break;
        case Mvvm::LoadState::SceneActivationReady:
            Engine::Debug::Log("Ready to activate the scene.");
            sceneLoading_.SetAllowSceneActivation(true);
            break;
        case Mvvm::LoadState::Failed:
            Engine::Debug::Log("Loads scene '" + SceneName(previewColoringObject) +
                               "' failure.Error:" + sceneLoading_.ErrorMessage());
            break;
        // The scene has to be active before anything is placed: PlaceTemplate and
        // StartColoringScreen look for the root object and the ColoringWorld in the active scene.
        case Mvvm::LoadState::Completed: {
            Engine::Debug::Log("Loads scene '" + SceneName(previewColoringObject) + "' completed.");
            // The result's scene is set after this state is reported; the newest scene of the name is it.
            if (Engine::Scene* scene = Engine::SceneManager::GetSceneByName(ColoringWorldSceneName))
                Engine::SceneManager::SetActiveScene(scene);
            // The start-up camera stays off during the visit; EndExit switches it back on.
            if (auto cameras = ::CameraManager::Instance())
                cameras->ActiveStartupMainCamera(false);
            break;
        }
        case Mvvm::LoadState::None:
            break;
    }
}

void ColoringGameState::ReturnToPreviousState() {
    // Where the object was chosen (diorama play), whose diorama is still set.
    GameFramework::FSM::IState* previous =
        _FSM->PrevActiveStateType() ? _FSM->FindState(*_FSM->PrevActiveStateType()) : nullptr;
    // The cast gives null both for a missing previous state and for one that is no colouring
    // return state; in either case no change is requested. The call only requests the state, and
    // the exit itself runs in Execute.
    if (dynamic_cast<IColoringReturnState*>(previous))
        _FSM->SetNextState(*previous, true, false);
}

void ColoringGameState::OnTemplateLoaded(std::shared_ptr<const Engine::Template> loaded,
                                         const std::string& error) {
    if (!loaded) {
        if (Log().IsWarnEnabled())
            Log().Warn("Load ColoringObject failure! Error:" + error);
        ReturnToPreviousState();
        // Ends the wait in LoadWorldScene; the empty target then tells Execute to skip the screen.
        objectLoadFailed_ = true;
        return;
    }
    Game::BrimlowGameClient* client = Client();
    const auto& data = client ? client->GameDataService() : nullptr;
    auto tutorial = data ? data->GetTutorialGameData() : nullptr;
    // The loading step is reported only while the tutorial is unfinished.
    if (tutorial && !tutorial->TutorialCompleted()) {
        if (auto analytics = Analytics::AnalyticsManager::Instance())
            analytics->Funnel_Event_Tuto05_ObjScn_LoadComplete();
    }
    PlaceTemplate(loaded);
}

void ColoringGameState::PlaceTemplate(const std::shared_ptr<const Engine::Template>& source) {
    Engine::GameObject* root = FirstRoot(Engine::SceneManager::GetActiveScene());
    if (!root) {
        Log().Error("The colouring scene has no root object to place the colouring object under");
        ReturnToPreviousState();
        objectLoadFailed_ = true;
        return;
    }
    Engine::GameObject* placed = Engine::Instantiate(source, Engine::Vector3(0.0f, 0.0f, 0.0f),
                                                     Engine::Quaternion::Identity(), root->GetTransform());
    if (!placed) {
        Log().Error("The colouring object's template could not be placed");
        ReturnToPreviousState();
        objectLoadFailed_ = true;
        return;
    }
    // Exactly the template's name: the object's progress file is named after it.
    placed->SetName(source->Name());
    // Set last, since a set target is what LoadWorldScene and Execute take as success; by now the
    // object already has its final name.
    targetColoringObject = placed;
}

Engine::Routine ColoringGameState::EndExit() {
    // Saving comes before the clean-up, while the play still has its target object.
    if (Game::BrimlowGameClient* client = Client())
        client->SaveGame();
    HideMainWindows();
    if (auto cameras = ::CameraManager::Instance())
        cameras->ActiveStartupMainCamera(true);
    if (coloringViewModel) {
        // The view model was obtained from the window, so dropping this pointer need not destroy
        // it; its target is therefore cleared explicitly first.
        coloringViewModel->ClearColoringObjectTarget();
        coloringViewModel.reset();
    }
    previewColoringObject.reset();
    // A target left set could satisfy the load wait of the next visit before its own object is
    // placed.
    targetColoringObject.Reset();
    // The colouring scene by its name, not whatever scene is active: after a failed load that is the scene
    // the player came from.
    Engine::Scene* scene = Engine::SceneManager::GetSceneByName(ColoringWorldSceneName);
    // Null when the scene never loaded, and then there is nothing to wait for. Otherwise the exit
    // is held until the unload is done, so a new visit does not meet the old scene under the same
    // name.
    if (auto unload = scene ? Engine::SceneManager::UnloadSceneAsync(scene) : nullptr) {
        co_await Engine::WaitUntil([unload] { return unload->IsDone(); });
    }
}

}  // namespace Content::GameState
