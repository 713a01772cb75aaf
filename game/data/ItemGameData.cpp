/*
 * Pairs an item's fixed table row with its changing stack and turns the two into a save record and
 * back. The row is set only during construction, so the table getters read one row for the
 * object's whole life and fall back to 0, Bomb or empty text when there is none. After
 * construction only the stack changes, and the writes here go through SetValue on the observable
 * property.
 */
#include "game/data/ItemGameData.h"

#include <limits>

#include "game/data/SaveDataReader.h"
#include "game/data/TableDataManager.h"
#include "platform/mvvm/LogManager.h"

namespace Content::GameData {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<ItemGameData>();
}

}  // namespace

// The id is taken from itemTableRaw because row has already been moved from; this relies on
// itemTableRaw being declared before id.
ItemGameData::ItemGameData(std::shared_ptr<const ::ItemTable> row)
    : itemTableRaw(std::move(row)), id(itemTableRaw ? itemTableRaw->Id : 0) {}

ItemGameData::ItemGameData(SaveDataReader& reader) {
    id = reader.ReadInt32("item id");
    // Without a table manager the row stays empty for good, so the tables must be in place before
    // a save is read.
    if (auto tables = TableDataManager::Instance())
        itemTableRaw = tables->GetItemTableRow(id);
    itemStackCount.SetValue(reader.ReadInt32("item stack"));
}

void ItemGameData::Save(Base::ByteWriter& writer) const {
    // Same order and widths as the reading constructor, 8 bytes in all; change both together.
    writer.WriteInt32(id);
    writer.WriteInt32(itemStackCount.Value());
}

TagManager::Table::Tag::ItemType ItemGameData::ItemType() const {
    // Bomb also stands for a missing row, so test ItemTableRaw() where the difference matters.
    return itemTableRaw ? itemTableRaw->ItemType : TagManager::Table::Tag::ItemType::Bomb;
}

void ItemGameData::IncreaseItemCount(std::int32_t n) {
    if (n < 0) {
        Log().Error("IncreaseItemCount is minus");
        return;
    }
    std::int32_t sum = 0;
    // A stack of 2147483640 plus 10 overflows and is stored as 2147483647. With n not negative,
    // the overflow can only be upwards.
    if (__builtin_add_overflow(itemStackCount.Value(), n, &sum))
        sum = std::numeric_limits<std::int32_t>::max();
    itemStackCount.SetValue(sum);
}

std::int32_t ItemGameData::ItemAdsRechargeCount() const {
    return itemTableRaw ? itemTableRaw->ItemAdsRechargeCount : 0;
}

std::string ItemGameData::ItemAdsRechargeCountText() const {
    return "X " + std::to_string(ItemAdsRechargeCount());
}

// The view points into the row's own string, so it must not outlive the row, which this item keeps
// alive. Without a row its data() is null.
std::string_view ItemGameData::Text(std::string ItemTable::*column) const {
    return itemTableRaw ? std::string_view((*itemTableRaw).*column) : std::string_view();
}

std::string_view ItemGameData::ItemRechargeIconSpriteName() const {
    return Text(&::ItemTable::ItemRechargeIconSpriteName);
}
std::string_view ItemGameData::ItemNameStringId() const {
    return Text(&::ItemTable::ItemNameStringId);
}
std::string_view ItemGameData::ItemRechargeMessageStringId() const {
    return Text(&::ItemTable::ItemRechargeMessageStringId);
}
std::string_view ItemGameData::ItemRechargeConfirmStringId() const {
    return Text(&::ItemTable::ItemRechargeConfirmStringId);
}
std::string_view ItemGameData::ItemRechargeNeturalStringId() const {
    return Text(&::ItemTable::ItemRechargeNeturalStringId);
}
std::int32_t ItemGameData::ItemConsecutiveRechargeCount() const {
    return itemTableRaw ? itemTableRaw->ItemConsecutiveRechargeCount : 0;
}
std::string_view ItemGameData::ItemContinuityRechargeMessageStringId() const {
    return Text(&::ItemTable::ItemContinuityRechargeMessageStringId);
}
std::string_view ItemGameData::ItemContinuityRechargeConfirmStringId() const {
    return Text(&::ItemTable::ItemContinuityRechargeConfirmStringId);
}
std::string_view ItemGameData::ItemContinuityRechargeNeturalStringId() const {
    return Text(&::ItemTable::ItemContinuityRechargeNeturalStringId);
}
std::string_view ItemGameData::ItemClaimMessageStringId() const {
    return Text(&::ItemTable::ItemClaimMessageStringId);
}

}  // namespace Content::GameData
