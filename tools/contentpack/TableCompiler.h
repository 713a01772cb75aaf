#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Status.h"

namespace ContentPack {

/// One table compiled into the game's binary table format.
struct CompiledTable {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::size_t rows = 0;
};

/// Compiles the content tables from readable JSON sources into the files the game's table loader reads.
///
/// A source "<Table>.json" is an array of rows; each row is an object holding exactly the table's columns by
/// name: Int32 columns as whole numbers, bool columns as true or false, string columns as text, and enum
/// columns as the enumerator's name (case-sensitive). Rows are written in source order. A duplicate key,
/// an unknown enum name, a missing or unknown column or a value of the wrong type is refused with the file,
/// the row and the column in the error.
class TableCompiler {
public:
    /// The six tables the game loads, in its load order.
    static std::span<const std::string_view> TableNames();

    /// Compiles one table's source text; nothing, with the reason in `error`, when it is refused.
    static std::optional<CompiledTable> Compile(std::string_view tableName, std::string_view json,
                                                std::string& error);

    /// Compiles "<sourceDir>/<Table>.json" for all six tables and writes "<outDir>/<Table>.bytes". Writes
    /// nothing unless every table compiles.
    static Base::Status BuildTables(const std::filesystem::path& sourceDir,
                                    const std::filesystem::path& outDir);
};

}  // namespace ContentPack
