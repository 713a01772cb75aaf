// Painting by touch, taps and the per-frame update of ColoringPlayViewModel.
#include <cmath>

#include "game/coloring/ColoringPlayBombItemViewModel.h"
#include "game/coloring/ColoringPlayHintItemViewModel.h"
#include "game/coloring/ColoringPlayMagicItemViewModel.h"
#include "game/coloring/ColoringPlayViewModel.h"
#include "game/coloring/ColoringViewModel.h"
#include "game/coloring/voxel/VoxelColoringObject.h"
#include "game/core/utils/CommonUtils.h"
#include "game/data/GameDataService.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Haptics.h"
#include "platform/touch/CameraZoom.h"
#include "platform/touch/Finger.h"
#include "platform/touch/Fingers.h"
#include "platform/touch/MultiFingerGesture.h"
#include "platform/touch/TouchInput.h"

namespace Content::Coloring {

namespace {

// The distance of the ring's rays from the pressed ray, in world units; 8 rays stand 45 degrees
// apart.
constexpr float RingRadius = 0.25f;
constexpr int RingRayCount = 8;
constexpr float ZoomMovedEpsilon = 0.001f;

/// Keeps the object's colour uploads of one stroke step together: each touched chunk is uploaded once.
class UploadBatch {
public:
    // Opens the batch on construction and closes it on destruction, so each early return of the
    // stroke step still ends it. A null object makes both ends do nothing.
    explicit UploadBatch(VoxelColoringObject* object) : object_(object) {
        if (object_)
            object_->BeginColorUploadBatch();
    }
    ~UploadBatch() {
        if (object_)
            object_->EndColorUploadBatch();
    }
    // A copy would close the same batch a second time.
    UploadBatch(const UploadBatch&) = delete;
    UploadBatch& operator=(const UploadBatch&) = delete;

private:
    VoxelColoringObject* object_;
};

}  // namespace

void ColoringPlayViewModel::Update() {
    if (!initializedColoringPlay)
        return;
    parentColoringViewModel->UpdateColoringGrayColor();
    if (!activatedColoringPlay || !initializedColoringPlay)
        return;
    // Painting comes before the automatic selection below, so a colour chosen in this frame is
    // first painted with in the next one.
    if (GetCurrentSelectedPaletteIndex() >= 0)
        UpdateColoringProcess();

    const float now = Engine::Time::GetTime();
    // With a start at 12.0 the choice falls due at 13.0. If the guide is unread then, the start
    // moves to 13.0 and the next try comes at 14.0.
    if (!firstPaletteSelected && now >= coloringStartTime + AutoPalleteSelectTimeSec) {
        auto tutorial = gameDataService ? gameDataService->GetTutorialGameData() : nullptr;
        if (tutorial && tutorial->ColoringToolTipCompleted()) {
            SelectNextAvailablePallete();
        } else {
            // The colouring guide is still to be read: the one-second wait starts again.
            coloringStartTime = now;
        }
    }
    // The first zoom away from the starting view picks a colour at once, without waiting for the
    // second to pass or for the guide. The flag makes this happen once.
    if (!firstCamZoomMoved) {
        Touch::CameraZoom* zoom = parentColoringViewModel->ObjectViewCameraZoom();
        if (zoom && !CommonUtils::NearlyEqual(zoom->Zoom(), parentColoringViewModel->InitialZoom(),
                                              ZoomMovedEpsilon)) {
            firstCamZoomMoved = true;
            if (!firstPaletteSelected)
                SelectNextAvailablePallete();
        }
    }
    TestCameraMoved();
}

// Works in two halves: the touching fingers first decide whether `painting` holds, then the
// finger's path since the last step is sampled and painted. `painting` carries over between
// frames, while `started` marks only the frame in which a press began the stroke.
void ColoringPlayViewModel::UpdateColoringProcess() {
    Touch::MultiFingerGesture* gesture = parentColoringViewModel->MultiSet();
    if (!gesture || !ScreenCameraControlEnabled())
        return;
    // Opened before the fingers are looked at, because a press can already paint a voxel through
    // the ring of rays.
    UploadBatch batch(TargetObject());
    const std::vector<Touch::Finger> fingers = Touch::Fingers::Touching();
    bool started = false;
    if (fingers.empty()) {
        prevPainting = false;
        painting = false;
        strokeFingerId_.reset();
    } else if (fingers.size() >= 2) {
        // A second finger pauses the stroke, and `prevPainting` remembers that there is one to
        // resume. `strokeFingerId_` is kept so the remaining finger can be recognised.
        if (painting)
            prevPainting = true;
        painting = false;
    } else {
        const Touch::Finger& finger = fingers.front();
        if (finger.IsOverGui()) {
            // Over the palette or a button: the stroke neither starts nor stops.
        } else if (!finger.down) {
            if (prevPainting) {
                // Back to one finger after a second one: the stroke goes on only when the finger left is the
                // one that drew it; otherwise that stroke is over and the finger turns the camera.
                if (strokeFingerId_ == finger.id) {
                    painting = true;
                } else {
                    prevPainting = false;
                    strokeFingerId_.reset();
                }
            }
        } else {
            // A press resets the path's start to its own position; otherwise the first segment
            // would run from the end of the previous stroke.
            prevFingerScreenPos = Engine::Vector3(finger.screenPosition, 0.0f);
            if (PressStartsStroke(finger)) {
                started = !painting;
                painting = true;
                strokeFingerId_ = finger.id;
            }
        }
    }
    // Set on each step that gets this far, with no fingers down too, so the camera gestures are
    // released as soon as the stroke ends or pauses, unless the lock holds them.
    gesture->SetIgnoreUpdate(painting || lockColoringModeEnabled);
    if (!painting)
        return;

    // Painting implies exactly one finger on the screen, the stroke's own.
    const Touch::Finger& finger = fingers.front();
    // A resting finger has nothing new to paint. The press frame is let through, since its voxel
    // must be painted even without movement.
    if (!started && finger.ScaledDelta().SqrMagnitude() == 0.0f)
        return;
    currFingerScreenPos = Engine::Vector3(finger.screenPosition, 0.0f);
    bool painted = false;
    if (prevFingerScreenPos != currFingerScreenPos) {
        const Engine::Vector3 segment = currFingerScreenPos - prevFingerScreenPos;
        const float q = segment.SqrMagnitude();
        Engine::Camera* camera = parentColoringViewModel->ObjectViewCam();
        Touch::CameraZoom* zoomComponent = parentColoringViewModel->ObjectViewCameraZoom();
        // A length that isn't finite must not reach the sample count, where converting it to `int`
        // would be undefined.
        if (camera && zoomComponent && std::isfinite(q)) {
            const int steps = StrokeSampleCount(q, zoomComponent->Zoom());
            // Counting starts at 1 because the segment's start was the end of the previous step,
            // and the last sample falls on the finger's current position. Three steps sample at
            // 1/3, 2/3 and 1.
            for (int i = 1; i <= steps; ++i) {
                const Engine::Vector3 point =
                    prevFingerScreenPos + segment * (static_cast<float>(i) / static_cast<float>(steps));
                Engine::RaycastHit hit;
                if (Engine::Physics::Raycast(camera->ScreenPointToRay(point), hit) &&
                    PaintVoxelFromFinger(hit))
                    painted = true;
            }
        }
        prevFingerScreenPos = currFingerScreenPos;
    } else {
        // No movement since the press, so the single point under the finger is painted.
        painted = PaintVoxelFromFinger(finger);
    }
    if (started && painted) {
        auto settings = gameDataService ? gameDataService->GetGameSettingsGameData() : nullptr;
        if (settings && settings->VibrationPaintStartOn())
            Sdk::Haptics::Current().Impact(Sdk::HapticImpact::Medium);
    }
}

int ColoringPlayViewModel::StrokeSampleCount(float squaredPixels, float zoom) {
    return static_cast<int>(std::ceil((squaredPixels * 0.00015f) * (zoom * 0.15f)));
}

// Returns false for a press that misses the model, which leaves the finger to the camera. A direct
// hit on a paintable voxel returns true without painting; the caller paints it in the same step.
bool ColoringPlayViewModel::PressStartsStroke(const Touch::Finger& finger) {
    Engine::Camera* camera = parentColoringViewModel->ObjectViewCam();
    VoxelColoringObject* target = TargetObject();
    if (!camera || !target)
        return false;
    const Engine::Ray ray = finger.GetRay(*camera);
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray, hit))
        return false;
    const Voxel* pressed = target->TryVoxelHit(hit);
    if (!pressed)
        return false;
    const int selected = GetCurrentSelectedPaletteIndex();
    if (pressed->paletteIndex == selected && !target->IsColoredVoxel(*pressed))
        return true;
    // A press beside the voxels to colour: the first paintable voxel under a ring of rays around the press
    // is painted and starts the stroke.
    RetrieveRayStartPos(ray.origin, ray.direction, RingRadius, RingRayCount, rayStartPosList);
    // Rays are tried in ring order and the first match wins, not the nearest. All run parallel to
    // the press, shifted sideways only.
    for (const Engine::Vector3& start : rayStartPosList) {
        Engine::RaycastHit ringHit;
        if (!Engine::Physics::Raycast(Engine::Ray(start, ray.direction), ringHit))
            continue;
        const Voxel* found = target->TryVoxelHit(ringHit);
        // The pressed voxel was already found unpaintable, so a ring ray that lands on it again is
        // passed over.
        if (!found || found == pressed)
            continue;
        if (found->paletteIndex == selected && !target->IsColoredVoxel(*found)) {
            PaintVoxelFromFinger(ringHit);
            return true;
        }
    }
    return false;
}

