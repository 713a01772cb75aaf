// Table files are downloaded content: every row class must read any bytes without crashing, reading out of
// bounds or allocating from an unchecked length.
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/data/ColoringObjectTable.h"
#include "game/data/DioramaTable.h"
#include "game/data/ItemTable.h"
#include "game/data/Multilingual.h"
#include "game/data/PR.h"
#include "game/data/PlayerTable.h"
#include "game/data/TableDataManager.h"
#include "game/data/ThemeTable.h"
#include "platform/base/Log.h"
#include "platform/engine/Debug.h"

// Offers the same bytes to seven row classes in turn, whatever the earlier reads made of them.
// There are no checks on the rows: a run fails only by crashing or by a sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static initializer runs once per process, so logging is switched off on the first input
    // and not touched again.
    static bool quiet = [] {
        Base::Log::SetEnabled(false);
        Engine::Debug::SetLogEnabled(false);
        return true;
    }();
    (void)quiet;
    std::span<const std::uint8_t> bytes(data, size);
    using Content::TableDataManager;
    TableDataManager::ReadTableRows<PlayerTable>("PlayerTable.bytes", bytes);
    TableDataManager::ReadTableRows<ItemTable>("ItemTable.bytes", bytes);
    TableDataManager::ReadTableRows<ThemeTable>("ThemeTable.bytes", bytes);
    TableDataManager::ReadTableRows<DioramaTable>("DioramaTable.bytes", bytes);
    TableDataManager::ReadTableRows<ColoringObjectTable>("ColoringObjectTable.bytes", bytes);
    TableDataManager::ReadTableRows<PR>("PR.bytes", bytes);
    TableDataManager::ReadTableRows<Multilingual>("Multilingual.bytes", bytes);
    // The tables outlive the call, so they are emptied here to keep rows from one input from
    // affecting the next.
    Table::ClearForTests();
    return 0;
}
