/*
 * Checks how queued presses, moves and releases turn into the finger list that a frame sees, and
 * when a tap is raised from them. A test queues raw input by pointer id, calls Tick to run a
 * frame, then reads the list, so nothing queued shows before the next Tick. Fingers is static
 * state shared between tests, and the fixture therefore resets it on both sides of a test. The
 * fixture's TouchInput component is the switch: with it disabled or destroyed, the list stays
 * empty.
 */
#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/touch/Fingers.h"
#include "platform/touch/TouchInput.h"
#include "tests/support/EngineTest.h"

namespace TouchTests {
namespace {

using Engine::Vector2;
using Touch::Finger;
using Touch::Fingers;

class FingersTest : public TestSupport::EngineTest {
protected:
    // The density of 200 is the base of the scaled delta figures below. One frame runs before a
    // test queues anything.
    FingersTest() {
        Fingers::Reset();
        Engine::Screen::SetDpi(200.0f);
        input = Engine::GameObject::Create("Touch")->AddComponent<Touch::TouchInput>();
        Tick();
    }
    ~FingersTest() override { Fingers::Reset(); }

    // Lists the indices of fingers still on the screen. It reads Touching() and not All(), so a
    // finger in its last, lifted frame is left out.
    std::vector<int> Indices() {
        std::vector<int> out;
        for (const Finger& f : Fingers::Touching())
            out.push_back(f.index);
        return out;
    }

    Touch::TouchInput* input;
};

TEST_F(FingersTest, FingerGoesDownForOneFrameThenMovesWithItsDelta) {
    Fingers::QueuePress(7, Vector2(100, 200));
    Tick();
    ASSERT_EQ(Fingers::All().size(), 1u);
    // This is a copy of the list entry and does not follow the finger, which is why it is read
    // again after the next Tick.
    Finger f = Fingers::All()[0];
    EXPECT_EQ(f.index, 0);
    EXPECT_TRUE(f.down);
    EXPECT_EQ(f.screenPosition, Vector2(100, 200));
    EXPECT_EQ(f.ScreenDelta(), Vector2(0, 0));

    Fingers::QueueMove(7, Vector2(110, 190));
    Fingers::QueueMove(7, Vector2(120, 180));  // only the last position between frames counts
    Tick();
    f = Fingers::All()[0];
    EXPECT_FALSE(f.down);
    EXPECT_EQ(f.screenPosition, Vector2(120, 180));
    // The delta runs from the previous frame's position: 120 - 100 = 20 and 180 - 200 = -20.
    // Measured from the skipped move at (110, 190) it would be (10, -10).
    EXPECT_EQ(f.ScreenDelta(), Vector2(20, -20));
    // A frame without a move must bring the delta back to zero, or a resting finger would keep
    // dragging.
    Tick();
    EXPECT_EQ(Fingers::All()[0].ScreenDelta(), Vector2(0, 0));
}

TEST_F(FingersTest, ScaledDeltaFollowsTheScreenDensity) {
    Fingers::QueuePress(1, Vector2(0, 0));
    Tick();
    Fingers::QueueMove(1, Vector2(10, 0));
    Engine::Screen::SetDpi(100.0f);
    Tick();
    // At half the fixture's density a pixel covers twice the distance, so 10 pixels count as 10 *
    // 200 / 100 = 20. The density is read when ScaledDelta is called: the change to 0 below takes
    // effect without another Tick.
    EXPECT_EQ(Fingers::All()[0].ScaledDelta(), Vector2(20, 0));
    Engine::Screen::SetDpi(0.0f);  // unknown density: pixels as they are
    EXPECT_EQ(Fingers::All()[0].ScaledDelta(), Vector2(10, 0));
}

TEST_F(FingersTest, IndicesGoToTheLowestFreeSlotAndStayWithTheirFinger) {
    Fingers::QueuePress(10, Vector2(1, 1));
    Fingers::QueuePress(20, Vector2(2, 2));
    Tick();
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1}));
    Fingers::QueueRelease(10, Vector2(1, 1));
    Tick();
    EXPECT_EQ(Indices(), (std::vector<int>{1}));
    // The id is the caller's number and the index is the slot. Finger 20 keeps slot 1 although
    // slot 0 is now free.
    EXPECT_EQ(Fingers::FindByIndex(1)->id, 20);
    // The lookup by index already gives null in the frame that reports the lift.
    EXPECT_EQ(Fingers::FindByIndex(0), nullptr);
    Fingers::QueuePress(30, Vector2(3, 3));
    Tick();
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1}));
    // The new finger takes the freed slot 0 and not a new slot 2.
    EXPECT_EQ(Fingers::FindByIndex(0)->id, 30);
}

