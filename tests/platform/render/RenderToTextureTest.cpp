/*
 * Draws a small voxel model through a camera into an Engine::RenderTexture and checks the
 * texture's pixels, once per GL flavour. The fixture's constructor builds the model and the
 * camera; each test then gives that camera a target and calls Render() on it directly. The first
 * test has to take its screen picture before it sets the target, because afterwards the camera no
 * longer draws on the screen. The second test looks only at the size of the pixel data and at
 * alpha.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Material.h"
#include "platform/engine/RenderTexture.h"
#include "tests/platform/render/RenderFixture.h"
#include "tests/platform/render/VoxelMeshBuilder.h"

namespace RenderTests {
namespace {

using State = VoxelMeshBuilder::State;

class RenderToTextureTest : public RenderTest, public ::testing::WithParamInterface<Render::GlApi> {
protected:
    RenderToTextureTest() : RenderTest(96, 96, GetParam()) {
        std::vector<Engine::Color> palette = {Engine::Color(0.36f, 0.70f, 0.32f, 1.0f),
                                              Engine::Color(0.86f, 0.24f, 0.22f, 1.0f)};
        VoxelMeshBuilder model(palette);
        // The palette index follows x: green at x = 0, red at x = 1. A second red voxel then sits
        // on top of the green one.
        for (int x = 0; x < 2; ++x)
            model.Add(x, 0, 0, x);
        model.Add(0, 1, 0, 1);
        MakeModel(
            model.Build([](const auto& v) { return v.palette == 0 ? State::Coloured : State::NotColoured; }),
            std::make_shared<Engine::Material>("VoxelChunk"));
        // The voxels fill cells within 2 x 2 x 1 from the origin, so (1, 1, 0.5) is the middle of
        // their bounds.
        camera = MakeOrthographicCamera(Engine::Vector3(1.0f, 1.0f, 0.5f), 1.6f,
                                        Engine::Color(0.55f, 0.78f, 0.93f, 1.0f));
    }

    Engine::Camera* camera = nullptr;
};

TEST_P(RenderToTextureTest, ACameraDrawsTheSamePictureIntoATextureAsOnTheScreen) {
    const Render::Image onScreen = RenderFrame();
    auto target = std::make_shared<Engine::RenderTexture>(96, 96);
    camera->SetTargetTexture(target);
    ASSERT_TRUE(camera->Render());
    ASSERT_TRUE(target->HasPicture());
    Render::Image inTexture(96, 96);
    // The pixels are copied as they lie, so comparing with At(x, y) below also proves that the
    // texture's rows run in the same order as the screen picture's.
    std::copy(target->Pixels().begin(), target->Pixels().end(), inTexture.Pixels().begin());
    // Counts pixels where red, green or blue is more than 8 apart; alpha is left out. 9216 / 50 is
    // 184 in integers, so at most 183 pixels may differ.
    int differing = 0;
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 96; ++x) {
            const auto a = onScreen.At(x, y), b = inTexture.At(x, y);
            differing +=
                std::abs(a.r - b.r) > 8 || std::abs(a.g - b.g) > 8 || std::abs(a.b - b.b) > 8 ? 1 : 0;
        }
    }
    // Multisampling of the screen may soften the edges only.
    EXPECT_LT(differing, 96 * 96 / 50);
    EXPECT_EQ(inTexture.At(48, 2), onScreen.At(48, 2)) << "the background";

    // Once it has a target, the camera is no longer drawn on the screen.
    const Render::Image after = RenderFrame();
    EXPECT_EQ(after.At(48, 48), Engine::Color32(0, 0, 0, 255));
}

TEST_P(RenderToTextureTest, ATextureKeepsTheBackgroundsAlphaAndTheModelOpaque) {
    // With a background alpha of 0, alpha alone tells the background from the model.
    camera->SetBackgroundColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto target = std::make_shared<Engine::RenderTexture>(40, 30);
    camera->SetTargetTexture(target);
    ASSERT_TRUE(camera->Render());
    ASSERT_EQ(target->Pixels().size(), 40u * 30u * 4u);
    EXPECT_EQ(target->Pixels()[3], 0) << "a corner is background";
    // Four bytes a pixel: row 15, column 20 is pixel 620, which starts at byte 2480, and its alpha
    // is byte 2483.
    const std::size_t centre = (15u * 40u + 20u) * 4u;
    EXPECT_EQ(target->Pixels()[centre + 3], 255) << "the model covers the middle";
}

std::string FlavourName(const ::testing::TestParamInfo<Render::GlApi>& param) {
    return param.param == Render::GlApi::Es ? "Gles3" : "Gl33";
}

INSTANTIATE_TEST_SUITE_P(BothGlFlavours, RenderToTextureTest,
                         ::testing::Values(Render::GlApi::Desktop, Render::GlApi::Es), FlavourName);

}  // namespace
}  // namespace RenderTests
