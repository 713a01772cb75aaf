/*
 * Checks the JSON source of each content table and turns it into the binary rows the game reads.
 * BuildTables loads a source and gives it to Compile, which finds the table's schema and has
 * WriteColumn append every value to one buffer. Errors grow on the way back: WriteColumn gives the
 * reason, Compile adds file, row and column, and BuildTables wraps the text in a status. The
 * schemas define the binary layout, so a change to a column's place or type there changes the
 * bytes and must be matched by the game's row classes.
 */
#include "tools/contentpack/TableCompiler.h"

#include <array>
#include <limits>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "game/data/TagManagerTable.h"
#include "platform/base/ByteReader.h"
#include "platform/base/Files.h"

namespace ContentPack {
namespace {

// The last two kinds are stored as text like String, but accept only names from the matching game
// enum.
enum class ColumnType { Int32, Bool, String, ObjectLockType, ItemType };

struct Column {
    std::string_view name;
    ColumnType type;
};

struct Schema {
    std::string_view table;
    std::vector<Column> columns;  // file order; the first is the key
};

constexpr auto I = ColumnType::Int32;
constexpr auto B = ColumnType::Bool;
constexpr auto S = ColumnType::String;

// Column order is the file order the game's row classes read.
const std::vector<Schema>& Schemas() {
    // Built on the first call and kept for good, so Compile may hold a pointer to a schema. The
    // views in it refer to string literals and stay valid as well.
    static const std::vector<Schema> schemas = {
        {"PlayerTable",
         {{"Id", I},
          {"ReservedSeconds", I},
          {"BombItemId", I},
          {"BombItemInitCount", I},
          {"BombItemTutorialRewardCount", I},
          {"BombItemRechargeDailyLimitAdsCount", I},
          {"HintItemId", I},
          {"HintItemInitCount", I},
          {"HintItemTutorialRewardCount", I},
          {"HintItemRechargeDailyLimitAdsCount", I},
          {"MagicItemId", I},
          {"MagicItemInitCount", I},
          {"MagicItemTutorialRewardCount", I},
          {"MagicItemRechargeDailyLimitAdsCount", I}}},
        {"ItemTable",
         {{"Id", I},
          {"ItemType", ColumnType::ItemType},
          {"ItemNameStringId", S},
          {"ItemAdsRechargeCount", I},
          {"ItemRechargeIconSpriteName", S},
          {"ItemRechargeMessageStringId", S},
          {"ItemRechargeConfirmStringId", S},
          {"ItemRechargeNeturalStringId", S},
          {"ItemConsecutiveRechargeCount", I},
          {"ItemContinuityRechargeMessageStringId", S},
          {"ItemContinuityRechargeConfirmStringId", S},
          {"ItemContinuityRechargeNeturalStringId", S},
          {"ItemClaimMessageStringId", S},
          {"ItemClaimConfirmStringId", S},
          {"ReservedCount", I}}},
        {"ThemeTable", {{"Id", I}, {"ThemeNameStringId", S}}},
        {"DioramaTable",
         {{"Id", I},
          {"NameStringId", S},
          {"IsAvailable", B},
          {"IsTimeOpen", B},
          {"OpenTime", S},
          {"UnlockAdCount", I},
          {"ColoredThumbAtlasPath", S},
          {"ColoredThumbSpriteName", S},
          {"NotColoredThumbAtlasPath", S},
          {"NotColoredThumbSpriteName", S},
          {"SceneFilePath", S},
          {"ColoringObjectAssetBundleName", S},
          {"ThemeId", I},
          {"HealingMsgStringId", S},
          {"SortOrder", I}}},
        {"ColoringObjectTable",
         {{"Id", I},
          {"ObjectTemplateFilePath", S},
          {"ThumbSpriteAtlasPath", S},
          {"ThumbCompleteSpriteName", S},
          {"ThumbIncompleteSpriteName", S},
          {"AssetBundleFilePath", S},
          {"ObjectLockType", ColumnType::ObjectLockType},
          {"UnlockAdCount", I},
          {"ReservedId", I},
          {"DioramaId", I},
          {"HealingMsgStartID", I},
          {"HealingMsgEndID", I},
          {"SortOrder", I}}},
        {"PR", {{"Num", I}, {"Type", S}, {"Key", S}, {"Value", S}}},
    };
    return schemas;
}

// The tables BuildTables compiles, in this order. A name added here also needs a schema above, or
// Compile refuses it and the whole build stops.
constexpr std::array<std::string_view, 6> tableNames = {"PlayerTable",  "ItemTable",           "ThemeTable",
                                                        "DioramaTable", "ColoringObjectTable", "PR"};

std::string JoinNames(std::span<const std::string_view> names) {
    std::string out;
    for (auto name : names)
        out += (out.empty() ? "" : ", ") + std::string(name);
    return out;
}

/// Writes one column's value; the reason when the value does not fit the column.
std::optional<std::string> WriteColumn(Base::ByteWriter& w, const Column& column,
                                       const nlohmann::json& value) {
    switch (column.type) {
        case ColumnType::Int32: {
            // Tests how the number is written, not only its value: 3 passes, while 3.0 is parsed
            // as floating point and is refused.
            if (!value.is_number_integer())
                return "must be a whole number";
            // A number above the signed 64-bit range would wrap when taken as a signed one.
            if (value.is_number_unsigned() &&
                value.get<std::uint64_t>() > std::uint64_t{std::numeric_limits<std::int32_t>::max()}) {
                return "must fit in 32 bits";
            }
            // Without the check above, 18446744073709551615 would come out of this conversion as
            // -1 and pass the range test below.
            auto v = value.get<long long>();
            if (v < std::numeric_limits<std::int32_t>::min() ||
                v > std::numeric_limits<std::int32_t>::max()) {
                return "must fit in 32 bits";
            }
            w.WriteInt32(static_cast<std::int32_t>(v));
            return std::nullopt;
        }
        case ColumnType::Bool:
            if (!value.is_boolean())
                return "must be true or false";
            w.WriteBool(value.get<bool>());
            return std::nullopt;
        case ColumnType::String:
            if (!value.is_string())
                return "must be text";
            w.WriteLengthPrefixedString(value.get_ref<const std::string&>());
            return std::nullopt;
        // The name itself is written, not a number, after the game's own parser has accepted it.
        // The list of names serves only the error text.
        case ColumnType::ObjectLockType:
        case ColumnType::ItemType: {
            bool lock = column.type == ColumnType::ObjectLockType;
            auto names = lock ? TagManager::Table::Tag::ObjectLockTypeNames()
                              : TagManager::Table::Tag::ItemTypeNames();
            const char* enumName = lock ? "ObjectLockType" : "ItemType";
            if (!value.is_string())
                return std::string("must be the name of an ") + enumName;
            const std::string& name = value.get_ref<const std::string&>();
            bool known = lock ? TagManager::Table::Tag::ParseObjectLockType(name).has_value()
                              : TagManager::Table::Tag::ParseItemType(name).has_value();
            if (!known) {
                return "\"" + name + "\" is not an " + enumName +
                       " (names are case-sensitive: " + JoinNames(names) + ")";
            }
            w.WriteLengthPrefixedString(name);
            return std::nullopt;
        }
    }
    // Every case above returns, so this is reached only by a column type without a case.
    return "unknown column type";
}

}  // namespace

std::span<const std::string_view> TableCompiler::TableNames() {
    return tableNames;
}

std::optional<CompiledTable> TableCompiler::Compile(std::string_view tableName, std::string_view json,
                                                    std::string& error) {
    const Schema* schema = nullptr;
    // An unknown table name leaves the pointer null, which is reported below together with the
    // valid names.
    for (const Schema& s : Schemas()) {
        if (s.table == tableName)
            schema = &s;
    }
    std::string file = std::string(tableName) + ".json";
    if (!schema) {
        error = file + ": not a content table (tables: " + JoinNames(tableNames) + ")";
        return std::nullopt;
    }
    nlohmann::json rows;
    try {
        rows = nlohmann::json::parse(json);
    } catch (const std::exception& e) {
        error = file + ": " + e.what();
        return std::nullopt;
    }
    if (!rows.is_array()) {
        error = file + ": must be an array of rows";
        return std::nullopt;
    }
    CompiledTable table{std::string(tableName), {}, 0};
    Base::ByteWriter w;
    // Maps each key to its row number, counted from 1 as in the messages, so that a duplicate can
    // name both places: "duplicate Id 5 (rows 2 and 7)".
    std::map<std::int32_t, std::size_t> keyRows;
    const Column& key = schema->columns.front();
    std::set<std::string_view> known;
    for (const Column& column : schema->columns)
        known.insert(column.name);
    // An empty array is accepted and gives a table with 0 rows. On any error the partly filled
    // buffer is dropped with the function's locals.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const nlohmann::json& row = rows[i];
        std::string where = file + " row " + std::to_string(i + 1);
        if (!row.is_object()) {
            error = where + ": must be an object of columns";
            return std::nullopt;
        }
        // Comes before the search for missing columns, so a misspelt column is reported under the
        // spelling used in the source instead of as a missing one.
        for (auto it = row.begin(); it != row.end(); ++it) {
            if (!known.count(it.key())) {
                error = where + ": unknown column " + it.key();
                return std::nullopt;
            }
        }
        // Walks the schema and not the row, so the order of keys in the JSON has no effect on the
        // bytes. Compile adds no column names and no row count to the buffer; a reader has to know
        // the layout.
        for (const Column& column : schema->columns) {
            auto value = row.find(std::string(column.name));
            if (value == row.end()) {
                error = where + ": missing column " + std::string(column.name);
                return std::nullopt;
            }
            // The pieces join into one sentence, such as "ItemTable.json row 2: ReservedCount must
            // be a whole number", so reasons are worded to follow a column name.
            if (auto bad = WriteColumn(w, column, *value)) {
                error = where + ": " + std::string(column.name) + " " + *bad;
                return std::nullopt;
            }
        }
        // Relies on the first column of each schema being Int32 and on WriteColumn having accepted
        // its value just above. A text key would make this call throw and would need another key
        // type in the map.
        auto id = row[std::string(key.name)].get<std::int32_t>();
        auto [at, added] = keyRows.emplace(id, i + 1);
        if (!added) {
            error = file + ": duplicate " + std::string(key.name) + " " + std::to_string(id) + " (rows " +
                    std::to_string(at->second) + " and " + std::to_string(i + 1) + ")";
            return std::nullopt;
        }
        ++table.rows;
    }
    table.bytes = w.Take();
    return table;
}

Base::Status TableCompiler::BuildTables(const std::filesystem::path& sourceDir,
                                        const std::filesystem::path& outDir) {
    // All tables are compiled and held in memory before the first write, so an error in the last
    // source leaves the output folder as it was.
    std::vector<CompiledTable> tables;
    for (std::string_view name : tableNames) {
        std::filesystem::path source = sourceDir / (std::string(name) + ".json");
        std::string readError;
        auto text = Base::Files::ReadText(source, &readError);
        if (!text)
            return Base::Status::Fail(readError);
        std::string error;
        auto table = Compile(name, *text, error);
        if (!table)
            return Base::Status::Fail(error);
        tables.push_back(std::move(*table));
    }
    for (const CompiledTable& table : tables) {
        Base::Status written = Base::Files::WriteAtomic(outDir / (table.name + ".bytes"), table.bytes);
        if (!written)
            return written;
    }
    return Base::Status::Ok();
}

}  // namespace ContentPack
