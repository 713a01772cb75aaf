#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/ColoringObjectGameData.h"
#include "game/data/ColoringObjectGameDataRepository.h"
#include "game/data/DioramaGameData.h"
#include "game/data/DioramaGameDataRepository.h"
#include "game/data/GameSettingsGameData.h"
#include "game/data/ItemGameData.h"
#include "game/data/ItemGameDataRepository.h"
#include "game/data/PlayerGameData.h"
#include "game/data/Table.h"
#include "game/data/TutorialGameData.h"
#include "platform/base/ByteReader.h"
#include "platform/base/Status.h"

namespace Content::GameData {
class SaveDataReader;
}

namespace Content::Service {

/// The façade through which every screen reaches the game data: the player, tutorial and settings records,
/// the items, colouring objects and dioramas, the table-derived counts, and the new-game, save and load
/// paths. One per run, made and registered in the application context by the game client; the records
/// fetch it from there. Lookups of absent ids, indexes or themes give null, 0 or -1. Main thread only.
class GameDataService {
public:
    using ColoringCompleteState = GameData::ColoringObjectGameData::ColoringCompleteState;

    /// Creates the settings record and the three empty repositories.
    explicit GameDataService(Storage::IntPreferences preferences = Storage::IntPreferences());

    std::shared_ptr<GameData::GameSettingsGameData> GetGameSettingsGameData() const {
        return gameSettingsGameData;
    }
    /// Null until a new game is created or a save is loaded.
    std::shared_ptr<GameData::PlayerGameData> GetPlayerGameData() const { return playerGameData; }
    std::shared_ptr<GameData::TutorialGameData> GetTutorialGameData() const { return tutorialGameData; }
    /// True once player data exists.
    bool IsPossibleSave() const { return playerGameData != nullptr; }

    /// A new game from the tables: the player on `PlayerTable` row 1 with both play stamps now, a fresh
    /// tutorial, then the items, the available dioramas and the colouring objects of the tables. Without
    /// row 1 nothing is created, the error "playerTableRaw == null" is logged and the result is false.
    bool CreateNewGameData();

    /// Writes the player record, the tutorial record and the item, colouring-object and diorama sections;
    /// only once player data exists (`IsPossibleSave`).
    void Save(Base::ByteWriter& writer) const;
    /// Reads the sections after the version field, whole, then merges the tables into them: table rows the
    /// save lacks are added fresh. Nothing changes unless the whole save is read: unreadable data throws
    /// `SaveFormatError`, and a saved player whose `PlayerTable` row the tables lack gives a failure (the
    /// tables, not the file, are at fault then). Version 4 and below stamp the first play now; below 3 the
    /// tutorial counts as completed.
    Base::Status Load(GameData::SaveDataReader& reader);

    // Items.
    void AddItemGameDataFromTable(const ::Table::Dictionary<::ItemTable>& table) {
        itemGameDataRepository.AddFromTable(table);
    }
    void AddItemGameData(std::shared_ptr<GameData::ItemGameData> data) {
        itemGameDataRepository.Add(std::move(data));
    }
    std::shared_ptr<GameData::ItemGameData> GetItemGameData(std::int32_t itemId) const {
        return itemGameDataRepository.Get(itemId);
    }
    /// Adds `n` to every stack when `n` > 0; no save of its own.
    void RechargeItemAll(std::int32_t n) { itemGameDataRepository.RechargeItemAll(n); }
    /// Sets every stack to 0; no save of its own.
    void DropItemAll() { itemGameDataRepository.DropItemAll(); }

