/*
 * Checks what the main view puts on the screen: the notice buttons over the objects, the cells of
 * the object list, the tutorial finger and the back button. Object states and progress are mostly
 * set between NewGame and Enter, so that the view builds its widgets from them. Later changes
 * reach it through the view model's requests, a new SetTarget or the properties that a cell
 * listens to. The tests then compare the widgets themselves, often by pointer, to tell a reused
 * one from a new one.
 */
#include <gtest/gtest.h>

#include "game/data/GameDataService.h"
#include "game/data/TutorialGameData.h"
#include "game/diorama/DioramaPlayObjectCellView.h"
#include "game/lobby/LobbyGameState.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/touch/PitchYaw.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RecyclingListView.h"
#include "platform/widgets/Text.h"
#include "tests/game/diorama/DioramaPlayFixture.h"

namespace DioramaPlayTests {
namespace {

using Content::DioramaPlay::DioramaPlayObjectCellView;

// The helpers look cells and notices up anew on each call, because cells are recycled and a
// refresh can give a notice button to another object.
class DioramaPlayMainViewTest : public DioramaPlayTest {
protected:
    void CompleteTutorial() { client->GameDataService()->GetTutorialGameData()->SetTutorialCompleted(true); }
    // Gives null when the list returns no cell for the index or one of another type.
    DioramaPlayObjectCellView* Cell(int dataIndex) const {
        return dynamic_cast<DioramaPlayObjectCellView*>(
            MainView().objectCellScroller->GetCellViewAtDataIndex(dataIndex));
    }
    // Searches the active cells alone, so an object scrolled out of view may not be found; jump to
    // its index first.
    DioramaPlayObjectCellView* CellOf(std::int32_t id) const {
        for (Widgets::ListCellView* cell : MainView().objectCellScroller->ActiveCellViews()) {
            auto* objectCell = dynamic_cast<DioramaPlayObjectCellView*>(cell);
            // A cell without object data is passed over rather than dereferenced.
            if (objectCell && objectCell->ColoringObjectGameData() &&
                objectCell->ColoringObjectGameData()->Id() == id)
                return objectCell;
        }
        return nullptr;
    }
    // Keeps the order of the view's target list, so comparing two results also checks which button
    // serves which position.
    std::vector<Engine::GameObject*> Notices() const {
        std::vector<Engine::GameObject*> notices;
        for (const auto& info : MainView().ColoringTargetInfos())
            notices.push_back(info.coloringTargetNoticeObject.Get());
        return notices;
    }
    // A null widget counts as hidden. The flag is the widget's own, so an inactive parent does not
    // show here.
    static bool Shown(const Engine::Component* widget) {
        return widget && widget->GetGameObject()->ActiveSelf();
    }
};

// Returned notices are reused last in, first out, and are never destroyed.
TEST_F(DioramaPlayMainViewTest, NoticeButtonsArePooledLastInFirstOut) {
    AddDiorama(100034, {{103401, "House"}, {103402, "Oak"}, {103403, "Duck"}});
    NewGame();
    CompleteTutorial();
    for (std::int32_t id : {103401, 103402, 103403})
        Object(id)->SetComplteNotice(ColoringCompleteState::FirstCompleteNotice);
    ASSERT_TRUE(Enter(100034));
    // Plain pointers are enough to recognise the buttons later, because returned ones are kept in
    // the pool.
    const std::vector<Engine::GameObject*> first = Notices();
    ASSERT_EQ(first.size(), 3u);
    Engine::RectTransform* active = MainView().ActiveColoringCompleteNoticeButtonContainer();
    EXPECT_EQ(active->GetSiblingIndex(), 0);
    for (Engine::GameObject* notice : first)
        EXPECT_EQ(notice->GetTransform()->Parent(), active);

    // Duck stops waiting, so the refresh below needs two buttons where three are in use.
    Object(103403)->SetComplteNotice(ColoringCompleteState::NotCompleted);
    Main().CompleteNoticeInitializeRequest().Raise();
    // The buttons go back in the order 0, 1, 2 and are taken from the end: House gets button 2,
    // Oak gets button 1, and button 0 stays in the pool.
    EXPECT_EQ(Notices(), (std::vector<Engine::GameObject*>{first[2], first[1]}));
    ASSERT_EQ(MainView().ColoringCompleteNoticeButtonPool().size(), 1u);
    Engine::GameObject* pooled = MainView().ColoringCompleteNoticeButtonPool().front().Get();
    EXPECT_EQ(pooled, first[0]);
    EXPECT_FALSE(pooled->ActiveSelf());
    EXPECT_EQ(pooled->GetTransform()->Parent(), MainView().RecycledColoringCompleteNoticeButtonContainer());
    // The container of pooled buttons is inactive as well, which hides whatever is still attached
    // to a returned button.
    EXPECT_FALSE(MainView().RecycledColoringCompleteNoticeButtonContainer()->GetGameObject()->ActiveSelf());

    // A notice's tap confirms its own object.
    first[1]->GetComponent<Widgets::Button>()->Press();
    EXPECT_EQ(Object(103402)->CurrColoringCompleteState(), ColoringCompleteState::Completed);
    EXPECT_EQ(Object(103401)->CurrColoringCompleteState(), ColoringCompleteState::FirstCompleteNotice);
    EXPECT_EQ(Notices(), (std::vector<Engine::GameObject*>{first[2]}));
}

// A notice floats above its object by the object's full height plus a fifth of its own height, and follows
// the camera frame by frame.
TEST_F(DioramaPlayMainViewTest, ANoticeFloatsAboveItsObjectAndFollowsTheCamera) {
    AddDiorama(100034, {{103401, "House"}, {103402, "Oak"}});
    NewGame();
    CompleteTutorial();
    Object(103402)->SetComplteNotice(ColoringCompleteState::FirstCompleteNotice);
    ASSERT_TRUE(Enter(100034));
    ASSERT_EQ(Notices().size(), 1u);
    // Worked out anew on each call, because the screen point changes with the camera and the
    // notice has to match the current frame.
    auto expected = [this] {
        Engine::GameObject* oak = World()->GetColoringObject("Oak");
        const Engine::Vector3 p = oak->GetTransform()->Position();
        // The full height is added to the object's position in world space, before the projection;
        // the lift below is added afterwards in screen space.
        const float h = oak->GetComponent<Engine::Renderer>()->GetBounds().Size().y;
        Engine::Vector3 s = World()->ControlCamera()->WorldToScreenPoint(Engine::Vector3(p.x, p.y + h, p.z));
        const float lift = 0.2f * MainView()
                                      .ColoringTargetInfos()
                                      .front()
                                      .coloringTargetNoticeObjectRectTransform->GetRect()
                                      .height;
        return Engine::Vector3(s.x, s.y + lift, 0.0f);
    };
    auto placed = [this] { return Notices().front()->GetTransform()->Position(); };
    // The view places its notices during a frame, so one has to run before the position is read.
    Tick();
    EXPECT_NEAR(placed().x, expected().x, 0.01f);
    EXPECT_NEAR(placed().y, expected().y, 0.01f);
    const Engine::Vector3 before = placed();

    World()->ControlCameraPivot()->GetComponent<Touch::PitchYaw>()->SetYaw(40.0f);
    Tick();
    EXPECT_NEAR(placed().x, expected().x, 0.01f);
    EXPECT_NEAR(placed().y, expected().y, 0.01f);
    // Guards the two checks above: if the yaw had no effect, a notice that stayed put would match
    // the expected point as well. The shift must exceed 1, a hundred times the tolerance used
    // there.
    EXPECT_GT(std::abs(placed().x - before.x), 1.0f);
}

TEST_F(DioramaPlayMainViewTest, ANoticeOfAnObjectMissingFromTheSceneIsSkippedAndLogged) {
    // The default lock type is spelled out just to reach the fourth field, inScene, in the
    // positional initialiser. Lost has its table rows but no object in the scene.
    AddDiorama(100034, {{103401, "House"}, {103402, "Lost", ObjectSpec{}.lockType, false}, {103403, "Duck"}});
    NewGame();
    CompleteTutorial();
    for (std::int32_t id : {103401, 103402, 103403})
        Object(id)->SetComplteNotice(ColoringCompleteState::FirstCompleteNotice);
    ASSERT_TRUE(Enter(100034));
    // Three objects wait but two notices exist, and the skipped one leaves no empty entry: Duck
    // moves up to index 1.
    ASSERT_EQ(Notices().size(), 2u);
    EXPECT_EQ(MainView().ColoringTargetInfos()[0].coloringTargetObject->Name(), "House");
    EXPECT_EQ(MainView().ColoringTargetInfos()[1].coloringTargetObject->Name(), "Duck");
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "No object 'Lost' in the diorama scene"));
    // Its cell cannot confirm it either: nothing changes without the object.
    Main().ColoringObjectClickCommand().Execute(Object(103402));
    // The object keeps waiting, so its confirmation is not lost.
    EXPECT_EQ(Object(103402)->CurrColoringCompleteState(), ColoringCompleteState::FirstCompleteNotice);
}

