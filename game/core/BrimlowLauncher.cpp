/*
 * Boots the game from two engine callbacks: Awake prepares the client, and Start launches its
 * state machine. clientInitialized_ carries the outcome from the first to the second.
 */
#include "game/core/BrimlowLauncher.h"

#include "game/core/BrimlowGameClient.h"
#include "game/ui/BrimlowGUIManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/SceneManager.h"
#include "platform/mvvm/NotFoundException.h"

REGISTER_COMPONENT(Content::BrimlowLauncher)

namespace Content {

void BrimlowLauncher::Awake() {
    Engine::Debug::SetLogEnabled(false);
    Engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    // Checked before the client is touched: the throw leaves clientInitialized_ false, so a later
    // Start returns without starting a machine.
    if (!Engine::FindObjectOfType<BrimlowGUIManager>())
        throw Mvvm::NotFoundException(MissingWindowManagerMessage);
    auto client = Game::BrimlowGameClient::Instance();
    if (!client)
        return;
    client->Initialize();
    clientInitialized_ = true;
}

void BrimlowLauncher::Start() {
    // Without a window manager nothing of the game can run; the creation step has said so.
    if (!clientInitialized_)
        return;
    if (auto client = Game::BrimlowGameClient::Instance())
        client->StartGameState();
}

}  // namespace Content
