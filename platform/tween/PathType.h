#pragma once

#include <array>
#include <string_view>

namespace Tween {

/// How a path joins its waypoints: straight lines, or a smooth curve through every point.
enum class PathType { Linear, CatmullRom };

/// Which way a path's look-ahead turns the object: freely, only about the vertical axis (a path seen from
/// above), or only about the view axis (a path seen from the side).
enum class PathMode { Full3D, TopDown2D, Sidescroller2D };

/// How a path component's own tween turns its object: not at all, along the path, or towards a transform or
/// a point.
enum class PathOrientation { None, ToPath, LookAtTransform, LookAtPosition };

inline constexpr std::array<std::string_view, 2> PathTypeNames = {"Linear", "CatmullRom"};
inline constexpr std::array<std::string_view, 3> PathModeNames = {"Full3D", "TopDown2D", "Sidescroller2D"};
inline constexpr std::array<std::string_view, 4> PathOrientationNames = {"None", "ToPath", "LookAtTransform",
                                                                         "LookAtPosition"};

}  // namespace Tween
