/*
 * Empties the shared content tables and reports a key that is registered twice.
 */
#include "game/data/Table.h"

#include "game/data/ColoringObjectTable.h"
#include "game/data/DioramaTable.h"
#include "game/data/ItemTable.h"
#include "game/data/Multilingual.h"
#include "game/data/PR.h"
#include "game/data/PlayerTable.h"
#include "game/data/TableReader.h"
#include "game/data/ThemeTable.h"

// Defined outside the template that calls it, so Table.h needs no declaration of TableFormatError.
void Table::DuplicateKey(std::int32_t key) {
    throw TableFormatError("An item with the same key has already been added. Key: " + std::to_string(key));
}

// A row that a caller still holds through its shared_ptr outlives this.
void Table::Clear() {
    PlayerTable.Clear();
    ItemTable.Clear();
    ThemeTable.Clear();
    DioramaTable.Clear();
    ColoringObjectTable.Clear();
    PR.Clear();
    Multilingual.Clear();
}
