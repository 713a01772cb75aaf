/*
 * Builds the offscreen front end that the picture tests draw with, and compares its framebuffer
 * with reference pictures. The constructor sets the renderer's environment before the desktop
 * opens, and a test calls Matches after the ticks that draw its screen.
 */
#include "tests/game/lobby/LobbyScreenFixture.h"

#include <cstdlib>

#include "app/Desktop.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Image.h"
#include "tests/platform/render/RenderFixture.h"

namespace LobbyTests {

LobbyScreenTest::LobbyScreenTest(std::filesystem::path referenceDir)
    : LobbyTest(ResourceSet::Built), referenceDir_(std::move(referenceDir)) {
    // The last argument 0 keeps a value already set in the environment.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera->SetBackgroundColor(Engine::Color(0.55f, 0.78f, 0.93f, 1.0f));
    App::Options options;
    options.offscreen = true;
    options.width = Width;
    options.height = Height;
    desktop = std::make_unique<App::Desktop>(options);
    EXPECT_TRUE(desktop->Open());
}

LobbyScreenTest::~LobbyScreenTest() {
    // Closes the front end while the rest of the fixture still exists.
    desktop.reset();
}

::testing::AssertionResult LobbyScreenTest::Matches(const std::string& name) {
    Render::Image picture = Render::Image::ReadFramebuffer(0, 0, Width, Height);
    return RenderTests::MatchesReferenceIn(referenceDir_, picture, name);
}

}  // namespace LobbyTests
