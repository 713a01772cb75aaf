#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Widgets {

/// Base of a recycling list's cells. The list keeps a cell while its data index is in view and recycles it
/// (inactive) when it scrolls out, for the next index that needs a cell of the same template.
class ListCellView : public Engine::Component {
public:
    /// The data index the cell shows, or -1 while it is recycled.
    int DataIndex() const { return dataIndex_; }
    /// The list's index of the cell's place (the data index: the list does not loop).
    int CellIndex() const { return cellIndex_; }

    /// Called on every active cell when the list refreshes them; the base does nothing.
    virtual void RefreshCellView() {}

private:
    friend class RecyclingListView;
    int dataIndex_ = -1;
    int cellIndex_ = -1;
    /// The template the cell was copied from.
    Engine::Ref<ListCellView> template_;
};

}  // namespace Widgets
