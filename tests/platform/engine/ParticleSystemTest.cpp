/*
 * Steps particle systems by hand with Simulate and checks how many particles exist at chosen
 * moments, where they start and how they change with age. Make supplies a stopped system with a
 * steady rate, and the tests add bursts or a shape before calling Play, so that time zero is known
 * exactly. The last test goes the other way: it builds the system from a JSON template and lets
 * Tick drive it, with playOnAwake in place of Play.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"

namespace EngineTests {
namespace {

using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Vector3;

class ParticleSystemTest : public TestSupport::EngineTest {
protected:
    /// A system on a fresh object, not playing until the test says so.
    ParticleSystem* Make(float duration, bool loop, float rate, float lifetime) {
        auto* system = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
        system->Stop();  // it played on being added
        // Keeps the system under the test's control: nothing but an explicit Play starts it.
        system->Main().playOnAwake = false;
        system->Main().duration = duration;
        system->Main().loop = loop;
        system->Main().startLifetime = lifetime;
        system->Emission().rateOverTime = rate;
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateForItsDurationAndLetsTheParticlesRunOut) {
    ParticleSystem* system = Make(1.0f, false, 10.0f, 0.5f);
    system->Play();
    system->Simulate(0.25f);
    EXPECT_EQ(system->Particles().size(), 2u);  // 2.5 owed, two made
    // The half particle left over is carried on, not dropped: 0.5 + 2.5 makes three more, five in
    // total.
    system->Simulate(0.25f);
    EXPECT_EQ(system->Particles().size(), 5u);
    system->Simulate(0.5f);  // the first five have lived their half second
    // Emission ends with the one-second duration, but the system counts as alive until its last
    // particle has died.
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_EQ(system->Particles().size(), 5u);
    EXPECT_TRUE(system->IsAlive());
    system->Simulate(0.5f);
    EXPECT_TRUE(system->Particles().empty());
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, BurstsComeOncePerCycleAfterTheStartDelayAndLoopingRepeatsThem) {
    ParticleSystem* system = Make(1.0f, true, 0.0f, 0.2f);
    system->Main().startDelay = 0.5f;
    system->Emission().bursts = {{0.25f, 3}, {0.0f, 4}};  // any order
    system->Play();
    // Stops exactly at the end of the delay, when not even the burst at time 0 has come out.
    system->Simulate(0.5f);
    EXPECT_TRUE(system->Particles().empty());
    // The cycle now stands at 0.1 s, past the burst of four and short of the burst of three,
    // although the list names them the other way round.
    system->Simulate(0.1f);
    EXPECT_EQ(system->Particles().size(), 4u);
    system->Simulate(0.2f);  // the first four have died; three more at 0.25 s into the cycle
    EXPECT_EQ(system->Particles().size(), 3u);
    // Takes the cycle from 0.3 s to 1.1 s. The three are long dead, and the burst at the start of
    // the second cycle, 0.1 s old, is still within its 0.2 s lifetime.
    system->Simulate(0.8f);  // the next cycle's first burst
    EXPECT_EQ(system->Particles().size(), 4u);
    // A looping system would go on for good without this. Two seconds then far outlast the
    // particles still in the air.
    system->Stop();
    system->Simulate(2.0f);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesStartOnTheShapeScaledByTheObjectAndFadeTowardsTheirEnd) {
    ParticleSystem* system = Make(1.0f, false, 0.0f, 1.0f);
    system->Emission().bursts = {{0.0f, 50}};
    system->Shape().type = ParticleSystem::ShapeType::Hemisphere;
    system->Shape().radius = 1.0f;
    // Without speed the particles stay where they were made, so their positions half a second
    // later still show the shape.
    system->Main().startSpeed = 0.0f;
    system->Main().startSize = 0.5f;
    system->Main().endSizeScale = 3.0f;
    system->Main().endAlpha = 0.0f;
    system->GetTransform()->SetPosition(Vector3(10, 0, 0));
    // Uneven on purpose: the largest axis, 2, must scale both radius and size, so radius 1 becomes
    // 2 and start size 0.5 becomes 1.
    system->GetTransform()->SetLocalScale(Vector3(2, 1, 1));
    system->Play();
    // Half of the one-second lifetime, so each value that changes with age is halfway: the size
    // factor is 2 and alpha has gone from 1 to 0.5.
    system->Simulate(0.5f);
    ASSERT_EQ(system->Particles().size(), 50u);
    for (const auto& p : system->Particles()) {
        const Vector3 offset = p.position - Vector3(10, 0, 0);
        EXPECT_LE(offset.Magnitude(), 2.0f + 1e-4f);  // the radius, scaled by the largest axis
        EXPECT_GE(offset.y, 0.0f);
        EXPECT_FLOAT_EQ(p.startSize, 1.0f);
        EXPECT_FLOAT_EQ(p.Size(system->Main().endSizeScale), 2.0f);  // halfway from 1 to 3
        EXPECT_FLOAT_EQ(p.CurrentColor(system->Main().endAlpha).a, 0.5f);
    }
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsAfreshWheneverTheObjectBecomesActiveAndTheFrameRunsIt) {
    const char* json = R"({"name": "Effect", "components": [{"type": "ParticleSystem", "duration": 1.5,
        "loop": false, "startLifetime": 2, "rateOverTime": 0, "bursts": [{"time": 0, "count": 6}],
        "shape": {"type": "Cone", "radius": 0.1, "angle": 10}, "seed": 7}]})";
    std::string error;
    auto source = Engine::Template::Parse(json, "effect.json", nullptr, error);
    ASSERT_TRUE(source) << error;
    GameObject* o = Engine::Instantiate(source);
    auto* system = o->GetComponent<ParticleSystem>();
    ASSERT_TRUE(system);
    EXPECT_FLOAT_EQ(system->Main().duration, 1.5f);
    EXPECT_EQ(system->Shape().type, ParticleSystem::ShapeType::Cone);
    // Nobody calls Play; being active when the frame runs is enough to set off the burst of six.
    Tick();
    EXPECT_EQ(system->Particles().size(), 6u);
    // Copied, because the particle list is emptied and filled again before the comparison.
    const Vector3 first = system->Particles().front().position;
    EXPECT_EQ(ParticleSystem::ActiveSystems().size(), 1u);
    o->SetActive(false);
    EXPECT_TRUE(ParticleSystem::ActiveSystems().empty());
    // Switching on again begins a new play with no particles; the burst comes only with the next
    // Tick.
    o->SetActive(true);
    EXPECT_TRUE(system->Particles().empty());
    Tick();
    ASSERT_EQ(system->Particles().size(), 6u);
    // The seed makes every play the same.
    EXPECT_TRUE((system->Particles().front().position - first).Magnitude() < 1e-3f);
}

}  // namespace
}  // namespace EngineTests
