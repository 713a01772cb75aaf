/*
 * Keeps one shared item per id and applies bulk stack changes, saving and loading to the whole
 * set. Both loading and table rows end in Add, so a saved item stays in place when the tables are
 * added after it, and only ids new to the save start fresh. Add refuses null, which lets the loops
 * use the items unchecked.
 */
#include "game/data/ItemGameDataRepository.h"

#include "game/data/SaveDataReader.h"

namespace Content::Repository {

using GameData::ItemGameData;

void ItemGameDataRepository::Add(std::shared_ptr<ItemGameData> data) {
    if (!data)
        return;
    // The id is copied out first, because data may already be moved from when the arguments of Add
    // are evaluated.
    std::int32_t id = data->Id();
    itemGameDatas.Add(id, std::move(data));
}

std::shared_ptr<ItemGameData> ItemGameDataRepository::AddFromTableData(
    std::shared_ptr<const ::ItemTable> row) {
    if (!row)
        return nullptr;
    // Looked up by the row's own Id, the same value the new item would take as its key.
    if (auto present = Get(row->Id))
        return present;
    auto data = std::make_shared<ItemGameData>(std::move(row));
    Add(data);
    return data;
}

void ItemGameDataRepository::AddFromTable(const ::Table::Dictionary<::ItemTable>& table) {
    for (const auto& [id, row] : table)
        AddFromTableData(row);
}

std::shared_ptr<ItemGameData> ItemGameDataRepository::Get(std::int32_t id) const {
    const std::shared_ptr<ItemGameData>* data = itemGameDatas.Find(id);
    return data ? *data : nullptr;
}

void ItemGameDataRepository::RechargeItemAll(std::int32_t n) {
    if (n <= 0)
        return;
    for (const auto& [id, item] : itemGameDatas)
        item->IncreaseItemCount(n);
}

void ItemGameDataRepository::DropItemAll() {
    for (const auto& [id, item] : itemGameDatas)
        item->ItemStackCount().SetValue(0);
}

void ItemGameDataRepository::Save(Base::ByteWriter& writer) const {
    writer.WriteInt32(static_cast<std::int32_t>(itemGameDatas.Count()));
    for (const auto& [id, item] : itemGameDatas)
        item->Save(writer);
}

void ItemGameDataRepository::Load(GameData::SaveDataReader& reader) {
    std::int32_t count = reader.ReadInt32("item count");
    // A count of 0 or below reads nothing. A record with a repeated id is still read in full, so
    // the next one starts at the right byte.
    for (std::int32_t i = 0; i < count; ++i)
        Add(std::make_shared<ItemGameData>(reader));
}

}  // namespace Content::Repository