// The percentage is shown between the ends, as for 12 and 37, and hidden at 0 and at 100. A
// waiting notice also hides the lock mark, as the "share waiting" case shows against "share
// locked".
TEST_F(DioramaPlayMainViewTest, ACellShowsItsObjectsThumbnailPercentNoticeAndLock) {
    struct Case {
        const char* name;
        ObjectLockType lockType;
        int percent;
        bool confirmed;
        const char* percentText;  // null: hidden
        bool notice;
        const char* lock;  // the one lock mark shown, or null
    };
    const Case cases[] = {
        {"untouched", ObjectLockType::Free, 0, false, nullptr, false, nullptr},
        {"under way", ObjectLockType::Free, 37, false, "37%", false, nullptr},
        {"waiting", ObjectLockType::Free, 100, false, nullptr, true, nullptr},
        {"confirmed", ObjectLockType::Free, 100, true, nullptr, false, nullptr},
        {"share locked", ObjectLockType::Share, 0, false, nullptr, false, "share"},
        {"time locked", ObjectLockType::Time, 12, false, "12%", false, "time"},
        {"hidden locked", ObjectLockType::Hidden, 0, false, nullptr, false, "hidden"},
        {"share waiting", ObjectLockType::Share, 100, false, nullptr, true, nullptr},
    };
    std::vector<ObjectSpec> objects;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        objects.push_back(
            {103400 + static_cast<std::int32_t>(i), "Object" + std::to_string(i), cases[i].lockType});
    AddDiorama(100034, objects);
    NewGame();
    CompleteTutorial();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto object = Object(103400 + static_cast<std::int32_t>(i));
        // Progress of 100 is enough to make an object wait for its notice; no state is set for the
        // waiting cases.
        object->CompleteProgress().SetValue(cases[i].percent);
        // Set after the progress, since 100 by itself leaves the object waiting and not confirmed.
        if (cases[i].confirmed)
            object->SetComplteNotice(ColoringCompleteState::Completed);
    }
    ASSERT_TRUE(Enter(100034));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // The eight cells need not all be active at once, so the list is moved to the case's cell
        // before CellOf looks for it.
        MainView().objectCellScroller->JumpToDataIndex(static_cast<int>(i));
        DioramaPlayObjectCellView* cell = CellOf(103400 + static_cast<std::int32_t>(i));
        ASSERT_TRUE(cell);
        EXPECT_EQ(Shown(cell->CompleteProgressText.Get()), c.percentText != nullptr);
        if (c.percentText)
            EXPECT_EQ(cell->CompleteProgressText->GetText(), c.percentText);
        EXPECT_EQ(cell->FirstCompleteNoticeIcon->ActiveSelf(), c.notice);
        // At most one of the three marks may show; a case without a lock expects all three to be
        // hidden.
        EXPECT_EQ(Shown(cell->LockIconShareImage.Get()), c.lock && std::string(c.lock) == "share");
        EXPECT_EQ(Shown(cell->LockIconTimeImage.Get()), c.lock && std::string(c.lock) == "time");
        EXPECT_EQ(Shown(cell->LockIconHiddenImage.Get()), c.lock && std::string(c.lock) == "hidden");
        // The thumbnail of the right state has arrived from the content bundles.
        ASSERT_TRUE(cell->ObjectThumbImage->GetSprite());
        // The picture depends on the progress and not on the confirmation: the waiting cases
        // already show the complete icon.
        EXPECT_EQ(cell->ObjectThumbImage->GetSprite()->Name(),
                  c.percent == 100 ? "icon_complete" : "icon_diorama_off");
        EXPECT_FALSE(cell->Loading->ActiveSelf());
    }
}

