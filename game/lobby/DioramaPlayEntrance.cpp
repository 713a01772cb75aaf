/*
 * Hands the chosen diorama to the play state and then asks the state machine to change to that
 * state, doing nothing when either is missing.
 */
#include "game/lobby/DioramaPlayEntrance.h"

#include "game/core/BrimlowGameClient.h"
#include "game/data/DioramaGameData.h"
#include "game/diorama/DioramaPlayGameState.h"

namespace Content::Lobby {

void DioramaPlayEntrance::Enter(std::shared_ptr<GameData::DioramaGameData> diorama) {
    auto client = Game::BrimlowGameClient::Instance();
    GameFramework::FSM::FiniteStateMachine* machine = client ? client->StateMachine() : nullptr;
    if (!diorama || !machine)
        return;
    using GameState::DioramaPlayGameState;
    // The diorama is set before the change is requested, so the play state already has its target
    // when it is entered.
    machine->GetState<DioramaPlayGameState>()->SetTargetDioramaGameData(std::move(diorama));
    machine->SetNextState<DioramaPlayGameState>(true, false);
}

}  // namespace Content::Lobby
