#pragma once

#include <cstdint>

#include "game/lobby/CellData.h"

namespace Content {

/// A theme header of the diorama list; the list can show one, the row builder makes none.
class DioramaThemeHeaderCellData : public CellData {
public:
    std::int32_t ThemeId = 0;
};

}  // namespace Content