// A cell follows the thumbnail of the object it shows, and of no other: not the one it showed before it
// was reused, and nothing once it is destroyed.
TEST_F(DioramaPlayMainViewTest, ACellFollowsOnlyTheThumbnailOfTheObjectItShows) {
    AddDiorama(100034, {{103401, "House"}, {103402, "Oak"}});
    NewGame();
    CompleteTutorial();
    ASSERT_TRUE(Enter(100034));
    DioramaPlayObjectCellView* cell = CellOf(103401);
    ASSERT_TRUE(cell);
    auto house = Object(103401);
    auto oak = Object(103402);
    // Keeps the sprite, both to compare with and to set again after the property has been emptied.
    auto oakSprite = oak->ThumbnailSprite().Value();
    ASSERT_TRUE(oakSprite);

    // Gives the cell a second object without destroying it, as happens when the list reuses a
    // cell.
    cell->SetViewModel(viewModel->DioramaPlayMainViewModel(), oak);
    EXPECT_EQ(cell->ObjectThumbImage->GetSprite(), oakSprite);
    // Emptying House's thumbnail exposes a handler left from the first binding: the cell would
    // lose Oak's sprite and show its loading mark.
    house->ThumbnailSprite().SetValue(nullptr);
    EXPECT_EQ(cell->ObjectThumbImage->GetSprite(), oakSprite);
    EXPECT_FALSE(cell->Loading->ActiveSelf());
    oak->ThumbnailSprite().SetValue(nullptr);
    EXPECT_FALSE(cell->ObjectThumbImage->GetSprite());
    EXPECT_TRUE(cell->Loading->ActiveSelf());

    // The tick gives the destruction a frame to take effect. The cell pointer must not be used
    // from here on.
    Engine::Object::Destroy(cell->GetGameObject());
    Tick();
    // A destroyed cell hears nothing more (the sanitizers see a handler left behind).
    oak->ThumbnailSprite().SetValue(oakSprite);
    // Both properties held null since the steps above, so setting the sprite is a real change that
    // a remaining handler would be told of.
    house->ThumbnailSprite().SetValue(oakSprite);
}

