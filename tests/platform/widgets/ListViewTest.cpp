#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Template.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/DrawList.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/IRecyclingListDelegate.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ListCellView.h"
#include "platform/widgets/RecyclingListView.h"
#include "platform/widgets/Text.h"
#include "tests/support/EngineTest.h"

namespace WidgetsTests {

/// A list cell that shows a number; it counts the cells made and their refreshes and clicks.
class NumberCell : public Widgets::ListCellView {
public:
    void Awake() override {
        ++Made();
        if (auto* button = GetComponent<Widgets::Button>())
            button->onClick.AddListener([this] { Clicks().push_back(shown); });
    }
    void RefreshCellView() override { ++refreshes; }
    static int& Made() {
        static int made = 0;
        return made;
    }
    static std::vector<int>& Clicks() {
        static std::vector<int> clicks;
        return clicks;
    }
    int shown = -1;
    int refreshes = 0;
};

/// Fills a list with numbered cells of a size per index; indices in `missing` get no cell.
class NumberList : public Engine::Component, public Widgets::IRecyclingListDelegate {
public:
    int GetNumberOfCells(Widgets::RecyclingListView&) override { return count; }
    float GetCellViewSize(Widgets::RecyclingListView&, int dataIndex) override {
        return sizeOf ? sizeOf(dataIndex) : 100.0f;
    }
    Widgets::ListCellView* GetCellView(Widgets::RecyclingListView& list, int dataIndex, int) override {
        if (std::find(missing.begin(), missing.end(), dataIndex) != missing.end())
            return nullptr;
        auto* cell = dynamic_cast<NumberCell*>(list.GetCellView(cellTemplate.Get()));
        cell->shown = dataIndex;
        ++asked;
        return cell;
    }
    void Deserialize(Engine::FieldReader& fields) override { fields.Read("template", cellTemplate); }

    Engine::Ref<NumberCell> cellTemplate;
    int count = 0;
    std::function<float(int)> sizeOf;
    std::vector<int> missing;
    int asked = 0;
};

}  // namespace WidgetsTests

REGISTER_COMPONENT(WidgetsTests::NumberCell)
REGISTER_COMPONENT(WidgetsTests::NumberList)

namespace WidgetsTests {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Widgets::InputButton;
using Widgets::RecyclingListView;

// A full-screen canvas with a list 1000 units tall in its middle and an inactive cell template beside it.
constexpr const char* ListScreen = R"({
  "name": "Screen", "rectTransform": {},
  "components": [{"type": "CanvasScaler"}, {"type": "Canvas"}],
  "children": [
    {"name": "List", "rectTransform": {"sizeDelta": [1080, 1000]},
     "components": [{"type": "Image", "color": [0, 0, 0, 0]},
                    {"type": "RecyclingListView", "scrollDirection": "%DIRECTION%"},
                    {"type": "NumberList", "template": {"ref": "CellTemplate", "component": "NumberCell"}}]},
    {"name": "CellTemplate", "active": false, "rectTransform": {"sizeDelta": [300, 300]},
     "components": [{"type": "Image"}, {"type": "Button"}, {"type": "NumberCell"}],
     "children": [{"name": "Label", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                   "components": [{"type": "Text", "text": "n"}]}]}
  ]
})";

class ListViewTest : public TestSupport::EngineTest {
protected:
    ListViewTest() {
        NumberCell::Made() = 0;
        NumberCell::Clicks().clear();
        Widgets::EventSystem::ResetPresses();
    }

    void MakeList(int count, const std::string& direction = "Vertical") {
        std::string json = ListScreen;
        json.replace(json.find("%DIRECTION%"), 11, direction);
        std::string error;
        auto t = Engine::Template::Parse(json, "list", nullptr, error);
        ASSERT_TRUE(t) << error;
        screen = Engine::Instantiate(t);
        GameObject* object = screen->GetTransform()->Find("List")->GetGameObject();
        list = object->GetComponent<RecyclingListView>();
        filler = object->GetComponent<NumberList>();
        filler->count = count;
    }

    /// The screen-pixel rect of a cell.
    static Engine::Rect ScreenRect(Widgets::ListCellView* cell) {
        Engine::Vector3 corners[4];
        cell->GetGameObject()->GetRectTransform()->GetWorldCorners(corners);
        return Engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }

    /// Every active cell shows its own index, at its place: `size` units each from the list's top.
    void ExpectCellsInPlace(float size) {
        for (Widgets::ListCellView* cell : list->ActiveCellViews()) {
            auto* number = dynamic_cast<NumberCell*>(cell);
            EXPECT_EQ(number->shown, cell->DataIndex());
            const float top = 730.0f + (list->ScrollPosition() - size * cell->DataIndex()) * 0.5f;
            EXPECT_NEAR(ScreenRect(cell).YMax(), top, 1e-2f) << cell->DataIndex();
        }
    }

