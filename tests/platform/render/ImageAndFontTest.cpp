/*
 * Checks picture reading and writing, text measuring and the prepared digit atlas without
 * rendering a frame. Images are written and read back through a temporary directory, and damaged
 * or oversized data must be refused with an error text. Font checks compare measurements with each
 * other instead of fixed numbers, so they hold across small rasteriser differences. The atlas is
 * built from the same font library and judged by where its ink lies.
 */
#include <gtest/gtest.h>

#include "platform/base/ByteReader.h"
#include "platform/base/Log.h"
#include "platform/render/DigitAtlas.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Image.h"
#include "tests/platform/render/RenderFixture.h"
#include "tests/support/TempDir.h"

namespace RenderTests {
namespace {

TEST(ImageTest, PngRoundTripKeepsEveryPixel) {
    Render::Image image(5, 3);
    // Every pixel is different: (0,0) becomes 0, 0, 7, 255 and (4,2) becomes 200, 200, 7, 251.
    // Swapped axes or channels would show, and so would a lost alpha.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x)
            image.Set(x, y, Engine::Color32(x * 50, y * 100, 7, 255 - x));
    }
    TestSupport::TempDir dir;
    ASSERT_TRUE(image.WritePng(dir / "p.png").IsOk());
    std::string error;
    auto back = Render::Image::ReadPng(dir / "p.png", error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->Width(), 5);
    ASSERT_EQ(back->Height(), 3);
    // The three-argument form of equal reads as many pixels from the second image as the first
    // has, so the size assertions above must come first.
    EXPECT_TRUE(std::equal(image.Pixels().begin(), image.Pixels().end(), back->Pixels().begin()));
}

TEST(ImageTest, UndecodableOrOversizedPicturesAreRefused) {
    std::string error;
    const std::string garbage = "certainly not a picture";
    EXPECT_FALSE(Render::Image::Decode(
        std::span(reinterpret_cast<const std::uint8_t*>(garbage.data()), garbage.size()), error));
    EXPECT_FALSE(error.empty());
    // A PNG header claiming 100000 x 1 pixels: refused before anything is allocated for it.
    Base::ByteWriter w;
    for (int b : {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A})
        w.WriteUInt8(static_cast<std::uint8_t>(b));
    // Writes the high byte first, as PNG requires: 100000 is 0x000186A0 and goes out as 00, 01,
    // 86, A0.
    auto big = [&](std::uint32_t v) {
        for (int shift : {24, 16, 8, 0})
            w.WriteUInt8(static_cast<std::uint8_t>(v >> shift));
    };
    // The chunk length counts its data only: four bytes each for width and height plus the five
    // that follow make 13.
    big(13);
    w.WriteString("IHDR");
    big(100000);
    big(1);
    for (int b : {8, 6, 0, 0, 0})
        w.WriteUInt8(static_cast<std::uint8_t>(b));
    big(0);  // CRC, not checked by the decoder
    auto bytes = w.Take();
    // Clears the message of the first failure, so the text found below must come from this decode.
    error.clear();
    EXPECT_FALSE(Render::Image::Decode(bytes, error));
    EXPECT_NE(error.find("larger than allowed"), std::string::npos) << error;
}

TEST(FontLibraryTest, TextsMeasureByLengthLinesAndWrapping) {
    Render::FontLibrary fonts(TestFontFile());
    const Engine::Vector2 one = fonts.Measure("Colour", 32);
    const Engine::Vector2 two = fonts.Measure("Colour Colour", 32);
    EXPECT_GT(one.x, 40.0f);
    EXPECT_GT(two.x, one.x * 1.8f);
    EXPECT_FLOAT_EQ(two.y, one.y);
    const Engine::Vector2 lines = fonts.Measure("Colour\nColour", 32);
    EXPECT_NEAR(lines.x, one.x, 1.0f);
    EXPECT_GE(lines.y, 2.0f * fonts.LineHeight(32) - 1.0f);
    // One and a half words of width fit one word but not two, so the text has to break at the
    // space and reach the height of the version with an explicit newline.
    const Engine::Vector2 wrapped = fonts.Measure("Colour Colour", 32, static_cast<int>(one.x * 1.5f));
    EXPECT_LE(wrapped.x, one.x * 1.5f);
    EXPECT_NEAR(wrapped.y, lines.y, 1.0f);
    EXPECT_EQ(fonts.Measure("", 32), Engine::Vector2(0.0f, 0.0f));
    // Doubling the size should about double the width. The factor 1.8 leaves room for rounding of
    // glyph widths.
    EXPECT_GT(fonts.Measure("Colour", 64).x, one.x * 1.8f);
}

TEST(FontLibraryTest, MissingFontIsOneErrorAndNoText) {
    // Capturing starts before the library exists, so the error is counted whether it is logged on
    // construction or on first use. Three failing uses must still add up to one message.
    Base::LogCapture log;
    Render::FontLibrary fonts("/nonexistent/font.ttf");
    EXPECT_FALSE(fonts.RenderText("x", 20, 0, Render::HorizontalAlignment::Left));
    EXPECT_EQ(fonts.Measure("x", 20), Engine::Vector2(0.0f, 0.0f));
    EXPECT_FALSE(Render::DigitAtlas::Build(fonts));
    EXPECT_EQ(log.Count(Base::LogLevel::Error), 1);
}

TEST(DigitAtlasTest, EveryDigitSitsCentredInItsOwnCell) {
    Render::FontLibrary fonts(TestFontFile());
    auto atlas = Render::DigitAtlas::Build(fonts);
    ASSERT_TRUE(atlas);
    const int w = atlas->Width(), h = atlas->Height(), cell = atlas->CellWidth();
    // The loops below index this buffer as rows of w bytes, so its size is asserted first.
    ASSERT_EQ(atlas->Coverage().size(), std::size_t(w) * h);
    for (int d = 0; d < 10; ++d) {
        long ink = 0;
        double sumX = 0;
        // Both start outside the cell's rows, so the first inked pixel replaces them.
        int top = h, bottom = -1;
        for (int y = 0; y < h; ++y) {
            for (int x = d * cell; x < (d + 1) * cell; ++x) {
                int c = atlas->Coverage()[std::size_t(y) * w + x];
                // Pixels under half coverage are soft edges and would blur the measured bounds.
                if (c < 128)
                    continue;
                ++ink;
                // Columns are taken relative to the cell's left edge, so the mean can be compared
                // with half a cell for any digit.
                sumX += x - d * cell;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        // Also guards the division by ink on the next line.
        ASSERT_GT(ink, 200) << d;
        // The horizontal tolerance is wide, for a cell of 40 the mean may lie 6 columns off,
        // because digits such as 7 carry their ink unevenly.
        EXPECT_NEAR(sumX / ink, cell / 2.0, cell * 0.15) << d;
        EXPECT_NEAR((top + bottom) / 2.0, h / 2.0, h * 0.06) << d;
        // Both bounds are inked rows, hence the plus one. InkHeight is a fraction of the atlas
        // height, and 6 percent of that height is allowed either way.
        EXPECT_NEAR(bottom - top + 1, h * Render::DigitAtlas::InkHeight, h * 0.06) << d;
    }
}

}  // namespace
}  // namespace RenderTests
