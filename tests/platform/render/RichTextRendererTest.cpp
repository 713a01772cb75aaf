#include <gtest/gtest.h>

#include "platform/render/FontLibrary.h"
#include "platform/render/RichTextRenderer.h"
#include "tests/platform/render/RenderFixture.h"

namespace RenderTests {
namespace {

using Engine::Color32;
using Render::HorizontalAlignment;

// The share of inked pixels in a column band that are mostly red (r high, g low) and mostly black.
struct Ink {
    int red = 0;
    int dark = 0;
};

Ink InkIn(const Render::Image& image, int x0, int x1) {
    Ink ink;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = x0; x < x1; ++x) {
            const Color32 c = image.At(x, y);
            if (c.a < 128)
                continue;
            ink.red += c.r > 180 && c.g < 80 ? 1 : 0;
            ink.dark += c.r < 80 && c.g < 80 ? 1 : 0;
        }
    }
    return ink;
}

TEST(RichTextRendererTest, RunsTakeTheirColoursAndTheRestTheBaseColour) {
    Render::FontLibrary fonts(TestFontFile());
    const std::vector<Widgets::TextRun> runs = {{"MMMM", Color32(255, 0, 0, 255)}, {"MMMM", std::nullopt}};
    auto image = Render::RichTextRenderer::Render(fonts, runs, 24, 0, HorizontalAlignment::Left,
                                                  Color32(0, 0, 0, 255));
    ASSERT_TRUE(image);
    // As wide as the plain text, one line high.
    const Engine::Vector2 plain = fonts.Measure("MMMMMMMM", 24);
    EXPECT_NEAR(image->Width(), plain.x, 2.0f);
    EXPECT_EQ(image->Height(), fonts.LineHeight(24));
    const Ink left = InkIn(*image, 0, image->Width() / 2);
    const Ink right = InkIn(*image, image->Width() / 2, image->Width());
    EXPECT_GT(left.red, 50);
    EXPECT_EQ(left.dark, 0);
    EXPECT_GT(right.dark, 50);
    EXPECT_EQ(right.red, 0);
}

TEST(RichTextRendererTest, WordsWrapAtTheWidthAndLinesAlign) {
    Render::FontLibrary fonts(TestFontFile());
    const int word = static_cast<int>(fonts.Measure("MMM", 24).x);
    // "MMM MMM MM" in three colours across the words, wrapped after the first word.
    const std::vector<Widgets::TextRun> runs = {
        {"MMM M", std::nullopt}, {"MM M", Color32(255, 0, 0, 255)}, {"M\nM", std::nullopt}};
    auto image = Render::RichTextRenderer::Render(fonts, runs, 24, word + 4, HorizontalAlignment::Right,
                                                  Color32(0, 0, 0, 255));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Height(), 4 * fonts.LineHeight(24));  // "MMM", "MMM", "MM", "M"
    EXPECT_NEAR(image->Width(), word, 2.0f);
    // The last line's single letter sits at the right.
    const int lineTop = 3 * fonts.LineHeight(24);
    int leftInk = 0;
    for (int y = lineTop; y < image->Height(); ++y) {
        for (int x = 0; x < image->Width() / 2; ++x)
            leftInk += image->At(x, y).a > 128 ? 1 : 0;
    }
    EXPECT_EQ(leftInk, 0);
    // Nothing visible is no picture.
    const std::vector<Widgets::TextRun> blanks = {{"   ", std::nullopt}};
    EXPECT_FALSE(Render::RichTextRenderer::Render(fonts, blanks, 24, 0, HorizontalAlignment::Left,
                                                  Color32(0, 0, 0, 255)));
}

}  // namespace
}  // namespace RenderTests
