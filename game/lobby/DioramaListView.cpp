/*
 * Packs the dioramas of a theme view model into row records and serves them to a recycling list as
 * its delegate. Changes are mostly deferred through flags: a new view model or a missed jump is
 * picked up by the next Update, which rebuilds the rows, starts the reload and then retries the
 * jump, in that order. The list's callbacks read the same row records by data index, so an index
 * has meaning only until the next rebuild.
 */
#include "game/lobby/DioramaListView.h"

#include <optional>

#include "game/core/BrimlowGameClient.h"
#include "game/core/clock/DateTime.h"
#include "game/data/DioramaGameData.h"
#include "game/data/GameDataService.h"
#include "game/data/TrustedClock.h"
#include "game/lobby/DioramaRowListCellData.h"
#include "game/lobby/DioramaRowListCellView.h"
#include "game/lobby/DioramaThemeHeaderCellData.h"
#include "game/lobby/DioramaThemeHeaderCellView.h"
#include "game/lobby/ThemeViewModel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/mvvm/LogManager.h"
#include "platform/widgets/RecyclingListView.h"

REGISTER_COMPONENT(Content::Lobby::DioramaListView)

namespace Content::Lobby {
namespace {

using Brimlow::Utils::DateTime;

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<DioramaListView>();
}

/// A time-open diorama stays out of the rows until its opening. An opening text that cannot be read counts
/// as not open (the record logs it once), so bad content hides that diorama and no other.
bool IsOpen(const GameData::DioramaGameData& diorama, const DateTime& now) {
    if (!diorama.IsTimeOpen())
        return true;
    std::optional<DateTime> opening = diorama.OpenTimeUtc();
    // The opening moment itself counts as open: with an opening at 10:00:00, a diorama is hidden
    // at 09:59:59 and shown at 10:00:00.
    return opening && !(now < *opening);
}

}  // namespace

void DioramaListView::Deserialize(Engine::FieldReader& fields) {
    fields.Read("Scroller", Scroller);
    fields.Read("DioramaThemeHeaderCellViewTemplate", DioramaThemeHeaderCellViewTemplate);
    fields.Read("DioramaRowListCellViewTemplate", DioramaRowListCellViewTemplate);
}

void DioramaListView::Start() {
    if (Scroller)
        Scroller->SetDelegate(this);
}

// Raises the flag even when the same model is passed again, so this also serves to force a
// rebuild.
void DioramaListView::SetViewModel(std::shared_ptr<ThemeViewModel> model) {
    viewModel = std::move(model);
    needPrepareCellDatas = true;
}

void DioramaListView::Update() {
    // A waiting jump forces a rebuild too, since its diorama may have opened after the rows were
    // last built.
    if (needPrepareCellDatas || jumpToDiorama) {
        needReload = true;
        needPrepareCellDatas = false;
        PrepareCellDatas();
    }
    if (needReload) {
        needReload = false;
        ReloadData();
    }
    // Still set only if an earlier try missed. This try passes retry as true, so the flag is down
    // afterwards whether or not the row is found.
    if (jumpToDiorama)
        TryJump(jumpToDioramaId, true);
}

void DioramaListView::ReloadData() {
    StartCoroutine(InternalReloadData());
}

Engine::Routine DioramaListView::InternalReloadData() {
    if (viewModel && IsActiveAndEnabled() && Scroller)
        Scroller->ReloadData(0.0f);
    co_await Engine::NextFrame{};
}

void DioramaListView::PrepareCellDatas() {
    auto client = Game::BrimlowGameClient::Instance();
    std::shared_ptr<Service::GameDataService> service = client ? client->GameDataService() : nullptr;
    // Leaves before the clear, so the previous rows stay when there is no view model or data
    // service.
    if (!viewModel || !service)
        return;
    // Rows are filled in the order the view model hands the dioramas out, so the sorting has to
    // come first.
    service->SortDiorama();
    cellDatas.clear();
    cellDatas.reserve(static_cast<std::size_t>(viewModel->ThemeCount()) * 2);
    // Read once, so that all dioramas of one rebuild are judged against the same instant.
    const DateTime now = GameData::TrustedClock::UtcNow();
    const std::size_t columns =
        DioramaRowListCellViewTemplate ? DioramaRowListCellViewTemplate->rowCellViews.size() : 0;
    // The old rows are already cleared here. The return also keeps the modulo below from dividing
    // by zero.
    if (columns == 0) {
        Log().Warn("The diorama row template has no cells; the list stays empty");
        return;
    }
    for (std::int32_t themeIndex = 0; themeIndex < viewModel->ThemeCount(); ++themeIndex) {
        const std::int32_t themeId = viewModel->GetThemeIdFromIndex(themeIndex);
        const std::int32_t count = themeId > 0 ? viewModel->GetDioramaCountInTheme(themeId) : 0;
        // Starts again at 0 for each theme, which is what keeps two themes out of one row.
        std::size_t column = 0;
        for (std::int32_t index = 0; index < count; ++index) {
            std::shared_ptr<GameData::DioramaGameData> diorama =
                viewModel->GetDioramaGameData(themeId, index);
            if (!diorama || !IsOpen(*diorama, now))
                continue;
            // A row is added only when an open diorama needs it, so a theme with none adds no
            // empty row. With 3 columns, 7 open dioramas give rows of 3, 3 and 1.
            if (column == 0)
                cellDatas.push_back(std::make_unique<DioramaRowListCellData>());
            // The cast holds because this method adds nothing but row records, and a column above
            // 0 means this theme has already added one.
            auto& row = static_cast<DioramaRowListCellData&>(*cellDatas.back());
            row.ThemeId = themeId;
            row.DioramaIdList.push_back(diorama->Id());
            column = (column + 1) % columns;
        }
    }
}

