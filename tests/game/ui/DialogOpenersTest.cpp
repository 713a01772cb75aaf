/*
 * Exercises the GUI manager's shared dialogs: each is loaded from its template on first request,
 * kept under its template path and reused by later calls. The tests open a dialog through the
 * manager, tick the loop while it appears, answer by button or back key, and check what the
 * caller's callback received. Because a dialog is shared, a new message can replace one still on
 * screen, and the earlier caller must then get its answer first. Further tests cover templates
 * that fail to load, the advert overlay and the lobby's exit question.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/states/BaseState.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/lobby/LobbyViewModel.h"
#include "game/lobby/LobbyWindow.h"
#include "game/ui/LoadingWindow.h"
#include "game/ui/RewardItemView.h"
#include "game/ui/SelectDialogViewModel.h"
#include "game/ui/SelectDialogWindow.h"
#include "platform/engine/Loop.h"
#include "platform/l10n/LocalizationManager.h"
#include "platform/mvvm/views/WindowContainer.h"
#include "tests/game/GuiTest.h"

namespace {

using Content::BrimlowGUIManager;
using Content::Common::SelectDialogWindow;

// A state that does nothing but wait, so the client has a running state while the test builds its
// own lobby.
class IdleState : public GameFramework::FSM::BaseState {
public:
    Engine::Routine Execute() override {
        // Yields once a frame until the machine moves the state out of Execute, then reports the
        // exit as complete.
        while (_stateInternalState == GameFramework::FSM::StateInternalStates::Execute)
            co_await Engine::NextFrame{};
        _FSM->OnStateExitComplete();
    }
};

class DialogOpenersTest : public GameTests::GuiTest {
protected:
    // Passes true to the component search so that a label on an inactive object is meant to be
    // found as well.
    static std::string Label(const Engine::Ref<Widgets::Button>& button) {
        return button->GetComponentInChildren<Widgets::Text>(true)->GetText();
    }
};

// One row of the table of dialogs: the template path, the manager method that opens it and the
// child elements it must have.
struct Opener {
    const char* path;
    SelectDialogWindow* (BrimlowGUIManager::*open)();
    bool heldViewModel;
    std::vector<const char*> elements;
};

TEST_F(DialogOpenersTest, EachSharedDialogIsLoadedOnceIntoMainWithTheElementsItsCallersNeed) {
    const Opener openers[] = {
        {BrimlowGUIManager::TemplatePath_ConfirmDialogWindow,
         &BrimlowGUIManager::GetOrCreateConfirmDialogWindow,
         false,
         {"Message", "ConfirmButton", "OutsideButton"}},
        {BrimlowGUIManager::TemplatePath_ConfirmCancelDialogWindow,
         &BrimlowGUIManager::GetOrCreateConfirmCancelDialogWindow,
         false,
         {"Message", "ConfirmButton", "CancelButton", "OutsideButton"}},
        {BrimlowGUIManager::TemplatePath_ImageConfirmCancelDialogWindow,
         &BrimlowGUIManager::GetOrCreateImageConfirmCancelDialogWindow,
         false,
         {"Message", "Image", "ConfirmButton", "CancelButton", "OutsideButton"}},
        {BrimlowGUIManager::TemplatePath_ItemRechargeDialogWindow,
         &BrimlowGUIManager::GetOrCreateItemRechargeDialogWindow,
         true,
         {"Message", "Image", "ConfirmButton", "CancelButton", "OutsideButton"}},
        {BrimlowGUIManager::TemplatePath_RewardItemConfirmDialogWindow,
         &BrimlowGUIManager::GetOrCreateRewardItemConfirmDialogWindow,
         true,
         {"Message", "Content", "ConfirmButton", "OutsideButton"}},
        {BrimlowGUIManager::TemplatePath_ReviewDialogWindow,
         &BrimlowGUIManager::GetOrCreateReviewDialogWindow,
         true,
         {"Message", "ConfirmButton", "CancelButton", "OutsideButton"}},
    };
    for (const auto& o : openers) {
        SelectDialogWindow* window = (gui->*o.open)();
        ASSERT_TRUE(window) << o.path;
        EXPECT_EQ(window->GetWindowManager(), gui->MainWindowContainer()) << o.path;
        EXPECT_TRUE(window->IsCreated()) << o.path;
        // Getting a dialog only loads and creates it; showing is a separate step.
        EXPECT_FALSE(window->Visibility()) << o.path;
        EXPECT_EQ(gui->GetWindowByTemplateName(o.path), window) << o.path;
        auto viewModel = window->ViewModel();
        ASSERT_TRUE(viewModel) << o.path;
        // The second call must return the same window, and that window must keep its view model.
        EXPECT_EQ((gui->*o.open)(), window) << o.path;
        EXPECT_EQ(window->ViewModel(), viewModel) << o.path;
        const std::vector<std::pair<std::string, bool>> present = {
            {"Message", bool(window->Message)},           {"Image", bool(window->Image)},
            {"Content", bool(window->Content)},           {"ConfirmButton", bool(window->ConfirmButton)},
            {"CancelButton", bool(window->CancelButton)}, {"OutsideButton", bool(window->OutsideButton)},
        };
        for (const char* element : o.elements) {
            // Passes over entries with other names, so only elements listed for this dialog are
            // required. One that is present but not listed is no error.
            for (const auto& [name, there] : present)
                EXPECT_TRUE(name != element || there) << o.path << " lacks " << element;
        }
    }
    // This dialog's Content holds a reward cell, whose image and count text callers fill in
    // themselves.
    auto* reward = gui->GetOrCreateRewardItemConfirmDialogWindow();
    auto* cell = reward->Content->GetComponent<RewardItemView>();
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->ItemImage);
    EXPECT_TRUE(cell->ItemCountText);

    auto* processing = gui->GetOrCreateProcessingWindow();
    ASSERT_TRUE(processing);
    EXPECT_EQ(gui->GetOrCreateProcessingWindow(), processing);
    EXPECT_EQ(processing->GetWindowManager(), gui->MainWindowContainer());
}

TEST_F(DialogOpenersTest, ANoticeCallsBackOnceWhateverEndsIt) {
    int calls = 0;
    gui->ShowConfirmDialogWindow("Saved.", "Fine", [&] { ++calls; });
    SelectDialogWindow* notice = gui->GetOrCreateConfirmDialogWindow();
    Tick(20);
    ASSERT_TRUE(notice->Visibility());
    EXPECT_EQ(notice->Message->GetText(), "Saved.");
    EXPECT_EQ(Label(notice->ConfirmButton), "Fine");
    EXPECT_FALSE(notice->Title->GetGameObject()->ActiveSelf());
    // A notice has to be answered: a tap beside the dialog does nothing.
    EXPECT_FALSE(notice->OutsideButton->IsInteractableSelf());
    notice->OnBack();  // no cancel button: back confirms
    // Counted before the next tick, so the callback runs within OnBack and does not wait for the
    // window to go.
    EXPECT_EQ(calls, 1);
    Tick(20);
    EXPECT_FALSE(notice->Visibility());

    // A notice replaced while shown still calls back, before the new one takes the dialog.
    int first = 0, second = 0;
    // No tick between the two calls, so the second meets the first while it is still up.
    gui->ShowConfirmDialogWindow("One", "OK", [&] { ++first; });
    gui->ShowConfirmDialogWindow("Two", "OK", [&] {
        ++second;
        // Runs inside the second callback and confirms that the first had been answered by then.
        EXPECT_EQ(first, 1);
    });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(notice->Message->GetText(), "Two");
    notice->ConfirmButton->Press();
    // Pressing the button now belongs to the second notice; the first must not be called again.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    gui->ShowConfirmDialogWindow("No callback", "OK", nullptr);
    Tick(20);
    notice->ConfirmButton->Press();  // nothing to call, nothing breaks
    Tick(20);
    EXPECT_FALSE(notice->Visibility());
}

TEST_F(DialogOpenersTest, AQuestionReportsConfirmAndCancelAndAReplacedOneHearsCancel) {
    std::vector<int> results;
    auto record = [&](int r) { results.push_back(r); };
    SelectDialogWindow* question = gui->GetOrCreateConfirmCancelDialogWindow();
    // The answers are stored as functions so that each press happens only after its question has
    // been shown. Confirm reports -1; the cancel button and the back key both report -2.
    const struct {
        std::function<void()> answer;
        int result;
    } cases[] = {
        {[&] { question->ConfirmButton->Press(); }, -1},
        {[&] { question->CancelButton->Press(); }, -2},
        {[&] { question->OnBack(); }, -2},
    };
    for (const auto& c : cases) {
        // The one list serves all cases, so it is emptied to check that each answer is reported
        // exactly once.
        results.clear();
        gui->ShowConfirmCancelDialogWindow("Leave?", "Leave", "Stay", record);
        Tick(20);
        ASSERT_TRUE(question->Visibility());
        EXPECT_EQ(Label(question->CancelButton), "Stay");
        c.answer();
        EXPECT_EQ(results, std::vector<int>{c.result});
        Tick(20);
        EXPECT_FALSE(question->Visibility());
    }

    results.clear();
    std::vector<int> later;
    gui->ShowConfirmCancelDialogWindow("First", "OK", "Cancel", record);
    gui->ShowConfirmCancelDialogWindow("Second", "OK", "Cancel", [&](int r) { later.push_back(r); });
    // Being replaced counts as cancel for the first question, and it hears this before anyone
    // presses a button.
    EXPECT_EQ(results, std::vector<int>{-2});
    question->ConfirmButton->Press();
    // Still a single entry: the confirm went to the second question alone.
    EXPECT_EQ(results, std::vector<int>{-2});
    EXPECT_EQ(later, std::vector<int>{-1});
}

TEST_F(DialogOpenersTest, ADialogThatCannotLoadAnswersAtOnceAndCachesNothing) {
    // The templates are removed before either dialog is first asked for; a window already loaded
    // would be reused and the missing file never noticed.
    std::filesystem::remove(Resources() /
                            (std::string(BrimlowGUIManager::TemplatePath_ConfirmDialogWindow) + ".json"));
    std::filesystem::remove(
        Resources() / (std::string(BrimlowGUIManager::TemplatePath_ConfirmCancelDialogWindow) + ".json"));
    int notices = 0;
    std::vector<int> results;
    gui->ShowConfirmDialogWindow("Lost", "OK", [&] { ++notices; });
    gui->ShowConfirmCancelDialogWindow("Lost", "OK", "Cancel", [&](int r) { results.push_back(r); });
    // The answers arrive within the calls, with no tick. A notice counts as acknowledged and a
    // question as cancelled, so a caller waiting for its callback is not left hanging.
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(results, std::vector<int>{-2});
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, BrimlowGUIManager::TemplatePath_ConfirmDialogWindow));
    // A failed load must leave no entry under the path.
    EXPECT_EQ(gui->GetWindowByTemplateName(BrimlowGUIManager::TemplatePath_ConfirmDialogWindow), nullptr);
    EXPECT_EQ(gui->GetOrCreateConfirmCancelDialogWindow(), nullptr);
}

TEST_F(DialogOpenersTest, TheAdvertOverlayShowsAndHidesAndAFirstHideCreatesItHidden) {
    // Hiding comes first on purpose: it must cope with an overlay that does not exist yet, and
    // leaves it created but not visible.
    gui->HideCommercialDialogWindow();
    auto* overlay = dynamic_cast<Content::Common::LoadingWindow*>(
        gui->GetWindowByTemplateName(BrimlowGUIManager::TemplatePath_CommercialWindow));
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->Visibility());
    gui->ShowCommercialDialogWindow();
    Tick(20);
    EXPECT_TRUE(overlay->Visibility());
    EXPECT_EQ(gui->MainWindowContainer()->Current(), overlay);
    gui->HideCommercialDialogWindow();
    Tick(20);
    EXPECT_FALSE(overlay->Visibility());
}

TEST_F(DialogOpenersTest, TheBackKeyInTheLobbyAsksTheExitQuestionInTheCurrentLanguage) {
    client->StartGameState();
    // Puts the idle state in place of whatever the game state started, since the test supplies the
    // lobby window itself.
    client->StateMachine()->SetNextState<IdleState>(true, true);
    Tick(3);
    // The lobby is built by hand on a bare object, without a template; it needs the data context
    // and the window manager before Create.
    auto* lobby = Engine::GameObject::Create("Lobby", nullptr, Engine::GameObject::TransformKind::Rect)
                      ->AddComponent<Content::Lobby::LobbyWindow>();
    lobby->SetDataContext(std::make_shared<Content::Lobby::LobbyViewModel>());
    lobby->SetWindowManager(gui->MainWindowContainer());
    lobby->Create();
    lobby->Show(true);

    gui->BackKeyDown();
    Tick(20);
    SelectDialogWindow* question = gui->GetOrCreateConfirmCancelDialogWindow();
    ASSERT_TRUE(question->Visibility());
    EXPECT_EQ(question->Message->GetText(), "Do you want to quit the game?");
    EXPECT_EQ(Label(question->ConfirmButton), "OK");
    EXPECT_EQ(Label(question->CancelButton), "Cancel");

    // A second back reaches the question itself: it cancels, and the game goes on.
    gui->BackKeyDown();
    // Time for the question to close, so that the third back reaches the lobby again and not the
    // question.
    Tick(20);
    EXPECT_FALSE(question->Visibility());
    EXPECT_FALSE(Engine::Loop::HasQuit());

    gui->BackKeyDown();
    Tick(20);
    // Only confirming quits; the cancelled round before it left the loop running.
    question->ConfirmButton->Press();
    Tick(3);
    EXPECT_TRUE(Engine::Loop::HasQuit());
}

}  // namespace
