/*
 * Tests what follows the confirmation of a diorama's last object: the completion view, its timed
 * event, the way back to the main view and the review questions. Most tests enter a diorama with
 * one object confirmed and the other waiting, confirm the second one and then drive views,
 * commands and dialog buttons while ticking frames. Extra dioramas exist as table rows to raise
 * the completed count, which decides whether the review prompt comes. Their rows must be added
 * before the diorama is entered, because entering creates the game data, and their objects can be
 * confirmed only afterwards.
 */
#include <gtest/gtest.h>

#include "game/data/ColoringObjectTable.h"
#include "game/data/DioramaTable.h"
#include "game/data/GameDataService.h"
#include "game/data/PlayerGameData.h"
#include "game/data/Table.h"
#include "game/data/TutorialGameData.h"
#include "game/devpanel/AdminMessage.h"
#include "game/diorama/DioramaPlayCompleteView.h"
#include "game/diorama/DioramaPlayCompleteViewModel.h"
#include "game/lobby/LobbyGameState.h"
#include "game/ui/LocStrings.h"
#include "game/ui/SelectDialogWindow.h"
#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "tests/game/diorama/DioramaPlayFixture.h"

namespace DioramaPlayTests {
namespace {

using Content::DioramaPlay::DioramaPlayCompleteViewModel;

// The helpers that use ASSERT return void, and a failed ASSERT leaves just the helper; the test
// body carries on after it.
class DioramaPlayCompleteTest : public DioramaPlayTest {
protected:
    /// Diorama 100034 of two objects, the first confirmed and the second waiting for its notice; entered.
    void EnterBeforeTheLastConfirmation() {
        // The rows come first because NewGame prepares the tables and creates the game data that
        // Object looks up. The object states are then set before Enter, so the diorama opens with
        // them in place.
        AddDiorama(100034, {{103401, "House"}, {103402, "Oak"}});
        NewGame();
        client->GameDataService()->GetTutorialGameData()->SetTutorialCompleted(true);
        Object(103401)->SetComplteNotice(ColoringCompleteState::Completed);
        Object(103402)->SetComplteNotice(ColoringCompleteState::FirstCompleteNotice);
        ASSERT_TRUE(Enter(100034));
    }
    /// Confirms the last object and ticks until the completion view shows.
    void CompleteTheDiorama() {
        // Needs EnterBeforeTheLastConfirmation to have run, since it confirms the second object of
        // that diorama by its id.
        Main().CompleteFirstColoringCommand().Execute(103402);
        ASSERT_TRUE(TickUntil([this] { return CompleteView().Visibility(); }));
    }
    /// Adds `count` one-object dioramas (their rows only) whose object is confirmed.
    void AddCompletedDioramas(int count) {
        // Rows alone confirm nothing; CompleteTheExtraDioramas does that once the game data
        // exists. Diorama 200000 + i owns object 300000 + i, so a count of 20 ends at 200019 and
        // 300019.
        for (int i = 0; i < count; ++i) {
            auto row = std::make_shared<DioramaTable>();
            row->Id = 200000 + i;
            row->IsAvailable = true;
            row->ThemeId = 2;
            Table::Add<DioramaTable>(Table::DioramaTable, row->Id, row);
            auto object = std::make_shared<ColoringObjectTable>();
            object->Id = 300000 + i;
            object->DioramaId = row->Id;
            Table::Add<ColoringObjectTable>(Table::ColoringObjectTable, object->Id, object);
        }
    }
    // Uses the ids made by AddCompletedDioramas, so the count must not exceed the one given there.
    void CompleteTheExtraDioramas(int count) {
        for (int i = 0; i < count; ++i)
            Object(300000 + i)->SetComplteNotice(ColoringCompleteState::Completed);
    }
    Content::DioramaPlay::DioramaPlayCompleteView& CompleteView() const {
        return *window->themePlayCompleteView;
    }
    DioramaPlayCompleteViewModel& Complete() const { return *viewModel->DioramaPlayCompleteViewModel(); }
    // The fun, review and feedback questions appear in this same window, so tests tell them apart
    // by the message text.
    Content::Common::SelectDialogWindow* Dialog() const { return gui->GetOrCreateReviewDialogWindow(); }
    // A hidden dialog does not count, even if its text still matches.
    bool DialogShows(std::string_view message) const {
        Content::Common::SelectDialogWindow* dialog = Dialog();
        return dialog && dialog->Visibility() && dialog->Message && dialog->Message->GetText() == message;
    }
    /// Waits for the event's end, confirms the completion view and ticks past the dialog's 0.1 s.
    void Confirm() {
        ASSERT_TRUE(TickUntil([this] { return Complete().ConfirmEnabled(); }));
        CompleteView().ConfirmButton->Press();
        // At 60 frames a second this is 12 frames, twice the dialog's delay.
        TickSeconds(0.2);
    }
};

// Samples the button on both sides of the event's end: about 0.1 s before it, then 0.2 s later,
// about 0.1 s after it.
TEST_F(DioramaPlayCompleteTest, TheConfirmButtonShowsOnlyOnceTheEventHasPlayed) {
    EnterBeforeTheLastConfirmation();
    CompleteTheDiorama();
    EXPECT_FALSE(MainView().Visibility());
    EXPECT_FALSE(CompleteView().ConfirmButton->GetGameObject()->ActiveSelf());
    TickSeconds(DioramaEventSeconds - 0.1);
    EXPECT_FALSE(CompleteView().ConfirmButton->GetGameObject()->ActiveSelf());
    TickSeconds(0.2);
    EXPECT_TRUE(CompleteView().ConfirmButton->GetGameObject()->ActiveSelf());

    Confirm();
    EXPECT_FALSE(CompleteView().Visibility());
    EXPECT_TRUE(MainView().Visibility());
    EXPECT_EQ(Main().ColoringObjectCountText(), "2/2");
}

// Back during the event takes the confirm path at once; the event's routine plays on to its end behind
// the main view.
TEST_F(DioramaPlayCompleteTest, BackDuringTheEventReturnsToTheMainViewWhileTheEventPlaysOn) {
    EnterBeforeTheLastConfirmation();
    CompleteTheDiorama();
    // Has to be shorter than the event, or the button check right after Back would no longer catch
    // it running.
    TickSeconds(0.5);
    window->OnBack();
    EXPECT_FALSE(CompleteView().Visibility());
    EXPECT_TRUE(MainView().Visibility());
    EXPECT_FALSE(Complete().ConfirmEnabled());
    // A whole event length on top of the half second already spent, so the end is certainly
    // passed.
    TickSeconds(DioramaEventSeconds);
    EXPECT_TRUE(Complete().ConfirmEnabled());
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

// Back during the event and then out of the diorama: the event ends with its world.
TEST_F(DioramaPlayCompleteTest, LeavingTheDioramaDuringTheEventEndsIt) {
    EnterBeforeTheLastConfirmation();
    CompleteTheDiorama();
    // The first Back leaves the completion view for the main view, the second leaves the diorama
    // for the lobby.
    window->OnBack();
    window->OnBack();
    ASSERT_TRUE(
        TickUntil([this] { return IsActive<Content::GameState::LobbyGameState>() && !CoverShown(); }));
    TickSeconds(DioramaEventSeconds + 0.5);
    // The time ticked is longer than the event, so a routine that had outlived the world would
    // have enabled the button by now.
    EXPECT_FALSE(Complete().ConfirmEnabled());
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

TEST_F(DioramaPlayCompleteTest, TheReviewPromptComesAtItsCountsOfCompletedDioramas) {
    AddCompletedDioramas(20);
    EnterBeforeTheLastConfirmation();
    int prompts = 0;
    // Counts the requests themselves, independently of what the dialog shows.
    Mvvm::Subscription counting = Complete().ReviewRequest().Subscribe([&](const auto&) { ++prompts; });
    // Sets the state on the data directly, without the confirm command that CompleteTheDiorama
    // uses.
    Object(103402)->SetComplteNotice(ColoringCompleteState::Completed);
    // The diorama on show is one of the completed ones; the extra ones make up the rest.
    for (int count : {1, 2, 3, 4, 5, 9, 10, 11, 15, 16, 20, 21}) {
        SCOPED_TRACE(count);
        // For a count of 4, objects 300000 to 300002 are confirmed and the entered diorama is the
        // fourth. A count of 1 confirms none of the extras, and 21 confirms all twenty. The rest
        // are reset, so no pass depends on the one before.
        for (int i = 0; i < 20; ++i)
            Object(300000 + i)
                ->SetComplteNotice(i < count - 1 ? ColoringCompleteState::Completed
                                                 : ColoringCompleteState::NotCompleted);
        // The counter runs on through the passes, so each pass compares against its own starting
        // value.
        const int before = prompts;
        Complete().StopCompleteEventCommand().Execute();
        // The counts in the loop include neighbours of these values, such as 3, 5, 9 and 11, to
        // show that the prompt comes at the exact number and not from it onwards.
        const bool milestone = count == 2 || count == 4 || count == 10 || count == 15 || count == 20;
        EXPECT_EQ(prompts - before, milestone ? 1 : 0);
        EXPECT_EQ(client->GameDataService()->GetCompletedDioramaCount(), count);
        TickSeconds(0.2);
        // Answered "no" by a touch outside, then the feedback question too.
        for (int answer = 0; answer < 2 && Dialog()->Visibility(); ++answer) {
            // At most two dialogs follow each other, and none where no prompt came. Closing them
            // here keeps an open dialog out of the next pass.
            Dialog()->Cancel();
            TickSeconds(0.2);
        }
    }
}

TEST_F(DioramaPlayCompleteTest, AgreeingLeadsToTheStoreAndTheFlagKeepsThePromptAway) {
    // One extra diorama plus the entered one makes two, the lowest count that prompts.
    AddCompletedDioramas(1);
    EnterBeforeTheLastConfirmation();
    CompleteTheExtraDioramas(1);
    CompleteTheDiorama();
    TickSeconds(DioramaEventSeconds + 0.1);
    auto player = client->GameDataService()->GetPlayerGameData();

    Confirm();
    ASSERT_TRUE(DialogShows(LocStrings::Review_FunQuestion_Msg.ToString()));
    Dialog()->ConfirmButton->Press();
    TickSeconds(0.2);
    ASSERT_TRUE(DialogShows(LocStrings::Review_RequestReview_Msg.ToString()));
    // Agreeing to the first question is not enough to set the flag; it is set when the review
    // request itself is confirmed.
    EXPECT_FALSE(player->ReviewRequestConfirmed());
    // The list of opened addresses may already hold entries, so the test compares its growth and
    // not its absolute size.
    const std::size_t opened = Engine::Application::OpenedUrls().size();
    Dialog()->ConfirmButton->Press();
    EXPECT_TRUE(player->ReviewRequestConfirmed());
    ASSERT_EQ(Engine::Application::OpenedUrls().size(), opened + 1);
    EXPECT_NE(Engine::Application::OpenedUrls().back().find("market://details?id="), std::string::npos);

    // The prompt never comes again, whatever the count.
    int prompts = 0;
    Mvvm::Subscription counting = Complete().ReviewRequest().Subscribe([&](const auto&) { ++prompts; });
    // The count is still 2, which would prompt with the flag clear, so the flag alone accounts for
    // the silence.
    Complete().StopCompleteEventCommand().Execute();
    EXPECT_EQ(prompts, 0);
}

// A touch outside the question is the negative answer: the feedback question follows, and its confirm
// opens the feedback mail; nothing on this path sets the flag.
TEST_F(DioramaPlayCompleteTest, ATouchOutsideTheQuestionLeadsToTheFeedbackMail) {
    Engine::Settings::Set("supportMailAddress", "support@brimlow.example");
    AddCompletedDioramas(1);
    EnterBeforeTheLastConfirmation();
    CompleteTheExtraDioramas(1);
    CompleteTheDiorama();
    auto player = client->GameDataService()->GetPlayerGameData();

    Confirm();
    ASSERT_TRUE(DialogShows(LocStrings::Review_FunQuestion_Msg.ToString()));
    // Stops the test here if the dialog has no outside button, since the next line dereferences
    // it.
    ASSERT_TRUE(Dialog()->OutsideButton);
    Dialog()->OutsideButton->Press();
    TickSeconds(0.2);
    ASSERT_TRUE(DialogShows(LocStrings::Review_RequestFeedback_Msg.ToString()));
    const std::size_t opened = Engine::Application::OpenedUrls().size();
    Dialog()->ConfirmButton->Press();
    ASSERT_EQ(Engine::Application::OpenedUrls().size(), opened + 1);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the address may be followed by more.
    EXPECT_EQ(Engine::Application::OpenedUrls().back().rfind("mailto:support@brimlow.example", 0), 0u);
    EXPECT_FALSE(player->ReviewRequestConfirmed());
}

TEST_F(DioramaPlayCompleteTest, DecliningTheReviewLeavesTheFlagClear) {
    AddCompletedDioramas(1);
    EnterBeforeTheLastConfirmation();
    CompleteTheExtraDioramas(1);
    CompleteTheDiorama();
    Confirm();
    // The first question is answered yes without checking its text; the check on the review
    // message below would fail had another dialog been open.
    Dialog()->ConfirmButton->Press();
    TickSeconds(0.2);
    ASSERT_TRUE(DialogShows(LocStrings::Review_RequestReview_Msg.ToString()));
    const std::size_t opened = Engine::Application::OpenedUrls().size();
    Dialog()->CancelButton->Press();
    EXPECT_FALSE(client->GameDataService()->GetPlayerGameData()->ReviewRequestConfirmed());
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), opened);
}

// The second object is still unconfirmed here, so the command plays the event without the diorama
// being complete.
TEST_F(DioramaPlayCompleteTest, TheDeveloperTestCommandPlaysTheCompletionEvent) {
    EnterBeforeTheLastConfirmation();
    client->Messenger().Publish(
        Admin::AdminMessage::Channel,
        Admin::AdminMessage(this, Admin::AdminMessageType::DioramaTestPlay_PlayDioramaCompleteEvent));
    // No frame runs between publishing and this check, so the view has to change while the message
    // is being delivered.
    EXPECT_TRUE(CompleteView().Visibility());
    EXPECT_FALSE(MainView().Visibility());
    TickSeconds(DioramaEventSeconds + 0.1);
    EXPECT_TRUE(Complete().ConfirmEnabled());
}

}  // namespace
}  // namespace DioramaPlayTests
