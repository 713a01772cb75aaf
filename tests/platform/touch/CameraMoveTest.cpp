#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/touch/CameraMove.h"
#include "platform/touch/Fingers.h"
#include "platform/touch/MultiFingerGesture.h"
#include "platform/touch/TouchInput.h"
#include "tests/support/EngineTest.h"

namespace TouchTests {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Touch::Fingers;

bool Near(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    return (a - b).Magnitude() <= tolerance;
}

/// A pivot with the gesture component and an orthographic camera under it, looking along +z, with the
/// drag-to-move component; the default 540 x 960 screen, scaled pixels equal to pixels.
class CameraMoveTest : public TestSupport::EngineTest {
protected:
    CameraMoveTest() {
        Fingers::Reset();
        Engine::Screen::SetDpi(Fingers::ReferenceDpi);
        Engine::GameObject::Create("Touch")->AddComponent<Touch::TouchInput>();
        auto* pivot = Engine::GameObject::Create("Pivot");
        pivot->AddComponent<Touch::MultiFingerGesture>();
        auto* cameraObject = Engine::GameObject::Create("Camera", pivot->GetTransform());
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(4.8f);  // 960 pixels over 9.6 units: 100 pixels a unit
        move = cameraObject->AddComponent<Touch::CameraMove>();
        Tick();
    }
    ~CameraMoveTest() override { Fingers::Reset(); }

    Engine::Camera* camera;
    Touch::CameraMove* move;
};

TEST_F(CameraMoveTest, ScreenMovementBecomesWorldMovementAtTheScreenDepth) {
    EXPECT_TRUE(Near(move->ScreenToWorldMovement(*camera, Vector2(100, 100), Vector2(300, 150)),
                     Vector3(2.0f, 0.5f, 0.0f)));
    // In perspective the same screen movement covers more of the world further away.
    camera->SetOrthographic(false);
    camera->SetFieldOfView(90.0f);  // half the screen height is the depth itself
    move->SetScreenDepth(4.8f);
    EXPECT_TRUE(Near(move->ScreenToWorldMovement(*camera, Vector2(270, 480), Vector2(270, 960)),
                     Vector3(0.0f, 4.8f, 0.0f)));
    move->SetScreenDepth(9.6f);
    EXPECT_TRUE(Near(move->ScreenToWorldMovement(*camera, Vector2(270, 480), Vector2(270, 960)),
                     Vector3(0.0f, 9.6f, 0.0f)));
}

TEST_F(CameraMoveTest, TwoFingerDragMovesTheCameraSoTheSceneFollowsTheFingers) {
    Fingers::QueuePress(1, Vector2(100, 100));
    Tick();
    Fingers::QueueMove(1, Vector2(200, 100));  // one finger: not a move
    Tick();
    EXPECT_TRUE(Near(camera->GetTransform()->Position(), Vector3(0, 0, 0)));

    Fingers::QueuePress(2, Vector2(300, 100));
    Tick();
    Fingers::QueueMove(1, Vector2(250, 150));
    Fingers::QueueMove(2, Vector2(350, 150));
    Tick();
    EXPECT_TRUE(Near(camera->GetTransform()->Position(), Vector3(-0.5f, -0.5f, 0.0f)));
}

TEST_F(CameraMoveTest, ClampingKeepsTheLocalPositionWithinItsLimitsWhoeverMovedIt) {
    move->SetClampPosition(true);
    move->SetPositionLimits(Vector3(2, 1, 0), Vector3(-2, -1, -5));  // taken low to high
    EXPECT_EQ(move->PositionMin(), Vector3(-2, -1, -5));
    camera->GetTransform()->SetLocalPosition(Vector3(5, -3, -2));
    Tick();
    EXPECT_EQ(camera->GetTransform()->LocalPosition(), Vector3(2, -1, -2));
}

}  // namespace
}  // namespace TouchTests
