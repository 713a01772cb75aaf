/*
 * Spreads one row of diorama ids over the row's cells. SetData looks up each id through the view
 * model and hands the result to the cell of the same column, which does its own binding and
 * drawing.
 */
#include "game/lobby/DioramaRowListCellView.h"

#include "game/data/DioramaGameData.h"
#include "game/lobby/DioramaRowCellView.h"
#include "game/lobby/DioramaRowListCellData.h"
#include "game/lobby/ThemeViewModel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/RectTransform.h"

REGISTER_COMPONENT(Content::Lobby::DioramaRowListCellView)

namespace Content::Lobby {

void DioramaRowListCellView::Deserialize(Engine::FieldReader& fields) {
    fields.Read("rowCellViews", rowCellViews);
}

float DioramaRowListCellView::GetCellSizeHeight() {
    // The rectangle is looked up on first use and kept, but its height is read afresh at each
    // call.
    if (!rectTransform)
        rectTransform = GetGameObject()->GetRectTransform();
    return rectTransform ? rectTransform->GetRect().height : 0.0f;
}

void DioramaRowListCellView::SetData(const std::shared_ptr<ThemeViewModel>& viewModel,
                                     const DioramaRowListCellData* rowData) {
    if (!rowData)
        return;
    // The loop runs over the cells, not the ids, so cells left over from a fuller row are cleared.
    // With two cells and one id, column 0 gets its diorama and column 1 gets null, which hides its
    // content. Ids beyond the last cell are ignored.
    for (std::size_t column = 0; column < rowCellViews.size(); ++column) {
        DioramaRowCellView* cell = rowCellViews[column].Get();
        if (!cell)
            continue;
        std::shared_ptr<GameData::DioramaGameData> diorama;
        // Without a view model no id can be looked up, so the cells are bound to none.
        if (column < rowData->DioramaIdList.size() && viewModel)
            diorama = viewModel->GetDioramaGameData(rowData->DioramaIdList[column]);
        cell->SetViewModel(viewModel, std::move(diorama));
    }
}

}  // namespace Content::Lobby
