#pragma once

#include <cstdint>
#include <vector>

#include "game/lobby/CellData.h"

namespace Content {

/// One row of the diorama list: its theme and the ids of its dioramas in column order.
class DioramaRowListCellData : public CellData {
public:
    DioramaRowListCellData() { DioramaIdList.reserve(2); }

    std::int32_t ThemeId = 0;
    std::vector<std::int32_t> DioramaIdList;
};

}  // namespace Content