TEST_F(FingersTest, LiftedFingerStaysForItsLastFrameMarkedUp) {
    Fingers::QueuePress(1, Vector2(5, 5));
    Tick();
    Fingers::QueueRelease(1, Vector2(6, 6));
    Tick();
    ASSERT_EQ(Fingers::All().size(), 1u);
    EXPECT_TRUE(Fingers::All()[0].up);
    EXPECT_EQ(Fingers::All()[0].screenPosition, Vector2(6, 6));
    // In the frame of the lift the finger is in All() but no longer in Touching(). Code that must
    // react to a lift has to read All().
    EXPECT_TRUE(Fingers::Touching().empty());
    Tick();
    EXPECT_TRUE(Fingers::All().empty());
}

TEST_F(FingersTest, TapIsAShortPressThatStaysPut) {
    struct Case {
        const char* what;
        int heldFrames;  // at 60 Hz
        Vector2 end;
        bool tap;
    };
    // Both time and distance count. Six frames are 0.1 s and twenty about 0.33 s; (130, 120) is
    // about 36 pixels from the press and (100, 160) is 60.
    const Case cases[] = {
        {"down and up between two frames", 0, Vector2(100, 100), true},
        {"short and still", 6, Vector2(100, 100), true},
        {"short, moved a little", 6, Vector2(130, 120), true},
        {"short, moved far", 6, Vector2(100, 160), false},
        {"held too long", 20, Vector2(100, 100), false},
    };
    int taps = 0;
    Vector2 tappedAt;
    Fingers::OnFingerTap().Add([&](const Finger& f) {
        ++taps;
        tappedAt = f.screenPosition;
    });
    for (const Case& c : cases) {
        taps = 0;
        Fingers::QueuePress(1, Vector2(100, 100));
        // With zero held frames the press and release are queued into the same Tick, which must
        // still give one tap.
        if (c.heldFrames > 0)
            Tick(c.heldFrames);
        Fingers::QueueRelease(1, c.end);
        Tick();
        EXPECT_EQ(taps, c.tap ? 1 : 0) << c.what;
        if (c.tap) {
            // A tap reports where the finger was lifted, not where it was pressed.
            EXPECT_EQ(tappedAt, c.end) << c.what;
        }
        // One more frame drops the lifted finger from the list, so the next case can press id 1
        // again as a new finger.
        Tick();
    }
}

TEST_F(FingersTest, TappedFingerIsStillInTheListWithItsIndexWhenTheTapArrives) {
    Fingers::QueuePress(10, Vector2(1, 1));
    Fingers::QueuePress(20, Vector2(400, 400));
    Tick();
    std::vector<Finger> seen;
    // The handler looks the finger up in the list while the tap is being raised, so the list must
    // be filled before handlers run and must still hold the lifted finger with its index.
    Fingers::OnFingerTap().Add([&](const Finger& tapped) {
        for (const Finger& f : Fingers::All()) {
            if (f.index == tapped.index && f.id == tapped.id)
                seen.push_back(f);
        }
    });
    Fingers::QueueRelease(20, Vector2(400, 400));  // the second finger taps; the first stays
    Tick();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].index, 1);
    EXPECT_TRUE(seen[0].up);
    EXPECT_EQ(Fingers::FindByIndex(0)->id, 10);
}