TEST_F(DioramaPlayMainViewTest, EnteringSortsTheListAndShowsItFromItsStart) {
    std::vector<ObjectSpec> objects;
    // Gives the ids 103410 to 103417, the order in which the list is expected below.
    for (int i = 0; i < 8; ++i)
        objects.push_back({103410 + i, "Object" + std::to_string(i)});
    AddDiorama(100034, objects);
    NewGame();
    CompleteTutorial();
    ASSERT_TRUE(Enter(100034));
    Widgets::RecyclingListView* list = MainView().objectCellScroller.Get();
    // Eight cells must overflow the list. If nothing could scroll, a position of 0 would prove
    // nothing.
    ASSERT_GT(list->ScrollSize(), 0.0f);
    EXPECT_EQ(list->NumberOfCells(), 8);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Main().GetColoringObjectGameDataByIndex(i)->Id(), 103410 + i);
    ASSERT_TRUE(Cell(0));
    EXPECT_EQ(Cell(0)->ColoringObjectGameData()->Id(), 103410);

    // Leaves the list at its far end, so the second entry has to reset the position for the last
    // check to pass. The list is the same object in both visits.
    list->SetScrollPosition(list->ScrollSize());
    Main().BackCommand().Execute();
    ASSERT_TRUE(
        TickUntil([this] { return IsActive<Content::GameState::LobbyGameState>() && !CoverShown(); }));
    ASSERT_TRUE(Enter(100034));
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
}

