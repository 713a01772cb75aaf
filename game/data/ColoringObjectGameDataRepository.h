#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/data/ColoringObjectGameData.h"
#include "game/data/Table.h"
#include "platform/base/ByteReader.h"
#include "platform/base/OrderedMap.h"

namespace Content::GameData {
class SaveDataReader;
}

namespace Content::Repository {

/// The colouring objects by id, and each diorama's list of object ids, both in the order added (the save's
/// records, then table rows added after loading; `Sort` reorders a diorama's list). Owned by the data
/// service.
class ColoringObjectGameDataRepository {
public:
    using Object = GameData::ColoringObjectGameData;
    using State = Object::ColoringCompleteState;
    using Objects = Base::OrderedMap<std::int32_t, std::shared_ptr<Object>>;
    using IdList = std::vector<std::int32_t>;

    /// False and no change when the id is present; otherwise stores the object and appends its id to its
    /// diorama's list.
    bool Add(std::shared_ptr<Object> data);
    /// A fresh object of the row, added; the object of that id when one was present already.
    std::shared_ptr<Object> AddFromTableData(std::shared_ptr<const ::ColoringObjectTable> row);
    /// Adds a fresh object for every row whose id is not present, in table order.
    void AddFromTable(const ::Table::Dictionary<::ColoringObjectTable>& table);

    std::shared_ptr<Object> Get(std::int32_t id) const;
    const Objects& GetObjects() const { return coloringObjectGameDatas; }
    std::int32_t GetColoringObjectCount() const {
        return static_cast<std::int32_t>(coloringObjectGameDatas.Count());
    }
    /// Length of the diorama's list; 0 without one.
    std::int32_t GetColoringObjectCountInDiorama(std::int32_t dioramaId) const;
    /// The diorama's objects in exactly `state`; 0 without a list.
    std::int32_t GetColoringObjectCountInDiorama(std::int32_t dioramaId, State state) const;
    std::int32_t GetCompletedColoringObjectCountInDiorama(std::int32_t dioramaId, State state) const {
        return GetColoringObjectCountInDiorama(dioramaId, state);
    }
    /// The diorama's objects for which `IsColoringCompleted` holds.
    std::int32_t GetCompletedColoringObjectCountInDiorama(std::int32_t dioramaId) const;
    /// All objects in exactly `state`.
    std::int32_t GetColoringObjectCountMatched(State state) const;
    /// The diorama's live id list (shared with the caller, who only reads it); null with the warning
    /// "ColoringObjectIdList Empty" when the diorama has none.
    std::shared_ptr<const IdList> GetColoringObjectIdListFromDiorama(std::int32_t dioramaId) const;
    /// The object at `index` of the diorama's list; null without a list or past its end.
    std::shared_ptr<Object> GetColoringObjectGameDataFromDiorama(std::int32_t dioramaId,
                                                                 std::int32_t index) const;
    /// The first object of the diorama's list whose `ObjectTemplateName` equals `objectName`.
    std::shared_ptr<Object> GetColoringObjectGameData(std::int32_t dioramaId,
                                                      std::string_view objectName) const;
    /// Appends the diorama's objects, in list order, to `list`.
    void RetrieveColoringObjectGameDataByDioramaId(std::int32_t dioramaId,
                                                   std::vector<std::shared_ptr<Object>>& list) const;
    /// At least two objects are completed (sticky once true).
    bool HasAnyCompletedColoringObjectTwoOver();
    /// At least `n` objects are `Completed` (true as soon as one object exists when `n` <= 0).
    bool IsCompletedObjectCountExceeded(std::int32_t n) const;

    /// Sorts the diorama's list with `CompareDioramaObjectCount`.
    void Sort(std::int32_t dioramaId);
    /// Missing ids first; then ascending by `SortOrder`, `ObjectLockTypeOrder`, `UnlockAdCount`, id.
    std::int32_t CompareDioramaObjectCount(std::int32_t x, std::int32_t y) const;

    /// Int32 count of the objects that need saving, then their records in repository order, then the
    /// records kept without a row, unchanged.
    void Save(Base::ByteWriter& writer) const;
    /// Reads the Int32 count and that many records, adding each. A record whose id the tables lack is kept
    /// as it was read (with a warning) and written back by `Save`, so that a table missing a row for a while
    /// loses no progress; throws `SaveFormatError` when the data ends.
    void Load(GameData::SaveDataReader& reader);
    /// The saved records whose id the tables lack, in save order.
    const Base::OrderedMap<std::int32_t, Object::SavedRecord>& GetRecordsWithoutRow() const {
        return recordsWithoutRow;
    }
    /// Empties the id lists by diorama; the objects stay.
    void Clear();

private:
    Objects coloringObjectGameDatas;
    const IdList* ListOf(std::int32_t dioramaId) const;

    // Shared, so a caller's live list stays valid while other dioramas' lists are added.
    Base::OrderedMap<std::int32_t, std::shared_ptr<IdList>> coloringObjectIdListByDioramaId;
    bool hasAnyCompletedColoringObject = false;
    Base::OrderedMap<std::int32_t, Object::SavedRecord> recordsWithoutRow;
};

}  // namespace Content::Repository
