/*
 * Drives the basic widgets (canvas, button, toggle, slider, text) through simulated pointer input
 * and checks their events, state and draw items. The fixture builds one scaled root canvas, places
 * widgets on it in reference units, and turns reference points into the screen pixels that the
 * event system takes. Most input goes straight to the event system's static functions, so its
 * effect can be read without a frame; changes of the screen size and queued mouse input need a
 * Tick. Siblings created later lie on top, so the order of creation matters in the hit and drawing
 * tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/CanvasScaler.h"
#include "platform/widgets/DrawList.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "tests/support/EngineTest.h"

namespace WidgetsTests {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Widgets::InputButton;

class WidgetsTest : public TestSupport::EngineTest {
protected:
    WidgetsTest() {
        // Needed between tests in one process: the slider test, for one, ends with the left button
        // still down.
        Widgets::EventSystem::ResetPresses();
        canvas = GameObject::Create("Canvas", nullptr, GameObject::TransformKind::Rect);
        canvas->AddComponent<Widgets::CanvasScaler>();
        canvas->AddComponent<Widgets::Canvas>();
    }

    /// A widget object with a rect in reference units: centre (x, y) from the canvas's lower-left corner.
    GameObject* Place(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size) {
        auto* o = GameObject::Create(name, parent->GetTransform(), GameObject::TransformKind::Rect);
        auto* rect = o->GetRectTransform();
        // With both anchors on the parent's lower-left corner, the size delta is the size itself
        // and the anchored position counts from that corner. For a nested widget that is the
        // parent's corner, not the canvas's: (300, 300) in a 600 x 600 panel is the panel's
        // middle.
        rect->SetAnchorMin(Vector2(0, 0));
        rect->SetAnchorMax(Vector2(0, 0));
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        return o;
    }

    Widgets::Button* MakeButton(const std::string& name, Vector2 centre, Vector2 size,
                                std::vector<std::string>& clicks) {
        GameObject* o = Place(name, canvas, centre, size);
        o->AddComponent<Widgets::Image>();
        auto* button = o->AddComponent<Widgets::Button>();
        // Keeps a reference to the caller's list, which must outlive the clicks, but its own copy
        // of the name.
        button->onClick.AddListener([&clicks, name] { clicks.push_back(name); });
        return button;
    }

    /// Screen pixels of a reference point (the test screen is 540 x 960, half the reference resolution).
    static Vector2 Screen(float x, float y) { return Vector2(x * 0.5f, y * 0.5f); }

    // Presses and releases at the same point, which makes a click if a control there accepts the
    // button.
    void Click(Vector2 at, InputButton button = InputButton::Left) {
        Widgets::EventSystem::PointerDown(at, button);
        Widgets::EventSystem::PointerUp(at, button);
    }

    GameObject* canvas;
};

TEST_F(WidgetsTest, RootCanvasCoversTheScreenAtTheReferenceScale) {
    auto* rect = canvas->GetRectTransform();
    // Both ratios agree here: 540 / 1080 and 960 / 1920 are 0.5, so the canvas measures exactly
    // the reference size.
    EXPECT_FLOAT_EQ(canvas->GetComponent<Widgets::Canvas>()->ScaleFactor(), 0.5f);
    EXPECT_NEAR(rect->GetRect().width, 1080.0f, 1e-3f);
    EXPECT_NEAR(rect->GetRect().height, 1920.0f, 1e-3f);

    GameObject* full = Place("Full", canvas, Vector2(540, 960), Vector2(1080, 1920));
    auto* image = full->AddComponent<Widgets::Image>();
    Vector2 corners[4];
    image->GetScreenCorners(corners);
    EXPECT_NEAR(corners[0].x, 0.0f, 1e-3f);
    EXPECT_NEAR(corners[0].y, 0.0f, 1e-3f);
    // Corner 0 is the lower left and corner 2 the upper right, so these two span the whole screen.
    EXPECT_NEAR(corners[2].x, 540.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 960.0f, 1e-3f);

    // A taller screen keeps the canvas over the whole screen, at a scale between the two ratios.
    Engine::Screen::SetSize(1080, 2400);
    // The canvas takes up the new screen size during a frame.
    Tick();
    float scale = canvas->GetComponent<Widgets::Canvas>()->ScaleFactor();
    // The width ratio is 1080 / 1080 = 1 and the height ratio 2400 / 1920 = 1.25; the scale must
    // lie strictly between them. Canvas size times scale must still give the screen size.
    EXPECT_GT(scale, 1.0f);
    EXPECT_LT(scale, 2400.0f / 1920.0f);
    EXPECT_NEAR(rect->GetRect().width * scale, 1080.0f, 1e-2f);
    EXPECT_NEAR(rect->GetRect().height * scale, 2400.0f, 1e-2f);
    EXPECT_NEAR(rect->Position().x, 540.0f, 1e-3f);
    EXPECT_NEAR(rect->Position().y, 1200.0f, 1e-3f);
}

TEST_F(WidgetsTest, ClickGoesToTheTopmostTargetAndNeedsDownAndUpOnTheSameControl) {
    std::vector<std::string> clicks;
    // "Below" covers 300 to 700 on both axes and "Above" 400 to 800. So 550 hits both, 350 just
    // the first and 750 just the second.
    MakeButton("Below", Vector2(500, 500), Vector2(400, 400), clicks);
    MakeButton("Above", Vector2(600, 600), Vector2(400, 400), clicks);
    // A label over both that takes no hits, and a group that lets hits through.
    auto* label = Place("Label", canvas, Vector2(550, 550), Vector2(800, 800))->AddComponent<Widgets::Text>();
    label->SetRaycastTarget(false);
    GameObject* ghost = Place("Ghost", canvas, Vector2(550, 550), Vector2(800, 800));
    ghost->AddComponent<Widgets::Image>();
    // The ghost has an image and is created last, so without this setting it would take the hits
    // meant for the buttons.
    ghost->AddComponent<Widgets::CanvasGroup>()->SetBlocksRaycasts(false);

    Click(Screen(550, 550));  // where both buttons overlap
    Click(Screen(350, 350));  // only the lower one
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below"}));

    // Down on one, up on the other: no click.
    Widgets::EventSystem::PointerDown(Screen(350, 350), InputButton::Left);
    // The release lands on the other button, which must not count it as its own click.
    Widgets::EventSystem::PointerUp(Screen(750, 750), InputButton::Left);
    // A secondary button does not click, and a non-interactable button does not either.
    Click(Screen(750, 750), InputButton::Right);
    canvas->GetTransform()->Find("Above")->GetGameObject()->GetComponent<Widgets::Button>()->SetInteractable(
        false);
    Click(Screen(750, 750));
    // Still the two clicks from before: none of the three attempts above added one.
    EXPECT_EQ(clicks.size(), 2u);

    // A disabled button still counts as UI under the pointer. The second point lies outside the
    // widgets, whose largest ends at 950, and the bare root canvas does not count although it
    // covers the screen.
    EXPECT_TRUE(Widgets::EventSystem::IsPointerOverUI(Screen(550, 550)));
    EXPECT_FALSE(Widgets::EventSystem::IsPointerOverUI(Screen(1000, 1800)));
}

/// Records what reaches it, with the pointer button.
class PointerProbe : public Engine::Component,
                     public Widgets::IPointerDownHandler,
                     public Widgets::IPointerUpHandler {
public:
    void OnPointerDown(const Widgets::PointerEventData& e) override { events.push_back("down" + Id(e)); }
    void OnPointerUp(const Widgets::PointerEventData& e) override { events.push_back("up" + Id(e)); }
    // The button as its number, so the expected strings below read 0 for left and 1 for right.
    static std::string Id(const Widgets::PointerEventData& e) {
        return std::to_string(static_cast<int>(e.button));
    }
    std::vector<std::string> events;
};

TEST_F(WidgetsTest, PressesReachTheNearestHandlerAboveTheHitWithTheirButton) {
    // The panel gets no image of its own, so a press can reach the probe only by way of the child.
    GameObject* panel = Place("Panel", canvas, Vector2(540, 960), Vector2(600, 600));
    auto* probe = panel->AddComponent<PointerProbe>();
    // The hit is the child's image; the handler sits on its parent.
    Place("Icon", panel, Vector2(300, 300), Vector2(100, 100))->AddComponent<Widgets::Image>();

    // Both buttons are held at once and released in the other order, so a press has to be
    // remembered for each button separately.
    Widgets::EventSystem::PointerDown(Screen(540, 960), InputButton::Right);
    Widgets::EventSystem::PointerDown(Screen(540, 960), InputButton::Left);
    // The release reaches the pressed handler even off the widget.
    Widgets::EventSystem::PointerUp(Screen(10, 10), InputButton::Left);
    Widgets::EventSystem::PointerUp(Screen(540, 960), InputButton::Right);
    EXPECT_EQ(probe->events, (std::vector<std::string>{"down1", "down0", "up0", "up1"}));

    // The mouse of the engine's input is routed while an event system is enabled.
    GameObject::Create("EventSystem")->AddComponent<Widgets::EventSystem>();
    Engine::Input::SetMousePosition(Screen(540, 960));
    // Press and release are queued in separate frames, and the position set before them applies to
    // both.
    Engine::Input::QueueMouseButton(0, true);
    Tick();
    Engine::Input::QueueMouseButton(0, false);
    Tick();
    // Exactly one down and one up were added to the four events above; the two direct routes must
    // not double each other.
    EXPECT_EQ(probe->events.size(), 6u);
    EXPECT_EQ(probe->events[4], "down0");
    EXPECT_EQ(probe->events[5], "up0");
}

TEST_F(WidgetsTest, ToggleGroupSwitchesTheOldToggleOffBeforeTheNewOneOn) {
    auto* group = canvas->AddComponent<Widgets::ToggleGroup>();
    std::vector<std::string> events;
    std::vector<Widgets::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        GameObject* o =
            Place("Tab" + std::to_string(i), canvas, Vector2(200.0f + 300.0f * i, 100), Vector2(200, 100));
        o->AddComponent<Widgets::Image>();
        // The mark covers 40 to 60 of the tab's width while the clicks land at its middle, 100, so
        // they hit the tab's own image.
        auto* mark = Place("Mark", o, Vector2(50, 50), Vector2(20, 20))->AddComponent<Widgets::Image>();
        auto* toggle = o->AddComponent<Widgets::Toggle>();
        // The toggle shows its state by enabling or disabling this image, which the test reads
        // back further down.
        toggle->SetGraphic(mark);
        toggle->SetGroup(group);
        toggle->onValueChanged.AddListener(
            [&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(toggle);
    }
    toggles[0]->SetIsOn(true);
    Click(Screen(500, 100));  // tab 1
    // Setting a toggle from code raises the event too. In the click that follows, the old tab
    // reports off before the new one reports on, so a listener does not see two tabs on at once.
    EXPECT_EQ(events, (std::vector<std::string>{"0+", "0-", "1+"}));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_FALSE(toggles[0]->GetGraphic()->IsEnabled());
    EXPECT_TRUE(toggles[1]->GetGraphic()->IsEnabled());

    // Without switch-off the last toggle stays on; with it, it goes off.
    events.clear();
    Click(Screen(500, 100));
    EXPECT_TRUE(toggles[1]->IsOn());
    group->SetAllowSwitchOff(true);
    Click(Screen(500, 100));
    EXPECT_FALSE(toggles[1]->IsOn());
    // The first click changes nothing but still reports "1+" again, so listeners must cope with a
    // repeated value. The second click, with switch-off allowed, gives "1-".
    EXPECT_EQ(events, (std::vector<std::string>{"1+", "1-"}));
}

TEST_F(WidgetsTest, SliderClampsFillsAndTakesThePointer) {
    GameObject* o = Place("Slider", canvas, Vector2(540, 960), Vector2(800, 40));
    o->AddComponent<Widgets::Image>();
    auto* fill =
        GameObject::Create("Fill", o->GetTransform(), GameObject::TransformKind::Rect)->GetRectTransform();
    auto* slider = o->AddComponent<Widgets::Slider>();
    // The slider drives the right anchor of this rect, so its AnchorMax().x equals the filled
    // share of the width.
    slider->SetFillRect(fill);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&values](float v) { values.push_back(v); });

    slider->SetValue(0.25f);
    slider->SetValue(0.25f);  // unchanged: no event
    // The event carries the clamped value, 1, and not the 7 that was asked for.
    slider->SetValue(7.0f);   // clamped to 1
    EXPECT_EQ(values, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 1.0f);

    // A press three quarters across sets 0.75.
    Widgets::EventSystem::PointerDown(Screen(140 + 600, 960), InputButton::Left);
    EXPECT_NEAR(slider->GetValue(), 0.75f, 1e-4f);
    EXPECT_NEAR(fill->AnchorMax().x, 0.75f, 1e-4f);

    slider->SetRange(0.0f, 10.0f);
    slider->SetWholeNumbers(true);
    // Rounded to 3 in whole-number mode; normalized over the range 0 to 10 that is 0.3.
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->GetValue(), 3.0f);
    EXPECT_NEAR(slider->GetNormalizedValue(), 0.3f, 1e-5f);
}

TEST_F(WidgetsTest, DrawListFollowsHierarchyOrderWithGroupAlpha) {
    GameObject* back = Place("Back", canvas, Vector2(540, 960), Vector2(1080, 1920));
    back->AddComponent<Widgets::Image>()->SetColor(Engine::Color(0, 0, 1, 1));
    GameObject* panel = Place("Panel", canvas, Vector2(540, 960), Vector2(500, 500));
    // The group's alpha multiplies into the panel's own image and the widgets below it, without
    // changing their stored colours.
    panel->AddComponent<Widgets::CanvasGroup>()->SetAlpha(0.5f);
    panel->AddComponent<Widgets::Image>();
    auto* text = Place("Caption", panel, Vector2(250, 250), Vector2(400, 100))->AddComponent<Widgets::Text>();
    text->SetText("Hello");
    text->SetFontSize(40);
    Place("Hidden", canvas, Vector2(0, 0), Vector2(10, 10))
        ->AddComponent<Widgets::Image>()
        ->GetGameObject()
        ->SetActive(false);
    // A text without a string gives no draw item, just as the inactive image above gives none.
    Place("Empty", canvas, Vector2(0, 0), Vector2(10, 10))->AddComponent<Widgets::Text>();

    auto items = Widgets::DrawList::Collect();
    // Fatal, because the checks below index the items. The three are the background, the panel's
    // image and the caption, parents before children.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0].image);
    EXPECT_FLOAT_EQ(items[0].color.a, 1.0f);
    EXPECT_FLOAT_EQ(items[0].pixelScale.x, 0.5f);  // the scaler's, for sliced borders
    EXPECT_FLOAT_EQ(items[0].pixelScale.y, 0.5f);
    EXPECT_TRUE(items[1].image);
    EXPECT_FLOAT_EQ(items[1].color.a, 0.5f);
    ASSERT_TRUE(items[2].text);
    // Font size 40 at the canvas scale of 0.5 gives 20 pixels.
    EXPECT_FLOAT_EQ(items[2].fontPixels, 20.0f);
    // The panel's lower-left corner is at x = 290, so the caption's centre is at 290 + 250 = 540.
    // Half its width of 400 to the left is 340, or 170 pixels.
    EXPECT_NEAR(items[2].corners[0].x, (540 - 200) * 0.5f, 1e-3f);

    // At alpha 0 the panel and its caption are left out of the list altogether, which leaves the
    // background.
    panel->GetComponent<Widgets::CanvasGroup>()->SetAlpha(0.0f);
    EXPECT_EQ(Widgets::DrawList::Collect().size(), 1u);
}

}  // namespace
}  // namespace WidgetsTests
