#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/touch/CameraZoom.h"
#include "platform/touch/Fingers.h"
#include "platform/touch/MultiFingerGesture.h"
#include "platform/touch/PitchYaw.h"
#include "platform/touch/TouchInput.h"
#include "tests/support/EngineTest.h"

namespace TouchTests {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Touch::Fingers;

/// A pivot with the gesture and pitch-yaw components and a camera under it with the zoom, as a colouring
/// scene sets them up; densities such that scaled pixels are pixels.
class CameraRigTest : public TestSupport::EngineTest {
protected:
    CameraRigTest() {
        Fingers::Reset();
        Engine::Screen::SetDpi(Fingers::ReferenceDpi);
        Engine::GameObject::Create("Touch")->AddComponent<Touch::TouchInput>();
        auto* pivot = Engine::GameObject::Create("Pivot");
        gesture = pivot->AddComponent<Touch::MultiFingerGesture>();
        pitchYaw = pivot->AddComponent<Touch::PitchYaw>();
        auto* cameraObject = Engine::GameObject::Create("Camera", pivot->GetTransform());
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        zoom = cameraObject->AddComponent<Touch::CameraZoom>();
        zoom->SetZoomMin(5.0f);
        zoom->SetZoomMax(40.0f);
        zoom->SetZoom(20.0f);
        Tick();
    }
    ~CameraRigTest() override { Fingers::Reset(); }

