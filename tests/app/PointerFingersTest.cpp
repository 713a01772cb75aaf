/*
 * Checks how mouse buttons, motion, the wheel and Ctrl become one or two fingers. The recorder
 * supplies the sink that receives the presses, moves and releases, keeping both the order of the
 * calls and the places of the fingers now down. The tests compare either of these after a series
 * of pointer events on a 540 by 960 screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/PointerFingers.h"

namespace AppTests {
namespace {

using App::PointerFingers;
using Engine::Vector2;

/// Records what the pointer sends: the fingers down now and every call in order.
struct Recorder {
    // The handlers hold this recorder's address, so it must outlive the pointer that uses them. No
    // wheel handler is set; the one test that needs it adds its own.
    PointerFingers::Sink Sink() {
        return {[this](std::int64_t id, Vector2 p) { Log("press", id, p), down[id] = p; },
                [this](std::int64_t id, Vector2 p) { Log("move", id, p), down[id] = p; },
                [this](std::int64_t id, Vector2 p) { Log("release", id, p), down.erase(id); }};
    }
    // The position is left out of the log, so the call lists compare only the kind and the finger;
    // places are checked through `down`.
    void Log(const char* what, std::int64_t id, Vector2) {
        calls.push_back(std::string(what) + " " + std::to_string(id));
    }
    // Uses at(), which throws for a finger that is not down, where operator[] would add one at a
    // default place and give a false distance.
    float Spread() const {
        return Vector2::Distance(down.at(PointerFingers::PrimaryId), down.at(PointerFingers::SecondId));
    }
    std::map<std::int64_t, Vector2> down;
    std::vector<std::string> calls;
};

class PointerFingersTest : public ::testing::Test {
protected:
    // The recorder is declared before the pointer and so is built first and destroyed last, as the
    // sink requires.
    PointerFingersTest() : pointer(recorder.Sink()) { pointer.SetScreenSize(540, 960); }
    Recorder recorder;
    PointerFingers pointer;
};

TEST_F(PointerFingersTest, LeftButtonIsOneFinger) {
    pointer.ButtonDown(PointerFingers::Button::Left, Vector2(100, 200), false);
    pointer.Move(Vector2(110, 210));
    EXPECT_EQ(recorder.down.size(), 1u);
    EXPECT_EQ(recorder.down[PointerFingers::PrimaryId], Vector2(110, 210));
    pointer.ButtonUp(PointerFingers::Button::Left, Vector2(120, 220));
    EXPECT_TRUE(recorder.down.empty());
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"press -1", "move -1", "release -1"}));
}

TEST_F(PointerFingersTest, CtrlDragAddsAFingerMirroredAboutTheCentre) {
    pointer.ButtonDown(PointerFingers::Button::Left, Vector2(370, 480), true);
    ASSERT_EQ(recorder.down.size(), 2u);
    // The centre is (270, 480), so the mirror of x = 370 is 2 * 270 - 370 = 170; y lies on the
    // centre and stays.
    EXPECT_EQ(recorder.down[PointerFingers::SecondId], Vector2(170, 480));
    pointer.Move(Vector2(470, 480));  // away from the centre: the fingers spread
    // The mirror of 470 is 70, and 470 - 70 = 400.
    EXPECT_FLOAT_EQ(recorder.Spread(), 400.0f);
    pointer.Move(Vector2(270, 580));  // round the centre: they turn
    // Now x is on the centre and y is mirrored: 2 * 480 - 580 = 380.
    EXPECT_EQ(recorder.down[PointerFingers::SecondId], Vector2(270, 380));
    pointer.ModifierChanged(false);  // Ctrl let go mid-drag: back to one finger
    EXPECT_EQ(recorder.down.size(), 1u);
    pointer.ModifierChanged(true);
    EXPECT_EQ(recorder.down.size(), 2u);
    pointer.ButtonUp(PointerFingers::Button::Left, Vector2(270, 580));
    EXPECT_TRUE(recorder.down.empty());
}

TEST_F(PointerFingersTest, RightButtonWithTheWheelPinchesAndSidewaysMotionTwists) {
    pointer.ButtonDown(PointerFingers::Button::Right, Vector2(200, 300), false);
    ASSERT_EQ(recorder.down.size(), 2u);
    EXPECT_FLOAT_EQ(recorder.Spread(), 2 * PointerFingers::StartRadius);
    pointer.Wheel(2.0f);
    // Each wheel step scales the spread by 1.1, so two steps give 1.1 * 1.1 = 1.21; the same steps
    // back restore it.
    EXPECT_NEAR(recorder.Spread(), 2 * PointerFingers::StartRadius * 1.21f, 1e-3f);
    pointer.Wheel(-2.0f);
    EXPECT_NEAR(recorder.Spread(), 2 * PointerFingers::StartRadius, 1e-3f);
    pointer.Move(Vector2(380, 300));  // 180 px sideways: a quarter turn
    // The line from the first finger to the second now points straight up, and its length is
    // unchanged: a twist does not pinch.
    Vector2 d = recorder.down[PointerFingers::SecondId] - recorder.down[PointerFingers::PrimaryId];
    EXPECT_NEAR(d.x, 0.0f, 1e-3f);
    EXPECT_NEAR(d.y, 2 * PointerFingers::StartRadius, 1e-3f);
    pointer.ButtonUp(PointerFingers::Button::Right, Vector2(380, 300));
    EXPECT_TRUE(recorder.down.empty());
}

TEST_F(PointerFingersTest, WheelAloneSendsNoFingersAndSecondButtonsDoNothing) {
    pointer.Wheel(3.0f);
    EXPECT_TRUE(recorder.calls.empty());
    pointer.ButtonDown(PointerFingers::Button::Left, Vector2(10, 10), false);
    // The left button's drag is under way, so the right press adds no pair, the wheel has nothing
    // to pinch, and the right release must not lift the left button's finger.
    pointer.ButtonDown(PointerFingers::Button::Right, Vector2(10, 10), false);
    pointer.Wheel(1.0f);
    EXPECT_EQ(recorder.down.size(), 1u);
    pointer.ButtonUp(PointerFingers::Button::Right, Vector2(10, 10));
    EXPECT_EQ(recorder.down.size(), 1u);
}

TEST_F(PointerFingersTest, WheelWithoutTheRightButtonGoesToTheWheelAtThePointer) {
    std::vector<std::pair<Vector2, float>> wheel;
    PointerFingers::Sink sink = recorder.Sink();
    sink.wheel = [&](Vector2 p, float steps) { wheel.emplace_back(p, steps); };
    PointerFingers withWheel(sink);
    withWheel.Move(Vector2(40, 50));
    withWheel.Wheel(1.5f);
    // A turn of zero steps is not passed on, which the count of two below confirms.
    withWheel.Wheel(0.0f);
    withWheel.ButtonDown(PointerFingers::Button::Left, Vector2(60, 70), false);
    withWheel.Wheel(-1.0f);  // zooming mid-drag
    withWheel.ButtonUp(PointerFingers::Button::Left, Vector2(60, 70));
    withWheel.ButtonDown(PointerFingers::Button::Right, Vector2(80, 90), false);
    withWheel.Wheel(2.0f);  // the right button's pinch takes it
    ASSERT_EQ(wheel.size(), 2u);
    EXPECT_EQ(wheel[0], std::make_pair(Vector2(40, 50), 1.5f));
    // The place comes from the button press at (60, 70), not from the earlier move: a press also
    // updates where the pointer is.
    EXPECT_EQ(wheel[1], std::make_pair(Vector2(60, 70), -1.0f));
}

TEST_F(PointerFingersTest, ReleaseAllLiftsWhateverIsDown) {
    pointer.ButtonDown(PointerFingers::Button::Left, Vector2(300, 300), true);
    pointer.ReleaseAll();
    EXPECT_TRUE(recorder.down.empty());
    pointer.ButtonUp(PointerFingers::Button::Left, Vector2(300, 300));  // nothing left to lift
    // Two presses and two releases; the button's own release after ReleaseAll adds no fifth call.
    EXPECT_EQ(recorder.calls.size(), 4u);
}

}  // namespace
}  // namespace AppTests
