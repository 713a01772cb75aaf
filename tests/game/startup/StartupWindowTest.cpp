// The start-up window on its own: what it shows of its view model and how it shows the sequence's
// dialog requests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/states/StartupWindowOpener.h"
#include "game/startup/StartupWindow.h"
#include "game/ui/LoadingViewModel.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "tests/game/startup/StartupFixture.h"

namespace StartupTests {
namespace {

using Content::Common::SelectDialogNotification;
using Content::Startup::StartupWindow;

// Drives the start-up window by hand, without the start-up state: a test loads the window, gives
// it a view model and creates it, then changes the model or raises a dialog request as the
// sequence would. The answers come back through the notification's result and the callback's
// counter.
class StartupWindowTest : public StartupFixture {
protected:
    // Initialises the client but doesn't start the state machine, so no start-up state opens a
    // window of its own. The member initialisers run before this body, so the view model already
    // exists by then.
    StartupWindowTest() {
        client = Content::Game::BrimlowGameClient::Instance().Get();
        client->Initialize();
    }

    // The data context is set before the caller calls Create, which builds the window against it.
    // The parameter has the general type so that a test can pass an unsuitable model. The result
    // is null when loading fails, so callers assert on it.
    StartupWindow* Open(std::shared_ptr<Mvvm::ObservableObject> dataContext) {
        auto* window = gui->ViewLocator()->LoadWindow<StartupWindow>(
            gui->MainWindowContainer(), Content::GameState::StartupWindowOpener::TemplatePath_StartupWindow);
        EXPECT_TRUE(window);
        if (window)
            window->SetDataContext(std::move(dataContext));
        return window;
    }

    /// A network-error notification with its own message, and a counter of its answers.
    std::shared_ptr<SelectDialogNotification> Raise(const std::string& message, int& answers) {
        auto notification = std::make_shared<SelectDialogNotification>("", message, "OK", nullptr, true);
        // The callback holds the counter by reference, so the counter must outlive the dialog's
        // answer. The returned notification lets the test read which button was chosen.
        model->ShowNetworkExceptionRequest().Raise(notification, [&answers](const auto&) { ++answers; });
        return notification;
    }

    std::shared_ptr<StartupViewModel> model = std::make_shared<StartupViewModel>(false, false);
};

TEST_F(StartupWindowTest, TheBarAndItsTextShowWhileTheProgressBarIsEnabled) {
    StartupWindow* window = Open(model);
    ASSERT_TRUE(window);
    window->Create();
    window->Show(true);
    Tick();
    Content::Startup::ProgressBar& bar = model->ProgressBar();
    // The bar starts out disabled, so its slider and both texts are hidden although the window
    // itself is shown.
    EXPECT_FALSE(window->progressBarSlider->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(window->progressText->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(window->PatchProgressText->GetGameObject()->ActiveSelf());

    bar.SetEnable(true);
    bar.SetProgress(0.375f);
    // No frame runs between the setters and these checks: the bindings must carry the change over
    // at once.
    EXPECT_TRUE(window->progressBarSlider->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(window->progressText->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(window->progressBarSlider->GetValue(), 0.375f);
    // Two way: the slider's own change reaches the bar.
    window->progressBarSlider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(bar.Progress(), 0.5f);
    bar.SetEnable(false);
    EXPECT_FALSE(window->progressBarSlider->GetGameObject()->ActiveSelf());

    // The sequence's start sets the version line and the percentage text.
    model->Startup();
    EXPECT_EQ(window->VersionInfoText->GetText(), "version 1.2.7 (727) r3959 ");
    // One frame brings the first tick, 1/24 or about 4.17 percent, shown as 4%. The bar was
    // disabled above, so its text being visible again shows that Startup enabled it.
    Tick();
    EXPECT_EQ(window->progressText->GetText(), "4%");
    EXPECT_TRUE(window->progressText->GetGameObject()->ActiveSelf());
}

TEST_F(StartupWindowTest, ADataContextOfAnotherTypeCannotBuildTheWindow) {
    StartupWindow* window = Open(std::make_shared<Content::Common::LoadingViewModel>());
    ASSERT_TRUE(window);
    // Loading and setting the context succeed with the wrong model; its type is first enforced in
    // Create.
    EXPECT_THROW(window->Create(), std::bad_cast);
}

TEST_F(StartupWindowTest, ASecondNetworkErrorWaitsUntilTheFirstDialogIsHidden) {
    StartupWindow* window = Open(model);
    ASSERT_TRUE(window);
    window->Create();
    window->Show(true);
    int firstAnswers = 0;
    int secondAnswers = 0;
    // Both requests are raised without a frame between them, so the second arrives while the first
    // is still unanswered.
    auto first = Raise("first", firstAnswers);
    auto second = Raise("second", secondAnswers);
    SelectDialogWindow* dialog = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (dialog = ShownConfirmDialog()) != nullptr; }));
    EXPECT_EQ(dialog->ViewModel()->Message(), "first");
    // Ten more frames give the second message time to replace the first, which it must not do.
    Tick(10);
    EXPECT_EQ(dialog->ViewModel()->Message(), "first");

    // An outside touch answers it too.
    Click(dialog, -2);
    EXPECT_EQ(firstAnswers, 1);
    EXPECT_EQ(first->DialogResult(), -2);
    // Both dialogs use the same window object, so the pointer stays usable. Visibility is tested
    // along with the message because the window is hidden between the two.
    ASSERT_TRUE(RunUntil([&] { return ShownConfirmDialog() && dialog->ViewModel()->Message() == "second"; }));
    EXPECT_EQ(ShownConfirmDialog(), dialog);
    Click(dialog, -1);
    EXPECT_EQ(secondAnswers, 1);
    EXPECT_EQ(second->DialogResult(), -1);
    // Still one: the second answer did not reach the first request's callback.
    EXPECT_EQ(firstAnswers, 1);
}

TEST_F(StartupWindowTest, TheUpdateQuestionsGoToTheOneAndTheTwoButtonDialogs) {
    StartupWindow* window = Open(model);
    ASSERT_TRUE(window);
    window->Create();
    int answers = 0;
    auto required = std::make_shared<SelectDialogNotification>("", "required", "OK", nullptr, true);
    model->ForceAppUpdateRequest().Raise(required, [&answers](const auto&) { ++answers; });
    // Checked straight after Raise with no frame in between, unlike the network errors, which are
    // waited for. The window was created but not shown, and that is enough for these requests.
    ASSERT_TRUE(ShownConfirmDialog());
    EXPECT_EQ(ShownConfirmDialog()->ViewModel()->Message(), "required");
    Click(ShownConfirmDialog(), -2);
    EXPECT_EQ(required->DialogResult(), -2);

    auto offered = std::make_shared<SelectDialogNotification>("", "offered", "OK", "Cancel", nullptr, true);
    model->OfferAppUpdateRequest().Raise(offered, [&answers](const auto&) { ++answers; });
    ASSERT_TRUE(ShownConfirmCancelDialog());
    EXPECT_EQ(ShownConfirmCancelDialog()->ViewModel()->Message(), "offered");
    Click(ShownConfirmCancelDialog(), -1);
    EXPECT_EQ(offered->DialogResult(), -1);
    // Both callbacks share the counter, so two means one answer from each dialog.
    EXPECT_EQ(answers, 2);
}

}  // namespace
}  // namespace StartupTests
