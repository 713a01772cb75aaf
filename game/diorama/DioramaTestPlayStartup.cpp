/*
 * Boots a diorama test play from loose files, then hands control to the play state. Start launches
 * LoadContent as a coroutine, which sets loaded_ once tables, save, sounds and windows are
 * through. Update polls until that flag is set and the state machine has reached the test-play
 * start-up state, then picks the diorama, gives its objects their models and switches state.
 * handedOver_ ends the work for good, whether by success, by failure or because a start-up screen
 * exists.
 */
#include "game/diorama/DioramaTestPlayStartup.h"

#include <charconv>
#include <memory>
#include <string>

#include "game/coloring/ColoringViewModel.h"
#include "game/coloring/ColoringWindow.h"
#include "game/core/AudioService.h"
#include "game/core/BrimlowGameClient.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/core/states/IStartupViewModel.h"
#include "game/core/states/StartupForTestPlayGameState.h"
#include "game/data/ColoringObjectGameData.h"
#include "game/data/DioramaGameData.h"
#include "game/data/GameDataService.h"
#include "game/data/TableAssetSource.h"
#include "game/data/TableDataManager.h"
#include "game/data/TutorialGameData.h"
#include "game/diorama/DioramaPlayGameState.h"
#include "game/diorama/DioramaPlayViewModel.h"
#include "game/diorama/DioramaPlayWindow.h"
#include "game/diorama/LooseContentResources.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/LoadingViewModel.h"
#include "game/ui/LoadingWindow.h"
#include "game/ui/LocalizationResourceManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Template.h"
#include "platform/mvvm/LogManager.h"

REGISTER_COMPONENT(Content::DioramaPlay::DioramaTestPlayStartup)

namespace Content::DioramaPlay {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<DioramaTestPlayStartup>();
}

// Asks the factory for a start-up view model just to see whether one comes back; the result is
// dropped at once.
bool StartupScreenInstalled() {
    return Startup::IStartupViewModel::Create(nullptr, true, true) != nullptr;
}

/// Hands the client the loose test-play content in place of its content bundles.
class LooseContentFactory : public Game::IBundleResourcesFactory {
public:
    // The source is shared, so the resources made here read from the same folder as the tables.
    explicit LooseContentFactory(std::shared_ptr<Engine::AssetSource> source) : source_(std::move(source)) {}
    std::shared_ptr<Game::IBundleResources> CreateBundleResources() override {
        return std::make_shared<LooseContentResources>(source_);
    }

private:
    std::shared_ptr<Engine::AssetSource> source_;
};

}  // namespace

void DioramaTestPlayStartup::Start() {
    if (StartupScreenInstalled()) {
        // With this set Update returns at once, and since LoadContent is not started nothing gets
        // loaded.
        handedOver_ = true;
        return;
    }
    StartCoroutine(LoadContent());
}

Engine::Routine DioramaTestPlayStartup::LoadContent() {
    auto client = Game::BrimlowGameClient::Instance();
    BrimlowGUIManager* gui = client ? client->GUIManager().Get() : nullptr;
    Mvvm::IUIViewLocator* locator = gui ? gui->ViewLocator() : nullptr;
    auto tables = TableDataManager::Instance();
    if (!client || !locator || !tables) {
        Log().Error("No game client, window manager or table manager for the diorama test play");
        // Loading can't go on, so Update is told to stop waiting for loaded_, which will stay
        // false.
        handedOver_ = true;
        co_return;
    }
    auto content = std::make_shared<Engine::DirectoryAssetSource>(Engine::Resources::Root() / ContentFolder,
                                                                  "test-play content");
    // The order matters from here: the source must be set before the tables load, they are
    // prepared once loaded, and the game data is made after that because it depends on them.
    tables->SetTableAssetSource(std::make_shared<EngineTableAssetSource>(content));
    co_await tables->LoadTableData();
    tables->PrepareAfterTableLoad();
    // A failure is only logged and loading goes on; Update later stops if the diorama can't be
    // found.
    if (!client->LoadGameOrCreateNewGame())
        Log().Error("No game data for the diorama test play (the content tables did not load)");
    client->SetBundleResourcesFactory(std::make_shared<LooseContentFactory>(content));
    std::string error;
    if (auto messages = Engine::Assets::Load<Engine::TextAsset>(content, DioramaMessageTablePath, &error)) {
        if (auto localization = LocalizationResourceManager::Instance())
            localization->UseLocalizationCSV(messages->Text());
    } else {
        // Missing messages are no reason to stop: the test play goes on without them.
        Log().Warn("No diorama message table in the test-play content: " + error);
    }
    if (const auto& audio = client->AudioService())
        co_await audio->LoadAudioAll(Mvvm::ProgressResult<float>::Create());

    // The results of this window and the next are not checked; only a missing diorama play window
    // ends the test play.
    gui->GetOrCreateWindow<Common::LoadingWindow>(
        *locator, gui->ForgroundWindowContainer(), BrimlowGUIManager::TemplatePath_LoadingWindow,
        std::make_shared<Common::LoadingViewModel>(&client->Messenger()));
    gui->GetOrCreateWindow<Coloring::ColoringWindow>(
        *locator, gui->MainWindowContainer(), BrimlowGUIManager::TemplatePath_ColoringWindow,
        std::make_shared<Coloring::ColoringViewModel>(&client->Messenger()));
    if (!gui->GetOrCreateWindow<DioramaPlayWindow>(
            *locator, gui->MainWindowContainer(), BrimlowGUIManager::TemplatePath_DioramaPlayWindow,
            std::make_shared<DioramaPlayViewModel>(&client->Messenger()))) {
        Log().Error("Can't load the diorama play window for the test play");
        handedOver_ = true;
        co_return;
    }
    // Set last, so that Update stays idle while any of the waits above is still pending.
    loaded_ = true;
}

