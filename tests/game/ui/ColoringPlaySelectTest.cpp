/*
 * Tests the three-button colouring dialog through its real template: a button press runs its view
 * model callback, then closes the window and drops all three callbacks. The fixture loads the
 * window, binds the view model, creates it and shows it, with callbacks that write their names
 * into one list. As a press uses up the callbacks and the open state, tests that press again must
 * first rearm both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/ui/ColoringPlaySelectViewModel.h"
#include "game/ui/ColoringPlaySelectWindow.h"
#include "platform/mvvm/views/WindowContainer.h"
#include "tests/game/GuiTest.h"

namespace {

using Content::Common::ColoringPlaySelectViewModel;
using Content::Common::ColoringPlaySelectWindow;

constexpr const char* TemplatePath = "Prefabs/GUI/Common/ColoringPlaySelectWindow";

class ColoringPlaySelectTest : public GameTests::GuiTest {
protected:
    ColoringPlaySelectTest() {
        window = Locator().LoadWindow<ColoringPlaySelectWindow>(gui->MainWindowContainer(), TemplatePath);
        // A constructor cannot use ASSERT macros, so a failed load leaves window null and the
        // tests that use it assert it first.
        if (!window)
            return;
        window->SetDataContext(viewModel);
        window->Create();
        viewModel->SetContinueClick([this] { heard.push_back("continue"); });
        viewModel->SetRecolorClick([this] { heard.push_back("recolor"); });
        viewModel->SetCloseClick([this] { heard.push_back("close"); });
        window->Show(true);
    }

    bool AllCallbacksEmpty() const {
        return !viewModel->ContinueClick() && !viewModel->RecolorClick() && !viewModel->CloseClick();
    }

    std::shared_ptr<ColoringPlaySelectViewModel> viewModel = std::make_shared<ColoringPlaySelectViewModel>();
    ColoringPlaySelectWindow* window = nullptr;
    std::vector<std::string> heard;
};

TEST_F(ColoringPlaySelectTest, EachButtonRunsOnlyItsCallbackThenClosesAtOnce) {
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetWindowType(), Mvvm::WindowType::DIALOG);
    EXPECT_EQ(window->ViewModel(), viewModel);
    // Pointers to members let one loop drive all three buttons of the same window.
    const struct {
        Engine::Ref<Widgets::Button> ColoringPlaySelectWindow::*button;
        const char* callback;
    } cases[] = {
        {&ColoringPlaySelectWindow::continueButton, "continue"},
        {&ColoringPlaySelectWindow::recolorButton, "recolor"},
        {&ColoringPlaySelectWindow::closeButton, "close"},
    };
    for (const auto& c : cases) {
        // The previous pass closed the window and emptied the callbacks, so each pass sets
        // everything up anew.
        heard.clear();
        viewModel->SetClosed(false);
        viewModel->SetContinueClick([this] { heard.push_back("continue"); });
        viewModel->SetRecolorClick([this] { heard.push_back("recolor"); });
        viewModel->SetCloseClick([this] { heard.push_back("close"); });
        window->Show(true);
        ASSERT_TRUE(window->*c.button) << c.callback;
        (window->*c.button)->Press();
        EXPECT_EQ(heard, std::vector<std::string>{c.callback});
        EXPECT_TRUE(viewModel->Closed());
        EXPECT_TRUE(AllCallbacksEmpty());
        EXPECT_FALSE(window->Visibility()) << c.callback;  // no hide animation, no frame needed
    }
}

TEST_F(ColoringPlaySelectTest, BackPressesCloseAndAThrowingCallbackStillCloses) {
    ASSERT_TRUE(window);
    window->OnBack();
    EXPECT_EQ(heard, std::vector<std::string>{"close"});
    EXPECT_FALSE(window->Visibility());

    // Only the flag and two callbacks are set again; the continue callback is there to show that a
    // throw still clears the ones that did not run.
    viewModel->SetClosed(false);
    viewModel->SetRecolorClick([] { throw std::runtime_error("recolour failed"); });
    viewModel->SetContinueClick([this] { heard.push_back("continue"); });
    window->Show(true);
    window->recolorButton->Press();
    EXPECT_TRUE(viewModel->Closed());
    EXPECT_TRUE(AllCallbacksEmpty());
    EXPECT_FALSE(window->Visibility());
    // The exception does not leave Press; it ends up as an error in the log.
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "recolour failed"));
}

TEST_F(ColoringPlaySelectTest, ClearingTheCallbacksRaisesNothing) {
    int changes = 0;
    // Counts notifications for every property, so clearing any of the callbacks with a change
    // event would show.
    auto sub = viewModel->SubscribePropertyChanged([&](std::string_view) { ++changes; });
    viewModel->ClearCallbackAction();
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(AllCallbacksEmpty());
    viewModel->OnClickContinue();  // no callback: still closes
    EXPECT_TRUE(viewModel->Closed());
}

}  // namespace
