/*
 * Exercises the view locator and three small UI pieces against a live GUI: tabs, a button that
 * reports its press, and the shared loading window. Views come from cached templates as separate
 * copies, and a failed load either returns null or raises NotFoundException, depending on the call
 * used. Asynchronous loads and deferred destruction need a Tick before their outcome can be
 * checked. The loading window's view name and handle count are static, so the test that changes
 * them has to leave them as it found them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ui/DownButton.h"
#include "game/ui/Loading.h"
#include "game/ui/LoadingWindow.h"
#include "game/ui/TabController.h"
#include "platform/engine/Instantiate.h"
#include "platform/mvvm/NotFoundException.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ToggleGroup.h"
#include "tests/game/GuiTest.h"

namespace {

using Content::BrimlowGUIManager;
using Content::Common::LoadingWindow;

class LocatorAndWidgetsTest : public GameTests::GuiTest {};

TEST_F(LocatorAndWidgetsTest, EachLoadIsAFreshInactiveCopyOfOneCachedTemplate) {
    auto* first = Locator().LoadView<LoadingWindow>(BrimlowGUIManager::TemplatePath_CommercialWindow);
    // The same template asked for with its extension. The suffix is dropped in the lookup, so both
    // paths lead to one cache entry while the two views stay distinct objects.
    auto* second = Locator().LoadView<LoadingWindow>(
        std::string(BrimlowGUIManager::TemplatePath_CommercialWindow) + ".prefab");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetGameObject()->SourceTemplate(), second->GetGameObject()->SourceTemplate());
    EXPECT_EQ(first->ObjectName(), "CommercialWindow");
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_EQ(first->ToolTipText->GetText(), "Preparing the video...");

    // Without the requested class: none, and the asynchronous form fails with the normalised path.
    EXPECT_EQ(Locator().LoadView<Widgets::Image>(BrimlowGUIManager::TemplatePath_CommercialWindow), nullptr);
    // The load call itself does not throw. The failure is stored in the handle and read after the
    // Tick, and its message is the path without ".prefab".
    auto failed = Locator().LoadViewAsync<Widgets::Image>("Prefabs/GUI/Common/ProcessingWindow.prefab");
    Tick();
    ASSERT_TRUE(failed.IsDone());
    auto error = failed.ExceptionAs<Mvvm::NotFoundException>();
    ASSERT_TRUE(error);
    EXPECT_STREQ(error->what(), "Prefabs/GUI/Common/ProcessingWindow");

    // A window joins the default manager unless given one.
    auto loaded = Locator().LoadWindowAsync<LoadingWindow>(BrimlowGUIManager::TemplatePath_ProcessingWindow);
    Tick();
    ASSERT_TRUE(loaded.IsDone());
    ASSERT_TRUE(loaded.Result());
    EXPECT_EQ(loaded.Result()->GetWindowManager(), gui);
    EXPECT_FLOAT_EQ(loaded.Progress(), 1.0f);
    auto* inMain = Locator().LoadWindow<LoadingWindow>(gui->MainWindowContainer(),
                                                       BrimlowGUIManager::TemplatePath_ProcessingWindow);
    EXPECT_EQ(inMain->GetWindowManager(), gui->MainWindowContainer());
}

TEST_F(LocatorAndWidgetsTest, WithoutAGlobalWindowManagerWindowsCannotBeLoaded) {
    Mvvm::IUIViewLocator& locator = Locator();
    // Destroyed immediately, not at the end of the frame, so the LoadWindow call just below
    // already finds no manager.
    Engine::Object::DestroyImmediate(gui->GetGameObject());
    // A try block is used because the message has to be compared as well as the exception type.
    try {
        locator.LoadWindow<LoadingWindow>(BrimlowGUIManager::TemplatePath_ProcessingWindow);
        FAIL() << "expected NotFoundException";
    } catch (const Mvvm::NotFoundException& e) {
        EXPECT_STREQ(e.what(), "Can't find the GlobalWindowManager.");
    }
}

// A three-tab page. References are paths from the root, so "Tab0/Mark" is the Mark child of Tab0.
// The start index of -1 picks no tab, which is why all pages are hidden after Start.
constexpr const char* TabsTemplate = R"({
  "name": "Tabs",
  "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [
    {"type": "ToggleGroup"},
    {"type": "TabController", "startTabIndex": -1, "tabContentsPairs": [
      {"tabToggle": {"ref": "Tab0"}, "tabContent": {"ref": "Page0"}, "selectedTab": {"ref": "Tab0/Mark"}},
      {"tabToggle": {"ref": "Tab1"}, "tabContent": {"ref": "Page1"}, "selectedTab": {"ref": "Tab1/Mark"}},
      {"tabToggle": {"ref": "Tab2"}, "tabContent": {"ref": "Page2"}, "selectedTab": {"ref": "Tab2/Mark"}}
    ]}
  ],
  "children": [
    {"name": "Tab0", "components": [{"type": "Toggle", "group": {"ref": ""}}], "children": [{"name": "Mark"}]},
    {"name": "Tab1", "components": [{"type": "Toggle", "group": {"ref": ""}}], "children": [{"name": "Mark"}]},
    {"name": "Tab2", "components": [{"type": "Toggle", "group": {"ref": ""}}], "children": [{"name": "Mark"}]},
    {"name": "Page0", "components": [{"type": "TabContent"}]},
    {"name": "Page1", "components": [{"type": "TabContent"}]},
    {"name": "Page2", "components": [{"type": "TabContent"}]}
  ]
})";

TEST_F(LocatorAndWidgetsTest, TabsShowOnlyThePickedContentAndLockThePickedTab) {
    WriteTemplate("Prefabs/Test/Tabs", TabsTemplate);
    auto tabsTemplate = Engine::Resources::Load("Prefabs/Test/Tabs");
    auto* tabs = Engine::Instantiate(tabsTemplate)->GetComponent<TabController>();
    ASSERT_EQ(tabs->tabContentsPairs.size(), 3u);
    std::vector<bool> page2Calls;
    // Hooked up before Start runs, so a call made during start-up would be recorded too. The final
    // list of exactly two entries shows there was none.
    tabs->tabContentsPairs[2].tabContent->TabSelectedChanged = [&](bool v) { page2Calls.push_back(v); };
    Tick();  // Start

    auto shown = [&] {
        std::vector<bool> out;
        for (auto& pair : tabs->tabContentsPairs)
            out.push_back(pair.tabContent->GetGameObject()->ActiveSelf());
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    for (auto& pair : tabs->tabContentsPairs) {
        EXPECT_FALSE(pair.tabToggle->IsOn());
        EXPECT_TRUE(pair.tabToggle->IsInteractableSelf());
        EXPECT_FALSE(pair.optionals.selectedTab->ActiveSelf());
    }

    // Picking 1 and then 2 makes the second pick undo the first: page 1 is hidden again and its
    // toggle is off. Page 2 hears nothing from the first pick.
    tabs->OnSelected(1);
    tabs->OnSelected(2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(tabs->tabContentsPairs[1].tabToggle->IsOn());
    for (int i = 0; i < 3; ++i) {
        auto& pair = tabs->tabContentsPairs[static_cast<std::size_t>(i)];
        // The picked tab is locked against another press while the others stay open: with tab 2
        // picked, tabs 0 and 1 are interactable and tab 2 is not.
        EXPECT_EQ(pair.tabToggle->IsInteractableSelf(), i != 2) << i;
        EXPECT_EQ(pair.optionals.selectedTab->ActiveSelf(), i == 2) << i;
    }
    // The value change and the selection both tell the content.
    EXPECT_EQ(page2Calls, (std::vector<bool>{true, true}));

    // With three tabs the valid indices are 0 to 2. Values just past either end are ignored and
    // the current page stays shown.
    tabs->OnSelected(3);
    tabs->OnSelected(-1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(LocatorAndWidgetsTest, DownButtonTellsOnlyThePrimaryButtonsPress) {
    auto* object =
        Engine::GameObject::Create("Down", gui->GetTransform(), Engine::GameObject::TransformKind::Rect);
    // The press point used below, (270, 480), has to fall inside this 400 by 400 rectangle for the
    // left press to reach the button.
    object->GetRectTransform()->SetSizeDelta(Engine::Vector2(400, 400));
    object->AddComponent<Widgets::Image>();
    auto* button = object->AddComponent<DownButton>();
    int downs = 0;
    int clicks = 0;
    button->onDown().AddListener([&] { ++downs; });
    button->onClick.AddListener([&] { ++clicks; });
    Engine::Vector2 centre(270, 480);

    Widgets::EventSystem::PointerDown(centre, Widgets::InputButton::Right);
    Widgets::EventSystem::PointerUp(centre, Widgets::InputButton::Right);
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(clicks, 0);
    Widgets::EventSystem::PointerDown(centre, Widgets::InputButton::Left);
    // onDown fires on the press itself, whereas the click is counted after the release.
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(button->IsPointerDown());
    Widgets::EventSystem::PointerUp(centre, Widgets::InputButton::Left);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LocatorAndWidgetsTest, LoadingHandlesShareOneWindowWhileAnyLives) {
    EXPECT_EQ(Content::Common::Loading::ViewName(), "Prefabs/GUI/Common/LoadingWindow");
    Content::Common::Loading::SetViewName("");
    EXPECT_EQ(Content::Common::Loading::ViewName(), "Prefabs/GUI/Common/LoadingWindow");

    auto first = Content::Common::Loading::Show(true);
    auto second = Content::Common::Loading::Show(true);
    auto windows = gui->FindAll<LoadingWindow>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_TRUE(windows[0]->Visibility());
    first->Dispose();
    // Disposing of a handle twice releases it once: the count goes from 2 to 1, not to 0, so the
    // window survives for the second handle.
    first->Dispose();
    EXPECT_EQ(Content::Common::Loading::RefCount(), 1);
    Tick();
    EXPECT_EQ(gui->FindAll<LoadingWindow>().size(), 1u);
    // Dropping the last handle without calling Dispose releases it as well. The count reaches 0
    // and the window is gone after the Tick.
    second.reset();
    Tick();
    EXPECT_TRUE(gui->FindAll<LoadingWindow>().empty());
    EXPECT_EQ(Content::Common::Loading::RefCount(), 0);

    // A window that cannot be loaded fails the handle and counts nothing.
    Content::Common::Loading::SetViewName("Prefabs/GUI/Common/Nowhere");
    // The exception leaves Show before any handle exists, so nobody could give a count back. The
    // count must therefore still be 0.
    EXPECT_THROW(Content::Common::Loading::Show(true), Mvvm::NotFoundException);
    EXPECT_EQ(Content::Common::Loading::RefCount(), 0);
    // The view name is static and outlives this test, so it is cleared for whatever runs next.
    Content::Common::Loading::SetViewName("");
}

}  // namespace