    Touch::MultiFingerGesture* gesture;
    Touch::PitchYaw* pitchYaw;
    Engine::Camera* camera;
    Touch::CameraZoom* zoom;
};

TEST_F(CameraRigTest, GestureMeasuresTheFingersTakingPartOncePerFrame) {
    Fingers::SetOverUiTest([](Vector2 p) { return p.y > 900.0f; });
    Fingers::QueuePress(1, Vector2(100, 100));
    Fingers::QueuePress(2, Vector2(300, 100));
    Fingers::QueuePress(3, Vector2(200, 950));  // on the palette: no part in the gesture
    Tick();
    EXPECT_EQ(gesture->Current().fingerCount, 2);
    EXPECT_FLOAT_EQ(gesture->Current().pinchRatio, 1.0f);

    Fingers::QueueMove(1, Vector2(50, 110));  // the two spread from 200 to 300 apart
    Fingers::QueueMove(2, Vector2(350, 110));
    Fingers::QueueMove(3, Vector2(200, 500));
    Tick();
    const auto& now = gesture->Current();
    EXPECT_EQ(now.fingerCount, 2);
    EXPECT_EQ(now.scaledDelta, Vector2(0, 10));
    EXPECT_NEAR(now.pinchRatio, 200.0f / 300.0f, 1e-5f);

    gesture->SetIgnoreUpdate(true);  // a stroke holds the rig within the frame it starts
    EXPECT_EQ(gesture->Current().fingerCount, 0);
    EXPECT_EQ(gesture->Current().scaledDelta, Vector2(0, 0));
    EXPECT_FLOAT_EQ(gesture->Current().pinchRatio, 1.0f);
}

TEST_F(CameraRigTest, OneFingerDragTurnsThePivotWhatWritesTheAnglesTakesEffectInTheFrame) {
    pitchYaw->SetPitchSensitivity(0.5f);
    pitchYaw->SetYawSensitivity(0.25f);
    Fingers::QueuePress(1, Vector2(100, 100));
    Tick();
    Fingers::QueueMove(1, Vector2(140, 80));
    Tick();
    EXPECT_FLOAT_EQ(pitchYaw->Yaw(), 10.0f);
    EXPECT_FLOAT_EQ(pitchYaw->Pitch(), 10.0f);
    EXPECT_TRUE(Engine::ApproximatelyEqual(pitchYaw->GetTransform()->LocalRotation(),
                                           Engine::Quaternion::Euler(10.0f, 10.0f, 0.0f)));

    Fingers::QueuePress(2, Vector2(300, 300));  // a second finger: a pinch, not a turn
    Fingers::QueueMove(1, Vector2(200, 80));
    Tick();
    EXPECT_FLOAT_EQ(pitchYaw->Yaw(), 10.0f);

    pitchYaw->SetYaw(-30.0f);  // the game's writes (tweens) show in the same frame
    Tick();
    EXPECT_TRUE(Engine::ApproximatelyEqual(pitchYaw->GetTransform()->LocalRotation(),
                                           Engine::Quaternion::Euler(10.0f, -30.0f, 0.0f)));
}

TEST_F(CameraRigTest, ClampingKeepsEachAngleWithinItsLimits) {
    struct Case {
        bool clampPitch, clampYaw;
        float pitch, yaw;
        float expectedPitch, expectedYaw;
    };
    const Case cases[] = {
        {true, false, 120.0f, 400.0f, 90.0f, 400.0f},
        {true, false, -95.0f, -400.0f, -90.0f, -400.0f},
        {true, true, 45.0f, 400.0f, 45.0f, 180.0f},
        {false, true, 170.0f, -200.0f, 170.0f, -180.0f},
    };
    for (const Case& c : cases) {
        pitchYaw->SetClampPitch(c.clampPitch);
        pitchYaw->SetClampYaw(c.clampYaw);
        pitchYaw->SetPitch(c.pitch);
        pitchYaw->SetYaw(c.yaw);
        Tick();
        EXPECT_FLOAT_EQ(pitchYaw->Pitch(), c.expectedPitch) << c.pitch;
        EXPECT_FLOAT_EQ(pitchYaw->Yaw(), c.expectedYaw) << c.yaw;
    }
}

TEST_F(CameraRigTest, PinchAndWheelScaleTheZoomWithinItsLimits) {
    Fingers::QueuePress(1, Vector2(100, 500));
    Fingers::QueuePress(2, Vector2(300, 500));
    Tick();
    Fingers::QueueMove(2, Vector2(500, 500));  // spread to twice as far: zoom in by half
    Tick();
    EXPECT_FLOAT_EQ(zoom->Zoom(), 10.0f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 10.0f);
    Fingers::QueueMove(2, Vector2(120, 500));  // close to a twentieth: clamped at the maximum
    Tick();
    EXPECT_FLOAT_EQ(zoom->Zoom(), 40.0f);
    Fingers::QueueRelease(1, Vector2(100, 500));
    Fingers::QueueRelease(2, Vector2(120, 500));
    Tick();

    Fingers::QueueWheel(Vector2(200, 500), 2.0f);  // two steps towards the screen
    Tick();
    EXPECT_NEAR(zoom->Zoom(), 40.0f * 0.81f, 1e-4f);
    Tick();  // the wheel counts in its own frame only
    EXPECT_NEAR(zoom->Zoom(), 40.0f * 0.81f, 1e-4f);
    Fingers::SetOverUiTest([](Vector2 p) { return p.y > 900.0f; });
    Fingers::QueueWheel(Vector2(200, 950), -3.0f);  // over UI: left to the UI
    Tick();
    EXPECT_NEAR(zoom->Zoom(), 40.0f * 0.81f, 1e-4f);

    camera->SetOrthographic(false);  // a perspective camera zooms by its field of view
    zoom->SetZoom(30.0f);
    Tick();
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 30.0f);
    zoom->SetZoom(2.0f);  // clamped as it is written
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 5.0f);
    zoom->SetClamp(false);
    zoom->SetZoom(2.0f);
    Tick();
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 2.0f);
}

TEST_F(CameraRigTest, SwitchedOffInputLeavesTheRigAlone) {
    Touch::TouchInput::Find()->SetEnabled(false);
    Fingers::QueuePress(1, Vector2(100, 100));
    Tick();
    Fingers::QueueMove(1, Vector2(200, 100));
    Fingers::QueueWheel(Vector2(200, 100), 5.0f);
    Tick();
    EXPECT_FLOAT_EQ(pitchYaw->Yaw(), 0.0f);
    EXPECT_FLOAT_EQ(zoom->Zoom(), 20.0f);
}

}  // namespace
}  // namespace TouchTests
