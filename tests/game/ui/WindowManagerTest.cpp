/*
 * Runs the GUI manager from the test fixture through its window containers, its cache of windows
 * by template path, its asynchronous loads and its handling of the back key. Small helper types
 * supply the other side of each exchange: windows that do or do not handle back, game states that
 * idle, a dialog opener that records, and a locator whose load ends on demand. The tests build
 * windows by hand or through templates, attach them to a container, and read the result from
 * counters, cache lookups and the active state type. Order matters throughout: a window gets its
 * manager before it is created, and frames must run before a state change or a load shows its
 * effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/states/BaseState.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/core/states/LaunchGameState.h"
#include "game/core/states/StartupGameState.h"
#include "game/lobby/LobbyViewModel.h"
#include "game/lobby/LobbyWindow.h"
#include "game/ui/IBackableInterface.h"
#include "game/ui/IConfirmCancelDialogOpener.h"
#include "game/ui/LoadingViewModel.h"
#include "game/ui/LoadingWindow.h"
#include "platform/engine/Input.h"
#include "platform/engine/Loop.h"
#include "platform/mvvm/views/WindowContainer.h"
#include "tests/game/GuiTest.h"

namespace {

using Content::BrimlowGUIManager;
using Content::Common::LoadingWindow;

// Counts the back calls it receives, so a test can tell a handled key (the count rises by one)
// from an ignored one (the count stays).
class BackableWindow : public Mvvm::Window, public GameFramework::IBackableInterface {
public:
    void OnBack() override { ++backs; }
    int backs = 0;
};

// Has no back interface and is the root class of no template used here, so it serves both as a
// current window that cannot handle back and as the wrong class for a template.
class PlainWindow : public Mvvm::Window {};

/// A state of the game flow after start-up (the lobby's place): it runs until told to leave.
class IdleState : public GameFramework::FSM::BaseState {
public:
    // Yields once per frame while the state machine keeps it in Execute, then reports that its
    // exit is complete. Without the yield the loop would never give control back, and the state
    // could not be told to leave.
    Engine::Routine Execute() override {
        while (_stateInternalState == GameFramework::FSM::StateInternalStates::Execute)
            co_await Engine::NextFrame{};
        _FSM->OnStateExitComplete();
    }
};

/// Derived from the start-up state: only the start-up state itself holds the back key back.
class DerivedStartupState : public Content::GameState::StartupGameState {
public:
    // Replaces the start-up state's own routine with the same idle loop, so the state keeps its
    // base type but does none of the base's work and stays active until told to leave.
    Engine::Routine Execute() override {
        while (_stateInternalState == GameFramework::FSM::StateInternalStates::Execute)
            co_await Engine::NextFrame{};
        _FSM->OnStateExitComplete();
    }
};

// Takes the place of the dialog: it shows nothing, and the test plays the user by calling the
// stored callback with an answer code.
class RecordingOpener : public Content::IConfirmCancelDialogOpener {
public:
    void ShowConfirmCancelDialogWindow(std::string_view message, std::string_view confirm,
                                       std::string_view cancel, std::function<void(int)> done) override {
        // Joining the three texts with a bar lets one string comparison check their values and
        // their order together.
        asked.push_back(std::string(message) + "|" + std::string(confirm) + "|" + std::string(cancel));
        // Only the newest callback is kept, so a test must answer the question asked last.
        callback = std::move(done);
    }
    std::vector<std::string> asked;
    std::function<void(int)> callback;
};

class WindowManagerTest : public GameTests::GuiTest {
protected:
    // Builds a window without a template, so the path cache knows nothing of it. The manager is
    // set before Create, and the window is not shown: the caller does that when it should become
    // current. The returned pointer does not own the window.
    template <class T>
    T* AddWindow(Mvvm::WindowManager& manager, const std::string& name) {
        auto* object = Engine::GameObject::Create(name, nullptr, Engine::GameObject::TransformKind::Rect);
        auto* window = object->AddComponent<T>();
        window->SetWindowManager(&manager);
        window->Create();
        return window;
    }

    Mvvm::WindowContainer* Main() { return gui->MainWindowContainer(); }
    Mvvm::WindowContainer* Forground() { return gui->ForgroundWindowContainer(); }
};

TEST_F(WindowManagerTest, ContainersAreShownActivatedAndTheForegroundLiesInFront) {
    ASSERT_TRUE(Main());
    ASSERT_TRUE(Forground());
    EXPECT_EQ(Main()->ObjectName(), "MAIN");
    EXPECT_EQ(Forground()->ObjectName(), "FORGROUND");
    // The vector comparison checks order as well as content: MAIN comes first and FORGROUND last,
    // which is what puts the foreground in front.
    EXPECT_EQ(gui->Windows(), (std::vector<Mvvm::Window*>{Main(), Forground()}));
    EXPECT_TRUE(Main()->Visibility());
    EXPECT_TRUE(Main()->IsActivated());
    EXPECT_TRUE(Forground()->IsActivated());
}

TEST_F(WindowManagerTest, TheCacheLoadsATemplateOnceAndKeepsTheFirstWindow) {
    auto first = std::make_shared<Content::Common::LoadingViewModel>();
    auto second = std::make_shared<Content::Common::LoadingViewModel>();
    // The first request for a path loads the template, creates the window and attaches it to the
    // given container, but leaves it hidden.
    auto* window = gui->GetOrCreateWindow<LoadingWindow>(
        Locator(), Main(), BrimlowGUIManager::TemplatePath_ProcessingWindow, first);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsCreated());
    EXPECT_FALSE(window->Visibility());
    EXPECT_EQ(window->GetWindowType(), Mvvm::WindowType::PROGRESS);
    EXPECT_EQ(window->GetWindowManager(), Main());
    EXPECT_EQ(gui->GetOrCreateWindow<LoadingWindow>(Locator(), Main(),
                                                    BrimlowGUIManager::TemplatePath_ProcessingWindow, second),
              window);
    EXPECT_EQ(window->GetDataContext(), first);  // the second view model is ignored
    EXPECT_EQ(Main()->Count(), 1);
    EXPECT_EQ(gui->GetWindowByTemplateName(BrimlowGUIManager::TemplatePath_ProcessingWindow), window);

    // The first registration of a path wins; a path never registered has nothing.
    auto* other = AddWindow<PlainWindow>(*Main(), "Other");
    // Registering another live window under a taken path must not displace the cached one, or
    // later lookups would return a window of the wrong class.
    gui->AddWindowByTemplateName(BrimlowGUIManager::TemplatePath_ProcessingWindow, other);
    EXPECT_EQ(gui->GetWindowByTemplateName(BrimlowGUIManager::TemplatePath_ProcessingWindow), window);
    EXPECT_EQ(gui->GetWindowByTemplateName("Prefabs/GUI/Common/Nowhere"), nullptr);

    // A missing template caches nothing.
    EXPECT_EQ(gui->GetOrCreateWindow<LoadingWindow>(Locator(), Main(), "Prefabs/GUI/Common/Nowhere", nullptr),
              nullptr);
    EXPECT_EQ(gui->GetWindowByTemplateName("Prefabs/GUI/Common/Nowhere"), nullptr);
    // A template whose root is not of the class caches nothing either.
    EXPECT_EQ(gui->GetOrCreateWindow<PlainWindow>(Locator(), Main(),
                                                  BrimlowGUIManager::TemplatePath_CommercialWindow, nullptr),
              nullptr);

    // A cached window that was destroyed is replaced by the next copy.
    Engine::Object::Destroy(window->GetGameObject());
    // From here on the old pointer must not be used. The new window is therefore checked against
    // the cache and not against the old address, which the allocator may hand out again.
    Tick();
    auto* again = gui->GetOrCreateWindow<LoadingWindow>(
        Locator(), Main(), BrimlowGUIManager::TemplatePath_ProcessingWindow, second);
    ASSERT_TRUE(again);
    EXPECT_EQ(gui->GetWindowByTemplateName(BrimlowGUIManager::TemplatePath_ProcessingWindow), again);
    // A further request with no view model still returns the replacement, which shows that it was
    // cached under the path and not merely returned.
    EXPECT_EQ(gui->GetOrCreateWindow<LoadingWindow>(
                  Locator(), Main(), BrimlowGUIManager::TemplatePath_ProcessingWindow, nullptr),
              again);
}

TEST_F(WindowManagerTest, AsynchronousLoadCachesTheWindowWithItsViewModel) {
    auto viewModel = std::make_shared<Content::Common::LoadingViewModel>();
    client->StartCoroutine(gui->LoadWindowAsync<LoadingWindow>(
        Locator(), Forground(), BrimlowGUIManager::TemplatePath_LoadingWindow, viewModel));
    Tick();
    auto* cover = dynamic_cast<LoadingWindow*>(
        gui->GetWindowByTemplateName(BrimlowGUIManager::TemplatePath_LoadingWindow));
    ASSERT_TRUE(cover);
    // The window is found both by path in the manager and by type in the foreground container, so
    // the asynchronous route registers it in the same two places as the synchronous one.
    EXPECT_EQ(Forground()->Find<LoadingWindow>(), cover);
    EXPECT_EQ(cover->GetDataContext(), viewModel);
    EXPECT_TRUE(cover->IsCreated());
    EXPECT_EQ(cover->ToolTipText->GetText(), "Loading...");
}

/// A locator whose asynchronous loads complete when the test says so.
class PendingLocator : public Mvvm::IUIViewLocator {
public:
    Mvvm::WindowManager* GetDefaultWindowManager() override { return nullptr; }
    // The test keeps this handle and the loader returns it, so setting a result here completes the
    // load the coroutine is waiting for.
    Mvvm::ProgressResult<float, Engine::Ref<Engine::Component>> pending =
        Mvvm::ProgressResult<float, Engine::Ref<Engine::Component>>::Create();

protected:
    // The synchronous route yields nothing, so a window can come from this locator only through
    // the pending result.
    Engine::Component* LoadViewComponent(std::string_view, const ComponentMatch&) override { return nullptr; }
    Mvvm::ProgressResult<float, Engine::Ref<Engine::Component>> LoadViewComponentAsync(
        std::string_view, ComponentMatch) override {
        return pending;
    }
};

TEST_F(WindowManagerTest, AnAsynchronousLoadThatOutlivesTheManagerLeavesItsWindowAlone) {
    PendingLocator locator;
    // The client starts the coroutine, not the GUI object, so the load is still pending after the
    // GUI is destroyed below.
    Engine::Coroutine running = client->StartCoroutine(gui->LoadWindowAsync<LoadingWindow>(
        locator, Main(), BrimlowGUIManager::TemplatePath_LoadingWindow, nullptr));
    ASSERT_TRUE(running.IsRunning());
    Engine::Object::Destroy(gui->GetGameObject());
    Tick();
    // Another manager takes the old one's place, so a window could still be created.
    Engine::GameObject::Create("GUI 2", nullptr, Engine::GameObject::TransformKind::Rect)
        ->AddComponent<BrimlowGUIManager>();

    auto* late = Engine::GameObject::Create("Late", nullptr, Engine::GameObject::TransformKind::Rect)
                     ->AddComponent<LoadingWindow>();
    locator.pending.SetResult(Engine::Ref<Engine::Component>(late));
    Tick();
    // The coroutine must end once its result arrives, yet leave the window uncreated. Creating it
    // would attach it to a container that went away with the old manager.
    EXPECT_FALSE(running.IsRunning());
    EXPECT_FALSE(late->IsCreated());
}

// Walks through the cases in one run with the same back-aware window, whose count is a running
// total: 0 while the key is held back, 1 after the direct call, 2 after the polled key, and 2 from
// then on.
TEST_F(WindowManagerTest, BackKeyFollowsTheDecisionTable) {
    auto opener = std::make_shared<RecordingOpener>();
    gui->SetConfirmCancelDialogOpener(opener);
    auto* backable = AddWindow<BackableWindow>(*Main(), "Dialog");
    backable->Show(true);

    // No state machine yet.
    gui->BackKeyDown();
    EXPECT_EQ(backable->backs, 0);

    // The launch and start-up states ignore the key.
    client->StartGameState();
    // Asserting the active state before each key press makes sure that an unchanged count is due
    // to that state and not to a transition that has already happened.
    ASSERT_EQ(client->StateMachine()->GetActiveStateType(),
              std::type_index(typeid(Content::GameState::LaunchGameState)));
    gui->BackKeyDown();
    Tick();
    ASSERT_EQ(client->StateMachine()->GetActiveStateType(),
              std::type_index(typeid(Content::GameState::StartupGameState)));
    gui->BackKeyDown();
    EXPECT_EQ(backable->backs, 0);

    // Leaves the start-up state for one that does not hold the key back. The frames that follow
    // give the old state time to finish its exit.
    client->StateMachine()->SetNextState<IdleState>(true, true);
    Tick(3);
    ASSERT_EQ(client->StateMachine()->GetActiveStateType(), std::type_index(typeid(IdleState)));

    // A back-aware current window handles the key, also through the manager's per-frame poll.
    gui->BackKeyDown();
    EXPECT_EQ(backable->backs, 1);
    Engine::Input::QueueKey(Engine::KeyCode::Escape, true);
    Tick();
    EXPECT_EQ(backable->backs, 2);

    // While the foreground shows a window (the loading cover) the key is ignored.
    auto* cover = AddWindow<LoadingWindow>(*Forground(), "Cover");
    cover->Show(true);
    gui->BackKeyDown();
    EXPECT_EQ(backable->backs, 2);
    cover->Hide(true);

    // A current window that is neither back-aware nor the lobby: nothing.
    auto* plain = AddWindow<PlainWindow>(*Main(), "Plain");
    // This window is shown after the back-aware one and so becomes current. The count staying at 2
    // shows that the key is not passed on to a window behind the current one.
    plain->Show(true);
    gui->BackKeyDown();
    EXPECT_EQ(backable->backs, 2);
    EXPECT_TRUE(opener->asked.empty());

    // No current main window: nothing.
    plain->Hide(true);
    // Both windows have to be hidden, since one left visible could still be the container's
    // current window.
    backable->Hide(true);
    gui->BackKeyDown();
    EXPECT_EQ(backable->backs, 2);

    // The lobby asks the exit question; only its confirm (-1) quits.
    auto* lobby = Engine::GameObject::Create("Lobby", nullptr, Engine::GameObject::TransformKind::Rect)
                      ->AddComponent<Content::Lobby::LobbyWindow>();
    // The view model goes in before Create, which checks its type and throws when it does not fit.
    lobby->SetDataContext(std::make_shared<Content::Lobby::LobbyViewModel>());
    lobby->SetWindowManager(Main());
    lobby->Create();
    lobby->Show(true);
    gui->BackKeyDown();
    ASSERT_EQ(opener->asked, (std::vector<std::string>{"Game.ExitQuestion|Btn.OK|Btn.Cancel"}));
    opener->callback(-2);
    Tick(2);
    EXPECT_FALSE(Engine::Loop::HasQuit());
    // The first question was already answered, so the key has to ask again, and the recorder then
    // holds the callback of the second question.
    gui->BackKeyDown();
    opener->callback(-1);
    Tick();
    EXPECT_TRUE(Engine::Loop::HasQuit());
}

TEST_F(WindowManagerTest, OnlyTheExactLaunchAndStartupStatesHoldTheBackKeyBack) {
    auto* backable = AddWindow<BackableWindow>(*Main(), "Dialog");
    backable->Show(true);
    client->StartGameState();
    // Asked for while the launch state runs: its own request for the start-up state comes second.
    client->StateMachine()->SetNextState<DerivedStartupState>(true, true);
    Tick(2);
    // The derived type must be active here, otherwise the key press below would test the plain
    // start-up state. A check that accepted derived states would leave the count at 0.
    ASSERT_EQ(client->StateMachine()->GetActiveStateType(), std::type_index(typeid(DerivedStartupState)));
    gui->BackKeyDown();
    EXPECT_EQ(backable->backs, 1);
}

TEST_F(WindowManagerTest, TheLobbyWindowOpensItsThemeTabThroughItsViewModel) {
    auto viewModel = std::make_shared<Content::Lobby::LobbyViewModel>();
    auto* lobby = Engine::GameObject::Create("Lobby", nullptr, Engine::GameObject::TransformKind::Rect)
                      ->AddComponent<Content::Lobby::LobbyWindow>();
    lobby->SetDataContext(viewModel);
    lobby->SetWindowManager(Main());
    // Heard before the window's own handler, which applies the tab and enables the command again.
    int requests = 0;
    // Subscribing before Create puts this handler ahead of the window's own. That is the moment to
    // see the command disabled, as it stays off while a request is being served.
    auto sub = viewModel->TabViewVisibleRequest().Subscribe([&](const Mvvm::InteractionEventArgs<>& args) {
        ++requests;
        EXPECT_FALSE(viewModel->ThemeViewVisibleCommand().IsEnabled());
        args.callback();
    });
    lobby->Create();
    EXPECT_EQ(lobby->ViewModel(), viewModel);
    lobby->OpenThemeWindow();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(viewModel->ThemeViewVisible());
    EXPECT_FALSE(viewModel->SettingsViewVisible());
    EXPECT_TRUE(viewModel->ThemeViewVisibleCommand().IsEnabled());

    // A data context of another type does not make a lobby.
    auto* wrong = Engine::GameObject::Create("Wrong", nullptr, Engine::GameObject::TransformKind::Rect)
                      ->AddComponent<Content::Lobby::LobbyWindow>();
    wrong->SetDataContext(std::make_shared<Content::Common::LoadingViewModel>());
    wrong->SetWindowManager(Main());
    // Setting the data context accepts the wrong type; the mismatch comes out only in Create, as a
    // failed cast.
    EXPECT_THROW(wrong->Create(), std::bad_cast);
}

}  // namespace
