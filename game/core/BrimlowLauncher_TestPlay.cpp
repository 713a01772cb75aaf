/*
 * Starts a single colouring object or diorama directly, without the normal launch state. Awake
 * initialises the client, and Start wraps the design-time fields in game data made on the spot and
 * hands it to the matching test-play start.
 */
#include "game/core/BrimlowLauncher_TestPlay.h"

#include "game/core/BrimlowGameClient.h"
#include "game/data/ColoringObjectGameData.h"
#include "game/data/ColoringObjectTable.h"
#include "game/data/DioramaGameData.h"
#include "game/data/DioramaTable.h"
#include "game/ui/BrimlowGUIManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/SceneManager.h"
#include "platform/mvvm/NotFoundException.h"

REGISTER_COMPONENT(Content::BrimlowLauncher_TestPlay)

namespace Content {

void BrimlowLauncher_TestPlay::Awake() {
    Engine::Debug::SetLogEnabled(false);
    Engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    if (!Engine::FindObjectOfType<BrimlowGUIManager>())
        throw Mvvm::NotFoundException(MissingWindowManagerMessage);
    // No success flag is kept here, because the client's test-play starts check for themselves
    // that Initialize has completed.
    if (auto client = Game::BrimlowGameClient::Instance())
        client->Initialize();
}

void BrimlowLauncher_TestPlay::Start() {
    if (!coloringObjectTemplate)
        return;
    auto client = Game::BrimlowGameClient::Instance();
    if (!client)
        return;
    if (PlayDioramaOrColoring) {
        // The row is built in memory instead of being looked up in a table. Only the scene path is
        // filled in; the other columns keep their defaults.
        auto row = std::make_shared<::DioramaTable>();
        row->SceneFilePath = DioramaName;
        client->StartGameStateForTestPlay_DioramaPlay(std::make_shared<GameData::DioramaGameData>(row));
    } else {
        auto data =
            std::make_shared<GameData::ColoringObjectGameData>(std::make_shared<::ColoringObjectTable>());
        // The row behind this data is blank, so the template travels on the data object itself.
        data->coloringObjectTemplateForTestPlay = coloringObjectTemplate;
        client->StartGameStateForTestPlay_ColoringPlay(data);
    }
}

// The quoted names are the keys of the stored fields and must stay as they are if a member is
// renamed.
void BrimlowLauncher_TestPlay::Deserialize(Engine::FieldReader& fields) {
    fields.Read("PlayDioramaOrColoring", PlayDioramaOrColoring);
    fields.ReadAsset("coloringObjectTemplate", coloringObjectTemplate);
    fields.Read("DioramaName", DioramaName);
}

}  // namespace Content