bool ColoringPlayViewModel::PaintVoxelFromFinger(const Touch::Finger& finger) {
    if (finger.IsOverGui())
        return false;
    Engine::Camera* camera = parentColoringViewModel->ObjectViewCam();
    if (!camera) {
        Engine::Debug::LogWarning("ObjectViewCam == null");
        return false;
    }
    return PaintVoxelFromFinger(finger.GetRay(*camera));
}

bool ColoringPlayViewModel::PaintVoxelFromFinger(const Engine::Ray& ray) {
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray, hit))
        return false;
    return PaintVoxelFromFinger(hit);
}

// The finger and ray overloads end here, as do the stroke samples and the ring. `TryVoxelColoring`
// decides whether the voxel is painted and reports its colour, which the follow-up needs for the
// counts.
bool ColoringPlayViewModel::PaintVoxelFromFinger(const Engine::RaycastHit& hit) {
    VoxelColoringObject* target = TargetObject();
    if (!target) {
        Engine::Debug::LogWarning("coloringObj == null");
        return false;
    }
    int paletteIndex = -1;
    if (!target->TryVoxelColoring(hit, paletteIndex))
        return false;
    AfterVoxelPainted(paletteIndex, true);
    return true;
}

void ColoringPlayViewModel::RetrieveRayStartPos(Engine::Vector3 origin, Engine::Vector3 direction,
                                                float radius, int rayCount,
                                                std::vector<Engine::Vector3>& startPositions) {
    // The caller reuses one list for all presses, so old points must go first.
    startPositions.clear();
    const Engine::Vector3 along = direction.Normalized() * radius;
    // Half-way from a vector to its opposite lies a perpendicular of the same length.
    const Engine::Vector3 c = Engine::Vector3::Slerp(along, -along, 0.5f);
    // `along` and `c` are perpendicular, so their cross product completes the circle's plane;
    // scaling it to `radius` keeps the ring round.
    const Engine::Vector3 e = Engine::Vector3::Cross(along, c).Normalized() * radius;
    for (int i = 0; i < rayCount; ++i) {
        const float angle =
            (360.0f / static_cast<float>(rayCount)) * static_cast<float>(i) * Engine::Mathf::Deg2Rad;
        // With 8 rays, i = 0 gives `origin + e` and i = 2, at 90 degrees, gives `origin + c`.
        startPositions.push_back(origin + e * std::cos(angle) + c * std::sin(angle));
    }
}

