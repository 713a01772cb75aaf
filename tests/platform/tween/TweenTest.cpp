#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace TweenTests {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Tween::Ease;
using Tween::LoopType;
using Tween::Tweens;

/// A tween engine on a clock stepped a quarter second at a time, so values fall on round numbers.
class TweenTest : public TestSupport::EngineTest {
protected:
    void Step(int frames = 1) { Tick(frames, 0.25f); }

    /// A linear tween of `value` from its current value to `end`.
    std::shared_ptr<Tween::Tweener> Linear(float end, float duration = 1.0f) {
        auto tween = Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }

    float value = 0.0f;
};

TEST_F(TweenTest, FloatTweenWritesThroughItsSetterEveryFrameAndCompletesOnce) {
    int completions = 0;
    auto tween = Linear(10.0f);
    tween->OnComplete([&] { ++completions; });
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        Step();
        seen.push_back(value);
    }
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f, 10.0f}));
    EXPECT_EQ(completions, 1);
    // Killed on completion by default: a dead tween's controls do nothing.
    EXPECT_FALSE(tween->IsActive());
    tween->Restart();
    Step();
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseSettlesOnTheEndAndAStartValueCanBeGiven) {
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 8.0f, 1.0f);
    float fromStart = -1.0f;
    Tweens::To([&](float v) { fromStart = v; }, 4.0f, 12.0f, 1.0f)->SetEase(Ease::Linear);
    Step(2);
    EXPECT_FLOAT_EQ(value, 6.0f);  // out-quad: 0.75 of the way at half time
    EXPECT_FLOAT_EQ(fromStart, 8.0f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    auto tween = Linear(10.0f);
    tween->SetDelay(0.5f);
    Step();
    EXPECT_EQ(value, 0.0f);
    value = 6.0f;  // changed during the delay: the tween starts from here
    Step(3);
    EXPECT_FLOAT_EQ(value, 6.0f + 4.0f * 0.5f);
    Step(3);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, RelativeAndFromTweens) {
    value = 3.0f;
    Linear(10.0f)->SetRelative();
    Step(4);
    EXPECT_FLOAT_EQ(value, 13.0f);

    // From: the value jumps to the given one at once and runs back to where it was.
    value = 2.0f;
    auto from = Linear(10.0f);
    from->From();
    EXPECT_FLOAT_EQ(value, 10.0f);
    Step(2);
    EXPECT_FLOAT_EQ(value, 6.0f);
    Step(2);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

struct LoopCase {
    LoopType type;
    int loops;
    std::vector<float> seen;  // at 0.25, 0.75, 1.25, 1.75 s
    float final;
};

TEST_F(TweenTest, LoopsRestartGoBackAndForthOrIncrement) {
    const LoopCase cases[] = {
        {LoopType::Restart, 2, {2.5f, 7.5f, 2.5f, 7.5f}, 10.0f},
        {LoopType::Yoyo, 2, {2.5f, 7.5f, 7.5f, 2.5f}, 0.0f},
        {LoopType::Yoyo, 3, {2.5f, 7.5f, 7.5f, 2.5f}, 10.0f},
        {LoopType::Incremental, 2, {2.5f, 7.5f, 12.5f, 17.5f}, 20.0f},
    };
    for (const LoopCase& c : cases) {
        value = 0.0f;
        int completions = 0;
        auto tween = Linear(10.0f);
        tween->SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        std::vector<float> seen;
        for (int i = 0; i < 4; ++i) {
            Step();
            seen.push_back(value);
            Step();
        }
        EXPECT_EQ(seen, c.seen) << static_cast<int>(c.type) << " x" << c.loops;
        Step(4 * c.loops);
        EXPECT_FLOAT_EQ(value, c.final) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(tween->CompletedLoops(), c.loops);
    }
}

TEST_F(TweenTest, EndlessLoopsKeepPlayingUntilKilled) {
    auto tween = Linear(10.0f);
    tween->SetLoops(-1, LoopType::Restart);
    Step(41);
    EXPECT_TRUE(tween->IsPlaying());
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(tween->CompletedLoops(), 10);
    // Completing an endless tween ends the loop it is in.
    tween->Complete();
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, PausePlayRewindAndRestartWithDelay) {
    auto tween = Linear(10.0f);
    tween->SetDelay(0.5f).SetAutoKill(false);
    Step(3);
    EXPECT_FLOAT_EQ(value, 2.5f);
    tween->Pause();
    Step(4);
    EXPECT_FLOAT_EQ(value, 2.5f);
    tween->Play();
    Step(3);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_TRUE(tween->IsActive());
    tween->Play();  // a completed tween stays where it is
    Step();
    EXPECT_FLOAT_EQ(value, 10.0f);

    // Rewind: back to the start value, paused, the delay to wait again.
    tween->Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(tween->IsPlaying());
    Step(2);
    EXPECT_FLOAT_EQ(value, 0.0f);
    tween->Play();
    Step(2);
    EXPECT_FLOAT_EQ(value, 0.0f);  // still in the delay
    Step();
    EXPECT_FLOAT_EQ(value, 2.5f);

    // Restart without the delay moves at once; with a new delay it waits that long.
    tween->Restart(false);
    Step();
    EXPECT_FLOAT_EQ(value, 2.5f);
    tween->Restart(true, 1.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(4);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step();
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FLOAT_EQ(tween->Delay(), 1.0f);
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
    std::vector<std::string> events;
    auto kept = Linear(10.0f);
    kept->OnComplete([&] { events.push_back("complete"); }).OnKill([&] { events.push_back("kill"); });
    Step(2);
    kept->Kill();
    Step(2);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));

    events.clear();
    auto completed = Linear(20.0f);
    completed->OnComplete([&] { events.push_back("complete"); }).OnKill([&] { events.push_back("kill"); });
    Step();
    completed->Kill(true);
    EXPECT_FLOAT_EQ(value, 20.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTest, KillFindsTweensByTargetAndById) {
    auto* a = GameObject::Create("A")->GetTransform();
    auto* b = GameObject::Create("B")->GetTransform();
    Tweens::Move(a, Vector3(4, 0, 0), 1.0f)->SetId("move");
    Tweens::Scale(a, Vector3(2, 2, 2), 1.0f);
    Tweens::Move(b, Vector3(0, 4, 0), 1.0f)->SetId("move");
    Linear(10.0f)->SetId("value");
    EXPECT_EQ(Tweens::TweensOf(a).size(), 2u);
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_EQ(Tweens::Kill(a), 0);
    EXPECT_EQ(Tweens::Kill("value", true), 1);
    EXPECT_FLOAT_EQ(value, 10.0f);
    Step(2);
    EXPECT_EQ(a->Position(), Vector3(0, 0, 0));
    EXPECT_GT(b->Position().y, 0.0f);
    EXPECT_EQ(Tweens::TweensWithId("move").size(), 1u);
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
}

/// A component whose value a tween drives through its setter; it counts the writes.
class Dial : public Engine::Component {
public:
    void Set(float v) {
        value = v;
        ++writes;
    }
    float value = 0.0f;
    int writes = 0;
};

TEST_F(TweenTest, TweenOfADestroyedTargetEndsWithoutAnotherCall) {
    GameObject* object = GameObject::Create("Dial");
    Dial* dial = object->AddComponent<Dial>();
    int callbacks = 0;
    auto tween = Tweens::To([dial] { return dial->value; }, [dial](float v) { dial->Set(v); }, 1.0f, 1.0f);
    tween->SetTarget(dial).OnUpdate([&] { ++callbacks; }).OnComplete([&] { ++callbacks; }).OnKill([&] {
        ++callbacks;
    });
    Step();
    EXPECT_EQ(dial->writes, 1);
    const int callbacksBefore = callbacks;
    Engine::Object::Destroy(object);
    Step(8);  // the object goes at the end of the first of these frames
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(callbacks, callbacksBefore + 1);  // the update of the frame in which it was still alive
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    // Controls on the dropped tween touch nothing.
    tween->Complete();
    tween->Rewind();
    tween->Kill(true);
    EXPECT_EQ(callbacks, callbacksBefore + 1);

    // A paused tween of a destroyed target goes too.
    GameObject* other = GameObject::Create("Other");
    auto paused = Tweens::Move(other->GetTransform(), Vector3(1, 1, 1), 1.0f);
    paused->Pause();
    Engine::Object::Destroy(other);
    Step(2);
    EXPECT_FALSE(paused->IsActive());
}

TEST_F(TweenTest, ScaledAndUnscaledTime) {
    float unscaled = 0.0f;
    Linear(10.0f);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10.0f, 1.0f)
        ->SetEase(Ease::Linear)
        .SetUpdate(true);
    Engine::Time::SetTimeScale(0.5f);
    Step(2);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FLOAT_EQ(unscaled, 5.0f);
    Engine::Time::SetTimeScale(1.0f);
}

