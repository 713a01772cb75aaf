#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/OrderedMap.h"

class PlayerTable;
class ItemTable;
class ThemeTable;
class DioramaTable;
class ColoringObjectTable;
class PR;
class Multilingual;

/// The content tables: one dictionary per row class from key to row, enumerating in registration order (the
/// file's row order). Filled only by the rows' `Regist` while the tables load, then only read, for the whole
/// run. Main thread only.
class Table {
public:
    template <class Row>
    using Dictionary = Base::OrderedMap<std::int32_t, std::shared_ptr<const Row>>;

    static inline Dictionary<::PlayerTable> PlayerTable;
    static inline Dictionary<::ItemTable> ItemTable;
    static inline Dictionary<::ThemeTable> ThemeTable;
    static inline Dictionary<::DioramaTable> DioramaTable;
    static inline Dictionary<::ColoringObjectTable> ColoringObjectTable;
    static inline Dictionary<::PR> PR;
    static inline Dictionary<::Multilingual> Multilingual;

    /// Adds a row under its key; throws `TableFormatError` when the key is already present.
    template <class Row>
    static void Add(Dictionary<Row>& dictionary, std::int32_t key, std::shared_ptr<const Row> row) {
        if (!dictionary.Add(key, std::move(row)))
            DuplicateKey(key);
    }
    /// A row's own registration: shared, under its `NUM`.
    template <class Row>
    static void Add(Dictionary<Row>& dictionary, Row& row) {
        Add(dictionary, row.NUM(), std::static_pointer_cast<const Row>(row.shared_from_this()));
    }

    /// Empties every table: a start-up whose tables failed to load loads them again from the start.
    static void Clear();
    /// Empties every table (tests start each case from a fresh run).
    static void ClearForTests() { Clear(); }

private:
    [[noreturn]] static void DuplicateKey(std::int32_t key);
};
