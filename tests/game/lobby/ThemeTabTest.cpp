/*
 * Drives the lobby's theme tab through its view model and buttons and checks what follows a tap on
 * a diorama and how a newly opened diorama is announced. The parameterised suite puts a diorama's
 * two bundles where a table row says, taps it and compares the result with that row. The other
 * suite moves the clock past an opening time and then follows the notice, which is shown in the
 * confirm dialog that other callers share. The tables are filled before NewGame, and thumbnails
 * are delivered only after a few frames, once the list has asked for them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "game/data/DioramaGameData.h"
#include "game/data/GameDataSave.h"
#include "game/diorama/DioramaPlayGameState.h"
#include "game/lobby/DioramaDownloadViewModel.h"
#include "game/lobby/DioramaDownloadWindow.h"
#include "game/lobby/DioramaListView.h"
#include "game/lobby/OnOffTabButtonView.h"
#include "game/lobby/ThemeView.h"
#include "game/lobby/ThemeViewModel.h"
#include "game/ui/LocStrings.h"
#include "game/ui/SelectDialogWindow.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RecyclingListView.h"
#include "platform/widgets/Text.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace {

using Content::GameState::DioramaPlayGameState;
using Content::Lobby::ThemeViewModel;

// Ignored means that the tap left neither a pending play state nor a visible download window. The
// test checks both for each row, so an unexpected second effect fails too.
enum class Outcome { Ignored, Entered, DownloadWindow };

/// Where a bundle is on the device.
enum class Place { Nowhere, Shipped, Cached, OlderVersionCached };

// One row of the decision table: the state before the tap and the outcome expected after it. The
// name becomes the suffix of the generated test's name, so it must be unique and made of letters,
// digits or underscores.
struct TapCase {
    const char* name;
    bool thumbnailLoaded;
    // Being listed in the manifest is set apart from being on the device, so a row can have a
    // shipped bundle that the manifest does not know.
    bool sceneInManifest;
    bool objectInManifest;
    Place scene;
    Place object;
    Outcome outcome;
};

class DioramaTapTest : public LobbyTests::LobbyTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(DioramaTapTest, FollowsTheDecisionTable) {
    const TapCase& c = GetParam();
    AddTheme(1, "Theme_Forest");
    AddDiorama(10, 1);
    AddObjects(10, 1);
    NewGame();
    StartStateMachine();
    const DioramaBundles bundles = BundlesOf(10);
    std::vector<Bundles::BundleInfo> listed;
    if (c.sceneInManifest)
        listed.push_back(bundles.scene);
    if (c.objectInManifest)
        listed.push_back(bundles.coloringObject);
    SetManifest(listed);
    // Nowhere matches no branch, so that bundle is simply not put on the device. An older version
    // is a cache entry made with a version string of 32 letters e instead of the bundle's own.
    for (auto [info, place] :
         {std::pair{bundles.scene, c.scene}, std::pair{bundles.coloringObject, c.object}}) {
        if (place == Place::Shipped)
            Ship(info);
        else if (place == Place::Cached)
            Cache(info);
        else if (place == Place::OlderVersionCached)
            Cache(info, std::string(32, 'e'));
    }
    auto* window = OpenLobby();
    ASSERT_TRUE(window);
    Tick(2);  // the list binds its cells, which ask for the thumbnails
    // Without the delivery the request stays open and the sprite stays null, which is how the
    // ThumbnailNotLoaded row gets its state.
    if (c.thumbnailLoaded)
        thumbnails->DeliverAll(MakeSprite());
    auto diorama = Service()->GetDioramaGameData(10);
    // Guards the row's premise: if the sprite were not in the expected state, an ignored tap could
    // pass for the wrong reason.
    ASSERT_EQ(diorama->ThumbnailSprite().Value() != nullptr, c.thumbnailLoaded);

    window->themeView->ViewModel()->DioramaClickCommand().Execute(diorama);

    auto* machine = client->StateMachine();
    auto* download =
        gui->GetWindowByTemplateName(Content::BrimlowGUIManager::TemplatePath_DioramaDownloadWindow);
    // No frame runs after the tap, so an accepted tap shows up as the pending next state and not
    // as the current one.
    const bool entered = machine->GetNextStateType() == std::type_index(typeid(DioramaPlayGameState));
    EXPECT_EQ(entered, c.outcome == Outcome::Entered);
    if (entered)
        EXPECT_EQ(machine->GetState<DioramaPlayGameState>()->DioramaGameData(), diorama);
    // The window may not exist at all, in which case the lookup gives null and the expression
    // counts as not shown.
    EXPECT_EQ(download && download->Visibility(), c.outcome == Outcome::DownloadWindow);
    if (c.outcome == Outcome::DownloadWindow) {
        auto* typed = dynamic_cast<Content::Common::DioramaDownloadWindow*>(download);
        ASSERT_TRUE(typed && typed->ViewModel());
        EXPECT_EQ(typed->ViewModel()->Target(), diorama);
    }
}

// The first three rows break one precondition each while both bundles are on the device, so the
// tap must be ignored whatever the bundles' places are. The other rows meet the preconditions and
// vary only the places. Being on the device is not enough there: one shipped and one cached bundle
// still lead to the download window, and only two shipped or two cached ones enter the diorama.
INSTANTIATE_TEST_SUITE_P(
    Cases, DioramaTapTest,
    ::testing::Values(
        TapCase{"ThumbnailNotLoaded", false, true, true, Place::Shipped, Place::Shipped, Outcome::Ignored},
        TapCase{"SceneBundleNotInManifest", true, false, true, Place::Shipped, Place::Shipped,
                Outcome::Ignored},
        TapCase{"ObjectBundleNotInManifest", true, true, false, Place::Cached, Place::Cached,
                Outcome::Ignored},
        TapCase{"BothShipped", true, true, true, Place::Shipped, Place::Shipped, Outcome::Entered},
        // The bundle name is written in mixed case in the table, in lower case in the manifest.
        TapCase{"BothCached", true, true, true, Place::Cached, Place::Cached, Outcome::Entered},
        TapCase{"OneShippedOneCached", true, true, true, Place::Shipped, Place::Cached,
                Outcome::DownloadWindow},
        TapCase{"OnlySceneCached", true, true, true, Place::Cached, Place::Nowhere, Outcome::DownloadWindow},
        TapCase{"OlderVersionCached", true, true, true, Place::Cached, Place::OlderVersionCached,
                Outcome::DownloadWindow},
        TapCase{"Neither", true, true, true, Place::Nowhere, Place::Nowhere, Outcome::DownloadWindow}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

class ThemeTabTest : public LobbyTests::LobbyTest {
protected:
    Content::Common::SelectDialogWindow* Notice() { return gui->GetOrCreateConfirmDialogWindow(); }
    // Tells only that the shared dialog is visible, not whose question it holds. Tests that care
    // about that compare the message text as well.
    bool NoticeShown() { return Notice() && Notice()->Visibility(); }
    Content::Lobby::DioramaListView& List(Content::Lobby::LobbyWindow& window) {
        return *window.themeView->DioramaListView;
    }
};

TEST_F(ThemeTabTest, TheDioramaTappedLastIsTheOneEnteredWhileTheStateChangeIsPending) {
    AddTheme(1, "Theme_Forest");
    AddDiorama(10, 1);
    AddDiorama(11, 1, 2);
    NewGame();
    StartStateMachine();
    const DioramaBundles a = BundlesOf(10);
    const DioramaBundles b = BundlesOf(11);
    SetManifest({a.scene, a.coloringObject, b.scene, b.coloringObject});
    for (const auto& info : {a.scene, a.coloringObject, b.scene, b.coloringObject})
        Ship(info);
    auto* window = OpenLobby();
    ASSERT_TRUE(window);
    Tick(2);
    thumbnails->DeliverAll(MakeSprite());
    auto& model = *window->themeView->ViewModel();
    // Both taps fall in the same frame, so the second arrives while the first state change is
    // still pending. The next state's type is the same either way, and only the diorama held by
    // the state shows which tap won.
    model.DioramaClickCommand().Execute(Service()->GetDioramaGameData(10));
    model.DioramaClickCommand().Execute(Service()->GetDioramaGameData(11));
    auto* machine = client->StateMachine();
    EXPECT_EQ(machine->GetNextStateType(), std::type_index(typeid(DioramaPlayGameState)));
    EXPECT_EQ(machine->GetState<DioramaPlayGameState>()->DioramaGameData(),
              Service()->GetDioramaGameData(11));
}

// Eight dioramas are open from the start and a ninth opens 30 seconds later. With that many the
// list is long enough for scrolling to the last one to move it.
TEST_F(ThemeTabTest, ADioramaOpenedSinceTheLastPlayIsAnnouncedOnceAndConfirmingScrollsToIt) {
    AddTheme(1, "Theme_Forest");
    for (int i = 0; i < 8; ++i)
        AddDiorama(10 + i, 1, i + 1);
    // Opens after the new game's last play, last in the list's order.
    AddDiorama(30, 1, 99, true, LocalText(Now().AddSeconds(30)));
    NewGame();
    // Forty frames of one second each carry the clock 10 seconds past the opening time.
    Tick(40, 1.0f);
    // Makes the later check meaningful: a save found once the lobby is open must have been written
    // by opening it.
    ASSERT_FALSE(Content::GameData::GameDataSave::DefaultSaveFileExists());

    auto* window = OpenLobby();
    ASSERT_TRUE(window);
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(Notice()->Message->GetText(), LocStrings::Msg_NewDioramaUpdate.ToString());
    // Recorded and saved as soon as the notice is up, whatever the answer.
    EXPECT_TRUE(Content::GameData::GameDataSave::DefaultSaveFileExists());

    Tick(20);
    auto& list = List(*window);
    // The list must rest at the top before the answer, so that the later movement can only come
    // from confirming.
    ASSERT_EQ(list.Scroller->ScrollPosition(), 0.0f);
    Notice()->ConfirmButton->Press();
    Tick(20);
    EXPECT_FALSE(NoticeShown());
    EXPECT_GT(list.Scroller->ScrollPosition(), 0.0f);
    EXPECT_TRUE(list.Scroller->GetCellViewAtDataIndex(4));  // the fifth row holds diorama 30

    // Shown once: back on the theme tab there is nothing to announce.
    window->settingsTabButton->button->Press();
    window->themeTabButton->button->Press();
    EXPECT_FALSE(NoticeShown());
}

// Same set-up as the confirming test, but the dialog is closed through its outside button. The
// notice goes away and the list stays at the top, so scrolling belongs to the confirm answer
// alone.
TEST_F(ThemeTabTest, ANoticeClosedByATouchOutsideDoesNotScroll) {
    AddTheme(1, "Theme_Forest");
    for (int i = 0; i < 8; ++i)
        AddDiorama(10 + i, 1, i + 1);
    AddDiorama(30, 1, 99, true, LocalText(Now().AddSeconds(30)));
    NewGame();
    Tick(40, 1.0f);
    auto* window = OpenLobby();
    ASSERT_TRUE(window && NoticeShown());
    Tick(20);
    Notice()->OutsideButton->Press();
    Tick(20);
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(List(*window).Scroller->ScrollPosition(), 0.0f);
}

// Two dioramas open late, at 20 and at 30 seconds. The lobby is opened first at second 0, when
// there is nothing to tell, and the tab is visited again at second 40, when both have opened.
TEST_F(ThemeTabTest, OnlyTheDioramaOpenedLastIsAnnouncedAndNothingOpenedMeansNoNoticeAndNoSave) {
    AddTheme(1, "Theme_Forest");
    AddDiorama(10, 1);
    AddDiorama(20, 1, 2, true, LocalText(Now().AddSeconds(20)));
    AddDiorama(21, 1, 3, true, LocalText(Now().AddSeconds(30)));
    NewGame();

    // Neither has opened yet.
    auto* window = OpenLobby();
    ASSERT_TRUE(window);
    EXPECT_FALSE(NoticeShown());
    EXPECT_FALSE(Content::GameData::GameDataSave::DefaultSaveFileExists());

    Tick(40, 1.0f);
    // Zero is no diorama's id here, so reading 21 afterwards proves that the focus event came. It
    // is read without a frame in between, because the confirm press raises it directly.
    int focused = 0;
    auto focus = window->themeView->ViewModel()->DioramaThumbFocus().Subscribe(
        [&focused](const auto& args) { focused = args.context->Value(); });
    // Leaving for the settings tab and coming back makes the theme tab look for news again while
    // the lobby stays open.
    window->settingsTabButton->button->Press();
    window->themeTabButton->button->Press();
    ASSERT_TRUE(NoticeShown());
    Notice()->ConfirmButton->Press();
    EXPECT_EQ(focused, 21);
    Tick(20);

    // The other one is not announced later either.
    window->settingsTabButton->button->Press();
    window->themeTabButton->button->Press();
    EXPECT_FALSE(NoticeShown());
}

TEST_F(ThemeTabTest, TheNoticeTakesOverTheSharedDialogWhenItIsAlreadyShown) {
    AddTheme(1, "Theme_Forest");
    AddDiorama(20, 1, 2, true, LocalText(Now().AddSeconds(20)));
    NewGame();
    Tick(30, 1.0f);
    bool earlierHeard = false;
    // Occupies the shared dialog with another question. From here on NoticeShown is true for
    // either question, so the message text is what proves that the notice took over.
    gui->ShowConfirmDialogWindow("Something else", "OK", [&earlierHeard] { earlierHeard = true; });
    ASSERT_TRUE(NoticeShown());
    ASSERT_TRUE(OpenLobby());
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(Notice()->Message->GetText(), LocStrings::Msg_NewDioramaUpdate.ToString());
    EXPECT_TRUE(earlierHeard);  // the question it replaced was answered, not dropped
}

}  // namespace
