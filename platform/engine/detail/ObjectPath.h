#pragma once

#include <string_view>

namespace Engine {

/// Takes the first name off a "/"-separated path of object names and leaves the rest in `path` (empty after
/// the last name).
inline std::string_view TakeFirstName(std::string_view& path) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    return name;
}

}  // namespace Engine