/// Makes a tween from its Update, as game code does in the middle of a frame.
class Starter : public Engine::Component {
public:
    void Update() override {
        if (made)
            return;
        made = true;
        Tweens::To([this] { return value; }, [this](float v) { value = v; }, 4.0f, 1.0f)
            ->SetEase(Ease::Linear);
    }
    bool made = false;
    float value = 0.0f;
};

TEST_F(TweenTest, TweenMadeDuringAFrameFirstMovesInTheNext) {
    auto* starter = GameObject::Create("Starter")->AddComponent<Starter>();
    Step();
    EXPECT_TRUE(starter->made);
    EXPECT_EQ(starter->value, 0.0f);
    Step();
    EXPECT_FLOAT_EQ(starter->value, 1.0f);
}

TEST_F(TweenTest, FailingCallbackIsLoggedAndTheTweenGoesOn) {
    auto tween = Linear(10.0f);
    tween->OnUpdate([] { throw std::runtime_error("no luck"); });
    Step(4);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "no luck"));
    // A setter that throws drops its tween.
    auto broken =
        Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("bad setter"); }, 1.0f, 1.0f);
    Step();
    EXPECT_FALSE(broken->IsActive());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "bad setter"));
}

TEST_F(TweenTest, TransformTweensMoveInWorldOrParentSpaceAndTurnTheShortWay) {
    auto* parent = GameObject::Create("Parent")->GetTransform();
    parent->SetPosition(Vector3(10, 0, 0));
    auto* child = GameObject::Create("Child", parent)->GetTransform();
    Tweens::Move(child, Vector3(12, 0, 0), 1.0f)->SetEase(Ease::Linear);
    auto* other = GameObject::Create("Other", parent)->GetTransform();
    Tweens::LocalMove(other, Vector3(0, 4, 0), 1.0f)->SetEase(Ease::Linear);
    auto* spinner = GameObject::Create("Spinner")->GetTransform();
    spinner->SetEulerAngles(Vector3(0, 350, 0));
    Tweens::Rotate(spinner, Vector3(0, 30, 0), 1.0f)->SetEase(Ease::Linear);
    auto* grower = GameObject::Create("Grower")->GetTransform();
    Tweens::Scale(grower, Vector3(3, 3, 3), 1.0f)->SetEase(Ease::Linear);
    Step(2);
    EXPECT_NEAR(child->Position().x, 11.0f, 1e-4f);
    EXPECT_NEAR(other->Position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(other->LocalPosition().y, 2.0f, 1e-4f);
    EXPECT_NEAR(spinner->EulerAngles().y, 10.0f, 1e-3f);  // 350 -> 390 the short way, halfway
    EXPECT_NEAR(grower->LocalScale().x, 2.0f, 1e-5f);
}

}  // namespace
}  // namespace TweenTests
