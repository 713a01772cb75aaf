/*
 * Checks how the renderer's shader library takes in definitions, feeds them from material
 * properties and refuses those it cannot use. Flat() describes a shader whose output is made
 * straight from its uniforms and one macro, so a single pixel from the middle of a 16 x 16 frame
 * shows which values and which variant were used. Refusals are read from the returned Base::Status
 * and, for added definitions, from what Find() gives afterwards.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/coloring/voxel/VoxelChunkShader.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Transform.h"
#include "platform/render/Shader.h"
#include "tests/platform/render/RenderFixture.h"
#include "tests/support/TempDir.h"

namespace RenderTests {
namespace {

// A shader made of its material's properties alone: red from a float, green from a colour, blue set by a
// switch.
Render::ShaderDefinition Flat() {
    Render::ShaderDefinition d;
    d.name = "Flat";
    d.vertexSource = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
uniform mat4 uModelViewProjection;
void main() { gl_Position = uModelViewProjection * vec4(aPosition, 1.0); }
)";
    // BLUE comes from the switch and BLUE_LEVEL from the defines, so blue is 1.0 in one variant
    // and 0.0 in the other. No uniform carries it, which means a change in blue can only come from
    // picking another variant.
    d.fragmentSource = R"(
precision highp float;
uniform float uRed;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
#ifdef BLUE
    float blue = BLUE_LEVEL;
#else
    float blue = 0.0;
#endif
    fragColor = vec4(uRed, uTint.g, blue, 1.0);
}
)";
    d.defines = "#define BLUE_LEVEL 1.0\n";
    // The material property, its threshold and the macro: BLUE is defined once _Blue reaches 0.5.
    d.switches = {{"_Blue", 0.5f, "BLUE"}};
    // The last value is the fallback for a material that does not set _Red.
    d.floats = {{"_Red", "uRed", 0.25f}};
    d.colors = {{"_Tint", "uTint"}};
    return d;
}

class ShaderLibraryTest : public RenderTest {
protected:
    ShaderLibraryTest() : RenderTest(16, 16) { MakeFrontCamera(); }
};

TEST_F(ShaderLibraryTest, MaterialPropertiesBecomeUniformsAndPickTheVariant) {
    ASSERT_TRUE(renderer->Shaders().Add(Flat()));
    auto material = std::make_shared<Engine::Material>("Flat");
    MakeModel(FacingQuad(), material);
    struct Case {
        const char* name;
        std::function<void(Engine::Material&)> set;
        Engine::Color32 expected;
    };
    // The cases share one material and run in order, so each starts from what the earlier ones
    // set: red 1.0 and green 0.5 from the second case are still expected in the last. The fallback
    // 0.25 gives 63.75, hence 64, and 0.5 gives 127.5, hence 128; the tolerance of 1 allows for
    // either rounding.
    const Case cases[] = {
        {"nothing set: the float's fallback, white", [](Engine::Material&) {}, {64, 255, 0, 255}},
        {"float and colour",
         [](Engine::Material& m) {
             m.SetFloat("_Red", 1.0f);
             m.SetColor("_Tint", Engine::Color(0, 0.5f, 0, 1));
         },
         {255, 128, 0, 255}},
        {"switch below its threshold",
         [](Engine::Material& m) { m.SetFloat("_Blue", 0.49f); },
         {255, 128, 0, 255}},
        {"switch at its threshold",
         [](Engine::Material& m) { m.SetFloat("_Blue", 0.5f); },
         {255, 128, 255, 255}},
        {"switch back off", [](Engine::Material& m) { m.SetFloat("_Blue", 0.0f); }, {255, 128, 0, 255}},
    };
    for (const Case& c : cases) {
        c.set(*material);
        const Engine::Color32 centre = RenderFrame().At(8, 8);
        EXPECT_NEAR(centre.r, c.expected.r, 1) << c.name;
        EXPECT_NEAR(centre.g, c.expected.g, 1) << c.name;
        EXPECT_NEAR(centre.b, c.expected.b, 1) << c.name;
    }
}

TEST_F(ShaderLibraryTest, AShaderThatDoesNotBuildIsRefusedAndTheOldOneStays) {
    ASSERT_TRUE(renderer->Shaders().Add(Flat()));
    const Render::Shader* before = renderer->Shaders().Find("Flat");
    Render::ShaderDefinition broken = Flat();
    // Only the fragment source is replaced, so the vertex stage still builds and the message has
    // to name the fragment stage.
    broken.fragmentSource = "precision highp float;\nvoid main() { undeclared = 1.0; }\n";
    Base::Status added = renderer->Shaders().Add(broken);
    EXPECT_FALSE(added);
    EXPECT_NE(added.Message().find("Shader Flat does not build: fragment stage"), std::string::npos)
        << added.Message();
    // The same pointer as before, so the refused definition neither replaced nor rebuilt the
    // shader already stored under this name.
    EXPECT_EQ(renderer->Shaders().Find("Flat"), before);

    Render::ShaderDefinition tooMany = Flat();
    tooMany.name = "TooMany";
    // The sources are still those of Flat, which build; one switch over the limit is what sets
    // this definition apart. It has a name of its own so that Find() can show nothing was stored.
    tooMany.switches.assign(Render::Shader::MaxSwitches + 1, {"_Blue", 0.5f, "BLUE"});
    EXPECT_FALSE(renderer->Shaders().Add(tooMany));
    EXPECT_EQ(renderer->Shaders().Find("TooMany"), nullptr);
}

TEST_F(ShaderLibraryTest, VoxelChunkShaderWithoutItsSourcesIsRefusedByPath) {
    // The directory holds no files, so the vertex source cannot be read and its path has to appear
    // in the message.
    TestSupport::TempDir empty;
    Base::Status added = VoxelChunkShader::AddTo(
        renderer->Shaders(), std::make_shared<Engine::DirectoryAssetSource>(empty.Path(), "empty"));
    EXPECT_FALSE(added);
    EXPECT_NE(added.Message().find(VoxelChunkShader::VertexPath), std::string::npos) << added.Message();
}

}  // namespace
}  // namespace RenderTests
