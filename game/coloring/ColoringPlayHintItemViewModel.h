#pragma once

#include "game/coloring/ColoringPlayItemViewModel.h"
#include "game/coloring/voxel/VoxelColoringStructure.h"
#include "game/coloring/voxel/VoxelGridRaycaster.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

namespace Content::Coloring {

/// The hint: on its click it finds the next voxel to colour, selects its colour and turns the camera onto
/// it, from an axis with nothing between the voxel and the grid's edge or, failing that, from the widest
/// open cone of view that rays swept from its uncovered faces find. Never selected.
class ColoringPlayHintItemViewModel : public ColoringPlayItemViewModel {
public:
    using Voxel = VoxelColoringStructure::Voxel;

    /// A face or a cone this wide (in sweep steps, one degree each) ends the search.
    static constexpr float PassAngle = 30.0f;
    /// The second stage of starts runs only when the first found no cone wider than this.
    static constexpr float SecondStageThreshold = 10.0f;
    static constexpr int SweepSteps = 89;
    static constexpr float SweepDivisor = 90.0f;
    static constexpr float RayLength = 1000.0f;
    static constexpr float StopShort = 0.5f;
    static constexpr float FaceOffset = 0.5f;
    static constexpr float CameraTurnSeconds = 0.5f;
    static constexpr float CameraApproachSeconds = 0.5f;

    enum class Axis { X, Y, Z };
    /// A face of a voxel: its axis and the sign of its normal.
    struct Face {
        Axis axis;
        int sign;
        Engine::Vector3 Normal() const;
    };

    explicit ColoringPlayHintItemViewModel(ColoringPlayViewModel* owner);

    void UseItem(const Touch::Finger* tapFinger) override;

    /// The widest open cone seen from a face of the voxel at `cell`, swept from the face's centre (`start`
    /// moved half a unit along its normal) towards the face's four axes and four diagonals: its middle
    /// direction and width. False for a face covered by a neighbour or with no open cone; a cone as wide as
    /// `passAngle` ends the sweeps at once.
    bool FindVisibleVoxelDir(VoxelColoringObject& object, int x, int y, int z, Engine::Vector3 start,
                             Face face, float passAngle, Engine::Vector3& direction, float& containedAngle);
    /// The first open run of rays along the arc from `from` to `to` (one step per degree) looking back at
    /// `origin`: its middle direction and its width in steps. False when every ray is blocked.
    bool FindVoxelFocusDir(Engine::Vector3 origin, Engine::Vector3 from, Engine::Vector3 to,
                           Engine::Vector3& focusDirection, float& containedAngle) const;

protected:
    void OnClickItemCommand() override;
    /// The reward without the click: a refilled hint waits for the player's click.
    Engine::Routine ProcessItemRewardAdsRoutine() override;

private:
    /// The direction the camera looks at the voxel from (against it), or zero when there is none.
    Engine::Vector3 FindViewDirection(VoxelColoringObject& object, const Voxel& voxel,
                                      Engine::Vector3 center);
    /// The face search over the six faces, in two stages of starts.
    bool SearchFaces(VoxelColoringObject& object, const Voxel& voxel, Engine::Vector3 center,
                     Engine::Vector3& direction);
    /// Whether a search ray meets the model.
    bool RayHits(Engine::Vector3 origin, Engine::Vector3 direction) const;
    /// The ray walk over the object's grid, made again when the object differs from the last one.
    void PrepareRays(VoxelColoringObject& object);

    VoxelGridRaycaster rays_;
    Engine::Ref<VoxelColoringObject> raysObject_;
};

}  // namespace Content::Coloring
