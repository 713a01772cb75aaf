#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "tests/platform/engine/Probe.h"
#include "tests/support/EngineTest.h"

namespace EngineTests {
namespace {

using Engine::Routine;
using Engine::Time;
using Strings = std::vector<std::string>;

/// Runs its action in Update.
class UpdateAction : public Engine::Component {
public:
    void Update() override {
        if (action)
            action();
    }
    std::function<void()> action;
};

class RoutineTimingTest : public TestSupport::EngineTest {
protected:
    Probe* MakeHost() { return Engine::GameObject::Create("host")->AddComponent<Probe>(); }
};

template <class Wait>
Routine WaitThenNote(double seconds, std::int64_t& resumedAt) {
    co_await Wait(seconds);
    resumedAt = Time::GetFrameCount();
}

struct TimedWaitCase {
    const char* name;
    float frameStep;
    double seconds;
    float timeScale;
    std::int64_t framesScaled;  ///< frames after the one it starts in, for WaitForSeconds
    std::int64_t framesReal;    ///< the same for WaitForSecondsRealtime
};

// A timed wait resumes in the first frame whose time is at or past its end: never a frame early, never one
// late. Scaled time follows the time scale and the longest step a frame may take; real time follows the
// clock alone.
TEST_F(RoutineTimingTest, TimedWaitsResumeInTheFirstFrameAtOrPastTheirEnd) {
    const TimedWaitCase cases[] = {
        {"sixtieths", 1.0f / 60.0f, 0.5, 1.0f, 30, 30},
        {"end on a frame's time", 0.25f, 1.0, 1.0f, 4, 4},
        {"end between two frames", 0.125f, 0.3, 1.0f, 3, 3},
        {"zero seconds", 0.25f, 0.0, 1.0f, 1, 1},
        {"half speed", 0.25f, 1.0, 0.5f, 8, 4},
        {"stopped time", 0.25f, 1.0, 0.0f, -1, 4},
        {"steps longer than a frame may take", 1.0f, 1.0, 1.0f, 3, 1},
    };
    for (const TimedWaitCase& c : cases) {
        Tick(1, c.frameStep);
        Time::SetTimeScale(c.timeScale);
        const std::int64_t start = Time::GetFrameCount();
        std::int64_t scaledAt = -1, realAt = -1;
        Probe* host = MakeHost();
        host->StartCoroutine(WaitThenNote<Engine::WaitForSeconds>(c.seconds, scaledAt));
        host->StartCoroutine(WaitThenNote<Engine::WaitForSecondsRealtime>(c.seconds, realAt));
        for (int frame = 0; frame < 40; ++frame)
            Tick(1, c.frameStep);
        EXPECT_EQ(scaledAt, c.framesScaled < 0 ? -1 : start + c.framesScaled) << c.name;
        EXPECT_EQ(realAt, start + c.framesReal) << c.name;
        Time::SetTimeScale(1.0f);
        Engine::Object::DestroyImmediate(host->GetGameObject());
    }
}

Routine EndsAfter(int frames, Strings& out) {
    for (int i = 0; i < frames; ++i)
        co_await Engine::NextFrame{};
    out.push_back("awaited ended@" + std::to_string(Time::GetFrameCount()));
}

Routine EndsAtEndOfFrame(Strings& out) {
    co_await Engine::NextFrame{};
    co_await Engine::WaitForEndOfFrame{};
    out.push_back("awaited ended@" + std::to_string(Time::GetFrameCount()));
}

Routine Awaits(Engine::Coroutine awaited, Strings& out) {
    out.push_back("awaiting@" + std::to_string(Time::GetFrameCount()));
    co_await awaited;
    out.push_back("resumed@" + std::to_string(Time::GetFrameCount()));
}

Routine StartsAndAwaits(Probe* host, Strings& out) {
    Engine::Coroutine awaited = host->StartCoroutine(EndsAfter(2, out));
    co_await Awaits(awaited, out);
}

// Awaiting a started routine resumes the awaiting one in the frame after the awaited one ended, whichever
// of the two the engine resumes first and however the awaited one ends.
TEST_F(RoutineTimingTest, AwaitingAStartedRoutineResumesTheFrameAfterItEnds) {
    Tick();
    Probe* host = MakeHost();

    Strings out;
    Engine::Coroutine awaited = host->StartCoroutine(EndsAfter(2, out));
    host->StartCoroutine(Awaits(awaited, out));  // resumed after the awaited one within a frame
    Tick(4);
    EXPECT_EQ(out, (Strings{"awaiting@1", "awaited ended@3", "resumed@4"}));

    out.clear();
    host->StartCoroutine(StartsAndAwaits(host, out));  // resumed before the awaited one within a frame
    Tick(4);
    EXPECT_EQ(out, (Strings{"awaiting@5", "awaited ended@7", "resumed@8"}));

    out.clear();
    awaited = host->StartCoroutine(EndsAtEndOfFrame(out));
    host->StartCoroutine(Awaits(awaited, out));
    Tick(3);
    EXPECT_EQ(out, (Strings{"awaiting@9", "awaited ended@10", "resumed@11"}));

    // Stopped during a frame's Update: ended in that frame.
    out.clear();
    int count = 0;
    auto* stopper = Engine::GameObject::Create("stopper")->AddComponent<UpdateAction>();
    awaited = host->StartCoroutine([](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await Engine::NextFrame{};
        }
    }(count));
    host->StartCoroutine(Awaits(awaited, out));
    Tick();
    stopper->action = [&] {
        awaited.Stop();
        stopper->action = nullptr;
    };
    Tick(2);
    EXPECT_EQ(out, (Strings{"awaiting@12", "resumed@15"}));

    // Ended in an earlier frame: no wait at all.
    out.clear();
    host->StartCoroutine(Awaits(awaited, out));
    EXPECT_EQ(out, (Strings{"awaiting@15", "resumed@15"}));
}

}  // namespace
}  // namespace EngineTests
