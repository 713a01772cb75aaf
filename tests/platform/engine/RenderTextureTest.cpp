/*
 * Checks how a camera and a render texture work together: the target replaces the screen as the
 * camera's pixel area, and rendering fills the target's bytes. The null backend stands in for a
 * real renderer, so the results can be checked byte by byte. The texture's own rules on size and
 * pixel count are tested without a camera.
 */
#include "platform/engine/RenderTexture.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/RenderBackend.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

class RenderTextureTest : public TestSupport::EngineTest {};

TEST_F(RenderTextureTest, ACameraWithATargetMeasuresItsPixelsInTheTarget) {
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the view's height, so 5 at an aspect of 200 / 100 = 2 gives a
    // half width of 10.
    camera->SetOrthographicSize(5.0f);
    camera->SetTargetTexture(std::make_shared<Engine::RenderTexture>(200, 100));
    EXPECT_EQ(camera->PixelRect().width, 200.0f);
    EXPECT_EQ(camera->PixelRect().height, 100.0f);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    // The right edge of the target is ten units out: twice the half height.
    EXPECT_NEAR(camera->ScreenPointToRay(Vector2(200.0f, 50.0f)).origin.x, 10.0f, 1e-4f);
    camera->SetTargetTexture(nullptr);
    EXPECT_EQ(camera->PixelRect().width, 540.0f) << "the screen again";
}

TEST_F(RenderTextureTest, TheNullRendererLeavesTheClearColourInTheTarget) {
    auto backend = std::make_shared<Engine::NullRenderBackend>();
    Engine::Loop::SetRenderer(backend);
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    EXPECT_FALSE(camera->Render()) << "no target";

    auto target = std::make_shared<Engine::RenderTexture>(3, 2);
    // A new texture has dimensions but no picture until something writes its pixels.
    EXPECT_FALSE(target->HasPicture());
    camera->SetTargetTexture(target);
    camera->SetBackgroundColor(Engine::Color(1.0f, 0.5f, 0.0f, 0.0f));
    ASSERT_TRUE(camera->Render());
    EXPECT_EQ(backend->textureRenders, 1);
    // 3 x 2 pixels at four bytes each make 24.
    ASSERT_EQ(target->Pixels().size(), 24u);
    EXPECT_EQ(target->Pixels()[0], 255);
    // 0.5 * 255 is 127.5, which is rounded up rather than cut to 127.
    EXPECT_EQ(target->Pixels()[1], 128);
    EXPECT_EQ(target->Pixels()[2], 0);
    // Byte 23 is the last pixel's alpha, so the clear reached the end of the buffer.
    EXPECT_EQ(target->Pixels()[23], 0);

    // With depth-only clearing the background colour is not used: the first byte becomes 0 and
    // does not keep the earlier 255.
    camera->SetClearFlags(Engine::CameraClearFlags::Depth);
    ASSERT_TRUE(camera->Render());
    EXPECT_EQ(target->Pixels()[0], 0);
    // The renderer is set through a static call, so it is reset here to keep this test's backend
    // from staying in use.
    Engine::Loop::SetRenderer(nullptr);
}

TEST_F(RenderTextureTest, APictureOfAnotherSizeIsNotKept) {
    // Zero and negative sizes are raised to 1, which makes a picture of exactly four bytes.
    Engine::RenderTexture target(0, -4);
    EXPECT_EQ(target.Width(), 1);
    EXPECT_EQ(target.Height(), 1);
    // Eight bytes do not fit a 1 x 1 texture, so they are dropped and the texture still has no
    // picture.
    target.SetPixels(std::vector<std::uint8_t>(8, 1));
    EXPECT_FALSE(target.HasPicture());
    target.SetPixels(std::vector<std::uint8_t>(4, 1));
    EXPECT_TRUE(target.HasPicture());
}

}  // namespace
