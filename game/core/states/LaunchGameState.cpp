/*
 * Shows the splash, requests the start-up state a frame later and leaves. The splash's removal
 * runs as a separate coroutine on the client, so the switch does not wait for it.
 */
#include "game/core/states/LaunchGameState.h"

#include <typeinfo>

#include "game/core/BrimlowGameClient.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/core/states/StartupGameState.h"
#include "game/ui/BrimlowGUIManager.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/mvvm/LogManager.h"

namespace Content::GameState {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<LaunchGameState>();
}

}  // namespace

bool LaunchGameState::HoldsBackKey() const {
    return typeid(*this) == typeid(LaunchGameState);
}

Engine::Routine LaunchGameState::Execute() {
    auto* client = dynamic_cast<Game::BrimlowGameClient*>(_FSMContext.Get());
    if (auto splashTemplate = Engine::Resources::Load(TemplatePath_Splash)) {
        Engine::GameObject* copy = Engine::Instantiate(splashTemplate);
        splash = copy;
        if (BrimlowGUIManager* gui = client ? client->GUIManager().Get() : nullptr) {
            copy->GetTransform()->SetParent(gui->GetTransform(), true);
        }
    } else {
        Log().Warn(std::string("No splash at '") + TemplatePath_Splash + "'; going on without it");
    }
    co_await Engine::NextFrame{};

    // Asking for the exit here marks this state as exiting within the call, so the loop below
    // normally ends at its first test and the switch follows in the same step. A request already
    // pending is kept.
    _FSM->SetNextState<StartupGameState>(true, false);
    while (_stateInternalState == GameFramework::FSM::StateInternalStates::Execute)
        co_await Engine::NextFrame{};

    EndExit();
    _FSM->OnStateExitComplete();
}

void LaunchGameState::EndExit() {
    if (auto* client = dynamic_cast<Game::BrimlowGameClient*>(_FSMContext.Get()))
        client->StartCoroutine(DestroySplash());
}

// Uses the `splash` field after the wait, so the state object must outlive its exit by that time;
// the machine keeps its state objects after a switch.
Engine::Routine LaunchGameState::DestroySplash() {
    co_await Engine::WaitForSeconds(SplashSecondsAfterExit);
    // Empty when no template was loaded, or when the object has gone during the wait.
    if (Engine::GameObject* object = splash.Get())
        Engine::Object::Destroy(object);
    splash.Reset();
}

}  // namespace Content::GameState
