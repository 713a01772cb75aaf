/*
 * Builds the game data from the tables or from a save, writes it back out, and answers questions
 * that need several records at once. Save and Load walk the same sections in the same order:
 * player, tutorial, items, colouring objects, dioramas; a change to one needs the matching change
 * to the other. Load reads into local objects and moves them into the members only after the last
 * section, so an exception or failure midway leaves the running game as it was. A new game and a
 * load both finish by adding rows from the tables.
 */
#include "game/data/GameDataService.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "game/core/clock/TimeUtil.h"
#include "game/data/SaveDataReader.h"
#include "game/data/TableDataManager.h"
#include "game/data/TrustedClock.h"
#include "platform/mvvm/LogManager.h"

namespace Content::Service {
namespace {

using Brimlow::Utils::DateTime;
using Brimlow::Utils::TimeUtil;
using GameData::ColoringObjectGameData;
using GameData::DioramaGameData;
using GameData::PlayerGameData;
using GameData::TutorialGameData;

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<GameDataService>();
}

}  // namespace

GameDataService::GameDataService(Storage::IntPreferences preferences)
    : gameSettingsGameData(std::make_shared<GameData::GameSettingsGameData>(std::move(preferences))) {}

bool GameDataService::CreateNewGameData() {
    auto tables = TableDataManager::Instance();
    // A missing table manager and a missing row both end as null here, so past the check tables
    // can be used without another test.
    std::shared_ptr<const ::PlayerTable> row = tables ? tables->GetPlayerTableRow(1) : nullptr;
    if (!row) {
        // Every item id and reward count comes from this row: there is no game without it.
        Log().Error("playerTableRaw == null");
        return false;
    }
    auto player = std::make_shared<PlayerGameData>(std::move(row));
    player->RecordFirstPlayUnixTime();
    player->RecordLastPlayUnixTime();
    playerGameData = std::move(player);
    tutorialGameData = std::make_shared<TutorialGameData>();
    AddItemGameDataFromTable(tables->GetItemTable());
    AddDioramaGameDatasFromTable(tables->GetDioramaTable());
    AddColoringObjectGameDatasFromTable(tables->GetColoringObjectTable());
    return true;
}

void GameDataService::Save(Base::ByteWriter& writer) const {
    playerGameData->Save(writer);
    // A tutorial record is written even when none exists, since reading a version 3 or later save
    // expects one between the player and the items.
    if (tutorialGameData)
        tutorialGameData->Save(writer);
    else
        TutorialGameData().Save(writer);
    itemGameDataRepository.Save(writer);
    coloringObjectGameDataRepository.Save(writer);
    dioramaGameDataRepository.Save(writer);
}

Base::Status GameDataService::Load(GameData::SaveDataReader& reader) {
    const std::int32_t version = reader.Version();
    auto player = std::make_shared<PlayerGameData>(reader);
    if (!player->PlayerTableRaw())
        return Base::Status::Fail("the tables have no PlayerTable row " + std::to_string(player->Id()) +
                                  " for the saved player");
    std::shared_ptr<TutorialGameData> tutorial;
    // Saves before version 3 hold no tutorial record, so nothing may be read for them here. A
    // version 2 save gets a completed tutorial and a new first-play stamp, version 4 reads its
    // tutorial but is stamped too, and version 5 gets neither substitute.
    if (version >= 3) {
        tutorial = std::make_shared<TutorialGameData>(reader);
    } else {
        tutorial = std::make_shared<TutorialGameData>();
        tutorial->SetTutorialCompleted(true);
    }
    Repository::ItemGameDataRepository items;
    items.Load(reader);
    Repository::ColoringObjectGameDataRepository objects;
    objects.Load(reader);
    Repository::DioramaGameDataRepository dioramas;
    dioramas.Load(reader);

    // The whole save has been read: only now does it become the game data.
    if (version <= 4)
        player->RecordFirstPlayUnixTime();
    playerGameData = std::move(player);
    tutorialGameData = std::move(tutorial);
    itemGameDataRepository = std::move(items);
    coloringObjectGameDataRepository = std::move(objects);
    dioramaGameDataRepository = std::move(dioramas);
    // Without a table manager the load still succeeds, with the saved records alone.
    if (auto tables = TableDataManager::Instance()) {
        AddItemGameDataFromTable(tables->GetItemTable());
        AddColoringObjectGameDatasFromTable(tables->GetColoringObjectTable());
        AddDioramaGameDatasFromTable(tables->GetDioramaTable());
    }
    return Base::Status::Ok();
}

bool GameDataService::IsDioramaCompleted(std::int32_t dioramaId) const {
    auto list = GetColoringObjectIdListFromDiorama(dioramaId);
    if (!list)
        return false;
    for (std::int32_t id : *list) {
        auto data = GetColoringObjectGameData(id);
        // An id without a record counts as not completed.
        if (!data || data->CurrColoringCompleteState() != ColoringCompleteState::Completed)
            return false;
    }
    return true;
}

std::int32_t GameDataService::GetDioramaColoringObjectCount(std::int32_t dioramaId) const {
    auto tables = TableDataManager::Instance();
    return tables ? tables->GetDioramaColoringObjectCount(dioramaId) : 0;
}

std::shared_ptr<DioramaGameData> GameDataService::GetLastUpdatedDioramaGameData() const {
    const DateTime now = GameData::TrustedClock::UtcNow();
    std::shared_ptr<DioramaGameData> kept;
    DateTime keptOpenUtc;
    double keptAgeDays = 0.0;
    for (const auto& [id, diorama] : dioramaGameDataRepository.GetDioramaEnumerator()) {
        if (!diorama->IsTimeOpen())
            continue;
        std::optional<DateTime> openUtc = diorama->OpenTimeUtc();
        if (!openUtc || !(*openUtc < now))
            continue;
        double ageDays = (now - *openUtc).TotalDays();
        if (!kept || ageDays < keptAgeDays) {
            kept = diorama;
            keptOpenUtc = *openUtc;
            keptAgeDays = ageDays;
        }
    }
    if (!kept)
        return nullptr;
    // Without a valid last-play stamp there is nothing to compare with, so the newest opening is
    // reported.
    if (!playerGameData || !playerGameData->IsValidLastPlayStampUnitTime())
        return kept;
    DateTime lastPlay;
    try {
        lastPlay = TimeUtil::UnixTimestampToDateTime(playerGameData->LastPlayStampUnixTime());
    } catch (const std::out_of_range&) {
        return kept;  // a stamp past the calendar's end names no last play we could compare with
    }
    // With dioramas opened 5 and 2 days ago, the second is kept; a last play 3 days ago returns
    // it, a last play yesterday gives null. An opening at exactly the last play still counts as
    // new.
    return keptOpenUtc < lastPlay ? nullptr : kept;
}

}  // namespace Content::Service
