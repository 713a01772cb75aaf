/*
 * Fills the shared tables from asset files in a coroutine and answers lookups from them.
 * LoadTableData walks a fixed list; for each name LoadTableFromBundle requests the bytes, waits,
 * and passes them to ReadAllTableRows, which makes, reads and registers one row at a time. Rows
 * land in the static Table dictionaries, and both the lookups and the per-diorama counts are drawn
 * from there. The order is: set the source, run LoadTableData to its end, then call
 * PrepareAfterTableLoad. UnloadTableData must come before a repeated load, because keys left from
 * the first one would be refused.
 */
#include "game/data/TableDataManager.h"

#include <exception>

#include "game/data/ColoringObjectTable.h"
#include "game/data/DioramaTable.h"
#include "game/data/ItemTable.h"
#include "game/data/Multilingual.h"
#include "game/data/PR.h"
#include "game/data/PlayerTable.h"
#include "game/data/TableLoad.h"
#include "game/data/ThemeTable.h"
#include "platform/base/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"

REGISTER_COMPONENT(Content::TableDataManager)

namespace Content {
namespace {

// Copies the shared pointer out, so the row stays alive for the caller even after the table is
// emptied; an unknown id gives null.
template <class Row>
std::shared_ptr<const Row> Lookup(const Table::Dictionary<Row>& table, std::int32_t id) {
    const std::shared_ptr<const Row>* row = table.Find(id);
    return row ? *row : nullptr;
}

// Makes a new row on each call, because registering keeps the object itself and not a copy. A
// shared_ptr must own it, as Table::Add takes shared_from_this.
template <class Row>
TableDataManager::RowFactory Factory() {
    return [] { return std::make_shared<Row>(); };
}

}  // namespace

std::string TableDataManager::TableAssetPath(std::string_view tableName) {
    return std::string(TableAssetFolder) + std::string(tableName) + ".bytes";
}

Engine::Routine TableDataManager::LoadTableData() {
    failedTables_.clear();
    // The local copy keeps this source alive and in use across the suspensions, even if
    // SetTableAssetSource replaces it meanwhile.
    std::shared_ptr<TableAssetSource> source = source_;
    if (!source)
        Base::Log::Error("TableDataManager: no table asset source; every table stays empty");
    while (source && !source->IsReady())
        co_await Engine::NextFrame{};
    const std::pair<const char*, RowFactory> tables[] = {
        {"PlayerTable", Factory<::PlayerTable>()},
        {"ItemTable", Factory<::ItemTable>()},
        {"ThemeTable", Factory<::ThemeTable>()},
        {"DioramaTable", Factory<::DioramaTable>()},
        {"ColoringObjectTable", Factory<::ColoringObjectTable>()},
        {"PR", Factory<::PR>()},
    };
    for (const auto& [name, makeRow] : tables) {
        co_await LoadTableFromBundle(source, name, makeRow);
    }
}

// The counts go with the rows: if they stayed, PrepareAfterTableLoad would return early after the
// reload and keep the old numbers.
void TableDataManager::UnloadTableData() {
    Table::Clear();
    coloringObjectCountByThemeId.reset();
    failedTables_.clear();
}

Engine::Routine TableDataManager::LoadTableFromBundle(std::shared_ptr<TableAssetSource> source,
                                                      std::string tableName, RowFactory makeRow) {
    const std::string path = TableAssetPath(tableName);
    std::shared_ptr<TableAssetRequest> request;
    if (source) {
        request = source->LoadAsync(path);
    }
    // Without a source, or without a request from it, a request that has already failed is used,
    // so the wait and the error handling below need no separate path.
    if (!request) {
        request = std::make_shared<TableAssetRequest>();
        request->Fail("no table asset source");
    }
    co_await Engine::WaitUntil([request] { return request->IsDone(); });
    if (request->Failed())
        Base::Log::Error("Load failure.Error:" + request->Error());
    bool complete = false;
    if (const std::vector<std::uint8_t>* bytes = request->Bytes()) {
        complete = ReadAllTableRows(path, *bytes, makeRow).complete;
    } else {
        Base::Log::Error("data is null : " + path);
    }
    if (!complete)
        failedTables_.push_back(tableName);
    // Ends the step with a frame's pause, even when the request completed within the call.
    co_await Engine::NextFrame{};
}

int TableDataManager::ReadTableRows(std::string_view path, std::span<const std::uint8_t> data,
                                    const RowFactory& makeRow) {
    return ReadAllTableRows(path, data, makeRow).count;
}

TableDataManager::RowsRead TableDataManager::ReadAllTableRows(std::string_view path,
                                                              std::span<const std::uint8_t> data,
                                                              const RowFactory& makeRow) {
    TableReader reader(data);
    int count = 0;
    try {
        // The loop uses no row count: rows follow one another until the bytes run out, so an empty
        // file is complete with 0 rows.
        while (reader.Position() < reader.Length()) {
            std::shared_ptr<BReader> row = makeRow();
            if (!row->Read(reader))
                break;
            // A key already present throws from here, which ends the file; count still holds the
            // rows registered before it.
            row->Regist();
            ++count;
        }
        Engine::Debug::Log(std::string(path) + " Complete : " + std::to_string(count) + ", " +
                           std::to_string(data.size()));
    } catch (const std::exception& e) {
        Base::Log::Error(std::string("Load failure.Error:") + e.what() + " (" + std::string(path) + ")");
        return {count, false};
    }
    return {count, true};
}

void TableDataManager::PrepareAfterTableLoad() {
    // The optional doubles as the done flag, so this must not run before the rows are loaded: an
    // empty count map would then stay until the counts are reset.
    if (coloringObjectCountByThemeId)
        return;
    coloringObjectCountByThemeId.emplace();
    for (const auto& [id, row] : Table::ColoringObjectTable) {
        // Rows with DioramaId 7, 7 and 9 leave a count of 2 for 7 and 1 for 9.
        ++(*coloringObjectCountByThemeId)[row->DioramaId];
    }
}

Engine::Ref<TableLoad> TableDataManager::GetTableLoadInstance() const {
    if (!_tableLoadInstance)
        _tableLoadInstance = GetGameObject()->AddComponent<TableLoad>();
    return _tableLoadInstance;
}

bool TableDataManager::IsLoadedTableData() const {
    Engine::Ref<TableLoad> loader = GetTableLoadInstance();
    return !loader || loader->JobCount() == 0;
}

// The answer never blocks a lookup; what remains is the side effect that the first getter call
// adds the TableLoad component.
void TableDataManager::AssertTableLoaded() const {
    (void)IsLoadedTableData();
}

std::shared_ptr<const ::PlayerTable> TableDataManager::GetPlayerTableRow(std::int32_t id) const {
    AssertTableLoaded();
    return Lookup(Table::PlayerTable, id);
}

std::shared_ptr<const ::ItemTable> TableDataManager::GetItemTableRow(std::int32_t id) const {
    AssertTableLoaded();
    return Lookup(Table::ItemTable, id);
}

std::shared_ptr<const ::ThemeTable> TableDataManager::GetThemeTableRow(std::int32_t id) const {
    AssertTableLoaded();
    return Lookup(Table::ThemeTable, id);
}

std::shared_ptr<const ::DioramaTable> TableDataManager::GetDioramaTableRow(std::int32_t dioramaId) const {
    AssertTableLoaded();
    return Lookup(Table::DioramaTable, dioramaId);
}

std::shared_ptr<const ::ColoringObjectTable> TableDataManager::GetColoringObjectTable(std::int32_t id) const {
    AssertTableLoaded();
    return Lookup(Table::ColoringObjectTable, id);
}

const Table::Dictionary<::ItemTable>& TableDataManager::GetItemTable() const {
    AssertTableLoaded();
    return Table::ItemTable;
}

const Table::Dictionary<::ThemeTable>& TableDataManager::GetThemeTable() const {
    AssertTableLoaded();
    return Table::ThemeTable;
}

const Table::Dictionary<::DioramaTable>& TableDataManager::GetDioramaTable() const {
    AssertTableLoaded();
    return Table::DioramaTable;
}

const Table::Dictionary<::ColoringObjectTable>& TableDataManager::GetColoringObjectTable() const {
    AssertTableLoaded();
    return Table::ColoringObjectTable;
}

const Table::Dictionary<::Multilingual>& TableDataManager::GetMultilingualDictionary() const {
    AssertTableLoaded();
    return Table::Multilingual;
}

std::int32_t TableDataManager::GetDioramaColoringObjectCount(std::int32_t dioramaId) const {
    AssertTableLoaded();
    if (!coloringObjectCountByThemeId)
        return 0;
    const std::int32_t* count = coloringObjectCountByThemeId->Find(dioramaId);
    return count ? *count : 0;
}

std::string TableDataManager::GetTextFromMultilinual(std::int32_t key) const {
    AssertTableLoaded();
    // The local pointer keeps the row alive until its text has been copied into the result.
    auto row = Lookup(Table::Multilingual, key);
    return row ? row->Kor : std::string();
}

}  // namespace Content
