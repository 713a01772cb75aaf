#pragma once

#include <cstdint>
#include <memory>

#include "game/data/TableReader.h"

/// Base of every table row. A row reads its columns from the table file in file order (`Read`), registers
/// itself in its table under its key (`Regist`) and gives that key (`NUM`). Rows are held by shared pointer:
/// a registered row is shared, read-only, by the table and the game data that refers to it.
class BReader : public std::enable_shared_from_this<BReader> {
public:
    virtual ~BReader() = default;

    /// The base reads nothing and returns true while bytes remain. A row first calls it and returns false at
    /// once when it does; otherwise it reads its columns and returns true. Throws `TableFormatError`.
    virtual bool Read(TableReader& reader);
    /// Adds the row to its table; throws `TableFormatError` when the key is already there.
    virtual bool Regist();
    /// The row's key, its first column.
    virtual std::int32_t NUM() const;
};
