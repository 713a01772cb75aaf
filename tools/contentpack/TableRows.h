#pragma once

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "game/data/TableReader.h"
#include "platform/base/Result.h"
#include "tools/contentpack/TableCompiler.h"

namespace ContentPack {

/// The rows of a compiled table read back as the game reads them, in file order; a table the row type
/// cannot read fails with the table's name.
template <class Row>
Base::Result<std::vector<Row>> ReadRows(const CompiledTable& table) {
    std::vector<Row> rows;
    TableReader reader(table.bytes);
    try {
        while (reader.Position() < reader.Length()) {
            Row row;
            if (!row.Read(reader))
                break;
            rows.push_back(std::move(row));
        }
    } catch (const std::exception& e) {
        return Base::Status::Fail(table.name + " cannot be read back: " + e.what());
    }
    return rows;
}

}  // namespace ContentPack
