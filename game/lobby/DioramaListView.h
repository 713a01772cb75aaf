#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/IRecyclingListDelegate.h"

namespace Widgets {
class RecyclingListView;
}
namespace Content {
class CellData;
}

namespace Content::Lobby {

class DioramaRowListCellView;
class DioramaThemeHeaderCellView;
class ThemeViewModel;

/// The theme tab's diorama list: the delegate of its recycling list. It packs each theme's open dioramas
/// into rows of the row template's column count (never two themes in a row), rebuilds the rows when asked
/// and then reloads the list at its start, and scrolls to the row of a diorama, rebuilding once more when
/// that row is not there yet.
class DioramaListView : public Engine::Component, public Widgets::IRecyclingListDelegate {
public:
    /// Height of a theme header cell.
    static constexpr float ThemeHeaderCellHeight = 74.0f;

    /// Set in the template.
    Engine::Ref<Widgets::RecyclingListView> Scroller;
    Engine::Ref<DioramaThemeHeaderCellView> DioramaThemeHeaderCellViewTemplate;
    Engine::Ref<DioramaRowListCellView> DioramaRowListCellViewTemplate;

    /// Stores the view model; the rows are rebuilt on the list's next frame.
    void SetViewModel(std::shared_ptr<ThemeViewModel> viewModel);
    /// Scrolls at once so that the diorama's row starts at the top of the list. When no row holds it the
    /// jump waits for the next frame's rebuild and is tried once more; then it is dropped. An id not above
    /// 0 cancels a pending jump.
    void JumpToDioramaThumb(std::int32_t dioramaId);
    /// Rebuilds the rows: each theme's dioramas in their sorted order, leaving out those that open later.
    void PrepareCellDatas();
    /// Starts the reload routine.
    void ReloadData();

    const std::vector<std::unique_ptr<CellData>>& CellDatas() const { return cellDatas; }
    bool IsJumpPending() const { return jumpToDiorama; }

    int GetNumberOfCells(Widgets::RecyclingListView& list) override;
    float GetCellViewSize(Widgets::RecyclingListView& list, int dataIndex) override;
    Widgets::ListCellView* GetCellView(Widgets::RecyclingListView& list, int dataIndex,
                                       int cellIndex) override;

    /// Becomes the delegate of `Scroller`.
    void Start() override;
    /// The rebuild, reload and jump that are due.
    void Update() override;
    /// Reads "Scroller", "DioramaThemeHeaderCellViewTemplate" and "DioramaRowListCellViewTemplate".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    /// Reloads the list with the scroll at its start, then waits a frame.
    Engine::Routine InternalReloadData();
    /// One try of a jump; a retry that misses drops the jump.
    void TryJump(std::int32_t dioramaId, bool retry);

    std::shared_ptr<ThemeViewModel> viewModel;
    bool needReload = false;
    bool needPrepareCellDatas = false;
    std::vector<std::unique_ptr<CellData>> cellDatas;
    bool jumpToDiorama = false;
    std::int32_t jumpToDioramaId = 0;
};

}  // namespace Content::Lobby
