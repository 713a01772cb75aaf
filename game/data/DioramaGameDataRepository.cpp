/*
 * Holds the dioramas by id and, next to them, each theme's id list and the ascending list of
 * themes, so callers can go by theme and index. `Add` fills all three, both for table rows and for
 * saved records. `Load` empties everything first, so table rows are to be added after it;
 * `AddFromTable` then supplies just the ids not yet present. `Sort` and `GetCompletedDioramaCount`
 * update the dioramas before reading them.
 */
#include "game/data/DioramaGameDataRepository.h"

#include <algorithm>
#include <string>

#include "game/data/SaveDataReader.h"
#include "game/data/TableDataManager.h"
#include "platform/mvvm/LogManager.h"

namespace Content::Repository {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<DioramaGameDataRepository>();
}

// A starting reservation, not a limit; longer lists grow as usual.
constexpr std::size_t InitialThemeListCapacity = 8;

}  // namespace

bool DioramaGameDataRepository::Add(std::shared_ptr<Diorama> data) {
    if (!data || gameDatas.Contains(data->Id()))
        return false;
    // Both ids are copied out here because `data` is moved into the map at the end.
    std::int32_t id = data->Id();
    std::int32_t themeId = data->ThemeId();
    std::shared_ptr<IdList>* found = dioramaIdListByThemeId.Find(themeId);
    if (!found) {
        auto fresh = std::make_shared<IdList>();
        fresh->reserve(InitialThemeListCapacity);
        dioramaIdListByThemeId.Add(themeId, std::move(fresh));
        // Looked up again, since the earlier search found nothing and the code below needs the
        // stored entry.
        found = dioramaIdListByThemeId.Find(themeId);
        themeIdByAddedOrder.push_back(themeId);
        // Restores ascending order after each new theme, which `GetThemeIdFromIndex` relies on:
        // themes added as 3 then 1 are listed as 1, 3.
        std::sort(themeIdByAddedOrder.begin(), themeIdByAddedOrder.end());
    }
    // With the list {1, 3}, id 2 has index 1, inside the list, and gives {1, 2, 3}. Id 5 has index
    // 4, past the end, and is appended.
    IdList& list = **found;
    // Ids count from 1; an id below that has no place of its own and goes to the end.
    if (id >= 1 && static_cast<std::size_t>(id - 1) < list.size())
        list.insert(list.begin() + (id - 1), id);
    else
        list.push_back(id);
    gameDatas.Add(id, std::move(data));
    return true;
}

std::shared_ptr<DioramaGameDataRepository::Diorama> DioramaGameDataRepository::AddFromTableData(
    std::shared_ptr<const ::DioramaTable> row) {
    // Tested before a diorama is built, so one already present keeps its state and its place.
    if (!row || gameDatas.Contains(row->Id))
        return nullptr;
    auto data = std::make_shared<Diorama>(std::move(row));
    // `Add` receives a copy of the pointer, so `data` is still valid to return.
    return Add(data) ? data : nullptr;
}

void DioramaGameDataRepository::AddFromTable(const ::Table::Dictionary<::DioramaTable>& table) {
    for (const auto& [id, row] : table) {
        if (row->IsAvailable)
            AddFromTableData(row);
    }
}

std::shared_ptr<DioramaGameDataRepository::Diorama> DioramaGameDataRepository::Get(std::int32_t id) const {
    const std::shared_ptr<Diorama>* data = gameDatas.Find(id);
    return data ? *data : nullptr;
}

std::int32_t DioramaGameDataRepository::GetThemeIdFromIndex(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= themeIdByAddedOrder.size())
        return -1;
    return themeIdByAddedOrder[static_cast<std::size_t>(index)];
}

std::int32_t DioramaGameDataRepository::GetDioramaCountInTheme(std::int32_t themeId) const {
    const std::shared_ptr<IdList>* list = dioramaIdListByThemeId.Find(themeId);
    return list ? static_cast<std::int32_t>((*list)->size()) : 0;
}

std::shared_ptr<DioramaGameDataRepository::Diorama> DioramaGameDataRepository::GetDioramaGameDataFromTheme(
    std::int32_t themeId, std::int32_t index) const {
    const std::shared_ptr<IdList>* list = dioramaIdListByThemeId.Find(themeId);
    if (!list || index < 0 || static_cast<std::size_t>(index) >= (*list)->size())
        return nullptr;
    return Get((**list)[static_cast<std::size_t>(index)]);
}