// The tutorial is left unfinished here, because the finger is shown while the tutorial object
// still needs the player.
TEST_F(DioramaPlayMainViewTest, TheTutorialFingerGoesFromTheFirstCellToTheNoticeAndAway) {
    AddDiorama(100033, {{103301, "Cube4"}, {103302, "Oak"}});
    NewGame();
    ASSERT_TRUE(Enter(100033));
    Tick();
    Engine::GameObject* finger = MainView().TutorialTouchEffectInstance();
    ASSERT_TRUE(finger);
    // The finger is a child of the cell and so moves with it.
    EXPECT_EQ(finger->GetTransform()->Parent(), Cell(0)->GetTransform());

    // Coloured to the end: the finger waits on the notice.
    Object(103301)->CompleteProgress().SetValue(100);
    // Setting the same target again makes the view rebuild its notices, which now include the
    // tutorial object's.
    Main().SetTarget(Diorama(100033), World());
    Tick();
    ASSERT_EQ(Notices().size(), 1u);
    // The same instance changes its parent; no second finger is made.
    EXPECT_EQ(MainView().TutorialTouchEffectInstance(), finger);
    EXPECT_EQ(finger->GetTransform()->Parent(), Notices().front()->GetTransform());

    // Confirmed: the finger goes with the notice into the pool, and is destroyed at the next refresh.
    Notices().front()->GetComponent<Widgets::Button>()->Press();
    // The finger is still a child of the notice, so the inactive pool hides it without touching
    // its own flag; hence the check of the whole hierarchy.
    EXPECT_FALSE(finger->ActiveInHierarchy());
    // The object is Completed now, so a request for the finger removes the instance instead of
    // placing it.
    Main().ShowTutorialFingerRequest().Raise(Object(103301));
    Tick(2);
    EXPECT_FALSE(MainView().TutorialTouchEffectInstance());
}

// The back key presses the back button only while it is shown: not during the tutorial.
TEST_F(DioramaPlayMainViewTest, TheBackKeyLeavesOnlyWhileTheBackButtonIsShown) {
    AddDiorama(100033, {{103301, "Cube4"}});
    NewGame();
    ASSERT_TRUE(Enter(100033));
    // The hidden button is the precondition for the first key press to mean anything.
    ASSERT_FALSE(MainView().backButton->GetGameObject()->ActiveSelf());
    gui->BackKeyDown();
    // Thirty frames give a wrongly accepted key press time to change the state.
    Tick(30);
    EXPECT_TRUE(IsActive<Content::GameState::DioramaPlayGameState>());

    client->GameDataService()->GetTutorialGameData()->SetTutorialCompleted(true);
    // The tutorial flag and the button's visibility are set separately, as the test does not rely
    // on the flag alone to bring the button back.
    Main().SetBackBtnVisible(true);
    gui->BackKeyDown();
    ASSERT_TRUE(
        TickUntil([this] { return IsActive<Content::GameState::LobbyGameState>() && !CoverShown(); }));
}

}  // namespace
}  // namespace DioramaPlayTests
