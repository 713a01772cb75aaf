/*
 * Takes an object through the end of colouring: the celebration with its timed message and share
 * button, the share view behind it, and the question before a recolouring. The tests finish the
 * object in one step, advance time by ticks of a sixtieth of a second and watch which of the play,
 * completion and share views is visible. What has to last is checked in the save file and the
 * voxel progress file, not only in memory. A test that leaves waits for the diorama with its cover
 * gone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "game/coloring/ColoringCompleteView.h"
#include "game/coloring/ColoringCompleteViewModel.h"
#include "game/coloring/ColoringPlayView.h"
#include "game/coloring/ColoringShareView.h"
#include "game/coloring/ColoringShareViewModel.h"
#include "game/data/GameDataSave.h"
#include "game/data/GameDataService.h"
#include "game/ui/SelectDialogWindow.h"
#include "platform/engine/Renderer.h"
#include "platform/l10n/Localize.h"
#include "platform/touch/CameraZoom.h"
#include "platform/touch/PitchYaw.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "tests/game/coloring/ColoringScreenFixture.h"

namespace ColoringTests {
namespace {

using State = Content::GameData::ColoringObjectGameData::ColoringCompleteState;

class ColoringCompletionTest : public ColoringScreenTest {
protected:
    Content::Coloring::ColoringCompleteView& Complete() const { return *window->coloringCompleteView; }
    Content::Coloring::ColoringShareView& Share() const { return *window->coloringShareView; }
    bool HealingShown() const { return Complete().healingText->GetGameObject()->ActiveSelf(); }
    bool ShareButtonShown() const { return Complete().shareButton->GetGameObject()->ActiveSelf(); }
    std::string HealingTerm() const {
        return Complete().healingText->GetComponent<L10n::Localize>()->GetTerm();
    }
    // False as well when there is no world or its effect has been destroyed, so it can be asked at
    // any stage.
    bool EffectShown() const {
        Engine::GameObject* effect = World() ? World()->ColoringCompleteEffect() : nullptr;
        return effect && effect->ActiveSelf();
    }
    int EventCount(std::string_view name) const {
        int count = 0;
        for (const auto& e : analytics->Events())
            count += e.name == name ? 1 : 0;
        return count;
    }
    /// Colours the whole object and switches to completion, as the last stroke does.
    void Finish() {
        // The colouring comes first, so that the voxels stand at 100 percent when the command
        // runs.
        Voxels()->AutoColoring(true, false, 0);
        viewModel->StartColoringCompleteModeCommand().Execute(true);
    }
    /// The percent and state the save file holds for the object, read into a fresh data service.
    std::pair<int, State> Saved() const {
        // A service of its own, apart from the one the running game uses, so the answer can come
        // only from the file.
        Content::Service::GameDataService fresh;
        Content::GameData::GameDataSave save;
        EXPECT_TRUE(save.Load(fresh));
        auto object = fresh.GetColoringObjectGameData(ObjectId);
        if (!object)
            return {-1, State::NotCompleted};
        return {object->CompleteProgress().Value(), object->CurrColoringCompleteState()};
    }
    // Creates the window if it is not there yet, so a pointer alone does not show that the
    // question was asked; the tests look at its visibility.
    Content::Common::SelectDialogWindow* RecolorQuestion() const {
        return gui->GetOrCreateImageConfirmCancelDialogWindow();
    }
};

TEST_F(ColoringCompletionTest, CelebrationShowsTheMessageAfterOneSecondAndTheShareButtonTwoSecondsLater) {
    auto object = AddObject(SmallModel());
    ASSERT_TRUE(EnterFromDiorama(object));
    Finish();
    EXPECT_TRUE(Complete().Visibility());
    EXPECT_FALSE(window->coloringPlayView->Visibility());
    EXPECT_FALSE(Share().Visibility());
    EXPECT_TRUE(EffectShown());
    EXPECT_FALSE(HealingShown());
    EXPECT_FALSE(ShareButtonShown());
    EXPECT_EQ(EventCount("Tuto08_ObjScn_ColoringComplete"), 1);

    // The ticks add up from the finish: 30, 57, 61, 177 and 181 frames. The message is due at
    // frame 60 and the button at frame 180, so each is checked shortly before and shortly after
    // its moment.
    Tick(30);  // 0.5 s: the camera is back at the starting view
    EXPECT_NEAR(viewModel->ObjectViewCamPivotPitchYaw()->Pitch(), viewModel->InitialPitch(), 1e-3f);
    EXPECT_NEAR(viewModel->ObjectViewCameraZoom()->Zoom(), viewModel->ObjectViewCameraZoom()->ZoomMax(),
                1e-3f);
    Tick(27);  // 0.95 s
    EXPECT_FALSE(HealingShown());
    Tick(4);  // 1.02 s
    EXPECT_TRUE(HealingShown());
    EXPECT_TRUE(HealingTerm() == "ColoringHM.1" || HealingTerm() == "ColoringHM.2") << HealingTerm();
    EXPECT_FALSE(ShareButtonShown());
    Tick(116);  // 2.95 s
    EXPECT_FALSE(ShareButtonShown());
    Tick(4);
    EXPECT_TRUE(ShareButtonShown());

    // Sharing replaces the completion view at once, without a tick, and switches the effect off
    // with it.
    Complete().shareButton->Press();
    EXPECT_TRUE(Share().Visibility());
    EXPECT_FALSE(Complete().Visibility());
    EXPECT_FALSE(EffectShown());
}

TEST_F(ColoringCompletionTest, CompletionWritesTheObjectBeforeTheSaveSoAFinishedObjectStaysFinished) {
    auto object = AddObject(SmallModel());
    ASSERT_TRUE(EnterFromDiorama(object));
    Finish();
    EXPECT_EQ(object->CompleteProgress().Value(), 100);
    EXPECT_EQ(object->CurrColoringCompleteState(), State::FirstCompleteNotice);
    EXPECT_TRUE(std::filesystem::exists(Voxels()->GetVoxelColoringProgressDataFullPath()));
    // No frame has passed since the finish, so the save happens inside the command. The object
    // must already hold 100 and its new state by then, or the file would keep the old progress.
    EXPECT_EQ(Saved(), std::make_pair(100, State::FirstCompleteNotice));
}

TEST_F(ColoringCompletionTest, HealingTermIsTheTutorialsOrOneDrawnFromTheObjectsRange) {
    struct Case {
        std::int32_t id;
        int start, end;
        std::set<std::string> terms;
    };
    // The end of a range is left out: 3 to 6 draws 3, 4 or 5. When both ends are equal the start
    // is still used, so 7 to 7 gives 7.
    const Case cases[] = {
        {103301, 3, 6, {"ColoringHM.34"}},  // the tutorial object, whatever its range
        {1301, 3, 6, {"ColoringHM.3", "ColoringHM.4", "ColoringHM.5"}},
        {1302, 7, 7, {"ColoringHM.7"}},
    };
    auto first = AddObject(SmallModel());
    ASSERT_TRUE(EnterFromDiorama(first));
    // The same placed object serves every case; only the data object changes, so the scene need
    // not be left in between.
    Engine::GameObject* placed = ColoringState()->targetColoringObject.Get();
    for (const Case& c : cases) {
        auto object = AddObject(SmallModel(), "Model" + std::to_string(c.id), c.id, c.start, c.end);
        viewModel->StartColoringPlay(World(), object, placed, false);
        std::set<std::string> seen;
        // With 300 even draws from three terms the chance of missing one is practically nil, so
        // the set can be compared exactly.
        for (int draw = 0; draw < 300; ++draw)
            seen.insert(viewModel->ColoringCompleteViewModel()->GetHealingMsgStringId());
        EXPECT_EQ(seen, c.terms) << c.id;
    }
}

TEST_F(ColoringCompletionTest, BackDuringTheCelebrationLeavesAndTheShareButtonNeverShows) {
    auto object = AddObject(SmallModel());
    ASSERT_TRUE(EnterFromDiorama(object));
    Finish();
    // A third of a second, well before the message is due.
    Tick(20);
    viewModel->BackToPrevStateCommand().Execute();
    ASSERT_TRUE(TickUntil([this] { return IsActive<DioramaLikeState>() && !CoverShown(); }));
    // Four seconds, past the moments for both the message and the button, so a timer that outlived
    // the scene would show them.
    Tick(240);
    EXPECT_FALSE(HealingShown());
    EXPECT_FALSE(ShareButtonShown());
    // Leaving early loses nothing, since the result was written at the finish.
    EXPECT_EQ(Saved(), std::make_pair(100, State::FirstCompleteNotice));
}

TEST_F(ColoringCompletionTest, ASceneWithoutItsCompletionEffectCelebratesWithoutIt) {
    auto object = AddObject(SmallModel());
    ASSERT_TRUE(EnterFromDiorama(object));
    // Destroyed after entering and before the finish, so the celebration finds the effect gone.
    Engine::Object::Destroy(World()->ColoringCompleteEffect());
    Tick();
    Finish();
    // 200 frames are about 3.3 s, enough for the message at one second and the button at three.
    Tick(200);
    EXPECT_TRUE(HealingShown());
    EXPECT_TRUE(ShareButtonShown());
    Complete().shareButton->Press();
    EXPECT_TRUE(Share().Visibility());
    const auto errors = UnexpectedErrors();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ColoringCompletionTest, AFinishedObjectOpensTheFinishedViewWithoutACelebration) {
    auto object = AddObject(SmallModel());
    // Percent and state are both set before entering, because the entry decides which view opens.
    object->CompleteProgress().SetValue(100);
    object->SetComplteNotice(State::Completed);
    ASSERT_TRUE(EnterFromDiorama(object));
    EXPECT_TRUE(Share().Visibility());
    EXPECT_FALSE(Complete().Visibility());
    EXPECT_FALSE(window->coloringPlayView->Visibility());
    EXPECT_FALSE(EffectShown());
    EXPECT_EQ(EventCount("ObjScn_Enter"), 1);
    EXPECT_EQ(EventCount("Tuto08_ObjScn_ColoringComplete"), 0);
    // The test colours nothing itself, so the voxels were filled in on entry.
    EXPECT_EQ(Voxels()->GetColoringCompleteProgressPercent(), 100);

    // The number shade follows the zoom while the player looks around.
    auto* zoom = viewModel->ObjectViewCameraZoom();
    auto* renderer = Voxels()->GetComponentInChildren<Engine::MeshRenderer>();
    zoom->SetZoom(zoom->ZoomMin());
    // A tick alone must update the shade here; the test makes no direct call for it.
    Tick();
    EXPECT_FLOAT_EQ(renderer->SharedMaterial()->GetFloat("_NumberTextureToGrayValue"), 0.0f);
    zoom->SetZoom(zoom->ZoomMax());
    Tick();
    EXPECT_FLOAT_EQ(renderer->SharedMaterial()->GetFloat("_NumberTextureToGrayValue"), 1.0f);
}

TEST_F(ColoringCompletionTest, RecolourAsksFirstAndOnlyAConfirmStartsAgainFromNothing) {
    struct Case {
        const char* answer;
        bool recoloured;
    };
    const Case cases[] = {{"confirm", true}, {"cancel", false}, {"outside", false}};
    for (const Case& c : cases) {
        // A name and id for each case, so that the progress left by one answer does not carry over
        // to the next.
        auto object = AddObject(SmallModel(), std::string("Model") + c.answer,
                                ObjectId + static_cast<std::int32_t>(&c - cases));
        object->CompleteProgress().SetValue(100);
        object->SetComplteNotice(State::Completed);
        ASSERT_TRUE(EnterFromDiorama(object)) << c.answer;
        ASSERT_TRUE(Share().Visibility());
        // Puts a progress file on disk, so that the check at the end can tell a restart that
        // deletes it from an answer that keeps it.
        Voxels()->SaveColoringProgressData();

        auto& recolor = viewModel->ColoringShareViewModel()->RecolorCommand();
        Share().recoloringButton->Press();
        Content::Common::SelectDialogWindow* question = RecolorQuestion();
        ASSERT_TRUE(question);
        EXPECT_TRUE(question->Visibility()) << c.answer;
        // The command stays disabled while the question is open, which is what makes the second
        // press harmless.
        EXPECT_FALSE(recolor.IsEnabled()) << c.answer;
        Share().recoloringButton->Press();  // a second tap while the question is open does nothing
        Widgets::Button* button = std::string(c.answer) == "confirm"  ? question->ConfirmButton.Get()
                                  : std::string(c.answer) == "cancel" ? question->CancelButton.Get()
                                                                      : question->OutsideButton.Get();
        ASSERT_TRUE(button) << c.answer;
        button->Press();
        // Any of the three answers enables the command again at once, so a player who declined can
        // ask later.
        EXPECT_TRUE(recolor.IsEnabled()) << c.answer;
        EXPECT_TRUE(Share().Visibility()) << c.answer;  // the restart waits a frame
        Tick();
        EXPECT_EQ(window->coloringPlayView->Visibility(), c.recoloured) << c.answer;
        EXPECT_EQ(Share().Visibility(), !c.recoloured) << c.answer;
        EXPECT_EQ(Voxels()->GetColoringCompleteProgressPercent(), c.recoloured ? 0 : 100) << c.answer;
        EXPECT_EQ(object->CompleteProgress().Value(), c.recoloured ? 0 : 100) << c.answer;
        // A restart drops the percent to 0 but leaves the state at Completed, so the object still
        // counts as finished once.
        EXPECT_EQ(object->CurrColoringCompleteState(), State::Completed) << c.answer;
        // Confirming also removes the saved voxel progress; otherwise the old colours could return
        // on the next entry.
        EXPECT_EQ(std::filesystem::exists(Voxels()->GetVoxelColoringProgressDataFullPath()), !c.recoloured)
            << c.answer;

        viewModel->BackToPrevStateCommand().Execute();
        ASSERT_TRUE(TickUntil([this] { return IsActive<DioramaLikeState>() && !CoverShown(); })) << c.answer;
    }
}

}  // namespace
}  // namespace ColoringTests