TEST_F(FingersTest, TapHandlerRemovedDuringTheRaiseIsNotCalled) {
    int first = 0, second = 0;
    int secondId = 0;
    // The lambda captures secondId by reference because the second handler is added only
    // afterwards. By the time of the tap the variable holds the real id, and the first handler
    // runs first and removes the second in the middle of the raise.
    Fingers::OnFingerTap().Add([&](const Finger&) {
        ++first;
        Fingers::OnFingerTap().Remove(secondId);
    });
    secondId = Fingers::OnFingerTap().Add([&](const Finger&) { ++second; });
    Fingers::QueuePress(1, Vector2(1, 1));
    Fingers::QueueRelease(1, Vector2(1, 1));
    Tick();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(FingersTest, SwitchedOffInputReportsNoFingersAndNoTaps) {
    int taps = 0;
    Fingers::OnFingerTap().Add([&](const Finger&) { ++taps; });
    Fingers::QueuePress(1, Vector2(50, 50));
    Tick();
    input->SetEnabled(false);
    // The release arrives while input is off, so it is not kept back to become a tap later.
    Fingers::QueueRelease(1, Vector2(50, 50));
    Tick();
    EXPECT_TRUE(Fingers::All().empty());
    EXPECT_EQ(taps, 0);
    Fingers::QueuePress(2, Vector2(60, 60));
    Tick();
    EXPECT_TRUE(Fingers::All().empty());
    input->SetEnabled(true);
    Tick();
    // The finger that went down while switched off is held, not new.
    ASSERT_EQ(Fingers::All().size(), 1u);
    EXPECT_EQ(Fingers::All()[0].id, 2);
    EXPECT_FALSE(Fingers::All()[0].down);
    EXPECT_EQ(Fingers::All()[0].index, 0);
}

TEST_F(FingersTest, WithoutAnyInputComponentNothingIsReported) {
    Engine::Object::Destroy(input->GetGameObject());
    Tick();
    Fingers::QueuePress(1, Vector2(1, 1));
    Tick();
    EXPECT_TRUE(Fingers::All().empty());
    EXPECT_EQ(Touch::TouchInput::Find(), nullptr);
}

TEST_F(FingersTest, OverUiIsAskedOfTheUiLayerAtThePressAndNow) {
    Fingers::SetOverUiTest([](Vector2 p) { return p.y > 900.0f; });
    Fingers::QueuePress(1, Vector2(100, 950));
    Tick();
    EXPECT_TRUE(Fingers::All()[0].startedOverGui);
    // startedOverGui is fixed at the press, while IsOverGui asks about the present position. After
    // the move to y = 500 the two differ.
    EXPECT_TRUE(Fingers::All()[0].IsOverGui());
    Fingers::QueueMove(1, Vector2(100, 500));
    Tick();
    EXPECT_TRUE(Fingers::All()[0].startedOverGui);
    EXPECT_FALSE(Fingers::All()[0].IsOverGui());
    Fingers::SetOverUiTest(nullptr);
    // With no test installed, no point counts as over the UI.
    EXPECT_FALSE(Fingers::IsOverUi(Vector2(100, 950)));
}

TEST_F(FingersTest, RayGoesFromTheCameraThroughTheFingersPoint) {
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->GetTransform()->SetPosition(Engine::Vector3(0, 0, -10));
    Fingers::QueuePress(1, Vector2(270, 960));  // top centre of the 540 x 960 screen
    Tick();
    Engine::Ray ray = Fingers::All()[0].GetRay(*camera);
    // The orthographic size is half the view height, so the top edge lies 5 units above the camera
    // and x = 270 is the middle of the width. Orthographic rays are parallel, hence the direction
    // stays +z away from the centre too.
    EXPECT_NEAR(ray.origin.x, 0.0f, 1e-4f);
    EXPECT_NEAR(ray.origin.y, 5.0f, 1e-4f);
    EXPECT_NEAR(ray.direction.z, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace TouchTests
