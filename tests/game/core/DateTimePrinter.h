#pragma once

#include <ostream>

#include "game/core/clock/DateTime.h"

namespace Brimlow::Utils {

/// Readable date-times in test failures.
inline void PrintTo(const DateTime& value, std::ostream* out) {
    *out << value.ToString();
}

}  // namespace Brimlow::Utils
