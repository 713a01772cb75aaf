#pragma once

#include <array>
#include <string_view>

namespace Tween {

/// How a looping tween repeats: from its start again, back and forth, or onwards from where the last loop
/// ended (each loop adds the whole change once more).
enum class LoopType { Restart, Yoyo, Incremental };

inline constexpr std::array<std::string_view, 3> LoopTypeNames = {"Restart", "Yoyo", "Incremental"};

}  // namespace Tween
