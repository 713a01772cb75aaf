#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace Engine::JsonNumber {

/// A JSON number as a float; false for anything else and for a value a float cannot hold (converting one
/// would be undefined).
inline bool ToFloat(const nlohmann::json& v, float& out) {
    if (!v.is_number())
        return false;
    double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    out = static_cast<float>(d);
    return true;
}

/// A JSON number as an int; false for anything else, a fraction or a value out of the int range.
inline bool ToInt(const nlohmann::json& v, int& out) {
    if (v.is_number_unsigned()) {
        std::uint64_t u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return false;
        out = static_cast<int>(u);
        return true;
    }
    if (!v.is_number_integer())
        return false;
    std::int64_t i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(i);
    return true;
}

}  // namespace Engine::JsonNumber
