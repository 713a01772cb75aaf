#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/ItemTable.h"
#include "platform/base/ByteReader.h"
#include "platform/mvvm/ObservableObject.h"
#include "platform/mvvm/ObservableProperty.h"

namespace Content::GameData {

class SaveDataReader;

/// One item kind and its stack. One per item id for the whole run, owned by the item repository; the stack
/// reaches storage with the next whole save.
class ItemGameData : public Mvvm::ObservableObject {
public:
    static constexpr std::string_view ItemRechargeIconSpriteAtlasName =
        "SpriteAtlas/CommonUIAtlas.spriteatlas";

    /// A fresh item on its row; stack 0.
    explicit ItemGameData(std::shared_ptr<const ::ItemTable> row);
    /// Reads the item record (Int32 id, Int32 stack) and looks its row up. A saved id that the tables lack
    /// keeps an empty row and is carried on unchanged; the row's columns below read 0 or empty then.
    explicit ItemGameData(SaveDataReader& reader);
    void Save(Base::ByteWriter& writer) const;

    std::int32_t Id() const { return id; }
    const std::shared_ptr<const ::ItemTable>& ItemTableRaw() const { return itemTableRaw; }
    TagManager::Table::Tag::ItemType ItemType() const;

    /// Items in stock; its users set it directly.
    Mvvm::ObservableProperty<std::int32_t>& ItemStackCount() { return itemStackCount; }
    const Mvvm::ObservableProperty<std::int32_t>& ItemStackCount() const { return itemStackCount; }
    /// Adds `n` to the stack (stopping at the largest Int32); a negative `n` is refused with the error
    /// "IncreaseItemCount is minus".
    void IncreaseItemCount(std::int32_t n);

    /// Items granted by one rewarded advert.
    std::int32_t ItemAdsRechargeCount() const;
    /// "X " and the recharge count.
    std::string ItemAdsRechargeCountText() const;
    std::string_view ItemRechargeIconSpriteName() const;
    std::string_view ItemNameStringId() const;
    std::string_view ItemRechargeMessageStringId() const;
    std::string_view ItemRechargeConfirmStringId() const;
    std::string_view ItemRechargeNeturalStringId() const;
    std::int32_t ItemConsecutiveRechargeCount() const;
    std::string_view ItemContinuityRechargeMessageStringId() const;
    std::string_view ItemContinuityRechargeConfirmStringId() const;
    std::string_view ItemContinuityRechargeNeturalStringId() const;
    std::string_view ItemClaimMessageStringId() const;

private:
    std::string_view Text(std::string ItemTable::*column) const;

    std::shared_ptr<const ::ItemTable> itemTableRaw;
    std::int32_t id = 0;
    Mvvm::ObservableProperty<std::int32_t> itemStackCount{0};
};

}  // namespace Content::GameData
