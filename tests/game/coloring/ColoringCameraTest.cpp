/*
 * Drives the camera of the colouring scene through the view model and reads the outcome from the
 * pitch and yaw rig, the zoom, the material and the touch input. A test first enters the scene
 * from the diorama with a model, whose size sets the zoom range. The moves run over frames, so the
 * tests tick at 60 frames a second, 30 ticks for a 0.5 s move, and check both where a move ends
 * and what happens on the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/core/utils/MathUtils.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/touch/CameraZoom.h"
#include "platform/touch/PitchYaw.h"
#include "platform/touch/TouchInput.h"
#include "platform/tween/Tweens.h"
#include "tests/game/coloring/ColoringScreenFixture.h"

namespace ColoringTests {
namespace {

using Engine::Vector3;

class ColoringCameraTest : public ColoringScreenTest {
protected:
    Touch::PitchYaw* Angles() const { return viewModel->ObjectViewCamPivotPitchYaw(); }
    Touch::CameraZoom* Zoom() const { return viewModel->ObjectViewCameraZoom(); }
    // Read from the shared material of the first mesh renderer found under the voxels.
    float Shade() const {
        auto* renderer = Voxels()->GetComponentInChildren<Engine::MeshRenderer>();
        return renderer->SharedMaterial()->GetFloat("_NumberTextureToGrayValue");
    }
    // Also false when there is no touch input at all.
    bool InputOn() const { return Touch::TouchInput::Find() && Touch::TouchInput::Find()->IsEnabled(); }
    /// A tiny model: its bounds diagonal is below 10.
    static ContentPack::VoxelModel Tiny() {
        // The diagonal is the square root of 4 + 4 + 4, about 3.5.
        return ContentPack::VoxelModel::Fill(2, 2, 2, {Engine::Color32(200, 60, 60, 255)},
                                             [](int, int, int) { return 0; });
    }
};

TEST_F(ColoringCameraTest, FramingFitsTheZoomRangeAndTheStartingViewToTheObject) {
    struct Case {
        const char* name;
        ContentPack::VoxelModel model;
        float zoomMax;
        Vector3 centre;
        float height;
    };
    // The models stand on the ground, centred in x and z, so the expected centre lies at half the
    // height: 1 for the tiny model, 0.5 for the plate.
    const Case cases[] = {
        // A diagonal below 10 still gets the range 5 to 10.
        {"Tiny", Tiny(), 10.0f, Vector3(0, 1, 0), 2.0f},
        // 24 x 1 x 32: a diagonal of just over 40.
        {"Plate",
         ContentPack::VoxelModel::Fill(24, 1, 32, {Engine::Color32(90, 180, 90, 255)},
                                       [](int, int, int) { return 0; }),
         std::sqrt(24.0f * 24.0f + 1.0f + 32.0f * 32.0f), Vector3(0, 0.5f, 0), 1.0f},
    };
    // Each case gets an id of its own, so the second object is not taken for the first.
    std::int32_t id = ObjectId;
    for (const Case& c : cases) {
        auto object = AddObject(c.model, c.name, id++);
        ASSERT_TRUE(EnterFromDiorama(object)) << c.name;
        EXPECT_FLOAT_EQ(Zoom()->ZoomMin(), 5.0f) << c.name;
        EXPECT_NEAR(Zoom()->ZoomMax(), c.zoomMax, 1e-3f) << c.name;
        EXPECT_NEAR(Zoom()->Zoom(), c.zoomMax, 1e-3f) << c.name;  // fully zoomed out
        EXPECT_FLOAT_EQ(viewModel->InitialZoom(), Zoom()->ZoomMax()) << c.name;
        EXPECT_TRUE(ApproximatelyEqual(viewModel->InitialCameraPivotPos(), c.centre)) << c.name;
        EXPECT_TRUE(ApproximatelyEqual(viewModel->ObjectViewCamPivotObjectTransform()->Position(), c.centre))
            << c.name;
        // Three tenths of the height below the pivot, at the scene's distance.
        EXPECT_TRUE(
            ApproximatelyEqual(viewModel->InitialCameraMovePos(), Vector3(0, -0.3f * c.height, -200.0f)))
            << c.name;
        // The angles the colouring scene gives the rig.
        EXPECT_FLOAT_EQ(viewModel->InitialPitch(), 22.0f) << c.name;
        EXPECT_FLOAT_EQ(viewModel->InitialYaw(), -32.0f) << c.name;
        // The next case enters from the diorama again, so this one has to be back there with the
        // cover gone.
        viewModel->BackToPrevStateCommand().Execute();
        ASSERT_TRUE(TickUntil([this] { return IsActive<DioramaLikeState>() && !CoverShown(); })) << c.name;
    }
}

TEST_F(ColoringCameraTest, NumberShadeIsOneInTheFarTenthZeroInTheNearHalfAndLinearBetween) {
    ASSERT_TRUE(EnterFromDiorama(AddObject(Tiny())));  // zoom range 5 to 10
    // In a range of 5 to 10 the far tenth starts at 9.5 and the near half ends at 7.5. Between
    // them the shade is (zoom - 7.5) / 2: 8.5 gives 0.5 and 8.0 gives 0.25. The values on either
    // side of both limits check the clamping.
    const struct {
        float zoom, shade;
    } cases[] = {{10.0f, 1.0f}, {9.6f, 1.0f}, {9.5f, 1.0f}, {8.5f, 0.5f},
                 {8.0f, 0.25f}, {7.5f, 0.0f}, {7.4f, 0.0f}, {5.0f, 0.0f}};
    for (const auto& c : cases) {
        Zoom()->SetZoom(c.zoom);
        viewModel->UpdateColoringGrayColor();
        EXPECT_NEAR(Shade(), c.shade, 1e-5f) << c.zoom;
    }
}

TEST_F(ColoringCameraTest, BackToTheStartTurnsTheShortWayAndTheLastViewComesBack) {
    ASSERT_TRUE(EnterFromDiorama(AddObject(Tiny())));
    // The column from is the yaw brought within one turn, as -725 + 720 = -5. The column
    // storedInitialYaw is the starting yaw moved by whole turns to lie nearest to it: 350 becomes
    // -10, which is 20 degrees from 10, while -90 stays, being 85 degrees from -5.
    const struct {
        float initialYaw, yaw;
        float storedInitialYaw, from;
    } cases[] = {
        {350.0f, 10.0f, -10.0f, 10.0f},  // 20 degrees, not 340
        {0.0f, 370.0f, 0.0f, 10.0f},     // from the yaw modulo 360: 10 degrees
        {-90.0f, -725.0f, -90.0f, -5.0f},
    };
    for (const auto& c : cases) {
        Angles()->SetYaw(c.initialYaw);
        Angles()->SetPitch(22.0f);
        // Takes the current angles as the starting view. The zoom is not taken over: from the
        // second case on it stands at 6 here, yet the way back still ends fully zoomed out.
        viewModel->InitializeCameraView();
        Angles()->SetYaw(c.yaw);
        Angles()->SetPitch(40.0f);
        Zoom()->SetZoom(6.0f);
        Tick();
        viewModel->ResetCameraViewToInitialState(0.5f);
        EXPECT_FLOAT_EQ(viewModel->InitialYaw(), c.storedInitialYaw) << c.yaw;
        // The range starts at the wrapped yaw, not at the raw one such as 370. Its width at the
        // end is the angle swept, so a turn the long way round or past the target shows even when
        // the final yaw is right.
        float low = c.from, high = c.from;
        for (int frame = 0; frame < 40; ++frame) {
            Tick();
            low = std::min(low, Angles()->Yaw());
            high = std::max(high, Angles()->Yaw());
        }
        EXPECT_NEAR(Angles()->Yaw(), c.storedInitialYaw, 1e-3f) << c.yaw;
        EXPECT_NEAR(high - low, std::fabs(c.from - c.storedInitialYaw), 1e-3f) << c.yaw;
        EXPECT_NEAR(Angles()->Pitch(), 22.0f, 1e-3f) << c.yaw;
        EXPECT_NEAR(Zoom()->Zoom(), Zoom()->ZoomMax(), 1e-3f) << c.yaw;

        // The reset kept the view it left. The yaw comes back in its wrapped form, 10 and not 370.
        viewModel->ResetCameraViewToLastState(0.5f);
        Tick(40);
        EXPECT_NEAR(Angles()->Yaw(), c.from, 1e-3f) << c.yaw;
        EXPECT_NEAR(Angles()->Pitch(), 40.0f, 1e-3f) << c.yaw;
        EXPECT_NEAR(Zoom()->Zoom(), 6.0f, 1e-3f) << c.yaw;
    }
}

TEST_F(ColoringCameraTest, FocusTurnsOntoTheFaceBringsTheVoxelToTheCentreAndHoldsInputMeanwhile) {
    ASSERT_TRUE(EnterFromDiorama(AddObject(SmallModel())));
    // The camera looks against the normal: a face towards -x is seen along +x, a heading of 90.
    // The pitch is the slope of the normal, so (0, 1, -1) gives 45 degrees and straight up gives
    // 90.
    const struct {
        Vector3 normal;
        float pitch;
        float eulerYaw;  // the heading of the face; NAN: the current yaw stays
    } cases[] =
        {
            {Vector3(0, 0, -1), 0.0f, 0.0f},  {Vector3(-1, 0, 0), 0.0f, 90.0f},
            {Vector3(0, 1, -1), 45.0f, 0.0f}, {Vector3(1, 0, 0), 0.0f, 270.0f},
            {Vector3(0, 1, 0), 90.0f, NAN},  // a straight normal keeps the heading the camera has
            {Vector3(0, -1, 0), -90.0f, NAN},
        };
    const Vector3 voxel(1.5f, 2.5f, -0.5f);
    for (const auto& c : cases) {
        // Read anew for each case, since a case starts from the view the last one ended with. The
        // turn may end whole circles away from the heading in the table, so the expected yaw
        // depends on where it began.
        const float yawBefore = Angles()->Yaw();
        viewModel->CameraFocusToVoxel(voxel, c.normal, 0.5f, 0.5f);
        // Input goes off within the call itself, before a frame has passed.
        EXPECT_FALSE(InputOn());
        // One frame of waiting and 30 for the first 0.5 s, with one to spare. By now the camera
        // faces the voxel but has not come close.
        Tick(32);  // the frame it waits and the zoom-out
        EXPECT_NEAR(Angles()->Pitch(), c.pitch, 1e-2f) << c.normal.x << c.normal.y << c.normal.z;
        const float yaw =
            std::isnan(c.eulerYaw) ? yawBefore : MathUtils::CalcNearestAngle(yawBefore, c.eulerYaw);
        EXPECT_NEAR(Angles()->Yaw(), yaw, 1e-2f) << c.normal.x << c.normal.y << c.normal.z;
        EXPECT_FALSE(InputOn());
        int approachFrames = 0;
        // The bound makes input that never returns fail the checks below instead of hanging the
        // test.
        while (!InputOn() && approachFrames < 100) {
            Tick();
            ++approachFrames;
        }
        // The 0.5 s approach, then one frame more.
        EXPECT_GE(approachFrames, 29);
        EXPECT_LE(approachFrames, 32);
        // The approach stops at one and a half times the nearest zoom, not at the nearest itself.
        EXPECT_NEAR(Zoom()->Zoom(), Zoom()->ZoomMin() * 1.5f, 1e-3f);
        const Vector3 onScreen = viewModel->ObjectViewCam()->WorldToScreenPoint(voxel);
        EXPECT_NEAR(onScreen.x, Engine::Screen::Width() * 0.5f, 0.5f);
        EXPECT_NEAR(onScreen.y, Engine::Screen::Height() * 0.5f, 0.5f);
    }
}

TEST_F(ColoringCameraTest, FocusWhileAlreadyFacingTheFaceTurnsInAHundredthOfASecond) {
    ASSERT_TRUE(EnterFromDiorama(AddObject(SmallModel())));
    // The middle of the range, so that the start differs from both ends of the zoom.
    Zoom()->SetZoom((Zoom()->ZoomMin() + Zoom()->ZoomMax()) * 0.5f);
    // Pitch 0 and yaw 0 already face a normal of (0, 0, -1), so there is nothing left to turn.
    Angles()->SetPitch(0.0f);
    Angles()->SetYaw(0.0f);
    Tick();
    const Vector3 before = viewModel->ObjectViewCamObjTransform()->Position();
    viewModel->CameraFocusToVoxel(Vector3(1.5f, 2.5f, -0.5f), Vector3(0, 0, -1), 0.5f, 0.5f);
    // A full 0.5 s turn would hold the approach back until about frame 31, so movement after four
    // frames shows that the turn was cut short.
    Tick(4);  // a frame of waiting, then 0.01 s of turning: the approach has begun
    EXPECT_FALSE(ApproximatelyEqual(viewModel->ObjectViewCamObjTransform()->Position(), before));
    Tick(40);
    EXPECT_TRUE(InputOn());
}

TEST_F(ColoringCameraTest, EndingThePlayStopsTheFocusMoveAndLeavingEndsItsTweens) {
    ASSERT_TRUE(EnterFromDiorama(AddObject(SmallModel())));
    // The local position stays the same during the turn and changes only with the approach.
    const Vector3 cameraStart = viewModel->ObjectViewCamObjTransform()->LocalPosition();
    viewModel->CameraFocusToVoxel(Vector3(1.5f, 2.5f, -0.5f), Vector3(1, 0, 0), 0.5f, 0.5f);
    // Five frames is well inside the 0.5 s turn, so the play ends before the approach is due.
    Tick(5);
    ASSERT_FALSE(InputOn());
    viewModel->ClearColoringObjectTarget();
    EXPECT_TRUE(InputOn());
    // Both moves together take little more than 60 frames, so a focus that was still running would
    // have moved the camera by now.
    Tick(80);
    // The approach never started.
    EXPECT_TRUE(ApproximatelyEqual(viewModel->ObjectViewCamObjTransform()->LocalPosition(), cameraStart));

    // A new play in the same scene switches input on; a glide left running when the player leaves ends
    // with the scene.
    Touch::TouchInput::Find()->SetEnabled(false);
    viewModel->StartColoringPlay(World(), ColoringState()->previewColoringObject,
                                 ColoringState()->targetColoringObject.Get(), false);
    EXPECT_TRUE(InputOn());
    // Five seconds each, so that both moves are surely under way when the player leaves.
    viewModel->ResetCameraViewToInitialState(5.0f);
    viewModel->CameraFocusToVoxel(Vector3(1.5f, 2.5f, -0.5f), Vector3(1, 0, 0), 5.0f, 5.0f);
    ASSERT_GT(Tween::Tweens::ActiveCount(), 0u);
    viewModel->BackToPrevStateCommand().Execute();
    ASSERT_TRUE(TickUntil([this] { return IsActive<DioramaLikeState>() && !CoverShown(); }));
    EXPECT_EQ(Tween::Tweens::ActiveCount(), 0u);
    // Over six seconds, past the end of both moves, so that a step still aimed at the closed scene
    // would have had time to log an error.
    Tick(400);
    const auto errors = UnexpectedErrors();
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace ColoringTests
