/*
 * Runs the colouring window inside the screen fixture and checks how it arranges its sub-views,
 * answers view requests and handles the back key. The first test builds a second window from an
 * altered copy of the shipped layout, with a fresh view model. The next two drive the fixture's
 * own window through requests and commands of its view model, ticking where the game state needs
 * time to settle. The last test needs no window: it parses a small world template and checks how
 * the world component looks up its camera transforms.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/coloring/ColoringCompleteView.h"
#include "game/coloring/ColoringCompleteViewModel.h"
#include "game/coloring/ColoringPlayView.h"
#include "game/coloring/ColoringShareView.h"
#include "game/coloring/ColoringShareViewModel.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "tests/game/coloring/ColoringScreenFixture.h"

namespace ColoringTests {
namespace {

using Content::Coloring::ColoringViewModel;
using Content::Coloring::ColoringWindow;

class ColoringWindowTest : public ColoringScreenTest {};

TEST_F(ColoringWindowTest, SubViewsStartHiddenOnTheWindowsCentreLineKeepingTheirHeight) {
    std::ifstream shipped(Resources() / "Prefabs/GUI/Coloring/ColoringWindow.json");
    nlohmann::json layout = nlohmann::json::parse(shipped);
    // Switch on and shift each sub-view, so that being hidden and standing at x = 0 must come from
    // the window's own set-up and not from the layout. From (150, 40) the window is expected to
    // make (0, 40).
    for (auto& view : layout["children"]) {
        view["active"] = true;
        view["rectTransform"]["anchoredPosition"] = {150, 40};
    }
    WriteTemplate("Prefabs/GUI/Coloring/ShiftedColoringWindow", layout.dump());
    auto* shifted = gui->GetOrCreateWindow<ColoringWindow>(Locator(), gui->MainWindowContainer(),
                                                           "Prefabs/GUI/Coloring/ShiftedColoringWindow",
                                                           std::make_shared<ColoringViewModel>());
    ASSERT_TRUE(shifted);
    Mvvm::View* views[] = {shifted->coloringPlayView.Get(), shifted->coloringCompleteView.Get(),
                           shifted->coloringShareView.Get()};
    for (Mvvm::View* view : views) {
        ASSERT_TRUE(view);
        EXPECT_FALSE(view->Visibility()) << view->ObjectName();
        EXPECT_FLOAT_EQ(view->GetTransform()->LocalPosition().x, 0.0f) << view->ObjectName();
        EXPECT_FLOAT_EQ(view->GetTransform()->LocalPosition().y, 40.0f) << view->ObjectName();
    }
    // Each sub-view has its sub-view model as its data context.
    EXPECT_EQ(shifted->coloringCompleteView->GetDataContext(),
              shifted->ViewModel()->ColoringCompleteViewModel());
    EXPECT_EQ(shifted->coloringShareView->GetDataContext(), shifted->ViewModel()->ColoringShareViewModel());
}

TEST_F(ColoringWindowTest, AViewRequestShowsOrHidesItsViewBeforeItsCallbackRuns) {
    bool visibleInCallback = false;
    // The flag is sampled inside the callback, so a view shown after the callback had run would
    // leave it false and fail the test.
    viewModel->OpenColoringCompleteViewRequest().Raise(
        [&] { visibleInCallback = window->coloringCompleteView->Visibility(); });
    EXPECT_TRUE(visibleInCallback);
    bool hiddenInCallback = false;
    viewModel->CloseColoringCompleteViewRequest().Raise(
        [&] { hiddenInCallback = !window->coloringCompleteView->Visibility(); });
    EXPECT_TRUE(hiddenInCallback);
}

TEST_F(ColoringWindowTest, TheBackKeyRunsTheBackButtonAndLeavesFromEveryMode) {
    auto object = AddObject(SmallModel());
    int clicks = 0;
    window->BackButton->onClick.AddListener([&] { ++clicks; });
    const struct {
        const char* mode;
        std::function<void()> enter;
    } modes[] = {
        {"play", [] {}},
        {"completion", [this] { viewModel->StartColoringCompleteModeCommand().Execute(true); }},
        {"finished object", [this] { viewModel->StartColoringShareModeCommand().Execute(); }},
    };
    for (const auto& m : modes) {
        // The back key ended the previous pass in the diorama-like state, so each mode has to be
        // entered afresh with the same object.
        ASSERT_TRUE(EnterFromDiorama(object)) << m.mode;
        m.enter();
        Tick(10);
        // The listener stays attached for the whole loop and clicks keeps adding up, so the
        // comparison is with the count just before the key.
        const int before = clicks;
        gui->BackKeyDown();
        EXPECT_EQ(clicks, before + 1) << m.mode;
        EXPECT_TRUE(TickUntil([this] { return IsActive<DioramaLikeState>() && !CoverShown(); })) << m.mode;
    }
}

TEST_F(ColoringWindowTest, AWorldWithoutAnEffectIsFineAndItsRigTransformsAreFetchedOnce) {
    std::string error;
    auto world = Engine::Template::Parse(R"({
        "name": "World",
        "components": [{"type": "ColoringWorld", "coloringPlayCameraPivotObject": {"ref": "Pivot"},
                        "coloringPlayCameraObject": {"ref": "Pivot/Camera"}}],
        "children": [{"name": "Pivot", "children": [{"name": "Camera"}]}]
    })",
                                         "world.json", nullptr, error);
    ASSERT_TRUE(world) << error;
    auto* copy = Engine::Instantiate(world);
    Tick();
    auto* component = copy->GetComponent<::ColoringWorld>();
    ASSERT_TRUE(component);
    EXPECT_EQ(component->ColoringCompleteEffect(), nullptr);
    Engine::Transform* pivot = component->ColoringPlayCameraPivotObjectTransform();
    EXPECT_EQ(pivot, copy->GetTransform()->Find("Pivot"));
    EXPECT_EQ(component->ColoringPlayCameraPivotObjectTransform(), pivot);
    EXPECT_EQ(component->ColoringPlayCameraObjectTransform(), copy->GetTransform()->Find("Pivot/Camera"));
    const auto errors = UnexpectedErrors();
    // The message after << is evaluated on failure alone, so front() is not reached when the list
    // is empty.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace ColoringTests
