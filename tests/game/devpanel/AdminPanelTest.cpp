#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/coloring/ColoringGameState.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/core/states/LaunchGameState.h"
#include "game/core/states/StartupGameState.h"
#include "game/data/DioramaGameData.h"
#include "game/data/DioramaTable.h"
#include "game/devpanel/AdminDebugView.h"
#include "game/devpanel/AdminMode.h"
#include "game/devpanel/AdminSettingsView.h"
#include "game/devpanel/AdminViewModel.h"
#include "game/devpanel/AdminWindow.h"
#include "game/devpanel/FPSCounter.h"
#include "game/devpanel/FPSDisplay.h"
#include "game/diorama/DioramaPlayGameState.h"
#include "game/lobby/LobbyGameState.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/SafeArea.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "tests/game/GuiTest.h"

namespace DevPanelTests {
namespace {

using Admin::AdminSettingsView;
using GameFramework::FSM::FiniteStateMachine;
using GameFramework::FSM::StateType;
using Panel = AdminSettingsView::Panel;

/// The developer panel's opener placed as a developer build places it, from the build's resources (with the
/// sprite atlas), over a game whose client is initialised (its view locator registered).
class AdminPanelTest : public GameTests::GuiTest {
protected:
    AdminPanelTest() {
        Engine::Resources::SetRoot(TestSupport::BuildDir() / "app" / "resources");
        mode = Admin::AdminMode::PlaceInScene();
    }

    /// Presses the open button and lets the show transition end.
    Admin::AdminWindow* Open() {
        mode->openAdminWindowButton->Press();
        Tick(15);
        return mode->AdminWindow();
    }
    /// Opens the panel and its settings view, and lets the views bind.
    Admin::AdminWindow* OpenSettings() {
        Admin::AdminWindow* window = Open();
        if (window) {
            window->OpenAdminSettingsViewButton->Press();
            Tick();
        }
        return window;
    }
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) {
        return object && object->ActiveInHierarchy();
    }

