/*
 * Checks colour arithmetic on floats and the conversion between float channels and bytes,
 * including that every byte value converts to a float and back unchanged.
 */
#include <gtest/gtest.h>

#include "platform/math/Color.h"
#include "platform/math/Color32.h"

namespace Engine {
namespace {

TEST(ColorTest, ToBytesRoundsAfterClamping) {
    struct Case {
        float f;
        int byte;
    };
    // The byte is the clamped channel times 255, rounded: 0.5 gives 127.5 and so 128, while 0.002
    // gives 0.51 and so 1.
    const Case cases[] = {{0.0f, 0},   {1.0f, 255},     {0.5f, 128},    {0.2f, 51},
                          {0.001f, 0}, {0.002f, 1},     {0.998f, 254},  {-1.0f, 0},
                          {2.0f, 255}, {2.5f / 255, 2}, {3.5f / 255, 4}};  // halves go to the even byte
    for (const Case& c : cases) {
        const Color32 b(Color(c.f, c.f, c.f, c.f));
        EXPECT_EQ(b.r, c.byte) << c.f;
        EXPECT_EQ(b.a, c.byte) << c.f;
    }
    // Bytes survive a trip through floats unchanged.
    for (int i = 0; i <= 255; ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        // Blue runs opposite to the others and never equals them, so mixing it up with another
        // channel would show.
        const Color32 original(v, v, 255 - v, v);
        EXPECT_EQ(Color32(original.ToColor()), original) << i;
    }
    EXPECT_EQ(Color32(0, 51, 255, 255).ToColor(), Color(0, 0.2f, 1, 1));
}

TEST(ColorTest, ConstructionOperatorsAndLerp) {
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color().a, 0.0f);
    EXPECT_EQ(Color::Grey(), Color::Gray());
    // Alpha is summed without clamping: 1 + 1 - 1 leaves the 1 that magenta needs.
    EXPECT_EQ(Color::Red() + Color::Blue() - Color(0, 0, 0, 1), Color::Magenta());
    EXPECT_EQ(Color::White() * Color(0.5f, 0.25f, 1, 0), Color(0.5f, 0.25f, 1, 0));
    EXPECT_EQ(Color::White() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color::Gray());
    EXPECT_EQ(Color::Lerp(Color::Clear(), Color::White(), 3.0f), Color::White());
}

}  // namespace
}  // namespace Engine
