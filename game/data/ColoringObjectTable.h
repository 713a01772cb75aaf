/*
 * Declares the row type for colouring objects, which `Read` fills, `Regist` enters in the shared
 * table and `NUM` identifies by its `Id`.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/BReader.h"
#include "game/data/TagManagerTable.h"

/// One colouring object: its template, thumbnails, lock type, diorama, healing messages and order.
class ColoringObjectTable : public BReader {
public:
    bool Read(TableReader& reader) override;
    bool Regist() override;
    std::int32_t NUM() const override;

    std::int32_t Id = 0;
    std::string ObjectTemplateFilePath;
    std::string ThumbSpriteAtlasPath;
    std::string ThumbCompleteSpriteName;
    std::string ThumbIncompleteSpriteName;
    std::string AssetBundleFilePath;
    // Stays `Free` until `Read` stores the parsed tag, so a row built by hand has a defined lock
    // type.
    TagManager::Table::Tag::ObjectLockType ObjectLockType = TagManager::Table::Tag::ObjectLockType::Free;
    std::int32_t UnlockAdCount = 0;
    std::int32_t ReservedId = 0;
    std::int32_t DioramaId = 0;
    std::int32_t HealingMsgStartID = 0;
    std::int32_t HealingMsgEndID = 0;
    std::int32_t SortOrder = 0;
};
