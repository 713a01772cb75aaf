/*
 * Declares the row type for dioramas, the fixed data that each `DioramaGameData` shares and reads.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/BReader.h"

/// One diorama: availability, opening time, thumbnails, scene, colouring-object bundle, theme and order.
class DioramaTable : public BReader {
public:
    bool Read(TableReader& reader) override;
    bool Regist() override;
    std::int32_t NUM() const override;

    std::int32_t Id = 0;
    std::string NameStringId;
    // False until read. The repository passes over unavailable rows, both when adding from the
    // table and when loading a save.
    bool IsAvailable = false;
    bool IsTimeOpen = false;
    std::string OpenTime;
    // Number of watched adverts at which `DioramaGameData` sets its unlock flag.
    std::int32_t UnlockAdCount = 0;
    std::string ColoredThumbAtlasPath;
    std::string ColoredThumbSpriteName;
    std::string NotColoredThumbAtlasPath;
    std::string NotColoredThumbSpriteName;
    std::string SceneFilePath;
    std::string ColoringObjectAssetBundleName;
    std::int32_t ThemeId = 0;
    std::string HealingMsgStringId;
    std::int32_t SortOrder = 0;
};