    GameObject* screen = nullptr;
    RecyclingListView* list = nullptr;
    NumberList* filler = nullptr;
};

TEST_F(ListViewTest, ScrollingAThousandCellsToTheEndMakesNoMoreThanFitPlusOne) {
    MakeList(1000);
    list->SetDelegate(filler);
    EXPECT_EQ(list->NumberOfCells(), 1000);
    EXPECT_FLOAT_EQ(list->ScrollSize(), 1000.0f * 100.0f - 1000.0f);
    EXPECT_EQ(list->ActiveCellViews().size(), 10u);
    // Steps that never line up with the cells, so that eleven rows are often in view at once.
    for (float at = 0.0f; at <= list->ScrollSize() + 37.0f; at += 37.0f) {
        list->SetScrollPosition(at);
        ASSERT_LE(list->ActiveCellViews().size(), 11u);
    }
    EXPECT_FLOAT_EQ(list->ScrollPosition(), list->ScrollSize());  // stopped at the end
    EXPECT_LE(NumberCell::Made(), 11);
    EXPECT_TRUE(list->GetCellViewAtDataIndex(999));
    EXPECT_FALSE(list->GetCellViewAtDataIndex(0));
    ExpectCellsInPlace(100.0f);
    list->SetScrollPosition(-50.0f);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
    ExpectCellsInPlace(100.0f);
    EXPECT_LE(NumberCell::Made(), 11);
}

TEST_F(ListViewTest, ReloadStartsAtTheTopAndJumpPutsACellAtTheTopEdge) {
    MakeList(100);
    list->SetDelegate(filler);
    list->JumpToDataIndex(40);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 4000.0f);
    ASSERT_TRUE(list->GetCellViewAtDataIndex(40));
    EXPECT_NEAR(ScreenRect(list->GetCellViewAtDataIndex(40)).YMax(), 730.0f, 1e-2f);
    // The middle of a cell at the middle of the view; a jump past what the end allows stops there.
    list->JumpToDataIndex(40, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 4050.0f - 500.0f);
    list->JumpToDataIndex(98);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), list->ScrollSize());
    list->JumpToDataIndex(500);  // no such index: stays
    EXPECT_FLOAT_EQ(list->ScrollPosition(), list->ScrollSize());

    // Fewer cells now, and the list back at its start.
    filler->count = 5;
    list->ReloadData();
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
    EXPECT_FLOAT_EQ(list->ScrollSize(), 0.0f);
    EXPECT_EQ(list->ActiveCellViews().size(), 5u);
    ExpectCellsInPlace(100.0f);
    filler->count = 100;
    list->ReloadData(1.0f);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), list->ScrollSize());
    EXPECT_LE(NumberCell::Made(), 11);
}

TEST_F(ListViewTest, CellsOfDifferentSizesWithSpacingAndPadding) {
    MakeList(30);
    filler->sizeOf = [](int i) { return 50.0f + 50.0f * static_cast<float>(i % 3); };
    list->SetSpacing(10.0f);
    list->SetPadding(20.0f, 30.0f);
    list->SetDelegate(filler);
    // Ten of each size, 29 gaps, both paddings.
    EXPECT_FLOAT_EQ(list->ContentSize(), 10 * (50 + 100 + 150) + 29 * 10 + 20 + 30);
    list->JumpToDataIndex(4);  // starts after 50+100+150+50 and four gaps
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 20 + 350 + 40);
    EXPECT_NEAR(ScreenRect(list->GetCellViewAtDataIndex(4)).YMax(), 730.0f, 1e-2f);
    EXPECT_NEAR(ScreenRect(list->GetCellViewAtDataIndex(4)).height, 50.0f, 1e-2f);
    EXPECT_NEAR(ScreenRect(list->GetCellViewAtDataIndex(5)).YMax(), 730.0f - (100 + 10) * 0.5f, 1e-2f);
}

TEST_F(ListViewTest, RefreshReachesTheActiveCellsAndAMissingCellIsSkipped) {
    MakeList(20);
    filler->missing = {2};
    list->SetDelegate(filler);
    EXPECT_FALSE(list->GetCellViewAtDataIndex(2));
    EXPECT_EQ(list->ActiveCellViews().size(), 9u);
    list->RefreshActiveCellViews();
    for (Widgets::ListCellView* cell : list->ActiveCellViews())
        EXPECT_EQ(dynamic_cast<NumberCell*>(cell)->refreshes, 1);
    // Refreshing asks the delegate for nothing; scrolling a little asks only for the new row.
    const int asked = filler->asked;
    list->RefreshActiveCellViews();
    list->SetScrollPosition(50.0f);
    EXPECT_EQ(filler->asked, asked + 1);
    // A destroyed delegate leaves the list empty at the next reload.
    Engine::Object::DestroyImmediate(filler);
    list->ReloadData();
    EXPECT_EQ(list->NumberOfCells(), 0);
    EXPECT_TRUE(list->ActiveCellViews().empty());
}