// ------------------------------------------------------------------------------------- taps and input

void ColoringPlayViewModel::OnFingerTap(const Touch::Finger& finger) {
    // With a colour selected, single-finger touches belong to painting, so items act on taps only
    // while no colour is chosen.
    if (GetCurrentSelectedPaletteIndex() >= 0 || finger.IsOverGui() || IsColoringCompletedFromPalettes())
        return;
    using ItemState = ColoringPlayItemViewModel::ItemState;
    if (bombItemViewModel->CurrItemState() == ItemState::Selected) {
        bombItemViewModel->UseItem(&finger);
    } else if (hintItemViewModel->CurrItemState() == ItemState::Selected) {
        // The hint acts on its click, never on a tap.
    } else if (magicItemViewModel->CurrItemState() == ItemState::Selected) {
        magicItemViewModel->UseItem(&finger);
    }
}

void ColoringPlayViewModel::EnableFingerTap() {
    // A second subscription would run each tap twice and overwrite the id needed to remove the
    // first.
    if (fingerTapHandler_ != 0)
        return;
    fingerTapHandler_ =
        Touch::Fingers::OnFingerTap().Add([this](const Touch::Finger& finger) { OnFingerTap(finger); });
}

void ColoringPlayViewModel::DisableFingerTap() {
    if (fingerTapHandler_ == 0)
        return;
    Touch::Fingers::OnFingerTap().Remove(fingerTapHandler_);
    // Back to 0, so a repeated call does nothing and taps can be enabled again.
    fingerTapHandler_ = 0;
}

Touch::TouchInput* ColoringPlayViewModel::FingerInput() {
    // Looked up on first use and again whenever the reference is empty, so the result can still be
    // null and callers test it.
    if (!fingerInput)
        fingerInput = Engine::Ref<Touch::TouchInput>(Touch::TouchInput::Find());
    return fingerInput.Get();
}

bool ColoringPlayViewModel::ScreenCameraControlEnabled() {
    Touch::TouchInput* input = FingerInput();
    return input && input->IsEnabled();
}

void ColoringPlayViewModel::SetScreenCameraControlEnabled(bool enabled) {
    if (Touch::TouchInput* input = FingerInput())
        input->SetEnabled(enabled);
}

}  // namespace Content::Coloring
