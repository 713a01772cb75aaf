#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/utils/SingletonBehaviour.h"
#include "game/data/BReader.h"
#include "game/data/Table.h"
#include "game/data/TableAssetSource.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class TableLoad;

namespace Content {

/// The table service: loads the content tables once at start-up and answers row lookups for the whole run.
///
/// Table files come from a `TableAssetSource` (the game's bundle resources in the shipped game). A file that
/// cannot be loaded is treated as having no data: the table stays empty and loading goes on with the next.
class TableDataManager : public Brimlow::Utils::SingletonBehaviour<TableDataManager> {
public:
    static constexpr std::string_view TableAssetFolder = "DynamicAssets/Bundle000_Table/DataTable/";

    using RowFactory = std::function<std::shared_ptr<BReader>()>;

    /// The asset path of a table's file: the folder, the table's name, ".bytes".
    static std::string TableAssetPath(std::string_view tableName);

    /// Where `LoadTableData` reads the table files; set it before loading.
    void SetTableAssetSource(std::shared_ptr<TableAssetSource> source) { source_ = std::move(source); }

    /// Loads PlayerTable, ItemTable, ThemeTable, DioramaTable, ColoringObjectTable and PR, one per step; run
    /// it to its end before using any table.
    Engine::Routine LoadTableData();
    /// Counts the colouring objects of each diorama; a second call does nothing.
    void PrepareAfterTableLoad();
    /// The tables whose file the last `LoadTableData` could not load or read to its end, in load order.
    const std::vector<std::string>& FailedTables() const { return failedTables_; }
    /// Empties every table and forgets the counts, so that a failed load can run again from the start.
    void UnloadTableData();

    std::shared_ptr<const ::PlayerTable> GetPlayerTableRow(std::int32_t id) const;
    std::shared_ptr<const ::ItemTable> GetItemTableRow(std::int32_t id) const;
    std::shared_ptr<const ::ThemeTable> GetThemeTableRow(std::int32_t id) const;
    std::shared_ptr<const ::DioramaTable> GetDioramaTableRow(std::int32_t dioramaId) const;
    std::shared_ptr<const ::ColoringObjectTable> GetColoringObjectTable(std::int32_t id) const;

    /// The whole tables, shared: callers only read them.
    const Table::Dictionary<::ItemTable>& GetItemTable() const;
    const Table::Dictionary<::ThemeTable>& GetThemeTable() const;
    const Table::Dictionary<::DioramaTable>& GetDioramaTable() const;
    const Table::Dictionary<::ColoringObjectTable>& GetColoringObjectTable() const;

    /// Number of colouring objects of the diorama; 0 for one without objects and before
    /// `PrepareAfterTableLoad`.
    std::int32_t GetDioramaColoringObjectCount(std::int32_t dioramaId) const;

    /// No table file fills the multilingual table, so it is always empty.
    const Table::Dictionary<::Multilingual>& GetMultilingualDictionary() const;
    /// The first text (Kor) of that multilingual row, or the empty string.
    std::string GetTextFromMultilinual(std::int32_t key) const;

    /// Reads rows from a table file's bytes until its end and registers them, then logs the completion line.
    /// A failure (data ending inside a row, an unknown enum name, a key already registered) is logged as
    /// "Load failure.Error:..." and ends the file; the rows registered before it stay. Returns the rows
    /// registered.
    static int ReadTableRows(std::string_view path, std::span<const std::uint8_t> data,
                             const RowFactory& makeRow);
    template <class Row>
    static int ReadTableRows(std::string_view path, std::span<const std::uint8_t> data) {
        return ReadTableRows(path, data, [] { return std::make_shared<Row>(); });
    }

    /// True while the legacy loader has no queued job (always: nothing queues one). The first call adds
    /// the legacy loader to the manager's object.
    bool IsLoadedTableData() const;
    /// Asks `IsLoadedTableData` and ignores the answer.
    void AssertTableLoaded() const;
    /// The legacy loader on the manager's object, added on the first call.
    Engine::Ref<TableLoad> GetTableLoadInstance() const;

    /// Forgets the counts (tests start each case from a fresh run; the tables have their own reset).
    void ResetCountsForTests() { coloringObjectCountByThemeId.reset(); }

private:
    /// The rows a file gave, and whether it was read to its end.
    struct RowsRead {
        int count = 0;
        bool complete = false;
    };

    /// Loads one table's file and reads it; a file that fails is added to `failedTables_`.
    Engine::Routine LoadTableFromBundle(std::shared_ptr<TableAssetSource> source, std::string tableName,
                                        RowFactory makeRow);
    /// What `ReadTableRows` does, telling a file read to its end from one a failure ended.
    static RowsRead ReadAllTableRows(std::string_view path, std::span<const std::uint8_t> data,
                                     const RowFactory& makeRow);

    /// The legacy loader, empty until first asked for.
    static inline Engine::Ref<TableLoad> _tableLoadInstance;
    std::shared_ptr<TableAssetSource> source_;
    std::vector<std::string> failedTables_;
    /// Diorama id (the rows' DioramaId) to its number of colouring-object rows.
    std::optional<Base::OrderedMap<std::int32_t, std::int32_t>> coloringObjectCountByThemeId;
};

}  // namespace Content
