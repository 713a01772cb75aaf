/*
 * Drives the diorama play screen through its main view model's commands and checks the object
 * states, world materials, counted events, tutorial and save file that result. A test adds a
 * diorama, lets NewGame make the game data from the tables, sets object states and then calls
 * Enter, since the screen builds its notices from the states it finds on entry. Commands change
 * the state at once; what follows an event is reached by ticking game time, 1.0 s for an object's
 * event and 2.0 s for the diorama's. Requests are observed through subscriptions that count their
 * raises.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include "game/coloring/ColoringGameState.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/data/GameDataSave.h"
#include "game/data/GameDataService.h"
#include "game/data/PlayerTable.h"
#include "game/data/Table.h"
#include "game/data/TableDataManager.h"
#include "game/data/TutorialGameData.h"
#include "game/devpanel/AdminMessage.h"
#include "game/diorama/DioramaPlayCompleteView.h"
#include "game/diorama/DioramaPlayCompleteViewModel.h"
#include "game/lobby/LobbyGameState.h"
#include "platform/storage/SaveFacility.h"
#include "platform/widgets/Button.h"
#include "tests/game/diorama/DioramaPlayFixture.h"

namespace DioramaPlayTests {
namespace {

using Content::GameState::ColoringGameState;
using Content::GameState::LobbyGameState;
using AdminType = Admin::AdminMessageType;

/// Counts the raises of a request without payload.
class RaiseCounter {
public:
    // The handler captures this, so a counter has to stay at the address where it was built; the
    // tests keep each one as a local variable.
    explicit RaiseCounter(Mvvm::InteractionRequest<>& request)
        : subscription_(request.Subscribe([this](const auto&) { ++count; })) {}
    // Declared before the subscription, so it is initialised before the handler can run and is
    // destroyed after the subscription.
    int count = 0;

private:
    Mvvm::Subscription subscription_;
};

// The helpers read the view's own list of targets, so a test can tell whether a notice exists from
// whether it is shown. The two differ while an object's event plays: the other notices keep their
// entries but are inactive.
class DioramaPlayMainViewModelTest : public DioramaPlayTest {
protected:
    /// Diorama 100034 of three open objects.
    void AddDefaultDiorama() { AddDiorama(100034, {{103401, "House"}, {103402, "Oak"}, {103403, "Duck"}}); }
    // Needs NewGame first, which makes the tutorial data, and goes before Enter where the screen
    // should open as it does after the tutorial.
    void CompleteTutorial() { client->GameDataService()->GetTutorialGameData()->SetTutorialCompleted(true); }
    // Finds the notice by the name of the scene object it belongs to and returns the notice's own
    // active flag, not that of its parents.
    bool NoticeShown(const std::string& name) const {
        for (const auto& info : MainView().ColoringTargetInfos()) {
            if (info.coloringTargetObject && info.coloringTargetObject->Name() == name)
                return info.coloringTargetNoticeObject->ActiveSelf();
        }
        // A missing notice reads the same as a hidden one; NoticeCount tells the two apart.
        return false;
    }
    // Counts hidden notices too: with two waiting objects, confirming one gives 1 although the
    // other is hidden at that moment.
    int NoticeCount() const { return static_cast<int>(MainView().ColoringTargetInfos().size()); }
    // The message is handled before this returns, which is why the tests check object states right
    // after it without a tick.
    void Publish(AdminType type) {
        client->Messenger().Publish(Admin::AdminMessage::Channel, Admin::AdminMessage(this, type));
    }
};

// Confirming a notice: the notice goes and the others hide at once, the count rises, the object's event
// plays, the object turns coloured when it has ended, and the other notices return 0.5 s later.
TEST_F(DioramaPlayMainViewModelTest, ANoticeConfirmationFollowsItsOrderOnTheClock) {
    AddDefaultDiorama();
    NewGame();
    CompleteTutorial();
    Object(103401)->SetComplteNotice(ColoringCompleteState::FirstCompleteNotice);
    Object(103402)->SetComplteNotice(ColoringCompleteState::FirstCompleteNotice);
    ASSERT_TRUE(Enter(100034));
    ASSERT_EQ(NoticeCount(), 2);
    // Makes sure that no save exists yet, so the file found after the command comes from the
    // confirmation.
    ASSERT_FALSE(Content::GameData::GameDataSave::DefaultSaveFileExists());

    Main().CompleteFirstColoringCommand().Execute(103401);
    EXPECT_EQ(Object(103401)->CurrColoringCompleteState(), ColoringCompleteState::Completed);
    EXPECT_TRUE(Content::GameData::GameDataSave::DefaultSaveFileExists());
    // The confirmed notice's entry is gone, while Oak's stays in the list but inactive.
    EXPECT_EQ(NoticeCount(), 1);
    EXPECT_FALSE(NoticeShown("Oak"));
    // The count follows the state and not the materials: House already counts as one of three
    // while it is still uncoloured.
    EXPECT_EQ(Main().ColoringObjectCountText(), "1/3");
    EXPECT_EQ(EventCount("Obj_Complete"), 1);
    EXPECT_FALSE(ShownColoured("House"));

    // The clock stands at 0.9 s after this step and at 1.1 s after the next, one on each side of
    // the end of the 1.0 s event.
    TickSeconds(ObjectEventSeconds - 0.1);
    EXPECT_FALSE(ShownColoured("House"));
    TickSeconds(0.2);
    EXPECT_TRUE(ShownColoured("House"));
    EXPECT_FALSE(NoticeShown("Oak"));
    // Reaches 1.5 s, where the notice is still hidden. The step after it reaches 1.7 s, past the
    // 0.5 s that count from the end of the event.
    TickSeconds(0.4);
    EXPECT_FALSE(NoticeShown("Oak"));
    TickSeconds(0.2);
    EXPECT_TRUE(NoticeShown("Oak"));
    EXPECT_FALSE(window->themePlayCompleteView->Visibility());
    // The streamed operand is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

// Two of the three objects are already confirmed, so Duck's confirmation completes the diorama.
TEST_F(DioramaPlayMainViewModelTest, TheLastConfirmationHandsOverToTheDioramaCompletion) {
    AddDefaultDiorama();
    NewGame();
    CompleteTutorial();
    Object(103401)->SetComplteNotice(ColoringCompleteState::Completed);
    Object(103402)->SetComplteNotice(ColoringCompleteState::Completed);
    Object(103403)->SetComplteNotice(ColoringCompleteState::FirstCompleteNotice);
    ASSERT_TRUE(Enter(100034));
    auto& complete = *viewModel->DioramaPlayCompleteViewModel();

    Main().CompleteFirstColoringCommand().Execute(103403);
    // At 1.05 s the object's event has ended and the diorama's is already counted, yet the main
    // view still stands. The complete view takes its place within the next 0.5 s.
    TickSeconds(ObjectEventSeconds + 0.05);
    EXPECT_TRUE(ShownColoured("Duck"));
    EXPECT_EQ(EventCount("Dio_Complete"), 1);
    EXPECT_TRUE(MainView().Visibility());
    TickSeconds(0.5);
    EXPECT_FALSE(MainView().Visibility());
    EXPECT_TRUE(window->themePlayCompleteView->Visibility());
    EXPECT_FALSE(complete.ConfirmEnabled());
    // Moves from 1.55 s to 3.45 s. The 2.0 s event counts from the opening of the complete view
    // near 1.5 s, so confirming is still disabled here and enabled at 3.65 s.
    TickSeconds(DioramaEventSeconds - 0.1);
    EXPECT_FALSE(complete.ConfirmEnabled());
    TickSeconds(0.2);
    EXPECT_TRUE(complete.ConfirmEnabled());
}

// Two objects confirmed while the first one's event plays both end with the diorama completed; only the
// first to see it hands the completion over.
TEST_F(DioramaPlayMainViewModelTest, OverlappingCompletionsHandTheDioramaCompletionOverOnce) {
    AddDiorama(100034, {{103401, "House"}, {103402, "Oak"}});
    NewGame();
    CompleteTutorial();
    Object(103401)->SetComplteNotice(ColoringCompleteState::FirstCompleteNotice);
    Object(103402)->SetComplteNotice(ColoringCompleteState::FirstCompleteNotice);
    ASSERT_TRUE(Enter(100034));
    RaiseCounter opened(viewModel->OpenDioramaPlayCompleteViewRequest());

    Main().CompleteFirstColoringCommand().Execute(103401);
    // Oak's event starts 0.2 s after House's, so they end near 1.0 s and 1.2 s. Both objects are
    // Completed by the first end, because the state changes on confirmation and not when the event
    // ends.
    TickSeconds(0.2);
    // The notices are hidden now; the object's cell still confirms it.
    Main().ColoringObjectClickCommand().Execute(Object(103402));
    EXPECT_EQ(Object(103402)->CurrColoringCompleteState(), ColoringCompleteState::Completed);
    // Runs the clock to 2.2 s, past both ends and the 0.5 s after them, so a second handover would
    // have had time to show.
    TickSeconds(ObjectEventSeconds + 1.0);
    EXPECT_EQ(EventCount("Dio_Complete"), 1);
    EXPECT_EQ(opened.count, 1);
    EXPECT_TRUE(window->themePlayCompleteView->Visibility());
}

// Leaving while an object's completion event plays ends its routine with the world: nothing of it runs
// against the unloaded scene, and no diorama completion starts later.
TEST_F(DioramaPlayMainViewModelTest, LeavingDuringACompletionEventRunsNoFurtherStep) {
    AddDiorama(100034, {{103401, "House"}, {103402, "Oak"}});
    NewGame();
    CompleteTutorial();
    Object(103401)->SetComplteNotice(ColoringCompleteState::Completed);
    Object(103402)->SetComplteNotice(ColoringCompleteState::FirstCompleteNotice);
    ASSERT_TRUE(Enter(100034));
    RaiseCounter opened(viewModel->OpenDioramaPlayCompleteViewRequest());
    int shown = 0;
    // Visible() is added as a number, so a request to hide adds 0 and one to show adds 1.
    // Subscribing after Enter keeps the raises of the entry out of the count.
    Mvvm::Subscription showing = Main().CompleteNoticeShowOrHideRequest().Subscribe(
        [&](const auto& args) { shown += args.context->Visible(); });

    Main().CompleteFirstColoringCommand().Execute(103402);
    TickSeconds(0.3);
    window->OnBack();
    ASSERT_TRUE(TickUntil([this] { return IsActive<LobbyGameState>() && !CoverShown(); }));
    EXPECT_FALSE(World());
    // About 0.7 s of the event were left on leaving. Two seconds cover that and the 0.5 s delay,
    // so a routine still running would have raised something by now.
    TickSeconds(ObjectEventSeconds + 1.0);
    EXPECT_EQ(EventCount("Dio_Complete"), 0);
    EXPECT_EQ(opened.count, 0);
    EXPECT_EQ(shown, 0);
    // The confirmation itself survives the leaving; what is dropped is the rest of its routine.
    EXPECT_EQ(Object(103402)->CurrColoringCompleteState(), ColoringCompleteState::Completed);
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

// Ads_Reward and Open_A open the colouring screen without the select event, while Free and
// Ads_Inter also send it. A Share object stays closed even when it is Completed. No frame is
// ticked between the cases, so a requested state change stays pending and the diorama screen stays
// in place.
TEST_F(DioramaPlayMainViewModelTest, ACellTapDoesWhatItsObjectsStateAndLockTypeSay) {
    struct Case {
        ObjectLockType lockType;
        ColoringCompleteState state;
        bool opensColouring;
        bool objectSelectEvent;
    };
    // The closed objects first: the first object that opens the colouring screen leaves its request pending.
    const Case cases[] = {
        {ObjectLockType::Share, ColoringCompleteState::NotCompleted, false, false},
        {ObjectLockType::Time, ColoringCompleteState::NotCompleted, false, false},
        {ObjectLockType::Hidden, ColoringCompleteState::NotCompleted, false, false},
        {ObjectLockType::Share, ColoringCompleteState::Completed, false, false},
        {ObjectLockType::Free, ColoringCompleteState::NotCompleted, true, true},
        {ObjectLockType::Ads_Inter, ColoringCompleteState::NotCompleted, true, true},
        {ObjectLockType::Ads_Reward, ColoringCompleteState::NotCompleted, true, false},
        {ObjectLockType::Open_A, ColoringCompleteState::NotCompleted, true, false},
        {ObjectLockType::Free, ColoringCompleteState::Completed, true, true},
    };
    std::vector<ObjectSpec> objects;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        objects.push_back(
            {103400 + static_cast<std::int32_t>(i), "Object" + std::to_string(i), cases[i].lockType});
    AddDiorama(100034, objects);
    NewGame();
    ASSERT_TRUE(Enter(100034));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        auto object = Object(103400 + static_cast<std::int32_t>(i));
        object->SetComplteNotice(c.state);
        // Event counts add up over the cases, so each case compares with the count taken before
        // its own tap.
        const int selects = EventCount("Tuto04_DioScn_ObjSelect");
        ColoringGameState* colouring = Machine()->GetState<ColoringGameState>();
        // Clears the target, so that the object of an earlier case cannot pass for this one.
        colouring->SetColoringTarget(nullptr, true);

        // From the sixth case on, the colouring state is already pending and the next state says
        // nothing about this tap; previewColoringObject decides those cases.
        const bool pendingBefore = Machine()->GetNextStateType().has_value();

        Main().ColoringObjectClickCommand().Execute(object);
        EXPECT_EQ(colouring->previewColoringObject == object, c.opensColouring);
        // The flag matters where the tap opens the screen; for a closed object the condition is
        // false whatever it holds.
        EXPECT_FALSE(colouring->recolor && c.opensColouring);
        if (!pendingBefore) {
            EXPECT_EQ(
                Machine()->GetNextStateType() == std::optional<std::type_index>(typeid(ColoringGameState)),
                c.opensColouring);
        }
        EXPECT_EQ(EventCount("Tuto04_DioScn_ObjSelect") - selects, c.objectSelectEvent ? 1 : 0);
        EXPECT_EQ(object->CurrColoringCompleteState(), c.state);
    }
}

// A waiting notice is confirmed by its cell whatever its lock type; a closed object is no exception.
TEST_F(DioramaPlayMainViewModelTest, ACellTapOnAWaitingNoticeConfirmsItEvenForAClosedObject) {
    AddDiorama(100034, {{103401, "House", ObjectLockType::Share}, {103402, "Oak"}});
    NewGame();
    CompleteTutorial();
    Object(103401)->SetComplteNotice(ColoringCompleteState::FirstCompleteNotice);
    ASSERT_TRUE(Enter(100034));
    // An uncompleted Share object ignores a tap, as the case table above shows; the waiting state
    // takes precedence over the lock type.
    Main().ColoringObjectClickCommand().Execute(Object(103401));
    EXPECT_EQ(Object(103401)->CurrColoringCompleteState(), ColoringCompleteState::Completed);
    EXPECT_FALSE(Machine()->GetNextStateType());
    EXPECT_EQ(Main().ColoringObjectCountText(), "1/2");
}

TEST_F(DioramaPlayMainViewModelTest, TheTutorialDioramaFollowsItsObjectsState) {
    struct Case {
        const char* name;
        std::optional<ColoringCompleteState> target;  // none: the tutorial object is missing
        bool ended;
        int startEvents;
        int endEvents;
        bool finger;
    };
    // The missing object first: the game data keeps every object it has seen.
    const Case cases[] = {
        {"missing", std::nullopt, true, 0, 0, false},
        {"not coloured", ColoringCompleteState::NotCompleted, false, 1, 0, true},
        {"waiting for its notice", ColoringCompleteState::FirstCompleteNotice, false, 0, 0, true},
        {"confirmed", ColoringCompleteState::Completed, true, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tables are shared by all rounds. Each round starts from empty ones, so the player
        // row has to be put in again before NewGame makes the game data from them.
        Table::ClearForTests();
        Content::TableDataManager::Instance()->ResetCountsForTests();
        auto player = std::make_shared<PlayerTable>();
        player->Id = 1;
        Table::Add<PlayerTable>(Table::PlayerTable, 1, player);
        std::vector<ObjectSpec> objects = {{103302, "Oak"}};
        // Without a target the tutorial object gets no rows at all, and the diorama consists of
        // Oak alone.
        if (c.target)
            objects.insert(objects.begin(), {103301, "Cube4"});
        AddDiorama(100033, objects);
        NewGame();
        if (c.target)
            Object(103301)->SetComplteNotice(*c.target);
        const int starts = EventCount("Tuto03_DioScn_TutoStart");
        const int ends = EventCount("Tuto10_DioScn_TutoEnd");
        // Removes the save and its backup, so that a save found after the entry was written in
        // this round. Removing a file that does not exist just returns false.
        Storage::SaveFacility saves;
        std::filesystem::remove(saves.PathOf(Storage::SaveFacility::DefaultFileName));
        std::filesystem::remove(saves.PathOf(std::string(Storage::SaveFacility::DefaultFileName) + ".bak"));
        int fingers = 0;
        // Subscribed before Enter because the finger is asked for while the screen opens. It is
        // declared after the counter it refers to, so it is destroyed first.
        Mvvm::Subscription finger = Main().ShowTutorialFingerRequest().Subscribe(
            [&](const auto& args) { fingers += args.context && args.context->Id() == 103301; });

        ASSERT_TRUE(Enter(100033));
        auto tutorial = client->GameDataService()->GetTutorialGameData();
        // A missing tutorial object ends the tutorial and shows the back button just as a
        // confirmed one does, but it sends no end event and logs an error.
        EXPECT_EQ(tutorial->TutorialCompleted(), c.ended);
        EXPECT_EQ(Main().BackBtnVisible(), c.ended);
        EXPECT_EQ(MainView().backButton->GetGameObject()->ActiveSelf(), c.ended);
        EXPECT_EQ(EventCount("Tuto03_DioScn_TutoStart") - starts, c.startEvents);
        EXPECT_EQ(EventCount("Tuto10_DioScn_TutoEnd") - ends, c.endEvents);
        EXPECT_EQ(fingers, c.finger ? 1 : 0);
        // Entering writes a save in the two rounds that end the tutorial and none in the other
        // two.
        EXPECT_EQ(Content::GameData::GameDataSave::DefaultSaveFileExists(), c.ended);
        EXPECT_EQ(log.Contains(Base::LogLevel::Error, "The tutorial object 103301 is missing"), !c.target);

        // The back button leaves only once the tutorial has ended.
        Main().BackCommand().Execute();
        // The command reaches the lobby in all four rounds, also in the two where the button is
        // hidden: it does not depend on the button's visibility.
        ASSERT_TRUE(TickUntil([this] { return IsActive<LobbyGameState>() && !CoverShown(); }));
        // The error of the first round would otherwise still be found by the log check of the
        // later ones.
        log.Clear();
    }
}

// Confirming the tutorial object's notice ends the tutorial at once, while its completion event has just
// begun; another object's notice in the tutorial diorama is only reported.
TEST_F(DioramaPlayMainViewModelTest, ConfirmingTheTutorialObjectsNoticeEndsTheTutorial) {
    AddDiorama(100033, {{103301, "Cube4"}, {103302, "Oak"}});
    NewGame();
    Object(103301)->SetComplteNotice(ColoringCompleteState::FirstCompleteNotice);
    Object(103302)->SetComplteNotice(ColoringCompleteState::FirstCompleteNotice);
    ASSERT_TRUE(Enter(100033));
    auto tutorial = client->GameDataService()->GetTutorialGameData();

    Main().CompleteFirstColoringCommand().Execute(103302);
    EXPECT_EQ(EventCount("Tuto09_DioScn_NoticeSelect"), 1);
    EXPECT_FALSE(tutorial->TutorialCompleted());
    EXPECT_FALSE(Main().BackBtnVisible());
    // 1.6 s cover Oak's event and the 0.5 s after it, so the next confirmation starts with no
    // earlier routine under way.
    TickSeconds(ObjectEventSeconds + 0.6);

    Main().CompleteFirstColoringCommand().Execute(103301);
    EXPECT_EQ(EventCount("Tuto09_DioScn_NoticeSelect"), 2);
    EXPECT_TRUE(tutorial->TutorialCompleted());
    EXPECT_TRUE(Main().BackBtnVisible());
    EXPECT_FALSE(ShownColoured("Cube4"));  // the event has just begun
    EXPECT_EQ(EventCount("Tuto10_DioScn_TutoEnd"), 1);
}

TEST_F(DioramaPlayMainViewModelTest, DeveloperCommandsSetEveryObjectOfTheDiorama) {
    AddDefaultDiorama();
    NewGame();
    CompleteTutorial();
    ASSERT_TRUE(Enter(100034));

    Publish(AdminType::DioramaPlay_OneNoticeComplete);
    EXPECT_EQ(Object(103401)->CurrColoringCompleteState(), ColoringCompleteState::FirstCompleteNotice);
    EXPECT_EQ(Object(103402)->CurrColoringCompleteState(), ColoringCompleteState::Completed);
    EXPECT_EQ(Object(103403)->CurrColoringCompleteState(), ColoringCompleteState::Completed);
    EXPECT_EQ(Object(103401)->CompleteProgress().Value(), 100);
    EXPECT_EQ(NoticeCount(), 1);
    EXPECT_TRUE(ShownColoured("Oak"));
    EXPECT_FALSE(ShownColoured("House"));
    // Ground is a structure and not a colouring object; it stays uncoloured while House still
    // waits, and is coloured below once all three objects are complete.
    EXPECT_FALSE(ShownColoured("Ground"));

    Publish(AdminType::DioramaPlay_Initialize);
    for (std::int32_t id : {103401, 103402, 103403}) {
        EXPECT_EQ(Object(id)->CurrColoringCompleteState(), ColoringCompleteState::NotCompleted);
        EXPECT_EQ(Object(id)->CompleteProgress().Value(), 0);
    }
    EXPECT_EQ(NoticeCount(), 0);
    EXPECT_FALSE(ShownColoured("Oak"));

    RaiseCounter opened(viewModel->OpenDioramaPlayCompleteViewRequest());
    Publish(AdminType::DioramaPlay_NoEventAllComplete);
    // Gives an event or a handover started by the command a full second to show up in the counts
    // below.
    TickSeconds(1.0);
    for (const char* name : {"House", "Oak", "Duck", "Ground"})
        EXPECT_TRUE(ShownColoured(name)) << name;
    EXPECT_EQ(Main().ColoringObjectCountText(), "3/3");
    EXPECT_EQ(EventCount("Dio_Complete"), 0);
    EXPECT_EQ(opened.count, 0);

    // Turns the three completed objects back into waiting ones, so each has a notice again.
    Publish(AdminType::DioramaPlay_AllNoticeComplete);
    EXPECT_EQ(NoticeCount(), 3);
    // The colouring screen's commands are not the diorama's.
    Publish(AdminType::ColoringPlay_DropItemAll);
    EXPECT_EQ(NoticeCount(), 3);
}

}  // namespace
}  // namespace DioramaPlayTests
