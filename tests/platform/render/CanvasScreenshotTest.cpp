/*
 * Renders canvas passes into 128 by 128 frames and checks the pixels that come back. Each test
 * sets up an orthographic camera with a plain background, hands the renderer a pass, renders a
 * frame and inspects the image. The sample screen is compared with a stored reference under both
 * GL flavours, while clipping and text placement are checked by reading pixels directly. Canvas
 * rectangles count y upwards from the bottom, whereas image rows count downwards from the top.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/CanvasPass.h"
#include "platform/render/Texture.h"
#include "platform/render/UiPainter.h"
#include "tests/platform/render/RenderFixture.h"

namespace RenderTests {
namespace {

using Engine::Color;
using Engine::Rect;

// A two-sprite atlas made in the test: a gold coin on the left half, a white disc on the right half.
Render::Image SpriteAtlas() {
    Render::Image atlas(64, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Pixel columns 0 to 31 have their middle at 15.5 and columns 32 to 63 at 47.5, so
            // both discs are centred exactly.
            float cx = x < 32 ? 15.5f : 47.5f;
            float d = std::hypot(x - cx, y - 15.5f);
            // Gives the disc a one pixel soft edge: coverage is 1 up to a distance of 13.5, 0.5 at
            // 14 and 0 from 14.5 on. The corner at distance 21.9 is clamped to 0 instead of going
            // negative.
            float coverage = std::clamp(14.5f - d, 0.0f, 1.0f);
            Engine::Color32 c =
                x < 32 ? (d < 10.0f ? Engine::Color32(250, 204, 60, 255) : Engine::Color32(214, 150, 30, 255))
                       : Engine::Color32(255, 255, 255, 255);
            // Overwrites the opaque alpha chosen above, so the colour stays full strength at the
            // edge and only the alpha fades.
            c.a = static_cast<std::uint8_t>(coverage * 255.0f);
            atlas.Set(x, y, c);
        }
    }
    return atlas;
}

/// Draws what a simple game screen's canvas would: a header bar with a coin and a count, and a button.
class SampleCanvas : public Render::CanvasPass {
public:
    // The texture is made on the first draw and reused after that. Positions are derived from the
    // screen size, so on a 128 high screen the header spans y 100 to 128.
    void DrawCanvases(Render::UiPainter& painter) override {
        if (!atlas)
            atlas = Render::Texture::FromImage(SpriteAtlas());
        const float w = static_cast<float>(painter.ScreenWidth());
        const float h = static_cast<float>(painter.ScreenHeight());
        painter.DrawRect(Rect(0.0f, h - 28.0f, w, 28.0f), Color(0.10f, 0.12f, 0.20f, 0.85f));
        painter.DrawImage(Rect(6.0f, h - 25.0f, 22.0f, 22.0f), *atlas, atlas->UvRect(Rect(0, 0, 32, 32)));
        painter.DrawText("1250", Rect(32.0f, h - 28.0f, 80.0f, 28.0f),
                         {17.0f, Color(1.0f, 0.95f, 0.75f, 1.0f), Render::TextAnchor::MiddleLeft, false});
        // Takes only rows 8 to 23 of the white disc, which cuts off its round top and bottom and
        // stretches into a button with curved ends. The sprite is white so that the tint alone
        // sets the colour.
        painter.DrawImage(Rect(20.0f, 14.0f, 88.0f, 34.0f), *atlas, atlas->UvRect(Rect(32, 8, 32, 16)),
                          Color(0.98f, 0.55f, 0.20f, 1.0f));
        painter.DrawText("PLAY", Rect(20.0f, 14.0f, 88.0f, 34.0f),
                         {20.0f, Color::White(), Render::TextAnchor::MiddleCenter, true});
    }
    std::shared_ptr<Render::Texture> atlas;
};

class CanvasScreenshotTest : public RenderTest {
protected:
    CanvasScreenshotTest() : RenderTest(128, 128) {}
};

class CanvasPictureTest : public RenderTest, public ::testing::WithParamInterface<Render::GlApi> {
protected:
    // The test parameter is already available during construction, which lets it choose the GL
    // flavour before the base sets up.
    CanvasPictureTest() : RenderTest(128, 128, GetParam()) {}
};

// The header has alpha 0.85. Blending alpha like a colour would give 0.85 * 0.85 + 0.15 = 0.87,
// about 222, so the check for 255 catches a frame that has become partly transparent.
TEST_P(CanvasPictureTest, ImagesAndTextsBlendOverTheCameraPicture) {
    MakeOrthographicCamera(Engine::Vector3(0, 0, 0), 1.0f, Color(0.55f, 0.78f, 0.93f, 1.0f));
    renderer->SetCanvasPass(std::make_shared<SampleCanvas>());
    auto image = RenderFrame();
    EXPECT_TRUE(MatchesReference(image, "canvas_image_text"));
    // The screen stays opaque where translucent UI covers it.
    EXPECT_EQ(image.At(100, 5).a, 255);
}

// Supplies the readable ending of each test name. Such names may hold only letters, digits and
// underscores and must differ from each other.
std::string FlavourName(const ::testing::TestParamInfo<Render::GlApi>& param) {
    return param.param == Render::GlApi::Es ? "Gles3" : "Gl33";
}

INSTANTIATE_TEST_SUITE_P(BothGlFlavours, CanvasPictureTest,
                         ::testing::Values(Render::GlApi::Desktop, Render::GlApi::Es), FlavourName);

TEST_F(CanvasScreenshotTest, ClipRectKeepsDrawingInside) {
    struct Clipped : Render::CanvasPass {
        void DrawCanvases(Render::UiPainter& painter) override {
            // The red rectangle asks for the full width but may only reach x 64, so the pixel at x
            // 80 keeps the blue background.
            painter.SetClipRect(Rect(0.0f, 0.0f, 64.0f, 128.0f));
            painter.DrawRect(Rect(0.0f, 0.0f, 128.0f, 128.0f), Color(1.0f, 0.0f, 0.0f, 1.0f));
            // Without this the green square, which starts at x 96, would be clipped away entirely.
            painter.ClearClipRect();
            painter.DrawRect(Rect(96.0f, 0.0f, 32.0f, 32.0f), Color(0.0f, 1.0f, 0.0f, 1.0f));
        }
    };
    MakeOrthographicCamera(Engine::Vector3(0, 0, 0), 1.0f, Color(0.0f, 0.0f, 1.0f, 1.0f));
    renderer->SetCanvasPass(std::make_shared<Clipped>());
    auto image = RenderFrame();
    EXPECT_EQ(image.At(10, 64), Engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(image.At(80, 64), Engine::Color32(0, 0, 255, 255));
    // Row 120 from the top is y 7 from the bottom, inside the 32 high green square.
    EXPECT_EQ(image.At(110, 120), Engine::Color32(0, 255, 0, 255));  // first row is the top one
}

TEST_F(CanvasScreenshotTest, TextIsPlacedByItsAnchorInsideTheRect) {
    struct Anchored : Render::CanvasPass {
        void DrawCanvases(Render::UiPainter& painter) override {
            // Both texts use the same rectangle, so the anchor alone decides which corner each one
            // lands in.
            for (auto anchor : {Render::TextAnchor::UpperLeft, Render::TextAnchor::LowerRight}) {
                painter.DrawText("Hi", Rect(0.0f, 0.0f, 128.0f, 128.0f),
                                 {24.0f, Color::White(), anchor, false});
            }
        }
    };
    MakeOrthographicCamera(Engine::Vector3(0, 0, 0), 1.0f, Color(0.0f, 0.0f, 0.0f, 1.0f));
    renderer->SetCanvasPass(std::make_shared<Anchored>());
    auto image = RenderFrame();
    // Counts pixels brighter than half in a region whose right and lower bounds are excluded.
    // Reading red is enough, as the text is white on black.
    auto inkIn = [&](int x0, int y0, int x1, int y1) {
        int ink = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x)
                ink += image.At(x, y).r > 128 ? 1 : 0;
        }
        return ink;
    };
    // The corner boxes leave room around the 24 unit text, and a floor of 20 pixels avoids
    // depending on exact glyph shapes.
    EXPECT_GT(inkIn(0, 0, 40, 32), 20);      // top left
    EXPECT_GT(inkIn(88, 96, 128, 128), 20);  // bottom right
    EXPECT_EQ(inkIn(40, 32, 88, 96), 0);     // nothing in the middle
}

}  // namespace
}  // namespace RenderTests
