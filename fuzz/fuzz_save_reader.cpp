// The save file is read back from storage that other programs and damaged media can change: any bytes must
// load whole or be refused without changing the game data, without reading out of bounds or allocating from
// an unchecked count. What the game writes it must read back; from the second save on (the first drops what
// the current rows no longer keep, such as an advert count of an object that is no longer `Ads_Reward`) a
// save read back saves the same bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/data/ColoringObjectTable.h"
#include "game/data/DioramaTable.h"
#include "game/data/GameDataSave.h"
#include "game/data/GameDataService.h"
#include "game/data/ItemTable.h"
#include "game/data/PlayerTable.h"
#include "game/data/Table.h"
#include "game/data/TableDataManager.h"
#include "platform/base/ByteReader.h"
#include "platform/base/Log.h"
#include "platform/engine/Debug.h"

namespace {

using Lock = TagManager::Table::Tag::ObjectLockType;

template <class Row>
std::shared_ptr<Row> Add(Table::Dictionary<Row>& table, std::int32_t id) {
    auto row = std::make_shared<Row>();
    row->Id = id;
    Table::Add<Row>(table, id, row);
    return row;
}

/// A small content set like the sample's: player 1, items 1 to 3, dioramas of two themes (one of them no
/// longer available, one time-open), objects of every lock type.
bool MakeTables() {
    Base::Log::SetEnabled(false);
    Engine::Debug::SetLogEnabled(false);
    Add(Table::PlayerTable, 1)->BombItemId = 1;
    for (std::int32_t id : {1, 2, 3})
        Add(Table::ItemTable, id)->ItemAdsRechargeCount = id;
    const std::int32_t dioramas[] = {100033, 100034, 100035, 100036};
    for (std::int32_t id : dioramas) {
        auto row = Add(Table::DioramaTable, id);
        row->ThemeId = id % 2 + 1;
        row->IsAvailable = id != 100036;
        row->IsTimeOpen = id == 100035;
        row->OpenTime = "2024-06-01 09:00:00";
    }
    std::int32_t lock = 0;
    for (std::int32_t diorama : dioramas) {
        for (std::int32_t n = 1; n <= 3; ++n) {
            auto row = Add(Table::ColoringObjectTable, (diorama - 100000) * 100 + 100000 + n);  // 103301...
            row->DioramaId = diorama;
            row->ObjectLockType = static_cast<Lock>(lock++ % 8);
            row->UnlockAdCount = n;
        }
    }
    Content::TableDataManager::Instance()->PrepareAfterTableLoad();
    return true;
}

std::vector<std::uint8_t> Resave(const Content::Service::GameDataService& service) {
    Base::ByteWriter writer;
    writer.WriteInt32(Content::GameData::GameDataSave::GameDataVersion);
    service.Save(writer);
    return writer.Take();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = MakeTables();
    (void)ready;
    using Content::GameData::GameDataSave;
    std::span<const std::uint8_t> bytes(data, size);
    std::string problem;

    Content::Service::GameDataService first;
    GameDataSave save;
    if (save.ReadBlob(first, bytes, problem) != GameDataSave::ReadResult::Loaded) {
        if (first.IsPossibleSave() || first.GetDioramaCount() != 0)
            __builtin_trap();  // a refused blob changed the game data
        return 0;
    }
    (void)first.GetLastUpdatedDioramaGameData();
    first.SortDiorama();

    Content::Service::GameDataService second;
    if (save.ReadBlob(second, Resave(first), problem) != GameDataSave::ReadResult::Loaded)
        __builtin_trap();  // what the game writes it must read
    std::vector<std::uint8_t> twice = Resave(second);
    Content::Service::GameDataService third;
    if (save.ReadBlob(third, twice, problem) != GameDataSave::ReadResult::Loaded || Resave(third) != twice)
        __builtin_trap();  // reading it back keeps every record
    return 0;
}
