/*
 * Checks the Standard shader's lit colour, its use in place of an unknown shader, and drawing in a
 * multisampled window. The first two tests read the middle pixel of a quad that faces the camera
 * made by their fixture. The last one opens its own window and renderer, and so has to connect
 * them to the engine loop and disconnect them again by itself.
 */
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "tests/platform/render/RenderFixture.h"

namespace RenderTests {
namespace {

class StandardShaderTest : public RenderTest {
protected:
    StandardShaderTest() : RenderTest(32, 32) { MakeFrontCamera(); }
};

TEST_F(StandardShaderTest, VertexColourTimesMaterialColourLitFromTheViewer) {
    auto material = std::make_shared<Engine::Material>("Standard");
    // Halving green alone makes the product visible: with the vertex colour (0.8, 0.8, 0) the quad
    // becomes (0.8, 0.4, 0) before light. Blue stays exactly 0 whatever the light, so it is
    // compared without a tolerance.
    material->SetColor("_Color", Engine::Color(1.0f, 0.5f, 1.0f, 1.0f));
    MakeModel(FacingQuad(Engine::Color(0.8f, 0.8f, 0.0f, 1.0f)), material);
    Engine::Color32 centre = RenderFrame().At(16, 16);
    // Facing the camera, the quad takes the ambient and the light's share towards the viewer.
    const float light = Render::GlRenderer::Ambient -
                        Render::GlRenderer::Diffuse * Render::GlRenderer::LightInCameraSpace().z;
    EXPECT_NEAR(centre.r, 255 * 0.8f * light, 3);
    EXPECT_NEAR(centre.g, 255 * 0.4f * light, 3);
    EXPECT_EQ(centre.b, 0);
    EXPECT_EQ(centre.a, 255);
}

TEST_F(StandardShaderTest, UnknownShaderDrawsAsStandardWithOneWarning) {
    auto material = std::make_shared<Engine::Material>("Glass");
    MakeModel(FacingQuad(Engine::Color(0.0f, 0.9f, 0.0f, 1.0f)), material);
    // Two frames are drawn so that the count of one below shows the warning is not repeated for
    // each frame.
    auto first = RenderFrame();
    RenderFrame();
    EXPECT_GT(first.At(16, 16).g, 100);
    EXPECT_EQ(log.Count(Base::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Shader 'Glass' is not known"));
}

}  // namespace
}  // namespace RenderTests

namespace RenderTests {
namespace {

// The multisampled window is the one a hardware rasteriser gets; here it is asked for on the software one.
class MultisampledWindowTest : public TestSupport::EngineTest {};

TEST_F(MultisampledWindowTest, MultisampledContextIsCurrentAndDraws) {
    // The last argument 0 keeps a value that the environment already has. The variable has to be
    // set before the window opens, since the GL driver reads it when it is loaded.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    Render::WindowOptions options;
    options.width = 32;
    options.height = 32;
    options.offscreen = true;
    options.samples = 4;
    options.multisampleInSoftware = true;
    std::string error;
    auto window = Render::Window::Open(options, error);
    ASSERT_TRUE(window) << error;
    // Four samples are asked for, but any count above one is accepted, as the driver may grant
    // another number.
    EXPECT_GT(window->Samples(), 1);
    // No RenderTest fixture does this here, so the engine's screen size is matched to the window
    // by hand.
    Engine::Screen::SetSize(32, 32);
    auto renderer = std::make_shared<Render::GlRenderer>(window->GlslVersionLine(), TestFontFile());
    ASSERT_TRUE(renderer->IsValid());
    Engine::Loop::SetRenderer(renderer);
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetBackgroundColor(Engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
    Tick();
    EXPECT_EQ(Render::Image::ReadFramebuffer(0, 0, 32, 32).At(16, 16), Engine::Color32(0, 0, 255, 255));
    // The loop is reset and given no renderer while the window is still open. The locals then end
    // in reverse order, so the test's own hold on the renderer goes before the window does.
    Engine::Loop::Reset();
    Engine::Loop::SetRenderer(nullptr);
}

}  // namespace
}  // namespace RenderTests
