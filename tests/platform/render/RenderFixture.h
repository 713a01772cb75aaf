#pragma once

#include <memory>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Image.h"
#include "platform/render/Window.h"
#include "tests/support/EngineTest.h"

namespace RenderTests {

/// A fresh engine with an offscreen window on Mesa's software renderer and the GL renderer installed.
class RenderTest : public TestSupport::EngineTest {
protected:
    explicit RenderTest(int width = 128, int height = 128, Render::GlApi api = Render::GlApi::Auto);
    ~RenderTest() override;

    /// Runs one frame and reads the whole screen back.
    Render::Image RenderFrame();

    Engine::Camera* MakeOrthographicCamera(Engine::Vector3 target, float size, Engine::Color background);
    /// An orthographic camera 4 units high over a black screen, looking along +z from z = -5.
    Engine::Camera* MakeFrontCamera();
    Engine::GameObject* MakeModel(std::shared_ptr<Engine::Mesh> mesh,
                                  std::shared_ptr<Engine::Material> material,
                                  Engine::Vector3 position = Engine::Vector3(0.0f, 0.0f, 0.0f));

    std::unique_ptr<Render::Window> window;
    std::shared_ptr<Render::GlRenderer> renderer;
    int width;
    int height;
};

/// A 2 × 2 quad at z = 0 facing the front camera, with no normals and no uv; coloured when a colour is given.
std::shared_ptr<Engine::Mesh> FacingQuad();
std::shared_ptr<Engine::Mesh> FacingQuad(Engine::Color color);

/// The font file copied into the build's resources.
std::filesystem::path TestFontFile();

/// Compares a picture with tests/platform/render/references/<name>.png: a pixel differs when a channel is
/// off by more than `channelTolerance`; at most `allowedShare` of the pixels may differ. On a mismatch the
/// picture and the differences are written beside the build for a look. With BRIMLOW_UPDATE_REFERENCES set
/// the reference is rewritten instead.
::testing::AssertionResult MatchesReference(const Render::Image& image, const std::string& name,
                                            int channelTolerance = 24, double allowedShare = 0.01);
/// The same against <referenceDir>/<name>.png (a folder of the source tree); pictures of a mismatch go to
/// the build's test-output/<last folder of referenceDir's parent>.
::testing::AssertionResult MatchesReferenceIn(const std::filesystem::path& referenceDir,
                                              const Render::Image& image, const std::string& name,
                                              int channelTolerance = 24, double allowedShare = 0.01);

}  // namespace RenderTests
