/*
 * Keeps live cells only for the data indices that cross the viewport, from a table of offsets
 * built out of the delegate's count and sizes. ReloadData builds that table; a scroll change then
 * moves the container and runs UpdateVisibleCells, which recycles the cells that left before it
 * asks the delegate for new ones. The delegate can answer through GetCellView, which draws on the
 * recycled pool before it copies a template. While cells are being supplied, updating_ holds off a
 * reload or a second pass.
 */
#include "platform/widgets/RecyclingListView.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/RectTransform.h"
#include "platform/math/Mathf.h"
#include "platform/widgets/EnumField.h"
#include "platform/widgets/ListCellView.h"
#include "platform/widgets/RectMask.h"

REGISTER_COMPONENT(Widgets::RecyclingListView)

namespace Widgets {
namespace {

// Where a component sits among its object's components, to find its counterpart on a copy.
int ComponentIndex(const Engine::Component& component) {
    const auto& components = component.GetGameObject()->Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Compares addresses, not types, so two components of the same type on one object are told
        // apart.
        if (components[i].get() == &component)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

IRecyclingListDelegate* RecyclingListView::GetDelegate() const {
    if (!delegate_)
        return nullptr;
    // An engine object can be destroyed while the raw pointer stays here, so its life token is
    // asked first. A delegate of another kind has no token and must stay valid for as long as it
    // is set.
    if (delegateIsObject_) {
        auto life = delegateLife_.lock();
        if (!life || !life->alive)
            return nullptr;
    }
    return delegate_;
}

void RecyclingListView::SetDelegate(IRecyclingListDelegate* listDelegate) {
    delegate_ = listDelegate;
    // The interface carries no lifetime of its own, so the cast finds out whether an engine object
    // stands behind it.
    auto* object = dynamic_cast<Engine::Object*>(listDelegate);
    delegateIsObject_ = object != nullptr;
    delegateLife_ =
        object ? std::weak_ptr<Engine::LifeToken>(object->Life()) : std::weak_ptr<Engine::LifeToken>();
    ReloadData(0.0f);
}

void RecyclingListView::ReloadData(float scrollPositionFactor) {
    // A reload at this point would clear the active cells and size tables that UpdateVisibleCells
    // is still working through.
    if (updating_) {
        Base::Log::Error("The list '" + ObjectName() +
                         "' was reloaded from its own delegate's call; ignored");
        return;
    }
    EnsureContainers();
    // The cells go to the pool before the delegate is asked for anything, so the new data can
    // reuse them. An entry whose cell is gone is simply dropped.
    for (auto& [index, cell] : active_) {
        if (ListCellView* c = cell.Get())
            Recycle(c);
    }
    active_.clear();

    IRecyclingListDelegate* source = GetDelegate();
    // Without a delegate the count is 0, so the loop below never reaches the null source.
    const int count = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
    sizes_.assign(static_cast<std::size_t>(count), 0.0f);
    offsets_.assign(static_cast<std::size_t>(count), 0.0f);
    // With start padding 10, sizes 50, 0 and 30, spacing 5 and end padding 10, the offsets are 10,
    // 65 and 70, and the content is 110 long.
    float at = paddingStart_;
    for (int i = 0; i < count; ++i) {
        float size = source->GetCellViewSize(*this, i);
        // A NaN would spread into every later offset, and a negative size would make cell ends run
        // backwards, which the bisection in UpdateVisibleCells cannot search.
        if (!std::isfinite(size) || size < 0.0f)
            size = 0.0f;
        offsets_[static_cast<std::size_t>(i)] = at;
        sizes_[static_cast<std::size_t>(i)] = size;
        at += size + (i + 1 < count ? spacing_ : 0.0f);
    }
    contentSize_ = at + paddingEnd_;
    laidOutViewport_ = ViewportSize();
    // ScrollSize reads contentSize_, so this has to follow the sum above. Content of 1000 in a
    // viewport of 400 with factor 0.5 gives position 300.
    scrollPosition_ = Engine::Mathf::Clamp01(scrollPositionFactor) * ScrollSize();
    LayOutContainer();
    UpdateVisibleCells();
}

ListCellView* RecyclingListView::GetCellView(ListCellView* cellTemplate) {
    if (!cellTemplate) {
        Base::Log::Error("The list '" + ObjectName() + "' was asked for a cell without a template");
        return nullptr;
    }
    EnsureContainers();
    // Runs from the back, so erasing an entry leaves the indices still to visit unchanged. Entries
    // of destroyed cells are cleared out on the way.
    for (std::size_t i = recycled_.size(); i-- > 0;) {
        ListCellView* cell = recycled_[i].Get();
        if (!cell) {
            recycled_.erase(recycled_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Cells of all templates share one pool, so only a cell made from this very template will
        // do.
        if (cell->template_.Get() != cellTemplate)
            continue;
        recycled_.erase(recycled_.begin() + static_cast<std::ptrdiff_t>(i));
        cell->GetTransform()->SetParent(container_.Get(), false);
        cell->GetGameObject()->SetActive(true);
        return cell;
    }
    Engine::GameObject* copy = Engine::Instantiate(cellTemplate->GetGameObject(), container_.Get(), false);
    // The copy is expected to hold its components in the template's order, so the position of the
    // template's cell view finds the matching one.
    const int index = ComponentIndex(*cellTemplate);
    auto* cell = copy && index >= 0 && static_cast<std::size_t>(index) < copy->Components().size()
                     ? dynamic_cast<ListCellView*>(copy->Components()[static_cast<std::size_t>(index)].get())
                     : nullptr;
    if (!cell) {
        Base::Log::Error("The list '" + ObjectName() + "' cannot copy its cell template '" +
                         cellTemplate->ObjectName() + "'");
        // Otherwise the unusable copy would stay behind as a child of the container.
        if (copy)
            Engine::Object::DestroyImmediate(copy);
        return nullptr;
    }
    // Recorded so that the pool search above can match this cell once it has been recycled.
    cell->template_ = cellTemplate;
    copy->SetActive(true);
    return cell;
}

void RecyclingListView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset,
                                        bool useSpacing) {
    if (dataIndex < 0 || dataIndex >= NumberOfCells())
        return;
    // The last cell has no spacing after it, so none is counted. For a cell at 200 of size 50,
    // spacing 10, viewport 300 and both offsets 0.5, the target is 200 + 30 - 150 = 80.
    const float extent =
        CellSize(dataIndex) + (useSpacing && dataIndex + 1 < NumberOfCells() ? spacing_ : 0.0f);
    SetScrollPosition(CellStart(dataIndex) + cellOffset * extent - scrollerOffset * ViewportSize());
}

void RecyclingListView::RefreshActiveCellViews() {
    // Walks a copied list, so a refresh that scrolls or reloads does not disturb the iteration.
    for (ListCellView* cell : ActiveCellViews())
        cell->RefreshCellView();
}

ListCellView* RecyclingListView::GetCellViewAtDataIndex(int dataIndex) const {
    auto it = active_.find(dataIndex);
    return it == active_.end() ? nullptr : it->second.Get();
}

std::vector<ListCellView*> RecyclingListView::ActiveCellViews() const {
    std::vector<ListCellView*> cells;
    // The map is sorted by data index, which gives the order of the result.
    for (const auto& [index, cell] : active_) {
        if (ListCellView* c = cell.Get())
            cells.push_back(c);
    }
    return cells;
}

void RecyclingListView::SetScrollPosition(float position) {
    if (!std::isfinite(position))
        return;
    scrollPosition_ = Engine::Mathf::Clamp(position, 0.0f, ScrollSize());
    LayOutContainer();
    UpdateVisibleCells();
}

float RecyclingListView::ScrollSize() const {
    return std::max(0.0f, contentSize_ - ViewportSize());
}

float RecyclingListView::ViewportSize() const {
    auto* rect = GetGameObject()->GetRectTransform();
    if (!rect)
        return 0.0f;
    const Engine::Rect r = rect->GetRect();
    return std::max(0.0f, direction_ == ScrollDirection::Vertical ? r.height : r.width);
}

void RecyclingListView::OnBeginDrag(const PointerEventData& event) {
    // A drag begun with another button clears the flag, so OnDrag ignores its movement.
    dragging_ = event.button == InputButton::Left;
}

void RecyclingListView::OnDrag(const PointerEventData& event) {
    if (!dragging_)
        return;
    // Screen pixels to list units; the content follows the pointer.
    const Engine::Vector3 scale = GetTransform()->LossyScale();
    // Scrolling forward moves the content up or left, hence the opposite signs. At scale 2, a drag
    // of 30 pixels upwards adds 15. An axis with zero scale is skipped, as it would divide by
    // zero.
    if (direction_ == ScrollDirection::Vertical) {
        if (scale.y != 0.0f)
            SetScrollPosition(scrollPosition_ + event.delta.y / scale.y);
    } else if (scale.x != 0.0f) {
        SetScrollPosition(scrollPosition_ - event.delta.x / scale.x);
    }
}

void RecyclingListView::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void RecyclingListView::Awake() {
    EnsureContainers();
}

void RecyclingListView::LateUpdate() {
    const float viewport = ViewportSize();
    // The initial -1 matches no real viewport size, so the first check lays out unless a reload
    // already has.
    if (viewport == laidOutViewport_)
        return;
    laidOutViewport_ = viewport;
    // A larger viewport shortens the scroll range: with content 1000 and position 600, growing
    // from 400 to 500 pulls the position back to 500.
    scrollPosition_ = Engine::Mathf::Clamp(scrollPosition_, 0.0f, ScrollSize());
    LayOutContainer();
    UpdateVisibleCells();
}

void RecyclingListView::Deserialize(Engine::FieldReader& fields) {
    // These settings enter the offsets only when ReloadData next builds them.
    ReadEnumField(fields, "scrollDirection", ScrollDirectionNames, direction_);
    fields.Read("spacing", spacing_);
    fields.Read("paddingStart", paddingStart_);
    fields.Read("paddingEnd", paddingEnd_);
}

void RecyclingListView::EnsureContainers() {
    Engine::GameObject* self = GetGameObject();
    // Each part is made only when it is missing, so repeated calls are harmless and a cell can be
    // requested before Awake has run.
    if (!container_) {
        auto* object = Engine::GameObject::Create("Container", self->GetTransform(),
                                                  Engine::GameObject::TransformKind::Rect);
        container_ = object->GetRectTransform();
        // Beneath whatever else the list object holds.
        container_->SetAsFirstSibling();
    }
    if (!recycledContainer_) {
        recycledContainer_ = Engine::GameObject::Create("Recycled", self->GetTransform(),
                                                        Engine::GameObject::TransformKind::Rect);
        recycledContainer_->SetActive(false);
    }
    if (!self->GetComponent<RectMask>())
        self->AddComponent<RectMask>();
}

void RecyclingListView::LayOutContainer() {
    // The content scrolls back past the viewport's start edge by the scroll position.
    if (Engine::RectTransform* rect = container_.Get())
        PlaceAlong(*rect, direction_, -scrollPosition_, contentSize_);
}

void RecyclingListView::UpdateVisibleCells() {
    // The delegate can scroll the list while it supplies a cell; a nested pass would change
    // active_ under the outer one.
    if (updating_)
        return;
    updating_ = true;
    const int count = NumberOfCells();
    const float viewStart = scrollPosition_;
    const float viewEnd = scrollPosition_ + ViewportSize();
    // Cell ends and starts both grow with the index, so the cells in view are one run.
    int first = count;
    // A first of count with a last of -1 is an empty run: without cells or viewport length, every
    // active cell is recycled and none is requested.
    int last = -1;
    if (count > 0 && viewEnd > viewStart) {
        // The first index from `from` on for which `holds` is true, by bisection.
        const auto firstWhere = [count](int from, const auto& holds) {
            // The answer stays within [lo, hi], and the result is count when no index holds.
            int lo = from, hi = count;
            while (lo < hi) {
                const int mid = (lo + hi) / 2;
                if (holds(mid)) {
                    hi = mid;
                } else {
                    lo = mid + 1;
                }
            }
            return lo;
        };
        // Cells that merely touch an edge are left out. With cells of 100, no spacing and a view
        // from 150 to 350, the first end past 150 is index 1 and the first start at or past 350 is
        // index 4, so the run is 1 to 3.
        first = firstWhere(0, [this, viewStart](int i) { return CellStart(i) + CellSize(i) > viewStart; });
        last = firstWhere(first, [this, viewEnd](int i) { return CellStart(i) >= viewEnd; }) - 1;
    }
    // Done before the requests below, so cells that just left can be reused in the same pass. An
    // entry with a destroyed cell goes too, and its index is asked for again if in view.
    for (auto it = active_.begin(); it != active_.end();) {
        ListCellView* cell = it->second.Get();
        if (cell && it->first >= first && it->first <= last) {
            ++it;
            continue;
        }
        if (cell)
            Recycle(cell);
        it = active_.erase(it);
    }
    IRecyclingListDelegate* source = GetDelegate();
    for (int i = first; source && i <= last; ++i) {
        if (active_.count(i) || CellSize(i) <= 0.0f)
            continue;
        // Each data index appears once in the list, so the cell index is the same number. A null
        // answer leaves the place empty until the next update asks again.
        ListCellView* cell = source->GetCellView(*this, i, i);
        if (!cell)
            continue;
        // A cell handed out twice moves to its new place.
        if (cell->dataIndex_ >= 0 && cell->dataIndex_ != i) {
            auto old = active_.find(cell->dataIndex_);
            // The old entry is erased only if it still holds this cell; another cell may have
            // taken that index.
            if (old != active_.end() && old->second.Get() == cell)
                active_.erase(old);
        }
        Place(*cell, i);
        active_[i] = cell;
    }
    updating_ = false;
}

void RecyclingListView::Recycle(ListCellView* cell) {
    // The -1 marks a cell that shows no data, which UpdateVisibleCells checks before it looks for
    // an old place.
    cell->dataIndex_ = -1;
    cell->cellIndex_ = -1;
    cell->GetGameObject()->SetActive(false);
    if (Engine::GameObject* recycled = recycledContainer_.Get())
        cell->GetTransform()->SetParent(recycled->GetTransform(), false);
    recycled_.push_back(cell);
}

void RecyclingListView::Place(ListCellView& cell, int dataIndex) {
    cell.dataIndex_ = dataIndex;
    cell.cellIndex_ = dataIndex;
    // The delegate may return a cell that did not come from GetCellView, so parent and active
    // state are checked here as well.
    if (cell.GetTransform()->Parent() != container_.Get())
        cell.GetTransform()->SetParent(container_.Get(), false);
    if (Engine::RectTransform* rect = cell.GetGameObject()->GetRectTransform()) {
        PlaceAlong(*rect, direction_, CellStart(dataIndex), CellSize(dataIndex));
    } else {
        Base::Log::Error("The list '" + ObjectName() + "' cannot place cell '" + cell.ObjectName() +
                         "': it has no rect transform");
    }
    if (!cell.GetGameObject()->ActiveSelf())
        cell.GetGameObject()->SetActive(true);
}

}  // namespace Widgets