TEST_F(ListViewTest, PointerDragScrollsStopsAtTheEndsAndIsNoClick) {
    MakeList(30);
    list->SetDelegate(filler);
    const Vector2 onFirstCell(270.0f, 710.0f);
    // A tap on a cell clicks it.
    Widgets::EventSystem::PointerDown(onFirstCell, InputButton::Left);
    Widgets::EventSystem::PointerUp(onFirstCell, InputButton::Left);
    EXPECT_EQ(NumberCell::Clicks(), (std::vector<int>{0}));

    // Dragging up 150 pixels moves the content up 300 units, and the release clicks nothing.
    Widgets::EventSystem::PointerDown(onFirstCell, InputButton::Left);
    Widgets::EventSystem::PointerMove(onFirstCell + Vector2(0, 4), InputButton::Left);  // below the threshold
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
    Widgets::EventSystem::PointerMove(onFirstCell + Vector2(0, 100), InputButton::Left);
    EXPECT_TRUE(list->IsDragging());
    Widgets::EventSystem::PointerUp(onFirstCell + Vector2(0, 150), InputButton::Left);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 300.0f);
    EXPECT_FALSE(list->IsDragging());
    EXPECT_EQ(NumberCell::Clicks().size(), 1u);

    // Dragging far down stops at the start.
    Widgets::EventSystem::PointerDown(onFirstCell, InputButton::Left);
    Widgets::EventSystem::PointerMove(onFirstCell - Vector2(0, 600), InputButton::Left);
    Widgets::EventSystem::PointerUp(onFirstCell - Vector2(0, 600), InputButton::Left);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);

    // The mouse drags too, across frames, while an event system routes it.
    GameObject::Create("EventSystem")->AddComponent<Widgets::EventSystem>();
    Engine::Input::SetMousePosition(onFirstCell);
    Engine::Input::QueueMouseButton(0, true);
    Tick();
    Engine::Input::SetMousePosition(onFirstCell + Vector2(0, 50));
    Tick();
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 100.0f);
    Engine::Input::SetMousePosition(onFirstCell + Vector2(0, 100));
    Engine::Input::QueueMouseButton(0, false);
    Tick();
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 200.0f);
    EXPECT_FALSE(list->IsDragging());
    EXPECT_EQ(NumberCell::Clicks().size(), 1u);
}

TEST_F(ListViewTest, ListClipsItsCellsForDrawingAndPointing) {
    MakeList(30);
    list->SetDelegate(filler);
    list->SetScrollPosition(50.0f);  // the first cell half out of view at the top
    Widgets::ListCellView* first = list->GetCellViewAtDataIndex(0);
    ASSERT_TRUE(first);
    EXPECT_NEAR(ScreenRect(first).YMax(), 755.0f, 1e-2f);
    bool sawFirst = false;
    for (const Widgets::DrawItem& item : Widgets::DrawList::Collect()) {
        if (item.image && item.image->GetGameObject() == first->GetGameObject()) {
            sawFirst = true;
            ASSERT_TRUE(item.clip);
            EXPECT_NEAR(item.clip->YMax(), 730.0f, 1e-2f);
            EXPECT_NEAR(item.clip->YMin(), 230.0f, 1e-2f);
        }
    }
    EXPECT_TRUE(sawFirst);
    // The part above the list takes no pointer; the part inside does.
    EXPECT_FALSE(Widgets::EventSystem::IsPointerOverUI(Vector2(270.0f, 745.0f)));
    Widgets::EventSystem::PointerDown(Vector2(270.0f, 725.0f), InputButton::Left);
    Widgets::EventSystem::PointerUp(Vector2(270.0f, 725.0f), InputButton::Left);
    EXPECT_EQ(NumberCell::Clicks(), (std::vector<int>{0}));
}

TEST_F(ListViewTest, HorizontalListRunsLeftToRight) {
    MakeList(30, "Horizontal");
    EXPECT_EQ(list->Direction(), Widgets::ScrollDirection::Horizontal);
    list->SetDelegate(filler);
    EXPECT_EQ(list->ActiveCellViews().size(), 11u);  // 1080 units wide: ten cells and a part
    auto rect = ScreenRect(list->GetCellViewAtDataIndex(3));
    EXPECT_NEAR(rect.x, 150.0f, 1e-2f);
    EXPECT_NEAR(rect.height, 500.0f, 1e-2f);
    // Dragging left scrolls on.
    Widgets::EventSystem::PointerDown(Vector2(400, 480), InputButton::Left);
    Widgets::EventSystem::PointerUp(Vector2(300, 480), InputButton::Left);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 200.0f);
}

}  // namespace
}  // namespace WidgetsTests
