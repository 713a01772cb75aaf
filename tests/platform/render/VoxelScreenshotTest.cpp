/*
 * Compares pictures of one small voxel model in different face states with stored references,
 * under both GL flavours. Each test hands Shoot() a rule that maps a voxel to its state; Shoot()
 * builds the mesh, the material and the camera and returns the rendered frame. The model and the
 * view stay the same throughout, so the pictures differ only through the states and the grey
 * value.
 */
#include <gtest/gtest.h>

#include "platform/engine/Material.h"
#include "tests/platform/render/RenderFixture.h"
#include "tests/platform/render/VoxelMeshBuilder.h"

namespace RenderTests {
namespace {

using State = VoxelMeshBuilder::State;

// A small colouring object: a grass plate, a cream block, red tips, and one voxel of palette 12 so a
// two-digit number shows.
VoxelMeshBuilder SampleModel() {
    // Twelve entries make index 11 valid. Indices 3 to 10 stay grey and no voxel uses them.
    std::vector<Engine::Color> palette(12, Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    palette[0] = Engine::Color(0.36f, 0.70f, 0.32f, 1.0f);
    palette[1] = Engine::Color(0.96f, 0.87f, 0.66f, 1.0f);
    palette[2] = Engine::Color(0.86f, 0.24f, 0.22f, 1.0f);
    palette[11] = Engine::Color(0.25f, 0.45f, 0.85f, 1.0f);
    VoxelMeshBuilder model(palette);
    // Nine voxels form the plate at y = 0; those added afterwards stand on it or on each other.
    for (int x = 0; x < 3; ++x) {
        for (int z = 0; z < 3; ++z)
            model.Add(x, 0, z, 0);
    }
    model.Add(0, 1, 0, 1);
    model.Add(1, 1, 0, 1);
    model.Add(0, 1, 1, 1);
    model.Add(0, 2, 0, 2);
    model.Add(2, 1, 2, 11);
    return model;
}

class VoxelScreenshotTest : public RenderTest, public ::testing::WithParamInterface<Render::GlApi> {
protected:
    VoxelScreenshotTest() : RenderTest(128, 128, GetParam()) {
        // The window is checked first because it is dereferenced here. The check makes sure the
        // context really is of the flavour asked for, so that the two runs do not test the same
        // one.
        if (window) {
            EXPECT_EQ(window->IsEs(), GetParam() == Render::GlApi::Es) << window->Description();
        }
    }

    // Adds a new model and a new camera to the scene on each call, so a test calls it once.
    Render::Image Shoot(const std::function<State(const VoxelMeshBuilder::Voxel&)>& stateOf,
                        float gray = 0.0f) {
        auto model = SampleModel();
        auto material = std::make_shared<Engine::Material>("VoxelChunk");
        material->SetFloat("_NumberTextureToGrayValue", gray);
        MakeModel(model.Build(stateOf), material);
        // The x and z of 1.5 are the middle of the 3 x 3 plate.
        MakeOrthographicCamera(Engine::Vector3(1.5f, 1.0f, 1.5f), 2.4f,
                               Engine::Color(0.55f, 0.78f, 0.93f, 1.0f));
        return RenderFrame();
    }
};

TEST_P(VoxelScreenshotTest, NotColouredFacesShowTheirNumbers) {
    auto image = Shoot([](const auto&) { return State::NotColoured; });
    EXPECT_TRUE(MatchesReference(image, "voxel_not_coloured"));
}

TEST_P(VoxelScreenshotTest, SelectedPaletteIsHighlightedWithItsNumbers) {
    auto image =
        Shoot([](const auto& v) { return v.palette == 1 ? State::Highlighted : State::NotColoured; });
    EXPECT_TRUE(MatchesReference(image, "voxel_highlighted"));
}

TEST_P(VoxelScreenshotTest, ColouredFacesShowTheirPaletteColourLit) {
    // All three states meet in one picture: palette 1 highlighted, the single voxel of palette 11
    // not coloured, and the rest coloured.
    auto image = Shoot([](const auto& v) {
        return v.palette == 1 ? State::Highlighted : v.palette == 11 ? State::NotColoured : State::Coloured;
    });
    EXPECT_TRUE(MatchesReference(image, "voxel_coloured"));
}

TEST_P(VoxelScreenshotTest, GreyValueOneHidesTheNumbers) {
    // The states are those of the highlight test above, so the grey value of 1 is the one
    // difference between the two pictures.
    auto image =
        Shoot([](const auto& v) { return v.palette == 1 ? State::Highlighted : State::NotColoured; }, 1.0f);
    EXPECT_TRUE(MatchesReference(image, "voxel_numbers_greyed"));
}

// The returned text becomes the last part of each test's name, so it has to differ between the
// flavours and hold only letters, digits or underscores.
std::string FlavourName(const ::testing::TestParamInfo<Render::GlApi>& param) {
    return param.param == Render::GlApi::Es ? "Gles3" : "Gl33";
}

INSTANTIATE_TEST_SUITE_P(BothGlFlavours, VoxelScreenshotTest,
                         ::testing::Values(Render::GlApi::Desktop, Render::GlApi::Es), FlavourName);

}  // namespace
}  // namespace RenderTests