    // Colouring objects.
    void AddColoringObjectGameDatasFromTable(const ::Table::Dictionary<::ColoringObjectTable>& table) {
        coloringObjectGameDataRepository.AddFromTable(table);
    }
    bool AddColoringObjectGameData(std::shared_ptr<GameData::ColoringObjectGameData> data) {
        return coloringObjectGameDataRepository.Add(std::move(data));
    }
    std::shared_ptr<GameData::ColoringObjectGameData> AddColoringObjectGameDataFromTable(
        std::shared_ptr<const ::ColoringObjectTable> row) {
        return coloringObjectGameDataRepository.AddFromTableData(std::move(row));
    }
    std::shared_ptr<GameData::ColoringObjectGameData> GetColoringObjectGameData(std::int32_t id) const {
        return coloringObjectGameDataRepository.Get(id);
    }
    std::int32_t GetColoringObjectCount() const {
        return coloringObjectGameDataRepository.GetColoringObjectCount();
    }
    std::int32_t GetColoringObjectCountInDiorama(std::int32_t dioramaId) const {
        return coloringObjectGameDataRepository.GetColoringObjectCountInDiorama(dioramaId);
    }
    std::int32_t GetColoringObjectCountInDiorama(std::int32_t dioramaId, ColoringCompleteState state) const {
        return coloringObjectGameDataRepository.GetColoringObjectCountInDiorama(dioramaId, state);
    }
    std::int32_t GetCompletedColoringObjectCountInDiorama(std::int32_t dioramaId) const {
        return coloringObjectGameDataRepository.GetCompletedColoringObjectCountInDiorama(dioramaId);
    }
    std::int32_t GetCompletedColoringObjectCountInDiorama(std::int32_t dioramaId,
                                                          ColoringCompleteState state) const {
        return coloringObjectGameDataRepository.GetCompletedColoringObjectCountInDiorama(dioramaId, state);
    }
    std::int32_t GetColoringObjectCountMatched(ColoringCompleteState state) const {
        return coloringObjectGameDataRepository.GetColoringObjectCountMatched(state);
    }
    /// The diorama's live list of object ids in display order, or null (warning "ColoringObjectIdList
    /// Empty").
    std::shared_ptr<const Repository::ColoringObjectGameDataRepository::IdList>
    GetColoringObjectIdListFromDiorama(std::int32_t dioramaId) const {
        return coloringObjectGameDataRepository.GetColoringObjectIdListFromDiorama(dioramaId);
    }
    std::shared_ptr<GameData::ColoringObjectGameData> GetColoringObjectGameDataFromDiorama(
        std::int32_t dioramaId, std::int32_t index) const {
        return coloringObjectGameDataRepository.GetColoringObjectGameDataFromDiorama(dioramaId, index);
    }
    void RetrieveColoringObjectGameDataByDioramaId(
        std::int32_t dioramaId, std::vector<std::shared_ptr<GameData::ColoringObjectGameData>>& list) const {
        coloringObjectGameDataRepository.RetrieveColoringObjectGameDataByDioramaId(dioramaId, list);
    }
    /// Sorts the diorama's id list into display order.
    void SortColoringObjectList(std::int32_t dioramaId) { coloringObjectGameDataRepository.Sort(dioramaId); }
    bool HasAnyCompletedColoringObjectTwoOver() {
        return coloringObjectGameDataRepository.HasAnyCompletedColoringObjectTwoOver();
    }
    bool IsCompletedObjectCountExceeded(std::int32_t n) const {
        return coloringObjectGameDataRepository.IsCompletedObjectCountExceeded(n);
    }

    // Dioramas and themes.
    void AddDioramaGameDatasFromTable(const ::Table::Dictionary<::DioramaTable>& table) {
        dioramaGameDataRepository.AddFromTable(table);
    }
    std::shared_ptr<GameData::DioramaGameData> GetDioramaGameData(std::int32_t id) const {
        return dioramaGameDataRepository.Get(id);
    }
    std::int32_t GetDioramaCount() const { return dioramaGameDataRepository.GetDioramaCount(); }
    std::int32_t GetThemeCount() const { return dioramaGameDataRepository.GetThemeCount(); }
    /// Themes in ascending id order; -1 past the end.
    std::int32_t GetThemeIdFromIndex(std::int32_t index) const {
        return dioramaGameDataRepository.GetThemeIdFromIndex(index);
    }
    std::int32_t GetDioramaCountInTheme(std::int32_t themeId) const {
        return dioramaGameDataRepository.GetDioramaCountInTheme(themeId);
    }
    std::shared_ptr<GameData::DioramaGameData> GetDioramaGameDataFromIndex(std::int32_t themeId,
                                                                           std::int32_t index) const {
        return dioramaGameDataRepository.GetDioramaGameDataFromTheme(themeId, index);
    }
    const Repository::DioramaGameDataRepository::Dioramas& GetDioramaEnumerator() const {
        return dioramaGameDataRepository.GetDioramaEnumerator();
    }
    /// Updates every diorama, then orders each theme's list by sort order and object count.
    void SortDiorama() { dioramaGameDataRepository.Sort(); }
    std::int32_t GetCompletedDioramaCount() { return dioramaGameDataRepository.GetCompletedDioramaCount(); }
    /// Every object of the diorama's list is `Completed` (also for an empty list); false without a list.
    bool IsDioramaCompleted(std::int32_t dioramaId) const;
    /// The colouring-object table rows of the diorama.
    std::int32_t GetDioramaColoringObjectCount(std::int32_t dioramaId) const;
    /// The lobby's new-diorama notice: among the time-open dioramas whose opening (local text, taken to UTC)
    /// lies before the trusted clock's now, the one opened most recently (the first added on a tie); null
    /// when there is none, or when it opened before the recorded last play.
    std::shared_ptr<GameData::DioramaGameData> GetLastUpdatedDioramaGameData() const;

    /// Many callers read the records directly.
    std::shared_ptr<GameData::GameSettingsGameData> gameSettingsGameData;
    std::shared_ptr<GameData::PlayerGameData> playerGameData;
    std::shared_ptr<GameData::TutorialGameData> tutorialGameData;

private:
    Repository::ItemGameDataRepository itemGameDataRepository;
    Repository::ColoringObjectGameDataRepository coloringObjectGameDataRepository;
    Repository::DioramaGameDataRepository dioramaGameDataRepository;
};

}  // namespace Content::Service
