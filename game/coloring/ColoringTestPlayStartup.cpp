/*
 * Brings up a colouring test play when no start-up screen does it. Start picks the model, loads
 * the game data and creates the loading and colouring windows; Update then polls for the test-play
 * start-up state and passes its object to the colouring state. The two share one latch,
 * handedOver_: once it is set Update does nothing more, whether the hand-over took place, was
 * refused or was not needed.
 */
#include "game/coloring/ColoringTestPlayStartup.h"

#include <memory>

#include "game/coloring/ColoringGameState.h"
#include "game/coloring/ColoringViewModel.h"
#include "game/coloring/ColoringWindow.h"
#include "game/core/BrimlowGameClient.h"
#include "game/core/BrimlowLauncher_TestPlay.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/core/states/IStartupViewModel.h"
#include "game/core/states/StartupForTestPlayGameState.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/LoadingViewModel.h"
#include "game/ui/LoadingWindow.h"
#include "platform/base/Files.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Template.h"
#include "platform/mvvm/LogManager.h"

REGISTER_COMPONENT(Content::Coloring::ColoringTestPlayStartup)

namespace Content::Coloring {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<ColoringTestPlayStartup>();
}

// Finds out by asking for a start-up view model and looking only at whether one came back; the
// instance is dropped at once.
bool StartupScreenInstalled() {
    return Startup::IStartupViewModel::Create(nullptr, true, false) != nullptr;
}

}  // namespace

// True also covers "nothing to change": with no name set, or no launcher on this object, the
// launcher's template is left alone. The template is replaced only after the named one has loaded.
bool ColoringTestPlayStartup::ChooseModel() const {
    const std::string name = Engine::Settings::GetString(ModelSetting);
    if (name.empty())
        return true;
    auto* launcher = GetComponent<BrimlowLauncher_TestPlay>();
    if (!launcher)
        return true;
    // A name from the command line: only a model of the folder, never a path out of it.
    if (!Base::Files::IsPlainFileName(name)) {
        Log().Error("The test-play model '" + name + "' is not a plain model name");
        return false;
    }
    std::string error;
    // Folder and name are simply joined, so "cube" loads "TestPlay/Models/cube".
    auto model = Engine::Resources::Load<Engine::Template>(ModelFolder + name, &error);
    if (!model) {
        Log().Error("No test-play model '" + name + "': " + error);
        return false;
    }
    launcher->coloringObjectTemplate = std::move(model);
    return true;
}

void ColoringTestPlayStartup::Start() {
    if (!ChooseModel()) {
        // A name that was refused or did not load also clears the launcher's own template, so the
        // test play does not go on with a different model from the one asked for.
        if (auto* launcher = GetComponent<BrimlowLauncher_TestPlay>())
            launcher->coloringObjectTemplate.reset();
    }
    auto client = Game::BrimlowGameClient::Instance();
    BrimlowGUIManager* gui = client ? client->GUIManager().Get() : nullptr;
    Mvvm::IUIViewLocator* locator = gui ? gui->ViewLocator() : nullptr;
    // The model has already been chosen at this point, so the setting counts even when a start-up
    // screen takes over.
    if (StartupScreenInstalled() || !client || !locator) {
        handedOver_ = true;
        return;
    }
    if (!client->LoadGameOrCreateNewGame())
        Log().Warn(
            "No game data (the content tables are not loaded): items and saving are off in this test play");
    gui->GetOrCreateWindow<Common::LoadingWindow>(
        *locator, gui->ForgroundWindowContainer(), BrimlowGUIManager::TemplatePath_LoadingWindow,
        std::make_shared<Common::LoadingViewModel>(&client->Messenger()));
    if (!gui->GetOrCreateWindow<ColoringWindow>(*locator, gui->MainWindowContainer(),
                                                BrimlowGUIManager::TemplatePath_ColoringWindow,
                                                std::make_shared<ColoringViewModel>(&client->Messenger()))) {
        Log().Error("Can't load the colouring window for the test play");
        // Without its window the colouring state must not be entered, so the latch is set and
        // Update never hands over.
        handedOver_ = true;
    }
}

void ColoringTestPlayStartup::Update() {
    if (handedOver_)
        return;
    auto client = Game::BrimlowGameClient::Instance();
    GameFramework::FSM::FiniteStateMachine* machine = client ? client->StateMachine() : nullptr;
    // The latch stays open here, so the test is repeated next frame until the state is active.
    if (!machine || machine->GetActiveStateType() != typeid(GameState::StartupForTestPlayGameState))
        return;
    auto* startup = machine->GetState<GameState::StartupForTestPlayGameState>();
    // Set before the object is checked, so that the warning below is logged once and not every
    // frame.
    handedOver_ = true;
    if (startup->playForDiorama || !startup->coloringObjectGameData) {
        Log().Warn("The test play is not of a colouring object; nothing to hand over");
        return;
    }
    // The target is set before the switch, so that the colouring state already has it when it
    // becomes active.
    machine->GetState<GameState::ColoringGameState>()->SetColoringTarget(startup->coloringObjectGameData,
                                                                         true);
    machine->SetNextState<GameState::ColoringGameState>(true, false);
}

}  // namespace Content::Coloring
