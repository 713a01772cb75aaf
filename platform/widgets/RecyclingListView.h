#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/IBeginDragHandler.h"
#include "platform/widgets/IDragHandler.h"
#include "platform/widgets/IEndDragHandler.h"
#include "platform/widgets/IRecyclingListDelegate.h"
#include "platform/widgets/ScrollDirection.h"

namespace Engine {
class RectTransform;
}

namespace Widgets {

class ListCellView;

/// A scrolling list that makes cells only for the data indices in view. Its own rect is the viewport; the
/// cells lie one after another along the scroll direction (top to bottom, or left to right), each as long
/// as the delegate says and as wide as the viewport, with padding before the first and after the last and
/// spacing between. A cell that scrolls out is recycled and reused for the next index that asks for a cell
/// of its template. The pointer drags the list; the scroll stops at both ends. The list clips its cells to
/// its rect; give it an image (it may be transparent) so that drags between cells reach it.
///
/// The scroll position is the distance from the start of the content to the start of the viewport.
class RecyclingListView : public Engine::Component,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler {
public:
    IRecyclingListDelegate* GetDelegate() const;
    /// Sets the delegate and reloads, with the scroll at the start.
    void SetDelegate(IRecyclingListDelegate* listDelegate);

    /// Asks the delegate for the cell count and sizes again, recycles every cell, puts the scroll at a
    /// fraction of its range (0 the start, 1 the end) and fills the view.
    void ReloadData(float scrollPositionFactor = 0.0f);
    /// A cell of the template: a recycled one made from it, or a new copy; active, inside the list. Null
    /// (with an error line) when the template cannot be copied.
    ListCellView* GetCellView(ListCellView* cellTemplate);
    /// Scrolls at once so that the point `cellOffset` along the data index's cell (0 its start, 1 its end;
    /// with `useSpacing` the spacing after it counts as part of it) lies `scrollerOffset` along the
    /// viewport, as far as the ends allow.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0.0f, float cellOffset = 0.0f,
                         bool useSpacing = true);
    /// Runs `RefreshCellView` on every active cell, in data order.
    void RefreshActiveCellViews();
    /// The active cell of a data index, or null when that index has none in view.
    ListCellView* GetCellViewAtDataIndex(int dataIndex) const;
    /// The active cells, in data order.
    std::vector<ListCellView*> ActiveCellViews() const;

    float ScrollPosition() const { return scrollPosition_; }
    /// Scrolls to a position, clamped to [0, ScrollSize()], and updates the cells.
    void SetScrollPosition(float position);
    /// How far the list can scroll: the content's length beyond the viewport (0 when it fits).
    float ScrollSize() const;
    float ViewportSize() const;
    float ContentSize() const { return contentSize_; }
    int NumberOfCells() const { return static_cast<int>(sizes_.size()); }

    ScrollDirection Direction() const { return direction_; }
    void SetDirection(ScrollDirection direction) { direction_ = direction; }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    void SetPadding(float start, float end) {
        paddingStart_ = start;
        paddingEnd_ = end;
    }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    /// True while the pointer drags the list.
    bool IsDragging() const { return dragging_; }

    void Awake() override;
    /// Lays the cells out again when the viewport's size changed.
    void LateUpdate() override;
    void OnDisable() override { dragging_ = false; }

    /// Reads "scrollDirection" ("Vertical" or "Horizontal"), "spacing", "paddingStart" and "paddingEnd".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    void EnsureContainers();
    void LayOutContainer();
    /// Recycles the cells that left the view and asks the delegate for the ones that came into it.
    void UpdateVisibleCells();
    void Recycle(ListCellView* cell);
    void Place(ListCellView& cell, int dataIndex);
    float CellStart(int dataIndex) const { return offsets_[static_cast<std::size_t>(dataIndex)]; }
    float CellSize(int dataIndex) const { return sizes_[static_cast<std::size_t>(dataIndex)]; }

    IRecyclingListDelegate* delegate_ = nullptr;
    std::weak_ptr<Engine::LifeToken> delegateLife_;
    bool delegateIsObject_ = false;

    ScrollDirection direction_ = ScrollDirection::Vertical;
    float spacing_ = 0.0f;
    float paddingStart_ = 0.0f;
    float paddingEnd_ = 0.0f;

    std::vector<float> sizes_;
    std::vector<float> offsets_;
    float contentSize_ = 0.0f;
    float scrollPosition_ = 0.0f;
    float laidOutViewport_ = -1.0f;

    Engine::Ref<Engine::RectTransform> container_;
    Engine::Ref<Engine::GameObject> recycledContainer_;
    std::map<int, Engine::Ref<ListCellView>> active_;
    std::vector<Engine::Ref<ListCellView>> recycled_;
    bool updating_ = false;
    bool dragging_ = false;
};

}  // namespace Widgets
