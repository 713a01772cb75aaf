/*
 * Checks two widgets: a view that slides between pages lying side by side, and a parser that
 * splits text with colour tags into runs. The paging tests build a canvas from a JSON template,
 * turn pages by button presses, simulated drags and direct calls, and compare the recorded page
 * events with the scroll offset and the pages' place on the screen. A page event comes with the
 * press or release while the offset catches up over later ticks, so the tests read the two
 * separately. The rich text test works on plain strings and needs no engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Template.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/HorizontalPagingView.h"
#include "platform/widgets/RichText.h"
#include "platform/widgets/Text.h"
#include "tests/support/EngineTest.h"

namespace WidgetsTests {
namespace {

using Engine::Color32;
using Engine::GameObject;
using Engine::Vector2;
using Widgets::HorizontalPagingView;
using Widgets::InputButton;

// Four pages 800 units wide (400 screen pixels) and the two buttons under them.
constexpr const char* Guide = R"({
  "name": "Guide", "rectTransform": {},
  "components": [{"type": "CanvasScaler"}, {"type": "Canvas"}],
  "children": [
    {"name": "Pages", "rectTransform": {"sizeDelta": [800, 1000]},
     "components": [{"type": "Image", "color": [0, 0, 0, 0]},
                    {"type": "HorizontalPagingView", "content": {"ref": "Pages/Content"},
                     "previousButton": {"ref": "Prev", "component": "Button"},
                     "nextButton": {"ref": "Next", "component": "Button"}}],
     "children": [{"name": "Content", "rectTransform": {},
                   "children": [{"name": "P0", "rectTransform": {}, "components": [{"type": "Image"}]},
                                {"name": "P1", "rectTransform": {}, "components": [{"type": "Image"}]},
                                {"name": "P2", "rectTransform": {}, "components": [{"type": "Image"}]},
                                {"name": "P3", "rectTransform": {}, "components": [{"type": "Image"}]}]}]},
    {"name": "Prev", "rectTransform": {"anchoredPosition": [-300, -700], "sizeDelta": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Next", "rectTransform": {"anchoredPosition": [300, -700], "sizeDelta": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button"}]}
  ]
})";

class PagingViewTest : public TestSupport::EngineTest {
protected:
    PagingViewTest() {
        // The event system is driven through static functions, so a press left by an earlier test
        // is cleared before this one sends its own.
        Widgets::EventSystem::ResetPresses();
        std::string error;
        auto t = Engine::Template::Parse(Guide, "guide", nullptr, error);
        EXPECT_TRUE(t) << error;
        guide = Engine::Instantiate(t);
        pager = guide->GetTransform()->Find("Pages")->GetGameObject()->GetComponent<HorizontalPagingView>();
        // Attached after Instantiate, so events raised while the template is being built are not
        // recorded.
        pager->onPageChanged.AddListener([this](int page) { pages.push_back(page); });
    }

    // Calls the button directly, without pointer hit testing, so these tests don't depend on where
    // the buttons lie.
    void Press(const char* button) {
        guide->GetTransform()->Find(button)->GetGameObject()->GetComponent<Widgets::Button>()->Press();
    }
    /// Drags across the pages by screen pixels (negative: to the left, towards the next page).
    void Drag(float pixels) {
        // The middle of the 540 x 960 screen, which is inside the centred pages. Down, move and up
        // follow without a Tick, so the offset right after a drag is the dragged distance, before
        // the slide begins.
        const Vector2 from(270.0f, 480.0f);
        Widgets::EventSystem::PointerDown(from, InputButton::Left);
        Widgets::EventSystem::PointerMove(from + Vector2(pixels, 0), InputButton::Left);
        Widgets::EventSystem::PointerUp(from + Vector2(pixels, 0), InputButton::Left);
    }
    // Left edge of a page in screen pixels. A page at rest is 400 pixels wide and centred on 270,
    // so its edge is at 270 - 200 = 70, and the next page begins at 470.
    float PageLeft(int page) const {
        Engine::Vector3 corners[4];
        pager->GetContent()->GetChild(page)->GetGameObject()->GetRectTransform()->GetWorldCorners(corners);
        return corners[0].x;
    }

    GameObject* guide;
    HorizontalPagingView* pager;
    std::vector<int> pages;
};

TEST_F(PagingViewTest, ButtonsTurnOnePageAndSlideThere) {
    EXPECT_EQ(pager->PageCount(), 4);
    EXPECT_NEAR(PageLeft(0), 70.0f, 1e-2f);
    EXPECT_NEAR(PageLeft(1), 470.0f, 1e-2f);
    Press("Prev");  // nothing before the first page
    Press("Next");
    EXPECT_EQ(pages, (std::vector<int>{1}));
    // After 0.15 s the slide must still be under way; after 0.3 s in total it must have arrived
    // exactly.
    Tick(3, 0.05f);  // part of the way
    EXPECT_GT(pager->Offset(), 0.0f);
    EXPECT_LT(pager->Offset(), 800.0f);
    Tick(3, 0.05f);
    EXPECT_FLOAT_EQ(pager->Offset(), 800.0f);
    EXPECT_NEAR(PageLeft(1), 70.0f, 1e-2f);
    Press("Next");
    Press("Next");
    // Already on the last of the four pages, so this press adds no event.
    Press("Next");
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pager->CurrentPage(), 3);
    Press("Prev");
    // Although the page stays the same, the call still ends the running slide: the offset is 2 *
    // 800 = 1600 with no Tick in between.
    pager->MoveToPage(2, false);  // already there: no event
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 2}));
    EXPECT_FLOAT_EQ(pager->Offset(), 1600.0f);
}

TEST_F(PagingViewTest, DragTurnsAPageOnlyPastAFifthAndStopsAtTheEnds) {
    // A fifth of a page is 160 units. The drag moves the offset by 120 at once, and the ticks then
    // slide it back.
    Drag(-60.0f);  // 120 units: less than a fifth of the page
    EXPECT_TRUE(pages.empty());
    EXPECT_FLOAT_EQ(pager->Offset(), 120.0f);
    Tick(10, 0.05f);
    EXPECT_FLOAT_EQ(pager->Offset(), 0.0f);  // back on its page
    Drag(-100.0f);                           // 200 units
    EXPECT_EQ(pages, (std::vector<int>{1}));
    // The offset stands at 200 and the drag takes 300 off, so it is clamped to 0 instead of
    // reaching -100.
    Drag(150.0f);  // back past the first page: held at it
    EXPECT_EQ(pages, (std::vector<int>{1, 0}));
    EXPECT_FLOAT_EQ(pager->Offset(), 0.0f);
    // 4000 units are clamped to the last page's offset, 3 * 800 = 2400. However long the drag, it
    // turns one page, so the view then slides back to 800.
    Drag(-2000.0f);  // as far as the last page, and a page on
    EXPECT_FLOAT_EQ(pager->Offset(), 2400.0f);
    EXPECT_EQ(pager->CurrentPage(), 1);
    Tick(10, 0.05f);
    EXPECT_FLOAT_EQ(pager->Offset(), 800.0f);
}

TEST_F(PagingViewTest, ShowingAgainStartsOnTheFirstPageWithoutAnEvent) {
    pager->MoveToPage(3, false);
    // Drops what the move recorded, so that the list can be filled only by the hiding and showing
    // below.
    pages.clear();
    guide->SetActive(false);
    guide->SetActive(true);
    EXPECT_EQ(pager->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(pager->Offset(), 0.0f);
    EXPECT_TRUE(pages.empty());
    // A destroyed view leaves its buttons harmless.
    Engine::Object::DestroyImmediate(pager);
    Press("Next");
}

// One input with the runs expected from it, in text order; a run without a colour holds nullopt.
struct RichCase {
    const char* text;
    std::vector<Widgets::TextRun> runs;
};

TEST(RichTextTest, ColourTagsBecomeRunsAndAnythingElseStaysText) {
    const Color32 purple(0x71, 0x78, 0xd7, 0xff);
    const Color32 red(255, 0, 0, 255);
    // A closing tag returns to the enclosing colour, so "d" is red again after the purple "c". Six
    // digits mean full alpha, in upper or lower case. A colour with a wrong length or a bad digit
    // stays in the text together with its closing tag, and an empty coloured span gives no run.
    const RichCase cases[] = {
        {"0/5", {{"0/5", std::nullopt}}},
        {"<color=#7178d7ff>5/5</color>", {{"5/5", purple}}},
        {"<color=#7178d7ff>2</color>/5", {{"2", purple}, {"/5", std::nullopt}}},
        {"a<color=#FF0000>b<color=#7178d7ff>c</color>d</color>e",
         {{"a", std::nullopt}, {"b", red}, {"c", purple}, {"d", red}, {"e", std::nullopt}}},
        {"<color=#ff0000>open to the end", {{"open to the end", red}}},
        {"stray</color> tag", {{"stray</color> tag", std::nullopt}}},
        {"<color=#12>short</color>", {{"<color=#12>short</color>", std::nullopt}}},
        {"<color=#gg0000>bad</color>", {{"<color=#gg0000>bad</color>", std::nullopt}}},
        {"<b>bold</b> 1 < 2", {{"<b>bold</b> 1 < 2", std::nullopt}}},
        {"<color=#ff0000></color>", {}},
    };
    for (const RichCase& c : cases) {
        auto runs = Widgets::RichText::Parse(c.text);
        // Must be fatal: the loop below indexes both lists with the same i.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text;
            // Compared before the colours themselves, so a colour missing on one side is reported
            // and not dereferenced.
            EXPECT_EQ(runs[i].color.has_value(), c.runs[i].color.has_value()) << c.text;
            if (runs[i].color && c.runs[i].color)
                EXPECT_EQ(*runs[i].color, *c.runs[i].color) << c.text;
        }
    }
    EXPECT_EQ(Widgets::RichText::PlainText("<color=#7178d7ff>2</color>/5"), "2/5");
    EXPECT_FALSE(Widgets::RichText::HasColor(Widgets::RichText::Parse("plain")));
    EXPECT_TRUE(Widgets::RichText::HasColor(Widgets::RichText::Parse("<color=#7178d7ff>2</color>")));
}

}  // namespace
}  // namespace WidgetsTests
