#pragma once

#include <cmath>
#include <cstdint>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"

namespace Engine {

/// An RGBA colour with byte channels, as vertex colours and textures store it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    /// Each channel becomes round(clamp01(f) * 255), halves to even.
    explicit Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    /// Each channel becomes byte / 255.
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

private:
    static std::uint8_t ToByte(float f) {
        return static_cast<std::uint8_t>(std::nearbyint(Mathf::Clamp01(f) * 255.0f));
    }
};

constexpr bool operator==(Color32 x, Color32 y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

}  // namespace Engine
