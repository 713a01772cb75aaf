/*
 * Holds the colouring objects in one map by id and, beside it, a list of ids for each diorama;
 * `Add` is the one place that fills both. Questions about a diorama go through its list and then
 * `Get`, while game-wide counts walk the map. Loading has to come before the table rows are added:
 * `Add` refuses an id already present, so fresh objects added first would keep the saved ones out.
 * Records without a row are set aside by `Load` and written back by `Save`.
 */
#include "game/data/ColoringObjectGameDataRepository.h"

#include <algorithm>
#include <string>

#include "game/data/SaveDataReader.h"
#include "game/data/TableDataManager.h"
#include "platform/mvvm/LogManager.h"

namespace Content::Repository {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<ColoringObjectGameDataRepository>();
}

constexpr std::size_t InitialListCapacity = 16;

// Compares instead of subtracting, which could overflow for values far apart. The result 0 also
// reads as false, which the comparison chain below relies on.
template <class T>
int Order(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

bool ColoringObjectGameDataRepository::Add(std::shared_ptr<Object> data) {
    // Refused before either container is touched, so an id cannot be listed twice through a
    // repeated add.
    if (!data || coloringObjectGameDatas.Contains(data->Id()))
        return false;
    std::int32_t dioramaId = data->DioramaId();
    std::shared_ptr<IdList>* list = coloringObjectIdListByDioramaId.Find(dioramaId);
    if (!list) {
        auto fresh = std::make_shared<IdList>();
        fresh->reserve(InitialListCapacity);
        coloringObjectIdListByDioramaId.Add(dioramaId, std::move(fresh));
        // Looked up again because `fresh` was moved into the map and `list` must point at the
        // stored entry.
        list = coloringObjectIdListByDioramaId.Find(dioramaId);
    }
    (*list)->push_back(data->Id());
    // Copied out first: within a single call, `data` could be moved from before its id is read.
    std::int32_t id = data->Id();
    coloringObjectGameDatas.Add(id, std::move(data));
    return true;
}

std::shared_ptr<ColoringObjectGameDataRepository::Object> ColoringObjectGameDataRepository::AddFromTableData(
    std::shared_ptr<const ::ColoringObjectTable> row) {
    if (!row)
        return nullptr;
    // The object already present wins and keeps its own row and progress; the row passed in is
    // then unused.
    if (auto present = Get(row->Id))
        return present;
    auto data = std::make_shared<Object>(std::move(row));
    Add(data);
    return data;
}

void ColoringObjectGameDataRepository::AddFromTable(const ::Table::Dictionary<::ColoringObjectTable>& table) {
    // The object is stored under the row's own `Id`, not the dictionary key, and a null row is
    // skipped by `AddFromTableData`.
    for (const auto& [id, row] : table)
        AddFromTableData(row);
}

std::shared_ptr<ColoringObjectGameDataRepository::Object> ColoringObjectGameDataRepository::Get(
    std::int32_t id) const {
    const std::shared_ptr<Object>* data = coloringObjectGameDatas.Find(id);
    return data ? *data : nullptr;
}

std::int32_t ColoringObjectGameDataRepository::GetColoringObjectCountInDiorama(std::int32_t dioramaId) const {
    const IdList* list = ListOf(dioramaId);
    return list ? static_cast<std::int32_t>(list->size()) : 0;
}

std::int32_t ColoringObjectGameDataRepository::GetColoringObjectCountInDiorama(std::int32_t dioramaId,
                                                                               State state) const {
    const IdList* list = ListOf(dioramaId);
    if (!list)
        return 0;
    return static_cast<std::int32_t>(std::count_if(list->begin(), list->end(), [&](std::int32_t id) {
        auto data = Get(id);
        return data && data->CurrColoringCompleteState() == state;
    }));
}

// Broader than counting by state. Of five objects with two `Completed`, one at
// `FirstCompleteNotice` and one `NotCompleted` at 100 percent, this gives 4, while the count for
// `Completed` gives 2.
std::int32_t ColoringObjectGameDataRepository::GetCompletedColoringObjectCountInDiorama(
    std::int32_t dioramaId) const {
    const IdList* list = ListOf(dioramaId);
    if (!list)
        return 0;
    return static_cast<std::int32_t>(std::count_if(list->begin(), list->end(), [&](std::int32_t id) {
        auto data = Get(id);
        return data && data->IsColoringCompleted();
    }));
}

std::int32_t ColoringObjectGameDataRepository::GetColoringObjectCountMatched(State state) const {
    std::int32_t count = 0;
    for (const auto& [id, data] : coloringObjectGameDatas) {
        if (data->CurrColoringCompleteState() == state)
            ++count;
    }
    return count;
}

// The quiet lookup for internal use, without the warning. The bare pointer survives lists being
// added for other dioramas, but not `Clear`, so it must not be stored.
const ColoringObjectGameDataRepository::IdList* ColoringObjectGameDataRepository::ListOf(
    std::int32_t dioramaId) const {
    const std::shared_ptr<IdList>* list = coloringObjectIdListByDioramaId.Find(dioramaId);
    return list ? list->get() : nullptr;
}

std::shared_ptr<const ColoringObjectGameDataRepository::IdList>
ColoringObjectGameDataRepository::GetColoringObjectIdListFromDiorama(std::int32_t dioramaId) const {
    const std::shared_ptr<IdList>* list = coloringObjectIdListByDioramaId.Find(dioramaId);
    if (!list) {
        Log().Warn("ColoringObjectIdList Empty");
        return nullptr;
    }
    // The caller sees later changes by `Add` and `Sort`. Neither may run for this diorama while
    // the caller iterates, as appending can move the elements. After `Clear` the caller keeps the
    // old list, now detached.
    return *list;
}

std::shared_ptr<ColoringObjectGameDataRepository::Object>
ColoringObjectGameDataRepository::GetColoringObjectGameDataFromDiorama(std::int32_t dioramaId,
                                                                       std::int32_t index) const {
    const IdList* list = ListOf(dioramaId);
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size())
        return nullptr;
    // The index follows the list's present order, so after `Sort` the same index may give another
    // object.
    return Get((*list)[static_cast<std::size_t>(index)]);
}

