#include <gtest/gtest.h>

#include "game/diorama/DioramaCameraFocusingEventSequence.h"
#include "game/diorama/DioramaCameraResetEventSequence.h"
#include "game/diorama/DioramaCameraTweenEventSequence.h"
#include "game/diorama/DioramaColoringObjectMetaData.h"
#include "game/diorama/DioramaEventStep.h"
#include "platform/engine/Transform.h"
#include "platform/touch/CameraZoom.h"
#include "platform/touch/PitchYaw.h"
#include "tests/game/diorama/DioramaFixture.h"

namespace DioramaTests {
namespace {

using Engine::Vector3;

constexpr float Dt = 0.125f;

bool Near(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    return (a - b).Magnitude() <= tolerance;
}

class CameraSequencesTest : public DioramaTest {
protected:
    CameraSequencesTest() {
        Load(BaseScene({Vector3(4, 1, 2)}));
        target = Find("World/Objects/Obj0");
        pitchYaw = world->ControlCameraPivot()->GetComponent<Touch::PitchYaw>();
        zoom = world->ControlCamera()->GetComponent<Touch::CameraZoom>();
        sequences = Engine::GameObject::Create("Sequences");
    }

    Engine::GameObject* target = nullptr;
    Touch::PitchYaw* pitchYaw = nullptr;
    Touch::CameraZoom* zoom = nullptr;
    Engine::GameObject* sequences = nullptr;
};

TEST_F(CameraSequencesTest, FocusingMovesTurnsAndZoomsOntoTheTargetThenRebasesThePivot) {
    target->GetTransform()->SetLocalScale(Vector3(4, 10, 2));
    target->AddComponent<DioramaColoringObjectMetaData>()->frontAxis =
        DioramaColoringObjectMetaData::ColoringObjectFrontAxis::X_NEGATIVE;
    auto* focus = sequences->AddComponent<DioramaCameraFocusingEventSequence>();
    Engine::Camera* camera = world->ControlCamera();
    camera->GetTransform()->SetLocalPosition(Vector3(1, 2, -30));
    focus->Play(nullptr, world, target);
    Tick(3, Dt);
    EXPECT_GT(zoom->Zoom(), 10.0f);
    Tick(1, Dt);  // the half second of the tweens, and then the re-base in the same frame
    EXPECT_FLOAT_EQ(zoom->Zoom(), 15.0f);  // the bounds' largest side, 10, plus 5
    EXPECT_FLOAT_EQ(pitchYaw->Pitch(), 45.0f);
    EXPECT_FLOAT_EQ(pitchYaw->Yaw(), 45.0f);  // -45 + 90, the near way from 45
    // The pivot went to the target with the camera centred on it; re-based, the pivot is on the origin and
    // the camera moved so that the target stays in the middle of the screen.
    EXPECT_TRUE(Near(world->ControlCameraPivot()->GetTransform()->Position(), Vector3(0, 0, 0)));
    // (The pivot takes its last turn late in the frame, after the re-base measured: a few pixels.)
    const Vector3 after = camera->WorldToScreenPoint(target->GetTransform()->Position());
    EXPECT_NEAR(after.x, 270.0f, 4.0f);
    EXPECT_NEAR(after.y, 480.0f, 4.0f);
}

TEST_F(CameraSequencesTest, FocusingWithoutMetadataLeavesTheYawAndWithoutATargetDoesNothing) {
    auto* focus = sequences->AddComponent<DioramaCameraFocusingEventSequence>();
    focus->UsePivotPitchOffsetFromThemeControlCamera = true;
    pitchYaw->SetPitch(70.0f);
    focus->Play(nullptr, world, nullptr);
    Tick(6, Dt);
    EXPECT_FLOAT_EQ(pitchYaw->Pitch(), 70.0f);
    EXPECT_FLOAT_EQ(zoom->Zoom(), 10.0f);

    focus->Play(nullptr, world, target);
    Tick(4, Dt);
    EXPECT_FLOAT_EQ(pitchYaw->Yaw(), 45.0f);
    EXPECT_FLOAT_EQ(pitchYaw->Pitch(), 30.0f);  // the world's start pitch
    EXPECT_FLOAT_EQ(zoom->Zoom(), 6.0f);
}

TEST_F(CameraSequencesTest, FocusingTurnsTheShortWayRound) {
    struct Case {
        float currentYaw;
        float expected;
    };
    target->AddComponent<DioramaColoringObjectMetaData>()->frontAxis =
        DioramaColoringObjectMetaData::ColoringObjectFrontAxis::Z_POSITIVE;
    auto* focus = sequences->AddComponent<DioramaCameraFocusingEventSequence>();
    for (const Case c : {Case{170.0f, 135.0f}, Case{-170.0f, -225.0f}}) {
        pitchYaw->SetYaw(c.currentYaw);
        focus->Play(nullptr, world, target);
        Tick(4, Dt);
        EXPECT_FLOAT_EQ(pitchYaw->Yaw(), c.expected) << c.currentYaw;
        Tick(2, Dt);
    }
}

TEST_F(CameraSequencesTest, ResetTweensBackToTheStartPose) {
    auto* reset = sequences->AddComponent<DioramaCameraResetEventSequence>();
    Engine::Transform* pivot = world->ControlCameraPivot()->GetTransform();
    pivot->SetLocalPosition(Vector3(3, 0, 3));
    pitchYaw->SetPitch(60.0f);
    pitchYaw->SetYaw(400.0f);
    zoom->SetZoom(25.0f);
    reset->Play(nullptr, world, nullptr);
    Tick(4, Dt);
    EXPECT_GT(zoom->Zoom(), 10.0f);  // halfway through its second
    Tick(4, Dt);
    EXPECT_FLOAT_EQ(zoom->Zoom(), 10.0f);
    EXPECT_FLOAT_EQ(pitchYaw->Pitch(), 30.0f);
    EXPECT_FLOAT_EQ(pitchYaw->Yaw(), 405.0f);  // 45, the near way from 400
    EXPECT_EQ(pivot->LocalPosition(), Vector3(3, 0, 3));

    // Zoom to the minimum wins over the maximum when not to the start zoom; positions when asked.
    reset->CameraZoomToInitial = false;
    reset->CameraZoomToMin = true;
    reset->CameraZoomToMax = true;
    reset->CameraPivotToInitial = true;
    reset->Play(nullptr, world, nullptr);
    Tick(9, Dt);
    EXPECT_FLOAT_EQ(zoom->Zoom(), 2.0f);
    EXPECT_EQ(pivot->LocalPosition(), Vector3(0, 0, 0));

    // An automatic step gives its own duration.
    auto* step = sequences->AddComponent<DioramaEventStep>();
    step->AutoDuration = true;
    step->InitializeAutoDuration(world);
    zoom->SetZoom(12.0f);
    reset->Play(step, world, nullptr);
    Tick(9, Dt);
    EXPECT_GT(zoom->Zoom(), 2.0f);  // 3 s, not 1
    Tick(16, Dt);
    EXPECT_FLOAT_EQ(zoom->Zoom(), 2.0f);
}

TEST_F(CameraSequencesTest, TheYawTweenTurnsTheCameraAroundItsPivotOnlyWhenEnabled) {
    auto* turn = sequences->AddComponent<DioramaCameraTweenEventSequence>();
    turn->YawTweenAnim.EndValueFloat = 360.0f;
    turn->Play(nullptr, world, nullptr);
    EXPECT_TRUE(turn->Tweeners().empty());

    turn->YawTweenAnim.Enable = true;
    turn->YawTweenAnim.EaseType = Tween::Ease::Linear;
    turn->YawTweenAnim.Duration = 2.0f;
    turn->Play(nullptr, world, nullptr);
    ASSERT_EQ(turn->Tweeners().size(), 1u);
    Tick(8, Dt);
    EXPECT_NEAR(pitchYaw->Yaw(), 45.0f + 180.0f, 1e-3f);
    Tick(8, Dt);
    EXPECT_NEAR(pitchYaw->Yaw(), 45.0f + 360.0f, 1e-3f);
}

}  // namespace
}  // namespace DioramaTests