std::shared_ptr<const DioramaGameDataRepository::IdList> DioramaGameDataRepository::GetDioramaIdListFromTheme(
    std::int32_t themeId) const {
    const std::shared_ptr<IdList>* list = dioramaIdListByThemeId.Find(themeId);
    return list ? *list : nullptr;
}

std::int32_t DioramaGameDataRepository::GetCompletedDioramaCount() {
    std::int32_t completed = 0;
    for (const auto& [id, diorama] : gameDatas) {
        // Completion is worked out only by `UpdateData`; a freshly restored diorama would
        // otherwise count as not completed.
        diorama->UpdateData();
        if (diorama->IsCompleted().Value())
            ++completed;
    }
    return completed;
}

void DioramaGameDataRepository::Sort() {
    // All updates come before the first sort, because the comparison reads object counts, which
    // are -1 until updated and must not change during a sort.
    for (const auto& [id, diorama] : gameDatas)
        diorama->UpdateData();
    for (const auto& [themeId, list] : dioramaIdListByThemeId) {
        // Equal dioramas keep their present order. The lists are sorted in place, so a caller
        // holding one sees the new order.
        std::stable_sort(list->begin(), list->end(), [this](std::int32_t x, std::int32_t y) {
            return CompareDioramaObjectCount(x, y) < 0;
        });
    }
}

std::int32_t DioramaGameDataRepository::CompareDioramaObjectCount(std::int32_t x, std::int32_t y) const {
    auto a = Get(x);
    auto b = Get(y);
    // Two missing ids compare as equal and a single missing one comes first, which keeps the
    // ordering consistent, as the sort requires.
    if (!a || !b)
        return !a && !b ? 0 : (!a ? -1 : 1);
    if (a->SortOrder() != b->SortOrder())
        return a->SortOrder() < b->SortOrder() ? -1 : 1;
    std::int32_t countA = a->ColoringObjectCount().Value();
    std::int32_t countB = b->ColoringObjectCount().Value();
    // Compared rather than subtracted, so no pair of counts can overflow.
    return countA < countB ? -1 : (countB < countA ? 1 : 0);
}

void DioramaGameDataRepository::Save(Base::ByteWriter& writer) const {
    // One count covers both groups, because `Load` reads them back as a single run of records.
    writer.WriteUInt16(static_cast<std::uint16_t>(gameDatas.Count() + recordsWithoutRow.Count()));
    for (const auto& [id, diorama] : gameDatas)
        diorama->Save(writer);
    for (const auto& [id, saved] : recordsWithoutRow)
        Diorama::WriteRecord(writer, saved);
}

void DioramaGameDataRepository::Load(GameData::SaveDataReader& reader) {
    Clear();
    std::uint16_t count = reader.ReadUInt16("diorama count");
    // Without a table manager no row can be found, so every record is kept aside and not lost.
    auto tables = TableDataManager::Instance();
    for (std::uint16_t i = 0; i < count; ++i) {
        // The whole record is read before its row is looked up, so a skipped one still leaves the
        // reader at the start of the next.
        Diorama::SavedRecord saved = Diorama::ReadRecord(reader);
        std::shared_ptr<const ::DioramaTable> row = tables ? tables->GetDioramaTableRow(saved.id) : nullptr;
        if (!row) {
            Log().Warn("Load: diorama " + std::to_string(saved.id) +
                       " has no table row; its saved record is kept as it is");
            recordsWithoutRow.Add(saved.id, saved);
            continue;
        }
        if (!row->IsAvailable)
            continue;  // no longer offered: dropped from the game data and so from the next save
        // If an id occurs twice in the save, `Add` refuses the second and the first one stays.
        Add(std::make_shared<Diorama>(std::move(row), saved));
    }
}

void DioramaGameDataRepository::Clear() {
    gameDatas.Clear();
    recordsWithoutRow.Clear();
    // A caller still holding a theme's list keeps its contents; the list is merely no longer the
    // repository's.
    dioramaIdListByThemeId.Clear();
    // The theme order goes with the theme lists, or a theme added again would be entered twice.
    themeIdByAddedOrder.clear();
}

}  // namespace Content::Repository
