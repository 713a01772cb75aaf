/*
 * Opens each dialog template with real texts and sprites, draws it offscreen and compares the
 * picture with a stored reference. The fixture sets up the engine in steps that depend on each
 * other: resource root, camera and canvas, GUI manager, game client, and last the desktop front
 * end that renders them. The test parameter is the template's name, which selects the branch that
 * opens the dialog and also names the reference picture. A run also fails if anything was logged
 * as an error.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/Desktop.h"
#include "game/core/BrimlowGameClient.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/ColoringPlaySelectViewModel.h"
#include "game/ui/ColoringPlaySelectWindow.h"
#include "game/ui/LocStrings.h"
#include "game/ui/RewardItemView.h"
#include "game/ui/SelectDialog.h"
#include "game/ui/SelectDialogNotification.h"
#include "game/ui/SelectDialogWindow.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteAtlas.h"
#include "platform/l10n/LocalizationManager.h"
#include "platform/render/Image.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasScaler.h"
#include "tests/game/GameTest.h"
#include "tests/platform/render/RenderFixture.h"

namespace {

using Content::BrimlowGUIManager;
using Content::Common::SelectDialogNotification;
using Content::Common::SelectDialogWindow;

// One third of the 1080 by 1920 reference resolution set on the scaler. Width and height shrink by
// the same factor, so the layout keeps its proportions whatever the match value.
constexpr int Width = 360;
constexpr int Height = 640;

/// The shipped resources as the build lays them out (atlas and font included), the window manager on the
/// boot scene's canvas, and the desktop front end drawing offscreen.
class DialogScreenshotTest : public GameTests::GameTest, public ::testing::WithParamInterface<const char*> {
protected:
    DialogScreenshotTest() {
        // The final 0 leaves a value already present in the environment alone. Both variables are
        // set before the desktop opens, as the graphics driver reads them when it starts.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        setenv("LP_NUM_THREADS", "2", 0);
        // Set before the GUI manager and the client exist, so that whatever they load comes from
        // the build's resources.
        Engine::Resources::SetRoot(TestSupport::BuildDir() / "app" / "resources");
        auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        camera->SetBackgroundColor(Engine::Color(0.55f, 0.78f, 0.93f, 1.0f));
        auto* root = Engine::GameObject::Create("GUI", nullptr, Engine::GameObject::TransformKind::Rect);
        root->AddComponent<Widgets::Canvas>();
        auto* scaler = root->AddComponent<Widgets::CanvasScaler>();
        scaler->SetReferenceResolution(Engine::Vector2(1080, 1920));
        scaler->SetMatchWidthOrHeight(0.5f);
        gui = root->AddComponent<BrimlowGUIManager>();
        Content::Game::BrimlowGameClient::Instance()->Initialize();
        App::Options options;
        options.offscreen = true;
        options.width = Width;
        options.height = Height;
        desktop = std::make_unique<App::Desktop>(options);
        // EXPECT rather than ASSERT because a constructor cannot return early through the macro.
        EXPECT_TRUE(desktop->Open());
    }
    // The front end goes first, while the base fixture it was opened on is still standing.
    ~DialogScreenshotTest() override { desktop.reset(); }

    // Gives null when the atlas cannot be loaded.
    static std::shared_ptr<const Engine::Sprite> Sprite(const char* name) {
        auto atlas = Engine::Resources::Load<Engine::SpriteAtlas>("SpriteAtlas/CommonUIAtlas.spriteatlas");
        return atlas ? atlas->GetSprite(name) : nullptr;
    }

    /// Asks a question through the interaction-request road the screens use.
    static void Ask(SelectDialogWindow* window, std::shared_ptr<SelectDialogNotification> notification,
                    bool withImage) {
        // The second part of the request is null: these tests only look at the dialog and wait for
        // no answer.
        SelectDialogWindow::ShowRequest(window, {std::move(notification), nullptr}, withImage);
    }

    BrimlowGUIManager* gui = nullptr;
    std::unique_ptr<App::Desktop> desktop;
};

/// Opens each template as the game would, with the texts it would show.
TEST_P(DialogScreenshotTest, LooksLikeTheReference) {
    const std::string name = GetParam();
    if (name == "ConfirmDialogWindow") {
        // The two plain dialogs have their own show methods on the manager. The other select
        // dialogs get their window from the manager and are then asked through Ask.
        gui->ShowConfirmDialogWindow(LocStrings::Ads_Recharging.ToString(), LocStrings::Btn_OK.ToString(),
                                     nullptr);
    } else if (name == "ConfirmCancelDialogWindow") {
        gui->ShowConfirmCancelDialogWindow(LocStrings::Game_ExitQuestion.ToString(),
                                           LocStrings::Btn_OK.ToString(), LocStrings::Btn_Cancel.ToString(),
                                           nullptr);
    } else if (name == "ImageConfirmCancelDialogWindow") {
        Ask(gui->GetOrCreateImageConfirmCancelDialogWindow(),
            std::make_shared<SelectDialogNotification>(
                "", LocStrings::Recolor_Msg.ToString(), LocStrings::Btn_OK.ToString(),
                LocStrings::Recolor_Cancel.ToString(), Sprite("IconBreak"), true),
            true);
    } else if (name == "RewardItemConfirmDialogWindow") {
        SelectDialogWindow* window = gui->GetOrCreateRewardItemConfirmDialogWindow();
        // The cell is reached through the window, so a failed load has to stop the test here.
        ASSERT_TRUE(window);
        auto* cell = window->Content->GetComponent<RewardItemView>();
        // The reward picture and count are set on the cell directly, since the notification passed
        // below carries only the message and the button text.
        cell->ItemImage->SetSprite(Sprite("icon_item_hint"));
        cell->ItemCountText->SetText("X 3");
        Ask(window,
            std::make_shared<SelectDialogNotification>("", LocStrings::Reward_AcqiredMsg.ToString(),
                                                       LocStrings::Btn_OK.ToString(), nullptr, true),
            false);
    } else if (name == "ReviewDialogWindow") {
        Ask(gui->GetOrCreateReviewDialogWindow(),
            std::make_shared<SelectDialogNotification>("", LocStrings::Review_FunQuestion_Msg.ToString(),
                                                       LocStrings::Review_FunQuestion_Btn_Positive.ToString(),
                                                       LocStrings::Review_FunQuestion_Btn_Negative.ToString(),
                                                       nullptr, true),
            false);
    } else if (name == "ItemRechargeDialogWindow") {
        Ask(gui->GetOrCreateItemRechargeDialogWindow(),
            std::make_shared<SelectDialogNotification>("", LocStrings::ItemRecharge_NotEnough.ToString(),
                                                       LocStrings::ItemRecharge_Magic_Acquire.Format("3"),
                                                       Sprite("icon_item_magic"), true),
            true);
    } else if (name == "SelectDialog") {
        Content::Common::SelectDialog::ShowMessage(LocStrings::AppUpdate_OfferedUpdate.ToString(),
                                                   "New version", LocStrings::Btn_OK.ToString(), "",
                                                   LocStrings::Btn_Cancel.ToString(), true, nullptr);
    } else if (name == "ColoringPlaySelectWindow") {
        // This window has no opener on the manager, so it is loaded by path, bound, created and
        // shown by hand, in that order.
        auto* window = gui->ViewLocator()->LoadWindow<Content::Common::ColoringPlaySelectWindow>(
            gui->MainWindowContainer(), "Prefabs/GUI/Common/ColoringPlaySelectWindow");
        ASSERT_TRUE(window);
        window->SetDataContext(std::make_shared<Content::Common::ColoringPlaySelectViewModel>());
        window->Create();
        window->Show();
    } else {
        // A name added to the list below without a branch here fails at once and does not go on to
        // compare an empty scene.
        FAIL() << "no way to open " << name;
    }
    Tick(15);  // the enter animation is over
    // Reads the full frame from the origin, at the size the desktop was opened with.
    Render::Image picture = Render::Image::ReadFramebuffer(0, 0, Width, Height);
    EXPECT_TRUE(RenderTests::MatchesReferenceIn(TestSupport::SourceDir() / "tests/game/ui/references",
                                                picture, name));
    // Catches trouble the picture may not show, such as an error logged while a resource was being
    // loaded.
    EXPECT_EQ(log.Count(Base::LogLevel::Error), 0);
}

// A new dialog needs its name here, a branch in the test and a reference picture under the same
// name.
INSTANTIATE_TEST_SUITE_P(EveryDialogTemplate, DialogScreenshotTest,
                         ::testing::Values("ConfirmDialogWindow", "ConfirmCancelDialogWindow",
                                           "ImageConfirmCancelDialogWindow", "RewardItemConfirmDialogWindow",
                                           "ReviewDialogWindow", "ItemRechargeDialogWindow", "SelectDialog",
                                           "ColoringPlaySelectWindow"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Uses the template name as the test's suffix; by default gtest would
                             // only number the cases. Such names must be unique and may hold only
                             // letters, digits and underscores.
                             return std::string(info.param);
                         });

}  // namespace