void DioramaListView::JumpToDioramaThumb(std::int32_t dioramaId) {
    TryJump(dioramaId, false);
}

void DioramaListView::TryJump(std::int32_t dioramaId, bool retry) {
    jumpToDioramaId = dioramaId;
    // Lowered first, so the early returns below leave no jump waiting; only a first miss raises it
    // again at the end.
    jumpToDiorama = false;
    if (dioramaId <= 0)
        return;
    const std::size_t columns =
        DioramaRowListCellViewTemplate ? DioramaRowListCellViewTemplate->rowCellViews.size() : 0;
    for (std::size_t index = 0; index < cellDatas.size(); ++index) {
        const auto* row = dynamic_cast<const DioramaRowListCellData*>(cellDatas[index].get());
        if (!row)
            continue;
        // The last row of a theme can be shorter than the column count, so both limits are needed.
        // With rows 11, 12, 13 and 14, 15, a jump to 15 stops at data index 1.
        for (std::size_t column = 0; column < columns && column < row->DioramaIdList.size(); ++column) {
            if (row->DioramaIdList[column] != dioramaId)
                continue;
            if (Scroller)
                Scroller->JumpToDataIndex(static_cast<int>(index), 0.0f, 0.0f, true);
            return;
        }
    }
    if (retry) {
        // Left waiting, a jump no row will hold would rebuild and reload the list on every frame.
        Log().Warn("No row holds the diorama " + std::to_string(dioramaId) + "; the jump to it is dropped");
        return;
    }
    jumpToDiorama = true;
}

// Rows of an earlier view model can remain after it is replaced by null, so the count is forced to
// 0 then.
int DioramaListView::GetNumberOfCells(Widgets::RecyclingListView&) {
    return viewModel ? static_cast<int>(cellDatas.size()) : 0;
}

float DioramaListView::GetCellViewSize(Widgets::RecyclingListView&, int dataIndex) {
    if (dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= cellDatas.size())
        return 0.0f;
    const CellData* data = cellDatas[static_cast<std::size_t>(dataIndex)].get();
    if (dynamic_cast<const DioramaThemeHeaderCellData*>(data))
        return ThemeHeaderCellHeight;
    if (dynamic_cast<const DioramaRowListCellData*>(data))
        return DioramaRowListCellViewTemplate ? DioramaRowListCellViewTemplate->GetCellSizeHeight() : 0.0f;
    return 0.0f;
}

Widgets::ListCellView* DioramaListView::GetCellView(Widgets::RecyclingListView& list, int dataIndex, int) {
    if (dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= cellDatas.size())
        return nullptr;
    const CellData* data = cellDatas[static_cast<std::size_t>(dataIndex)].get();
    if (const auto* row = dynamic_cast<const DioramaRowListCellData*>(data)) {
        auto* cell =
            dynamic_cast<DioramaRowListCellView*>(list.GetCellView(DioramaRowListCellViewTemplate.Get()));
        // The cell is filled on each request, as a recycled one may still show another row. The
        // record belongs to cellDatas and is destroyed by the next rebuild.
        if (cell)
            cell->SetData(viewModel, row);
        return cell;
    }
    if (const auto* header = dynamic_cast<const DioramaThemeHeaderCellData*>(data)) {
        auto* cell = dynamic_cast<DioramaThemeHeaderCellView*>(
            list.GetCellView(DioramaThemeHeaderCellViewTemplate.Get()));
        if (cell)
            cell->SetData(viewModel, header);
        return cell;
    }
    return nullptr;
}

}  // namespace Content::Lobby