std::shared_ptr<ColoringObjectGameDataRepository::Object>
ColoringObjectGameDataRepository::GetColoringObjectGameData(std::int32_t dioramaId,
                                                            std::string_view objectName) const {
    const IdList* list = ListOf(dioramaId);
    if (!list)
        return nullptr;
    // When several objects share a name, list order decides which is found. An empty `objectName`
    // matches an object whose template path is empty.
    for (std::int32_t id : *list) {
        auto data = Get(id);
        if (data && data->ObjectTemplateName() == objectName)
            return data;
    }
    return nullptr;
}

void ColoringObjectGameDataRepository::RetrieveColoringObjectGameDataByDioramaId(
    std::int32_t dioramaId, std::vector<std::shared_ptr<Object>>& list) const {
    const IdList* ids = ListOf(dioramaId);
    if (!ids)
        return;
    for (std::int32_t id : *ids) {
        if (auto data = Get(id))
            list.push_back(std::move(data));
    }
}

bool ColoringObjectGameDataRepository::HasAnyCompletedColoringObjectTwoOver() {
    // Once true, the answer stays true without another walk, even if an object's state is set back
    // afterwards.
    if (hasAnyCompletedColoringObject)
        return true;
    int completed = 0;
    for (const auto& [id, data] : coloringObjectGameDatas) {
        // The counter rises only for completed objects, as the left side is tested first, and the
        // walk ends at the second.
        if (data->IsColoringCompleted() && ++completed == 2) {
            hasAnyCompletedColoringObject = true;
            return true;
        }
    }
    return false;
}

