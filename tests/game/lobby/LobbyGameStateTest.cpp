/*
 * Moves the client's state machine between the lobby state and a second screen state, and checks
 * which windows are visible once each change has settled. The fixture puts a loading window into
 * the foreground container as the cover that fades over every change. GoTo requests a state and
 * ticks until it is active and the cover is gone, so the expectations after it see a finished
 * change. A test that needs the lobby's window calls AddLobbyWindow before its first GoTo.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/core/BrimlowGameClient.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/core/states/IColoringReturnState.h"
#include "game/core/states/ScreenFadeLoadingState.h"
#include "game/lobby/LobbyGameState.h"
#include "game/lobby/LobbyViewModel.h"
#include "game/lobby/LobbyWindow.h"
#include "game/ui/LoadingViewModel.h"
#include "game/ui/LoadingWindow.h"
#include "game/ui/SelectDialogWindow.h"
#include "tests/game/GuiTest.h"

namespace LobbyTests {

/// A screen state the lobby is left for and entered from again.
class ElsewhereState : public Content::GameState::ScreenFadeLoadingState {
public:
    // Runs the screen's whole life in one routine: uncover, idle while the internal state is
    // Execute, cover again, hide the main windows, report the exit. The windows are hidden only
    // after LoadingStart has ended, and OnStateExitComplete comes last so that the exit is
    // reported with the hiding already done.
    Engine::Routine Execute() override {
        co_await LoadingEnd();
        co_await Engine::WaitWhile(
            [this] { return _stateInternalState == GameFramework::FSM::StateInternalStates::Execute; });
        co_await LoadingStart();
        HideMainWindows();
        _FSM->OnStateExitComplete();
    }
};

namespace {

using Content::BrimlowGUIManager;
using Content::GameState::LobbyGameState;

class LobbyGameStateTest : public GameTests::GuiTest {
protected:
    // The cover is made here because CoverShown looks for this LoadingWindow in the foreground
    // container; without it GoTo would see no cover to wait for.
    LobbyGameStateTest() {
        gui->GetOrCreateWindow<Content::Common::LoadingWindow>(
            Locator(), gui->ForgroundWindowContainer(), BrimlowGUIManager::TemplatePath_LoadingWindow,
            std::make_shared<Content::Common::LoadingViewModel>(&client->Messenger()));
        client->StartGameStateForTestPlay_DioramaPlay(nullptr);
    }

    void AddLobbyWindow() {
        // The template has to be written first, since the window is then created from the same
        // path. It starts inactive, so a visible lobby later means that the state showed it, and
        // its anchors from 0 to 1 stretch it over the parent.
        WriteTemplate(
            BrimlowGUIManager::TemplatePath_LobbyWindow,
            R"({"name": "LobbyWindow", "active": false, "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
                          "components": [{"type": "LobbyWindow"}]})");
        lobbyViewModel = std::make_shared<Content::Lobby::LobbyViewModel>(&client->Messenger());
        lobby = gui->GetOrCreateWindow<Content::Lobby::LobbyWindow>(
            Locator(), gui->MainWindowContainer(), BrimlowGUIManager::TemplatePath_LobbyWindow,
            lobbyViewModel);
        ASSERT_TRUE(lobby);
        // The window's tab switch ends as the lobby's views end theirs: the tab command is enabled again.
        tabs = lobbyViewModel->TabViewVisibleRequest().Subscribe([](const auto& args) {
            // A request may carry no callback; it is then left unanswered.
            if (args.callback)
                args.callback();
        });
    }
    // Compares the exact type, so a state derived from T does not count as T.
    template <class T>
    bool IsActive() const {
        return client->StateMachine()->GetActiveStateType() == typeid(T);
    }
    // A missing loading window counts as a cover that is not shown.
    bool CoverShown() const {
        auto* cover = gui->ForgroundWindowContainer()->Find<Content::Common::LoadingWindow>();
        return cover && cover->Visibility();
    }
    // Gives the change at most 600 ticks. Both conditions are tested together, because a state can
    // already be active while the cover is still fading; the result is false if the ticks run out.
    template <class T>
    bool GoTo() {
        client->StateMachine()->SetNextState<T>(true, false);
        for (int i = 0; i < 600 && !(IsActive<T>() && !CoverShown()); ++i)
            Tick();
        return IsActive<T>() && !CoverShown();
    }

    std::shared_ptr<Content::Lobby::LobbyViewModel> lobbyViewModel;
    Content::Lobby::LobbyWindow* lobby = nullptr;
    // Kept in the fixture so that tab requests are answered for the whole test.
    Mvvm::Subscription tabs;
};

TEST_F(LobbyGameStateTest, TheThemeTabOpensOnlyTheFirstTimeTheLobbyShows) {
    AddLobbyWindow();
    ASSERT_TRUE(GoTo<LobbyGameState>());
    EXPECT_TRUE(lobby->Visibility());
    EXPECT_TRUE(lobbyViewModel->ThemeViewVisible());
    EXPECT_FALSE(client->StateMachine()->GetState<LobbyGameState>()->FirstExecute());

    // Selects the other tab before leaving. If the second visit opened the theme tab again, the
    // last two expectations would fail.
    lobbyViewModel->SettingsViewVisibleCommand().Execute();
    ASSERT_TRUE(GoTo<ElsewhereState>());
    EXPECT_FALSE(lobby->Visibility());
    ASSERT_TRUE(GoTo<LobbyGameState>());
    EXPECT_TRUE(lobby->Visibility());
    EXPECT_TRUE(lobbyViewModel->SettingsViewVisible());
    EXPECT_FALSE(lobbyViewModel->ThemeViewVisible());
}

// Leaving hides every window of "MAIN", dialogs too, going over the windows there were when it began: a
// window that a hide opens is not in that list.
TEST_F(LobbyGameStateTest, LeavingHidesTheMainWindowsItFoundWhenItBegan) {
    AddLobbyWindow();
    ASSERT_TRUE(GoTo<LobbyGameState>());
    Content::Common::SelectDialogWindow* question = gui->GetOrCreateConfirmDialogWindow();
    ASSERT_TRUE(question);
    question->Show(true);
    Content::Common::SelectDialogWindow* opened = nullptr;
    Mvvm::Subscription opening =
        lobby->SubscribeStateChanged([&](Mvvm::Window&, Mvvm::WindowState, Mvvm::WindowState state) {
            // This state is reported while the lobby is being hidden, so the second dialog appears
            // in the middle of the leaving state's pass over the windows. The test of opened keeps
            // it to one dialog.
            if (state == Mvvm::WindowState::EXIT_ANIMATION_BEGIN && !opened) {
                opened = gui->GetOrCreateConfirmCancelDialogWindow();
                opened->Show(true);
            }
        });

    ASSERT_TRUE(GoTo<ElsewhereState>());
    EXPECT_FALSE(lobby->Visibility());
    EXPECT_FALSE(question->Visibility());
    ASSERT_TRUE(opened);
    // The dialog is in the same container as the hidden windows and still visible, so the pass did
    // not pick up a window added after it began.
    EXPECT_TRUE(gui->MainWindowContainer()->Contains(*opened));
    EXPECT_TRUE(opened->Visibility());
}

// Until the lobby's window exists the lobby is an empty screen, but the game does not stop behind the cover.
TEST_F(LobbyGameStateTest, WithoutItsWindowTheLobbyStillFadesTheCoverOut) {
    // AddLobbyWindow is not called here. GoTo succeeds only with the cover gone, so this assertion
    // is itself the check of the fade.
    ASSERT_TRUE(GoTo<LobbyGameState>());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "No lobby window in the window cache"));
    ASSERT_TRUE(GoTo<ElsewhereState>());
}

TEST_F(LobbyGameStateTest, TheColouringScreenLeadsBackToTheLobby) {
    auto* state = client->StateMachine()->GetState<LobbyGameState>();
    EXPECT_TRUE(dynamic_cast<Content::GameState::IColoringReturnState*>(state));
}

}  // namespace
}  // namespace LobbyTests