    Engine::Ref<Admin::AdminMode> mode;
};

TEST_F(AdminPanelTest, OpeningShowsTheOverlayWithTheFrameRateAndNotTheSettings) {
    ASSERT_TRUE(mode);
    EXPECT_FALSE(mode->AdminWindow());
    Admin::AdminWindow* window = Open();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->Visibility());
    EXPECT_EQ(window->GetWindowManager(), static_cast<Mvvm::WindowManager*>(mode.Get()));
    EXPECT_TRUE(window->AdminDebugView->Visibility());
    EXPECT_TRUE(window->AdminDebugView->fpsDisplay->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(window->AdminSettingsView->Visibility());
    // Both views share the window's view model.
    EXPECT_EQ(window->AdminDebugView->ViewModel(), window->ViewModel());
    EXPECT_EQ(window->AdminSettingsView->ViewModel(), window->ViewModel());

    // A full ring of steady frames: the three labels agree on the counter's rate.
    Tick(61);
    FPSDisplay& display = *window->AdminDebugView->fpsDisplay;
    const FPSCounter& counter = *display.GetGameObject()->GetComponent<FPSCounter>();
    EXPECT_GT(counter.AverageFPS(), 50);
    const std::string& rate = FPSDisplay::stringsFrom00To99()[static_cast<std::size_t>(counter.AverageFPS())];
    EXPECT_EQ(display.averageFPSLabel->GetText(), rate);
    EXPECT_EQ(display.highestFPSLabel->GetText(), rate);
    EXPECT_EQ(display.lowestFPSLabel->GetText(), rate);

    // Opening again while the panel shows changes nothing.
    mode->OpenAdminWindow();
    Tick();
    EXPECT_EQ(mode->AdminWindow(), window);
    EXPECT_EQ(mode->Count(), 1);
    EXPECT_EQ(log.Count(Base::LogLevel::Error), 0);
}

// The open button shows the settings view; its close button, and the back key passed to the window, hide it.
TEST_F(AdminPanelTest, TheSettingsViewOpensAndClosesByItsButtonsAndTheBackKey) {
    Admin::AdminWindow* window = OpenSettings();
    ASSERT_TRUE(window);
    AdminSettingsView& settings = *window->AdminSettingsView;
    EXPECT_TRUE(settings.Visibility());
    settings.CloseButton->Press();
    EXPECT_FALSE(settings.Visibility());
    EXPECT_TRUE(window->Visibility());

    window->OpenAdminSettingsViewButton->Press();
    EXPECT_TRUE(settings.Visibility());
    window->OnBack();
    EXPECT_FALSE(settings.Visibility());
    // Back with the view hidden presses the bound close once more: still hidden, nothing else.
    window->OnBack();
    EXPECT_FALSE(settings.Visibility());
    EXPECT_TRUE(window->Visibility());
}

// The two switches write the settings and the displays follow at once; a settings change moves the switches.
TEST_F(AdminPanelTest, TheSwitchesHideTheFrameRateAndTheWholeOverlay) {
    Admin::AdminWindow* window = OpenSettings();
    ASSERT_TRUE(window);
    AdminSettingsView& settings = *window->AdminSettingsView;
    Admin::AdminSettings& values = *window->ViewModel()->AdminSettings();
    Engine::GameObject* fps = window->AdminDebugView->fpsDisplay->GetGameObject();
    ASSERT_TRUE(settings.fpsVisibleToggle->IsOn());
    ASSERT_TRUE(settings.showDebugViewToggle->IsOn());

    settings.fpsVisibleToggle->SetIsOn(false);
    EXPECT_FALSE(values.ShowFPS());
    EXPECT_FALSE(fps->ActiveSelf());
    EXPECT_TRUE(window->AdminDebugView->Visibility());

    settings.showDebugViewToggle->SetIsOn(false);
    EXPECT_FALSE(values.ShowDebugView());
    EXPECT_FALSE(window->AdminDebugView->Visibility());
    EXPECT_TRUE(window->OpenAdminSettingsViewButton->GetGameObject()->ActiveInHierarchy());

    values.SetShowDebugView(true);
    values.SetShowFPS(true);
    EXPECT_TRUE(settings.showDebugViewToggle->IsOn());
    EXPECT_TRUE(settings.fpsVisibleToggle->IsOn());
    EXPECT_TRUE(window->AdminDebugView->Visibility());
    EXPECT_TRUE(fps->ActiveSelf());
}

// The safe-area button steps the simulation; the panel's own safe area moves with it in the next frame.
TEST_F(AdminPanelTest, TheSafeAreaButtonStepsTheSimulationThePanelFollows) {
    Admin::AdminWindow* window = OpenSettings();
    ASSERT_TRUE(window);
    AdminSettingsView& settings = *window->AdminSettingsView;
    auto* area = window->GetGameObject()->GetComponentInChildren<Widgets::SafeArea>();
    ASSERT_TRUE(area);
    EXPECT_EQ(settings.safeAreaSimDeviceText->GetText(), "None");

    settings.safeAreaSimDeviceButton->Press();
    EXPECT_EQ(settings.safeAreaSimDeviceText->GetText(), "iPhoneX");
    EXPECT_EQ(Widgets::SafeArea::Sim(), Widgets::SafeArea::SimDevice::iPhoneX);
    Tick();
    EXPECT_NEAR(area->GetGameObject()->GetRectTransform()->AnchorMin().y, 102.0f / 2436.0f, 1e-5f);

    settings.safeAreaSimDeviceButton->Press();
    EXPECT_EQ(settings.safeAreaSimDeviceText->GetText(), "iPhoneXsMax");
    settings.safeAreaSimDeviceButton->Press();
    EXPECT_EQ(settings.safeAreaSimDeviceText->GetText(), "None");
    Tick();
    EXPECT_EQ(area->GetGameObject()->GetRectTransform()->AnchorMin(), Engine::Vector2(0, 0));
}

// Exit dismisses the window and removes admin mode's object with its open button: nothing is left to open
// the panel from.
TEST_F(AdminPanelTest, ExitingAdminModeLeavesNoWayToOpenThePanel) {
    Admin::AdminWindow* window = OpenSettings();
    ASSERT_TRUE(window);
    Engine::Ref<Admin::AdminWindow> windowRef(window);
    Engine::Ref<Widgets::Button> openButton = mode->openAdminWindowButton;
    window->AdminSettingsView->AdminModeExitButton->Press();
    Tick(15);
    EXPECT_FALSE(windowRef);
    EXPECT_FALSE(mode);
    EXPECT_FALSE(openButton);
    EXPECT_FALSE(Engine::FindObjectOfType<Admin::AdminMode>(true));
    EXPECT_EQ(log.Count(Base::LogLevel::Error), 0);
}

TEST_F(AdminPanelTest, WithoutAWindowTemplateThePanelStaysClosed) {
    for (const char* path : {"", "Prefabs/GUI/Admin/NoSuchWindow"}) {
        SCOPED_TRACE(path);
        mode->adminWindowPath = path;
        mode->openAdminWindowButton->Press();
        Tick();
        EXPECT_FALSE(mode->AdminWindow());
        EXPECT_EQ(mode->Count(), 0);
    }
    // A window template that is there opens on the next press.
    mode->adminWindowPath = "Prefabs/GUI/Admin/AdminWindow";
    EXPECT_TRUE(Open());
}

/// A machine whose active state is `T`; its routine is taken but never run.
template <class T>
std::unique_ptr<FiniteStateMachine> MachineIn(Engine::Component* host) {
    return std::make_unique<FiniteStateMachine>(host, Engine::Ref<Engine::Object>(host), StateType::Of<T>());
}

std::shared_ptr<Content::GameData::DioramaGameData> Diorama(std::int32_t id) {
    auto row = std::make_shared<DioramaTable>();
    row->Id = id;
    return std::make_shared<Content::GameData::DioramaGameData>(row);
}

// Which command panel the settings view shows, by the machine's active state.
TEST_F(AdminPanelTest, ThePanelFollowsTheActiveStateAsATable) {
    using namespace Content::GameState;
    Engine::Component* host = Engine::GameObject::Create("Host")->AddComponent<FPSCounter>();
    auto dioramaIn = [host](std::shared_ptr<Content::GameData::DioramaGameData> diorama) {
        auto machine = MachineIn<DioramaPlayGameState>(host);
        machine->GetState<DioramaPlayGameState>()->SetTargetDioramaGameData(std::move(diorama));
        return machine;
    };
    const struct {
        const char* state;
        std::unique_ptr<FiniteStateMachine> machine;
        Panel panel;
    } cases[] = {
        {"no machine", nullptr, Panel::None},
        {"no active state", std::make_unique<FiniteStateMachine>(host, Engine::Ref<Engine::Object>(host)),
         Panel::None},
        {"lobby", MachineIn<LobbyGameState>(host), Panel::Lobby},
        {"colouring", MachineIn<ColoringGameState>(host), Panel::ColoringPlay},
        {"diorama from the lobby", dioramaIn(Diorama(100034)), Panel::DioPlay},
        {"diorama without data", dioramaIn(nullptr), Panel::DioPlayTest},
        {"diorama of id 0", dioramaIn(Diorama(0)), Panel::DioPlayTest},
        {"start-up", MachineIn<StartupGameState>(host), Panel::None},
        {"launch", MachineIn<LaunchGameState>(host), Panel::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(AdminSettingsView::PanelFor(c.machine.get()), c.panel);
    }
}

// Each showing of the settings view chooses again; the choice stays while the view stays open.
TEST_F(AdminPanelTest, EachShowingOfTheSettingsViewChoosesThePanelOfTheActiveState) {
    Admin::AdminWindow* window = OpenSettings();
    ASSERT_TRUE(window);
    AdminSettingsView& settings = *window->AdminSettingsView;
    // The client's machine has not started: no panel.
    for (const auto* panel : {&settings.LobbyPanel, &settings.ColoringPlayPanel, &settings.DioPlayPanel,
                              &settings.DioPlayTestPanel})
        EXPECT_FALSE(Shown(*panel));

    client->StartGameStateForTestPlay_DioramaPlay(nullptr);
    client->StateMachine()->SetNextState<Content::GameState::DioramaPlayGameState>(true, true);
    Tick(3);
    ASSERT_EQ(client->StateMachine()->GetActiveStateType(),
              std::type_index(typeid(Content::GameState::DioramaPlayGameState)));
    EXPECT_FALSE(Shown(settings.DioPlayTestPanel));
    settings.CloseButton->Press();
    window->OpenAdminSettingsViewButton->Press();
    EXPECT_TRUE(Shown(settings.DioPlayTestPanel));
    EXPECT_FALSE(Shown(settings.DioPlayPanel));
    EXPECT_FALSE(Shown(settings.LobbyPanel));
    EXPECT_FALSE(Shown(settings.ColoringPlayPanel));
}

}  // namespace
}  // namespace DevPanelTests
