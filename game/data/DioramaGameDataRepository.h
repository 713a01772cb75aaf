#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/DioramaGameData.h"
#include "game/data/Table.h"
#include "platform/base/ByteReader.h"
#include "platform/base/OrderedMap.h"

namespace Content::GameData {
class SaveDataReader;
}

namespace Content::Repository {

/// The dioramas by id in the order added, each theme's list of diorama ids, and the theme ids that have
/// dioramas in ascending order. Owned by the data service.
class DioramaGameDataRepository {
public:
    using Diorama = GameData::DioramaGameData;
    using Dioramas = Base::OrderedMap<std::int32_t, std::shared_ptr<Diorama>>;
    using IdList = std::vector<std::int32_t>;

    /// False when the id is present. Otherwise places the id in its theme's list (creating the list, and
    /// entering the theme in the ascending theme order, when it is the theme's first): at index id - 1 when
    /// that is inside the list, else at its end; stores the diorama; true.
    bool Add(std::shared_ptr<Diorama> data);
    /// Null when the id is present; otherwise a fresh diorama of the row, added.
    std::shared_ptr<Diorama> AddFromTableData(std::shared_ptr<const ::DioramaTable> row);
    /// Adds a fresh diorama for every available row whose id is not present, in table order.
    void AddFromTable(const ::Table::Dictionary<::DioramaTable>& table);

    std::shared_ptr<Diorama> Get(std::int32_t id) const;
    std::int32_t GetDioramaCount() const { return static_cast<std::int32_t>(gameDatas.Count()); }
    std::int32_t GetThemeCount() const { return static_cast<std::int32_t>(themeIdByAddedOrder.size()); }
    /// The theme id at `index` of the ascending theme ids; -1 past the end.
    std::int32_t GetThemeIdFromIndex(std::int32_t index) const;
    std::int32_t GetDioramaCountInTheme(std::int32_t themeId) const;
    /// The diorama at `index` of the theme's list; null for an absent theme or past the end.
    std::shared_ptr<Diorama> GetDioramaGameDataFromTheme(std::int32_t themeId, std::int32_t index) const;
    /// The theme's live list, or null.
    std::shared_ptr<const IdList> GetDioramaIdListFromTheme(std::int32_t themeId) const;
    /// Updates every diorama, then counts the completed ones.
    std::int32_t GetCompletedDioramaCount();
    /// Every (id, diorama) in repository order.
    const Dioramas& GetDioramaEnumerator() const { return gameDatas; }

    /// Updates every diorama in repository order, then sorts every theme's list with
    /// `CompareDioramaObjectCount`.
    void Sort();
    /// Missing ids first; then ascending by `SortOrder`, then by `ColoringObjectCount` as last updated.
    std::int32_t CompareDioramaObjectCount(std::int32_t x, std::int32_t y) const;

    /// UInt16 count, then every diorama's record in repository order, then the records kept without a row.
    void Save(Base::ByteWriter& writer) const;
    /// Reads the UInt16 count and that many records. A diorama whose row is unavailable is consumed and
    /// dropped; one whose id the tables lack is kept as it was read (with a warning) and written back by
    /// `Save`. Throws `SaveFormatError` when the data ends.
    void Load(GameData::SaveDataReader& reader);
    /// The saved records whose id the tables lack, in save order.
    const Base::OrderedMap<std::int32_t, Diorama::SavedRecord>& GetRecordsWithoutRow() const {
        return recordsWithoutRow;
    }
    /// Empties the dioramas, the theme lists, the theme order and the records kept without a row.
    void Clear();

private:
    Dioramas gameDatas;
    // Shared, so a caller's live list stays valid while other themes' lists are added.
    Base::OrderedMap<std::int32_t, std::shared_ptr<IdList>> dioramaIdListByThemeId;
    IdList themeIdByAddedOrder;
    Base::OrderedMap<std::int32_t, Diorama::SavedRecord> recordsWithoutRow;
};

}  // namespace Content::Repository
