#pragma once

namespace Widgets {

class ListCellView;
class RecyclingListView;

/// What a recycling list asks of the code that fills it: how many cells, how long each is along the scroll
/// direction, and the cell for a data index (taken from the list with `RecyclingListView::GetCellView` and
/// filled; null leaves that index without a cell).
class IRecyclingListDelegate {
public:
    virtual ~IRecyclingListDelegate() = default;
    virtual int GetNumberOfCells(RecyclingListView& list) = 0;
    virtual float GetCellViewSize(RecyclingListView& list, int dataIndex) = 0;
    virtual ListCellView* GetCellView(RecyclingListView& list, int dataIndex, int cellIndex) = 0;
};

}  // namespace Widgets
