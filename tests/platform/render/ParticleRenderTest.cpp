/*
 * Checks that particles are drawn as soft discs and that nearer geometry hides them. Two still
 * particles are placed side by side before the front camera, one partly behind a quad, and single
 * pixels are read back. With 4 units over 32 pixels, a unit is 8 pixels and the world origin falls
 * at pixel 16.
 */
#include <gtest/gtest.h>

#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "tests/platform/render/RenderFixture.h"

namespace RenderTests {
namespace {

class ParticleRenderTest : public RenderTest {
protected:
    ParticleRenderTest() : RenderTest(32, 32) { MakeFrontCamera(); }

    /// One still particle at a point, living long, orange.
    Engine::ParticleSystem* StillParticle(Engine::Vector3 at, float size) {
        auto* system = Engine::GameObject::Create("Effect")->AddComponent<Engine::ParticleSystem>();
        // Stopped while it is set up, so that nothing is emitted with the default settings; the
        // single burst at time 0 comes after Play.
        system->Stop();
        system->GetTransform()->SetPosition(at);
        system->Main().startSpeed = 0.0f;
        system->Main().startSize = size;
        system->Main().startLifetime = 100.0f;
        system->Main().endAlpha = 1.0f;
        system->Main().startColor = Engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
        system->Shape().radius = 0.0f;
        system->Emission().rateOverTime = 0.0f;
        system->Emission().bursts = {{0.0f, 1}};
        system->Play();
        return system;
    }
};

TEST_F(ParticleRenderTest, ParticlesGlowAsDiscsAddedToWhatIsBehindAndHiddenByWhatIsInFront) {
    StillParticle(Engine::Vector3(-1, 0, 0), 1.5f);
    StillParticle(Engine::Vector3(1, 0, 0), 1.5f);
    // A blue quad between the camera and the right-hand particle.
    MakeModel(FacingQuad(Engine::Color(0.0f, 0.0f, 0.6f, 1.0f)),
              std::make_shared<Engine::Material>("Standard"), Engine::Vector3(1.5f, 0.0f, -1.0f))
        ->GetTransform()
        ->SetLocalScale(Engine::Vector3(0.5f, 2.0f, 1.0f));
    Tick();
    const Render::Image frame = RenderFrame();
    EXPECT_EQ(renderer->LastFrame().particles, 2);
    // The particle at x = -1 is centred on pixel 8, and its radius of 0.75 units is 6 pixels: y 10
    // is at the rim and y 2 well outside.
    const Engine::Color32 left = frame.At(8, 16);
    EXPECT_GT(left.r, 180);
    EXPECT_GT(left.g, 60);
    EXPECT_LT(left.g, left.r);
    EXPECT_EQ(left.b, 0);
    // Dimmer towards the rim, nothing past it.
    EXPECT_LT(frame.At(8, 10).r, left.r);
    EXPECT_EQ(frame.At(8, 2).r, 0);
    // The quad hides the right-hand particle where it covers it.
    const Engine::Color32 hidden = frame.At(28, 16);
    EXPECT_EQ(hidden.r, 0);
    EXPECT_GT(hidden.b, 50);
    EXPECT_GT(frame.At(22, 16).r, 100);
}

}  // namespace
}  // namespace RenderTests
