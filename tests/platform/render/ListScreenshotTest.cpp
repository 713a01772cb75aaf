/*
 * Renders a scrolling list on a canvas and checks that its rows are clipped at the list's edge and
 * that colour tags in their text are drawn. The screen comes from a JSON template, which also
 * hands the row pattern to the list's delegate. The test joins delegate and list and scrolls; the
 * list then asks the delegate for a count, sizes and cells, and each cell fills itself from its
 * index. The picture is compared with a stored reference and then probed at chosen pixels, so a
 * rewritten reference cannot hide lost clipping or lost colour.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Template.h"
#include "platform/render/WidgetCanvasPass.h"
#include "platform/widgets/IRecyclingListDelegate.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ListCellView.h"
#include "platform/widgets/RecyclingListView.h"
#include "platform/widgets/Text.h"
#include "tests/platform/render/RenderFixture.h"

namespace RenderTests {

/// A list row: a stripe with a name on the left and a done-of-total count on the right.
class RowCell : public Widgets::ListCellView {
public:
    // Sets stripe, name and count on every call, so a cell that showed another index before keeps
    // nothing of it. Index 0 gives the lighter stripe, "Diorama 1" and 5/5; index 1 gives the
    // darker one, "Diorama 2" and 2/5.
    void Show(int index) {
        const bool even = index % 2 == 0;
        GetComponent<Widgets::Image>()->SetColor(even ? Engine::Color(0.96f, 0.93f, 0.86f, 1.0f)
                                                      : Engine::Color(0.90f, 0.86f, 0.78f, 1.0f));
        name->SetText("Diorama " + std::to_string(index + 1));
        // Done of five: all done in colour, some done with only the count in colour, none without marks.
        const int done = index % 3 == 0 ? 5 : index % 3 == 1 ? 2 : 0;
        // The test counts pixels near this tag colour, so the two must change together.
        count->SetText(done == 5   ? "<color=#7178d7ff>5/5</color>"
                       : done == 2 ? "<color=#7178d7ff>2</color>/5"
                                   : "0/5");
    }
    void Deserialize(Engine::FieldReader& fields) override {
        // The keys must match those of the RowCell entry in the template, whose refs point at the
        // two Text children.
        fields.Read("name", name);
        fields.Read("count", count);
    }
    Engine::Ref<Widgets::Text> name;
    Engine::Ref<Widgets::Text> count;
};

class RowList : public Engine::Component, public Widgets::IRecyclingListDelegate {
public:
    int GetNumberOfCells(Widgets::RecyclingListView&) override { return 40; }
    // The same height as Row in the template; with the spacing of 16, rows start 176 units apart.
    float GetCellViewSize(Widgets::RecyclingListView&, int) override { return 160.0f; }
    Widgets::ListCellView* GetCellView(Widgets::RecyclingListView& list, int dataIndex, int) override {
        auto* cell = dynamic_cast<RowCell*>(list.GetCellView(row.Get()));
        cell->Show(dataIndex);
        return cell;
    }
    void Deserialize(Engine::FieldReader& fields) override { fields.Read("row", row); }
    Engine::Ref<RowCell> row;
};

}  // namespace RenderTests

REGISTER_COMPONENT(RenderTests::RowCell)
REGISTER_COMPONENT(RenderTests::RowList)

namespace RenderTests {
namespace {

// Row is inactive because it is only the pattern that RowList passes to the list. List keeps 320
// units free at the top and 220 at the bottom, and the pixel positions probed in the test follow
// from these offsets.
constexpr const char* Screen = R"({
  "name": "Screen", "rectTransform": {},
  "components": [{"type": "CanvasScaler"}, {"type": "Canvas"}],
  "children": [
    {"name": "Header", "rectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                         "sizeDelta": [0, 260]},
     "components": [{"type": "Image", "color": [0.20, 0.24, 0.40, 1]}]},
    {"name": "List", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [60, 220],
                                       "offsetMax": [-60, -320]},
     "components": [{"type": "Image", "color": [0.99, 0.98, 0.95, 1]}, {"type": "RecyclingListView", "spacing": 16},
                    {"type": "RowList", "row": {"ref": "Row", "component": "RowCell"}}]},
    {"name": "Row", "active": false, "rectTransform": {"sizeDelta": [960, 160]},
     "components": [{"type": "Image"},
                    {"type": "RowCell", "name": {"ref": "Row/Name", "component": "Text"},
                     "count": {"ref": "Row/Count", "component": "Text"}}],
     "children": [
       {"name": "Name", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [0.65, 1], "offsetMin": [40, 0],
                                          "offsetMax": [0, 0]},
        "components": [{"type": "Text", "fontSize": 64, "alignment": "MiddleLeft", "color": [0.25, 0.22, 0.2, 1]}]},
       {"name": "Count", "rectTransform": {"anchorMin": [0.65, 0], "anchorMax": [1, 1], "offsetMin": [0, 0],
                                           "offsetMax": [-40, 0]},
        "components": [{"type": "Text", "fontSize": 64, "alignment": "MiddleRight", "color": [0.25, 0.22, 0.2, 1]}]}]}
  ]
})";

class ListScreenshotTest : public RenderTest {
protected:
    ListScreenshotTest() : RenderTest(270, 480) {
        renderer->SetCanvasPass(std::make_shared<Render::WidgetCanvasPass>());
    }
};

TEST_F(ListScreenshotTest, ListRowsWithColourTagsAreClippedToTheList) {
    std::string error;
    auto t = Engine::Template::Parse(Screen, "screen", nullptr, error);
    ASSERT_TRUE(t) << error;
    Engine::GameObject* screen = Engine::Instantiate(t);
    Engine::GameObject* listObject = screen->GetTransform()->Find("List")->GetGameObject();
    auto* list = listObject->GetComponent<Widgets::RecyclingListView>();
    list->SetDelegate(listObject->GetComponent<RowList>());
    // Of the first row's 160 units, 60 stay in view, which is 15 pixels. Unclipped, the row would
    // begin 25 pixels above the edge, at y 55, and cover the line probed at y 78.
    list->SetScrollPosition(100.0f);  // the first row partly above the list's top edge
    MakeOrthographicCamera(Engine::Vector3(0, 0, 0), 1.0f, Engine::Color(0.3f, 0.3f, 0.3f, 1.0f));

    Render::Image frame = RenderFrame();
    EXPECT_TRUE(MatchesReference(frame, "list_rich_text"));
    // The list's top edge is 320 units (80 pixels) below the screen's: above it the header, not a row.
    for (int x = 20; x < 250; x += 10) {
        const Engine::Color32 above = frame.At(x, 78);
        // A stripe's red is at least 0.90, about 230 of 255, while the camera's grey is about 77
        // and the header's red about 51, so 100 tells a row from either.
        EXPECT_LT(above.r, 100) << x;
    }
    // The colour tags show in their colour: some pixels near #7178d7 on the right of the rows.
    int tinted = 0;
    for (int y = 80; y < 420; ++y) {
        for (int x = 160; x < 255; ++x) {
            const Engine::Color32 c = frame.At(x, y);
            // A margin of 30 lets in slightly blended glyph edges but neither the dark text, whose
            // blue is about 51, nor the stripes, whose red is about 230 or more.
            tinted +=
                std::abs(c.r - 0x71) < 30 && std::abs(c.g - 0x78) < 30 && std::abs(c.b - 0xd7) < 30 ? 1 : 0;
        }
    }
    EXPECT_GT(tinted, 40);
}

}  // namespace
}  // namespace RenderTests
