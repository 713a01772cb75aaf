#pragma once

#include <cstdint>
#include <memory>

#include "game/data/ItemGameData.h"
#include "game/data/Table.h"
#include "platform/base/ByteReader.h"
#include "platform/base/OrderedMap.h"

namespace Content::GameData {
class SaveDataReader;
}

namespace Content::Repository {

/// The items by id, in the order added (the save's records, then table rows added after loading). Owned by
/// the data service.
class ItemGameDataRepository {
public:
    using Items = Base::OrderedMap<std::int32_t, std::shared_ptr<GameData::ItemGameData>>;

    /// Stores the item unless its id is present (the first one stays).
    void Add(std::shared_ptr<GameData::ItemGameData> data);
    /// A fresh item (stack 0) of the row, added; the item of that id when one was present already.
    std::shared_ptr<GameData::ItemGameData> AddFromTableData(std::shared_ptr<const ::ItemTable> row);
    /// Adds a fresh item for every row whose id is not present, in table order.
    void AddFromTable(const ::Table::Dictionary<::ItemTable>& table);
    std::shared_ptr<GameData::ItemGameData> Get(std::int32_t id) const;
    const Items& GetItems() const { return itemGameDatas; }

    /// Adds `n` to every stack when `n` > 0.
    void RechargeItemAll(std::int32_t n);
    /// Sets every stack to 0.
    void DropItemAll();

    /// Int32 count, then every item's record in repository order.
    void Save(Base::ByteWriter& writer) const;
    /// Reads the Int32 count and that many records, adding each; throws `SaveFormatError` when the data ends.
    void Load(GameData::SaveDataReader& reader);

private:
    Items itemGameDatas;
};

}  // namespace Content::Repository
