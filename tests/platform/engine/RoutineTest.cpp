/*
 * Pins down when engine routines run, wait and end, by starting them on a probe and advancing
 * frames with Tick. The routines write frame numbers or counts into variables of the test, which
 * the test then compares with the expected schedule. A routine's first step runs inside
 * StartCoroutine, so counts include one step before the next tick. Later tests cover how routines
 * end: through their host, a guard object, an exception or a Stop call, including one made while
 * the engine is working on them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/RoutineScheduler.h"
#include "tests/platform/engine/Probe.h"
#include "tests/support/EngineTest.h"

namespace EngineTests {
namespace {

using Engine::GameObject;
using Engine::Routine;
using Engine::Time;

class RoutineTest : public TestSupport::EngineTest {
protected:
    Probe* MakeHost(const std::string& name = "host") {
        GameObject* o = GameObject::Create(name);
        return o->AddComponent<Probe>();
    }
    std::vector<std::string> steps;
};

// The routine keeps only a reference to the vector across its suspensions, so the vector must
// outlive it.
Routine Steps(std::vector<std::string>& out, int count) {
    for (int i = 0; i < count; ++i) {
        out.push_back("step" + std::to_string(i) + "@" + std::to_string(Time::GetFrameCount()));
        co_await Engine::NextFrame{};
    }
    out.push_back("end@" + std::to_string(Time::GetFrameCount()));
}

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOncePerFrame) {
    Tick();  // frame 1
    Probe* host = MakeHost();
    host->StartCoroutine(Steps(steps, 2));
    EXPECT_EQ(steps, (std::vector<std::string>{"step0@1"}));
    // With a count of 2 there are two suspensions: step1 comes in frame 2, and the loop ends in
    // frame 3.
    Tick(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"step0@1", "step1@2", "end@3"}));
}

Routine Inner(std::vector<std::string>& out, int frames) {
    out.push_back("inner start@" + std::to_string(Time::GetFrameCount()));
    for (int i = 0; i < frames; ++i)
        co_await Engine::NextFrame{};
    out.push_back("inner end@" + std::to_string(Time::GetFrameCount()));
}

Routine Outer(std::vector<std::string>& out, int innerFrames) {
    // Awaiting a routine directly runs its first step at once, but the caller goes on only in the
    // frame after the nested one ends.
    co_await Inner(out, innerFrames);
    out.push_back("outer@" + std::to_string(Time::GetFrameCount()));
}

Routine OuterInline(std::vector<std::string>& out) {
    // Inline removes the extra frame: the caller continues in the very step in which the nested
    // routine ends.
    co_await Engine::Inline(Inner(out, 1));
    out.push_back("outer@" + std::to_string(Time::GetFrameCount()));
}

TEST_F(RoutineTest, NestedRoutineResumesItsCallerTheFrameAfterItEnds) {
    Tick();
    Probe* host = MakeHost();
    host->StartCoroutine(Outer(steps, 2));
    // The inner routine starts in frame 1 and waits two frames, so it ends in 3 and the outer one
    // resumes in 4. The fourth tick leaves the clock at frame 5 for the next part.
    Tick(4);
    EXPECT_EQ(steps, (std::vector<std::string>{"inner start@1", "inner end@3", "outer@4"}));

    // A nested routine that ends at once still costs its caller one frame.
    steps.clear();
    host->StartCoroutine(Outer(steps, 0));
    EXPECT_EQ(steps, (std::vector<std::string>{"inner start@5", "inner end@5"}));
    Tick();
    EXPECT_EQ(steps.back(), "outer@6");
}

TEST_F(RoutineTest, InlineNestingGoesOnInTheSameStep) {
    Tick();
    MakeHost()->StartCoroutine(OuterInline(steps));
    Tick();
    EXPECT_EQ(steps, (std::vector<std::string>{"inner start@1", "inner end@2", "outer@2"}));
}

Routine WaitScaled(double& doneAt) {
    co_await Engine::WaitForSeconds(0.5);
    // Both waits note the real clock, so their end times can be compared even while scaled time
    // stands still.
    doneAt = Time::GetRealtimeSinceStartupAsDouble();
}

Routine WaitReal(double& doneAt) {
    co_await Engine::WaitForSecondsRealtime(0.5);
    doneAt = Time::GetRealtimeSinceStartupAsDouble();
}

TEST_F(RoutineTest, ScaledWaitStopsWithTimeScaleZeroRealWaitDoesNot) {
    Tick();
    // A value of -1 means the routine has not got past its wait.
    double scaledAt = -1, realAt = -1;
    Probe* host = MakeHost();
    host->StartCoroutine(WaitScaled(scaledAt));
    host->StartCoroutine(WaitReal(realAt));
    Engine::Time::SetTimeScale(0.0f);
    Tick(60);
    EXPECT_LT(scaledAt, 0.0);
    EXPECT_GE(realAt, 0.5);
    EXPECT_LT(realAt, 0.55);
    Engine::Time::SetTimeScale(1.0f);
    Tick(31);
    // The scaled wait still needs its half second once the scale is back to 1, so it ends more
    // than a second into real time.
    EXPECT_GT(scaledAt, 1.0);
}

// Never ends by itself, so the count is the number of steps it was given, including the one inside
// StartCoroutine.
Routine Forever(int& count) {
    for (;;) {
        ++count;
        co_await Engine::NextFrame{};
    }
}

TEST_F(RoutineTest, RoutineDiesWithItsHostAndWhenTheHostObjectIsDeactivated) {
    Tick();
    int destroyed = 0, deactivated = 0;
    Probe* a = MakeHost("a");
    Probe* b = MakeHost("b");
    a->StartCoroutine(Forever(destroyed));
    b->StartCoroutine(Forever(deactivated));
    Engine::Object::Destroy(a->GetGameObject());
    b->GetGameObject()->SetActive(false);
    Tick(3);
    // `a` still ran in the frame it was destroyed in; the destroy takes effect at the end of that frame.
    EXPECT_EQ(destroyed, 2);
    // Deactivation stops the routine at once, which leaves only the step taken on starting.
    EXPECT_EQ(deactivated, 1);
    // Activating the object again does not revive a routine that deactivation ended; it would have
    // to be started anew.
    b->GetGameObject()->SetActive(true);
    Tick(2);
    EXPECT_EQ(deactivated, 1);
}

// Builds three nested routines, the innermost of which never ends. The lambdas capture nothing and
// take their reference as a parameter, which is kept in the coroutine's own frame.
Routine Chain(int& depthReached, int& after) {
    co_await [](int& d) -> Routine {
        d = 1;
        co_await [](int& d2) -> Routine {
            d2 = 2;
            for (;;)
                co_await Engine::NextFrame{};
        }(d);
    }(depthReached);
    ++after;
}

TEST_F(RoutineTest, GuardDeathCancelsTheWholeChain) {
    Tick();
    Probe* host = MakeHost();
    GameObject* guard = GameObject::Create("guard");
    int depth = 0, after = 0;
    // The second argument ties the routine to another object besides its host; here the guard dies
    // while the host lives on.
    Engine::Coroutine c = host->StartCoroutine(Chain(depth, after), guard);
    // Both nested routines have already started, since each first step runs inside the await that
    // begins it.
    EXPECT_EQ(depth, 2);
    EXPECT_TRUE(c.IsRunning());
    Engine::Object::Destroy(guard);
    Tick(3);
    EXPECT_FALSE(c.IsRunning());
    EXPECT_EQ(after, 0);
    // A count of zero shows that the nested routines went too, and not just the outermost one.
    EXPECT_EQ(Engine::RoutineScheduler::Count(), 0u);
}

Routine Throws(std::vector<std::string>& out) {
    out.push_back("before");
    // The suspension moves the throw out of StartCoroutine and into a later frame's step.
    co_await Engine::NextFrame{};
    throw std::runtime_error("boom");
}

Routine CatchesNested(std::vector<std::string>& out) {
    try {
        co_await Throws(out);
    } catch (const std::runtime_error& e) {
        out.push_back(std::string("caught ") + e.what());
    }
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    Tick();
    Probe* host = MakeHost();
    int other = 0;
    host->StartCoroutine(Throws(steps));
    host->StartCoroutine(Forever(other));
    Tick(2);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "boom"));
    // One step on starting and one for each of two ticks: the other routine's failure cost it
    // nothing.
    EXPECT_EQ(other, 3);
    EXPECT_EQ(Engine::RoutineScheduler::Count(), 1u);

    // A nested routine's exception reaches the routine awaiting it.
    steps.clear();
    host->StartCoroutine(CatchesNested(steps));
    // The nested routine throws in the first tick; the second leaves room for the frame a caller
    // waits after a nested routine ends.
    Tick(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "caught boom"}));
}

Routine UntilThenEndOfFrame(bool& flag, std::vector<std::string>& out) {
    co_await Engine::WaitUntil([&] { return flag; });
    out.push_back("until@" + std::to_string(Time::GetFrameCount()));
    co_await Engine::WaitForEndOfFrame{};
    out.push_back("endOfFrame@" + std::to_string(Time::GetFrameCount()));
}

TEST_F(RoutineTest, WaitUntilChecksEachFrameAndEndOfFrameResumesSameFrame) {
    Tick();
    bool flag = false;
    MakeHost()->StartCoroutine(UntilThenEndOfFrame(flag, steps));
    // Frames 2 and 3 check the condition while the flag is false, so frame 4 is the first that can
    // pass.
    Tick(2);
    EXPECT_TRUE(steps.empty());
    flag = true;
    Tick();
    EXPECT_EQ(steps, (std::vector<std::string>{"until@4", "endOfFrame@4"}));

    // Already true: no wait at all.
    steps.clear();
    MakeHost()->StartCoroutine(UntilThenEndOfFrame(flag, steps));
    // The condition is checked inside StartCoroutine, still in frame 4, but the end-of-frame wait
    // does suspend, so its entry is not there yet.
    EXPECT_EQ(steps, (std::vector<std::string>{"until@4"}));
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefusedAndStopEndsRoutine) {
    Tick();
    Probe* host = MakeHost();
    host->GetGameObject()->SetActive(false);
    int count = 0;
    // A refused start yields a handle that is not running, and the body does not take even its
    // first step.
    EXPECT_FALSE(host->StartCoroutine(Forever(count)).IsRunning());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "inactive"));
    host->GetGameObject()->SetActive(true);
    Engine::Coroutine c = host->StartCoroutine(Forever(count));
    Tick();
    host->StopCoroutine(c);
    Tick(2);
    // One step on starting and one in the tick before the stop. A step from the refused start
    // would have made it 3.
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(c.IsRunning());
}

}  // namespace
}  // namespace EngineTests

namespace EngineTests {
namespace {

// The predicate is taken by value, so the routine owns it while suspended and the caller's
// temporary may go away.
Routine WaitsOn(std::function<bool()> predicate, bool& after) {
    co_await Engine::WaitUntil(std::move(predicate));
    after = true;
}

TEST_F(RoutineTest, ThrowingWaitConditionEndsOnlyItsRoutine) {
    Tick();
    Probe* host = MakeHost();
    int checks = 0, other = 0;
    bool after = false;
    host->StartCoroutine(WaitsOn(
        [&checks]() -> bool {
            // The first check happens inside StartCoroutine and returns false, so the throw falls
            // in the next frame's check.
            if (++checks > 1)
                throw std::runtime_error("condition failed");
            return false;
        },
        after));
    host->StartCoroutine(Forever(other));
    EXPECT_NO_THROW(Tick(3));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "condition failed"));
    EXPECT_FALSE(after);
    // Three ticks but only two checks: after the throw the condition is not evaluated again.
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(other, 4);
    EXPECT_EQ(Engine::RoutineScheduler::Count(), 1u);
}

// The handle is taken by reference because it is assigned only after StartCoroutine returns, when
// the first check has already run.
Routine StopsItselfWhileWaiting(Engine::Coroutine& self, bool& after) {
    int checks = 0;
    // The condition reads the routine's own local after stopping it: the frame must still be there.
    co_await Engine::WaitUntil([&] {
        // On the first check the handle is still empty, so the stop waits for the second.
        if (checks > 0)
            self.Stop();
        // The second check returns true, 2 > 1, so the wait is satisfied just as the routine is
        // stopped; the stop must win and the line after the wait must not run.
        return ++checks > 1;
    });
    after = true;
}

TEST_F(RoutineTest, WaitConditionThatStopsItsOwnRoutineEndsIt) {
    Tick();
    Engine::Coroutine self;
    bool after = false;
    self = MakeHost()->StartCoroutine(StopsItselfWhileWaiting(self, after));
    Tick(2);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_FALSE(after);
    EXPECT_EQ(Engine::RoutineScheduler::Count(), 0u);
}

/// Stops another routine when destroyed, as a routine's local that owns a task would.
struct StopsWhenDestroyed {
    Engine::Coroutine target;
    ~StopsWhenDestroyed() { target.Stop(); }
};

Routine HoldsStopper(Engine::Coroutine target) {
    // The stopper lives in the coroutine frame, so its destructor runs when the engine destroys
    // the suspended routine.
    StopsWhenDestroyed stopper{target};
    for (;;)
        co_await Engine::NextFrame{};
}

TEST_F(RoutineTest, DeactivationStopsEveryHostedRoutineEvenWhenADyingOneStopsAnother) {
    Tick();
    Probe* host = MakeHost("host");
    Probe* elsewhere = MakeHost("elsewhere");
    int other = 0, hosted = 0;
    Engine::Coroutine otherRoutine = elsewhere->StartCoroutine(Forever(other));
    host->StartCoroutine(HoldsStopper(otherRoutine));
    Engine::Coroutine second = host->StartCoroutine(Forever(hosted));
    // Ending the first hosted routine runs the stopper, which ends a routine of another host in
    // the middle of this call. The set of routines therefore changes while the host's own are
    // being stopped, and the second hosted one must not be skipped.
    host->GetGameObject()->SetActive(false);
    EXPECT_FALSE(otherRoutine.IsRunning());
    EXPECT_FALSE(second.IsRunning());
    Tick(2);
    EXPECT_EQ(hosted, 1);
    EXPECT_EQ(Engine::RoutineScheduler::Count(), 0u);
}

}  // namespace
}  // namespace EngineTests
