#include "game/devpanel/FPSCounter.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/devpanel/FPSDisplay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Text.h"
#include "tests/support/EngineTest.h"

namespace DevPanelTests {
namespace {

/// A counter with its display and three labels on one object; the test feeds it frame times.
class FPSCounterTest : public TestSupport::EngineTest {
protected:
    FPSCounterTest() {
        auto* object = Engine::GameObject::Create("FPS", nullptr, Engine::GameObject::TransformKind::Rect);
        counter = object->AddComponent<FPSCounter>();
        display = object->AddComponent<FPSDisplay>();
        display->averageFPSLabel = Label("Average");
        display->highestFPSLabel = Label("Highest");
        display->lowestFPSLabel = Label("Lowest");
    }

    Widgets::Text* Label(const std::string& name) {
        auto* o = Engine::GameObject::Create(name, nullptr, Engine::GameObject::TransformKind::Rect);
        return o->AddComponent<Widgets::Text>();
    }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i)
            counter->AddFrame(seconds);
        display->Update();
    }
    /// Average, highest and lowest as the labels show them.
    std::string Labels() const {
        return display->averageFPSLabel->GetText() + " " + display->highestFPSLabel->GetText() + " " +
               display->lowestFPSLabel->GetText();
    }

    FPSCounter* counter = nullptr;
    FPSDisplay* display = nullptr;
};

// Until the ring is full the unwritten samples count as 0: the lowest reads 0 and the average is short.
TEST_F(FPSCounterTest, ASteadyFrameTimeAgreesOnceTheRingIsFull) {
    Frames(30, 0.02f);
    EXPECT_EQ(counter->HighestFPS(), 50);
    EXPECT_EQ(counter->LowestFPS(), 0);
    EXPECT_EQ(counter->AverageFPS(), 25);
    EXPECT_EQ(Labels(), "25 50 00");
    Frames(29, 0.02f);
    EXPECT_EQ(display->lowestFPSLabel->GetText(), "00");
    Frames(1, 0.02f);
    EXPECT_EQ(Labels(), "50 50 50");
    // A slow frame shows at once in the lowest and the average, and leaves the ring after 60 frames.
    Frames(1, 0.125f);
    EXPECT_EQ(counter->LowestFPS(), 8);
    EXPECT_EQ(counter->AverageFPS(), (59 * 50 + 8) / 60);
    Frames(59, 0.02f);
    EXPECT_EQ(counter->LowestFPS(), 8);
    Frames(1, 0.02f);
    EXPECT_EQ(Labels(), "50 50 50");
}

// A frame time of 0 or less, or not a number, has no rate and changes nothing; a rate beyond the integer
// range is held at the largest integer rather than overflowing the conversion; the whole part of a rate is
// kept.
TEST_F(FPSCounterTest, FrameTimesWithoutARateAreSkippedAndHugeRatesAreClamped) {
    counter->frameRange = 2;
    Frames(2, 0.5f);
    ASSERT_EQ(counter->AverageFPS(), 2);
    const float skipped[] = {0.0f, -0.016f, -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()};
    for (float seconds : skipped) {
        SCOPED_TRACE(seconds);
        Frames(1, seconds);
        EXPECT_EQ(counter->AverageFPS(), 2);
        EXPECT_EQ(counter->HighestFPS(), 2);
        EXPECT_EQ(counter->LowestFPS(), 2);
    }
    const struct {
        float seconds;
        int rate;
    } rates[] = {
        {0.3f, 3},
        {1e-12f, std::numeric_limits<int>::max()},
        {std::numeric_limits<float>::denorm_min(), std::numeric_limits<int>::max()},
        {std::numeric_limits<float>::infinity(), 0},
    };
    for (const auto& r : rates) {
        SCOPED_TRACE(r.seconds);
        Frames(2, r.seconds);
        EXPECT_EQ(counter->HighestFPS(), r.rate);
        EXPECT_EQ(counter->LowestFPS(), r.rate);
        EXPECT_EQ(counter->AverageFPS(), r.rate);
    }
}

TEST_F(FPSCounterTest, TheLabelsHoldTwoDigitsUnlessUnlimited) {
    counter->frameRange = 1;
    const struct {
        float seconds;
        const char* clamped;
        const char* unlimited;
    } cases[] = {{1.0f / 128.0f, "99", "128"}, {0.25f, "04", "4"}, {1e-12f, "99", "2147483647"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unlimited);
        display->isUnlimit = false;
        Frames(1, c.seconds);
        EXPECT_EQ(Labels(), std::string(c.clamped) + " " + c.clamped + " " + c.clamped);
        display->isUnlimit = true;
        Frames(0, c.seconds);
        EXPECT_EQ(Labels(), std::string(c.unlimited) + " " + c.unlimited + " " + c.unlimited);
    }
    EXPECT_EQ(FPSDisplay::stringsFrom00To99().front(), "00");
    EXPECT_EQ(FPSDisplay::stringsFrom00To99()[7], "07");
    EXPECT_EQ(FPSDisplay::stringsFrom00To99().back(), "99");
}

// A ring size below 1 counts as 1, and a new size starts a fresh ring.
TEST_F(FPSCounterTest, TheRingFollowsItsSize) {
    counter->frameRange = 0;
    Frames(1, 0.125f);
    EXPECT_EQ(counter->frameRange, 1);
    EXPECT_EQ(Labels(), "08 08 08");
    counter->frameRange = 4;
    Frames(1, 0.0625f);
    EXPECT_EQ(counter->HighestFPS(), 16);
    EXPECT_EQ(counter->LowestFPS(), 0);
    EXPECT_EQ(counter->AverageFPS(), 4);
}

// In the frame loop the counter reads the frame's unscaled time: a stopped game still shows its frame rate.
TEST_F(FPSCounterTest, TheEngineFrameCountsItsUnscaledTime) {
    Engine::Time::SetTimeScale(0.0f);
    counter->frameRange = 1;
    Tick(2, 1.0f / 32.0f);
    EXPECT_EQ(Labels(), "32 32 32");
    Engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace DevPanelTests