bool ColoringObjectGameDataRepository::IsCompletedObjectCountExceeded(std::int32_t n) const {
    std::int32_t completed = 0;
    for (const auto& [id, data] : coloringObjectGameDatas) {
        if (data->CurrColoringCompleteState() == State::Completed)
            ++completed;
        // Tested after each object, so the walk stops early. An empty repository gives false even
        // when `n` is 0.
        if (completed >= n)
            return true;
    }
    return false;
}

void ColoringObjectGameDataRepository::Sort(std::int32_t dioramaId) {
    std::shared_ptr<IdList>* found = coloringObjectIdListByDioramaId.Find(dioramaId);
    if (!found)
        return;
    IdList* list = found->get();
    // Sorts in place, so holders of the shared list see the new order. A later `Add` appends at
    // the end, and the diorama then needs sorting again.
    std::stable_sort(list->begin(), list->end(),
                     [this](std::int32_t x, std::int32_t y) { return CompareDioramaObjectCount(x, y) < 0; });
}

std::int32_t ColoringObjectGameDataRepository::CompareDioramaObjectCount(std::int32_t x,
                                                                         std::int32_t y) const {
    auto a = Get(x);
    auto b = Get(y);
    if (!a || !b)
        return !a && !b ? 0 : (!a ? -1 : 1);
    // The first difference decides. With equal `SortOrder`, lock value 7 (rank 1) comes before
    // value 1 (rank 2), whatever their advert counts. The id comes last so that two different
    // objects do not compare as equal.
    if (int c = Order(a->SortOrder(), b->SortOrder()))
        return c;
    if (int c = Order(a->ObjectLockTypeOrder(), b->ObjectLockTypeOrder()))
        return c;
    if (int c = Order(a->UnlockAdCount(), b->UnlockAdCount()))
        return c;
    return Order(a->Id(), b->Id());
}

void ColoringObjectGameDataRepository::Save(Base::ByteWriter& writer) const {
    // The count precedes the records, hence two walks. Both must apply the same test, or `Load`
    // would read the wrong number of records. With 40 objects, 3 of them needing a save, and 1
    // record without a row, the count is 4.
    std::int32_t count = 0;
    for (const auto& [id, data] : coloringObjectGameDatas) {
        if (data->IsNeedSave())
            ++count;
    }
    count += static_cast<std::int32_t>(recordsWithoutRow.Count());
    writer.WriteInt32(count);
    for (const auto& [id, data] : coloringObjectGameDatas) {
        if (data->IsNeedSave())
            data->Save(writer);
    }
    for (const auto& [id, saved] : recordsWithoutRow)
        Object::WriteRecord(writer, saved);
}

void ColoringObjectGameDataRepository::Load(GameData::SaveDataReader& reader) {
    Clear();
    // Otherwise records set aside by an earlier load would be written into the next save as well.
    recordsWithoutRow.Clear();
    std::int32_t count = reader.ReadInt32("colouring object count");
    auto tables = TableDataManager::Instance();
    for (std::int32_t i = 0; i < count; ++i) {
        // Read in full before the row is looked up, so the reader stands at the next record even
        // when this one has no row.
        Object::SavedRecord saved = Object::ReadRecord(reader);
        // Without the table manager every record counts as rowless and is kept for the next save.
        std::shared_ptr<const ::ColoringObjectTable> row =
            tables ? tables->GetColoringObjectTable(saved.id) : nullptr;
        if (!row) {
            Log().Warn("Load: colouring object " + std::to_string(saved.id) +
                       " has no table row; its saved record is kept as it is");
            recordsWithoutRow.Add(saved.id, saved);
            continue;
        }
        // When two records with a row carry the same id, the first one stays, because `Add`
        // refuses the second.
        Add(std::make_shared<Object>(std::move(row), saved));
    }
}

void ColoringObjectGameDataRepository::Clear() {
    // Afterwards the per-diorama queries return 0 or null, while `Get` and the game-wide counts
    // still work on the remaining objects.
    coloringObjectIdListByDioramaId.Clear();
}

}  // namespace Content::Repository
