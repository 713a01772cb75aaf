#include "game/coloring/ColoringPlayHintItemViewModel.h"

#include <array>

#include "game/coloring/ColoringPlayBombItemViewModel.h"
#include "game/coloring/ColoringPlayMagicItemViewModel.h"
#include "game/coloring/ColoringPlayViewModel.h"
#include "game/coloring/ColoringViewModel.h"
#include "game/coloring/voxel/VoxelColoringObject.h"
#include "game/data/PlayerGameData.h"
#include "game/data/TutorialGameData.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/LocStrings.h"
#include "platform/engine/Physics.h"
#include "platform/touch/Finger.h"
#include "platform/touch/Fingers.h"

namespace Content::Coloring {

namespace {

using Engine::Vector3;
using Face = ColoringPlayHintItemViewModel::Face;
using Axis = ColoringPlayHintItemViewModel::Axis;

const ColoringPlayItemViewModel::ItemTraits HintTraits{
    &GameData::TutorialGameData::HintToolTipCompleted,
    &GameData::TutorialGameData::SetHintToolTipCompleted,
    &BrimlowGUIManager::ShowTutorialToolTipHintWindow,
    &GameData::PlayerGameData::HintItemId,
    &GameData::PlayerGameData::HintItemTutorialRewardCount,
    &LocStrings::ItemRecharge_Hint_Acquire,
    "ItemCharge_Hint",
};

/// The faces in the order the search takes them.
constexpr std::array<Face, 6> FaceOrder = {{
    {Axis::Z, -1},
    {Axis::X, 1},
    {Axis::X, -1},
    {Axis::Z, 1},
    {Axis::Y, 1},
    {Axis::Y, -1},
}};

/// The second stage's four starts of each face (in the order of `FaceOrder`), as offsets from the voxel's
/// centre; the first start of -Z lies half a unit out, the others a quarter.
const std::array<std::array<Vector3, 4>, 6> SecondStageStarts = {{
    {{{0.5f, 0, 0}, {-0.25f, 0, 0}, {0, 0.25f, 0}, {0, -0.25f, 0}}},
    {{{0, 0.25f, 0}, {0, -0.25f, 0}, {0, 0, 0.25f}, {0, 0, -0.25f}}},
    {{{0, 0.25f, 0}, {0, 0, 0.25f}, {0, -0.25f, 0}, {0, 0, -0.25f}}},
    {{{0.25f, 0, 0}, {0, 0.25f, 0}, {-0.25f, 0, 0}, {0, -0.25f, 0}}},
    {{{0.25f, 0, 0}, {-0.25f, 0, 0}, {0, 0, 0.25f}, {0, 0, -0.25f}}},
    {{{0.25f, 0, 0}, {0, 0, 0.25f}, {-0.25f, 0, 0}, {0, 0, -0.25f}}},
}};

/// The eight directions a face's sweeps turn towards: the face plane's four axes, then its four diagonals.
std::array<Vector3, 8> SweepTargets(Axis axis) {
    const float d = std::sqrt(0.5f);
    switch (axis) {
        case Axis::X:
            return {{{0, 1, 0},
                     {0, -1, 0},
                     {0, 0, 1},
                     {0, 0, -1},
                     {0, d, d},
                     {0, d, -d},
                     {0, -d, d},
                     {0, -d, -d}}};
        case Axis::Y:
            return {{{1, 0, 0},
                     {-1, 0, 0},
                     {0, 0, 1},
                     {0, 0, -1},
                     {d, 0, d},
                     {d, 0, -d},
                     {-d, 0, d},
                     {-d, 0, -d}}};
        case Axis::Z:
        default:
            return {{{1, 0, 0},
                     {-1, 0, 0},
                     {0, 1, 0},
                     {0, -1, 0},
                     {d, d, 0},
                     {d, -d, 0},
                     {-d, d, 0},
                     {-d, -d, 0}}};
    }
}

/// The cell across a face.
bool CoveredFace(const VoxelColoringObject& object, int x, int y, int z, Face face) {
    const Vector3 n = face.Normal();
    return object.HasVoxelByCoord(x + static_cast<int>(n.x), y + static_cast<int>(n.y),
                                  z + static_cast<int>(n.z));
}

}  // namespace

Vector3 ColoringPlayHintItemViewModel::Face::Normal() const {
    const auto s = static_cast<float>(sign);
    switch (axis) {
        case Axis::X:
            return {s, 0, 0};
        case Axis::Y:
            return {0, s, 0};
        case Axis::Z:
        default:
            return {0, 0, s};
    }
}

ColoringPlayHintItemViewModel::ColoringPlayHintItemViewModel(ColoringPlayViewModel* owner)
    : ColoringPlayItemViewModel(owner, HintTraits) {
    SetCurrItemState(ItemState::Disabled);
}

void ColoringPlayHintItemViewModel::OnClickItemCommand() {
    if (ClickShowsToolTipOrRecharge())
        return;
    ColoringPlayViewModel& owner = *Owner();
    if (owner.BombItemViewModel()->CurrItemState() == ItemState::Selected)
        owner.BombItemViewModel()->SetCurrItemState(ItemState::Enabled);
    if (owner.MagicItemViewModel()->CurrItemState() == ItemState::Selected)
        owner.MagicItemViewModel()->SetCurrItemState(ItemState::Enabled);
    // A finger resting on the model (not on the buttons) means the click was not meant.
    for (const Touch::Finger& finger : Touch::Fingers::Touching()) {
        if (!finger.IsOverGui())
            return;
    }
    UseItem(nullptr);
}

void ColoringPlayHintItemViewModel::UseItem(const Touch::Finger*) {
    ColoringPlayViewModel& owner = *Owner();
    ColoringViewModel* coloring = owner.ParentColoringViewModel();
    VoxelColoringObject* target = coloring ? coloring->TargetVoxelColoringObject() : nullptr;
    const Voxel* voxel = owner.GetNextNotColoredVoxel();
    if (!target || !voxel)
        return;
    // The search's ray walk is made afresh for each use, from the model as it stands.
    raysObject_ = {};
    // The voxel lives in the content's array, which painting does not change; keep what is needed anyway.
    const int paletteIndex = voxel->paletteIndex;
    if (owner.GetCurrentSelectedPaletteIndex() == -1)
        owner.SelectPallete(paletteIndex);
    const Vector3 center = target->GetWorldPositionAtVoxel(*voxel);
    const Vector3 direction = FindViewDirection(*target, *voxel, center);
    if (direction == Vector3::Zero())
        return;
    coloring->CameraFocusToVoxel(center, direction, CameraTurnSeconds, CameraApproachSeconds);
    owner.SelectPallete(paletteIndex);
    AddToStack(-1);
}

Vector3 ColoringPlayHintItemViewModel::FindViewDirection(VoxelColoringObject& object, const Voxel& voxel,
                                                         Vector3 center) {
    const int x = voxel.x, y = voxel.y, z = voxel.z;
    // An axis with nothing between the voxel and the grid's edge shows it without a search.
    if (!object.HasAnyVoxelsByCoordZDir(x, y, z - 1, false))
        return {0, 0, -1};
    if (!object.HasAnyVoxelsByCoordXDir(x + 1, y, z, true))
        return {1, 0, 0};
    if (!object.HasAnyVoxelsByCoordXDir(x - 1, y, z, false))
        return {-1, 0, 0};
    if (!object.HasAnyVoxelsByCoordZDir(x, y, z + 1, true))
        return {0, 0, 1};
    if (!object.HasAnyVoxelsByCoordYDir(x, y + 1, z, true))
        return {0, 1, 0};
    if (!object.HasAnyVoxelsByCoordYDir(x, y - 1, z, false))
        return {0, -1, 0};
    Vector3 direction;
    return SearchFaces(object, voxel, center, direction) ? direction : Vector3::Zero();
}

bool ColoringPlayHintItemViewModel::SearchFaces(VoxelColoringObject& object, const Voxel& voxel,
                                                Vector3 center, Vector3& direction) {
    PrepareRays(object);
    const int x = voxel.x, y = voxel.y, z = voxel.z;
    float best = 0.0f;
    direction = Vector3::Zero();
    // Only a wider cone replaces the best, so of equal ones the earlier in the fixed order wins.
    auto consider = [&](Vector3 start, Face face) {
        Vector3 found;
        float angle = 0.0f;
        if (FindVisibleVoxelDir(object, x, y, z, start, face, PassAngle, found, angle) && angle > best) {
            best = angle;
            direction = found;
        }
        return best >= PassAngle;
    };
    for (const Face& face : FaceOrder) {
        if (!CoveredFace(object, x, y, z, face) && consider(center, face))
            return true;
    }
    if (best <= SecondStageThreshold) {
        for (std::size_t f = 0; f < FaceOrder.size(); ++f) {
            if (CoveredFace(object, x, y, z, FaceOrder[f]))
                continue;
            for (const Vector3& shift : SecondStageStarts[f]) {
                if (consider(center + shift, FaceOrder[f]))
                    return true;
            }
        }
    }
    return best > 0.0f;
}

bool ColoringPlayHintItemViewModel::FindVisibleVoxelDir(VoxelColoringObject& object, int x, int y, int z,
                                                        Vector3 start, Face face, float passAngle,
                                                        Vector3& direction, float& containedAngle) {
    direction = Vector3::Zero();
    containedAngle = 0.0f;
    const Vector3 normal = face.Normal();
    const Vector3 faceCenter = start + normal * FaceOffset;
    if (CoveredFace(object, x, y, z, face))
        return false;
    PrepareRays(object);
    for (const Vector3& target : SweepTargets(face.axis)) {
        Vector3 found;
        float angle = 0.0f;
        if (FindVoxelFocusDir(faceCenter, normal, target, found, angle) && angle > containedAngle) {
            containedAngle = angle;
            direction = found;
            if (containedAngle >= passAngle)
                return true;
        }
    }
    return containedAngle > 0.0f;
}

bool ColoringPlayHintItemViewModel::FindVoxelFocusDir(Vector3 origin, Vector3 from, Vector3 to,
                                                      Vector3& focusDirection, float& containedAngle) const {
    focusDirection = Vector3::Zero();
    containedAngle = static_cast<float>(SweepSteps);
    bool open = false;
    int runStart = 0;
    Vector3 runDirection;
    for (int k = 1; k <= SweepSteps; ++k) {
        const Vector3 d = Vector3::Slerp(from, to, static_cast<float>(k) / SweepDivisor).Normalized();
        // From far out back towards the face, stopping short of it.
        const bool blocked = RayHits(origin + d * StopShort + d * RayLength, -d);
        if (!open) {
            if (!blocked) {
                open = true;
                runStart = k;
                runDirection = d;
            }
        } else if (blocked) {
            focusDirection = Vector3::Slerp(runDirection, d, 0.5f);
            containedAngle = static_cast<float>(k - runStart);
            return true;
        }
    }
    if (!open)
        return false;
    // Open to the end of the arc: the run closes at the last step's direction (the float nearest 89 / 90).
    const Vector3 end = Vector3::Slerp(from, to, 0.98888886f);
    focusDirection = Vector3::Slerp(runDirection, end, 0.5f);
    containedAngle = static_cast<float>(SweepSteps - runStart);
    return true;
}

void ColoringPlayHintItemViewModel::PrepareRays(VoxelColoringObject& object) {
    if (raysObject_ && raysObject_.Get() == &object)
        return;
    rays_ = VoxelGridRaycaster(object);
    raysObject_ = Engine::Ref<VoxelColoringObject>(&object);
}

bool ColoringPlayHintItemViewModel::RayHits(Vector3 origin, Vector3 direction) const {
    // The walk over the model's grid answers as a cast against its colliders does, for rays from the open.
    if (raysObject_ && !rays_.Empty())
        return rays_.Raycast(origin, direction, RayLength);
    return Engine::Physics::Raycast(origin, direction, RayLength);
}

Engine::Routine ColoringPlayHintItemViewModel::ProcessItemRewardAdsRoutine() {
    const std::weak_ptr<int> alive = Life();
    co_await Engine::NextFrame{};
    if (alive.expired())
        co_return;
    GrantAdsReward();
}

}  // namespace Content::Coloring