// Runs just before the switch to the play state. Without a client, game data or an id list for the
// diorama it does nothing.
void DioramaTestPlayStartup::GiveSampleModels(std::int32_t dioramaId) const {
    auto client = Game::BrimlowGameClient::Instance();
    const auto& data = client ? client->GameDataService() : nullptr;
    auto ids = data ? data->GetColoringObjectIdListFromDiorama(dioramaId) : nullptr;
    if (!ids)
        return;
    for (std::int32_t id : *ids) {
        auto object = data->GetColoringObjectGameData(id);
        // An object that already has a model keeps it, so a second call loads only what is
        // missing.
        if (!object || object->coloringObjectTemplateForTestPlay)
            continue;
        std::string error;
        // The path is the folder plus the object's template name: "Tree" is loaded from
        // "TestPlay/Models/Tree". A model that fails to load leaves the object without one and
        // costs a warning, not the test play.
        object->coloringObjectTemplateForTestPlay =
            Engine::Resources::Load<Engine::Template>(ModelFolder + object->ObjectTemplateName(), &error);
        if (!object->coloringObjectTemplateForTestPlay)
            Log().Warn("No sample model for " + std::to_string(id) + ": " + error);
    }
}

void DioramaTestPlayStartup::Update() {
    if (handedOver_ || !loaded_)
        return;
    auto client = Game::BrimlowGameClient::Instance();
    GameFramework::FSM::FiniteStateMachine* machine = client ? client->StateMachine() : nullptr;
    // The state machine may get here long after loading ends, so this is asked again at each
    // update until the state is active.
    if (!machine || machine->GetActiveStateType() != typeid(GameState::StartupForTestPlayGameState))
        return;
    // Set before the checks below, so a bad setting or an unknown diorama is logged once and not
    // again at each update.
    handedOver_ = true;
    auto* startup = machine->GetState<GameState::StartupForTestPlayGameState>();
    if (!startup->playForDiorama) {
        Log().Warn("The test play is not of a diorama; nothing to hand over");
        return;
    }
    const std::string named = Engine::Settings::GetString(DioramaSetting);
    // This default stands only when the setting is empty; a setting that can't be read ends the
    // hand-over instead of falling back to it.
    std::int32_t dioramaId = GameData::TutorialGameData::TutorialTargetDioramaId;
    if (!named.empty()) {
        auto [end, failure] = std::from_chars(named.data(), named.data() + named.size(), dioramaId);
        // The whole text must be a number that fits 32 bits: "12" gives 12, "12a" stops at the "a"
        // and is refused, as are " 12" for its leading space and "99999999999" for its size.
        if (failure != std::errc() || end != named.data() + named.size()) {
            Log().Error("The test-play diorama '" + named + "' is not a diorama id");
            return;
        }
    }
    const auto& data = client->GameDataService();
    auto diorama = data ? data->GetDioramaGameData(dioramaId) : nullptr;
    if (!diorama) {
        Log().Error("No diorama " + std::to_string(dioramaId) + " in the test-play content");
        return;
    }
    // The models and the target diorama are set before the state change is asked for, so the play
    // state finds both when it starts.
    GiveSampleModels(dioramaId);
    machine->GetState<GameState::DioramaPlayGameState>()->SetTargetDioramaGameData(diorama);
    machine->SetNextState<GameState::DioramaPlayGameState>(true, false);
}

}  // namespace Content::DioramaPlay
