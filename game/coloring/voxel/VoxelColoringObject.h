#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/coloring/voxel/ChunkIndexSet.h"
#include "game/coloring/voxel/VoxelCellTable.h"
#include "game/coloring/voxel/VoxelColoringProgressData.h"
#include "game/coloring/voxel/VoxelColoringStructure.h"
#include "platform/engine/RaycastHit.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/Math.h"
#include "platform/mvvm/views/View.h"

namespace Engine {
class Mesh;
class Renderer;
class Transform;
}  // namespace Engine

/// The colourable model on the root of a colouring-object template. It indexes the decoded voxels by cell,
/// gives the chunk meshes colliders and keeps each face's state in the vertex colours of its chunk (as
/// VoxelFaceState gives them: alpha 1 coloured, alpha 0.5 not coloured, all zero not coloured and of the
/// selected palette). It paints voxels
/// from ray hits, by cube and by connected region, keeps the per-palette remaining counts and the colouring
/// record, and writes, reads and replays the record's progress file.
///
/// Voxel pointers it returns point into the content's decoded array and are valid until the next decode.
class VoxelColoringObject : public Mvvm::View {
public:
    using Voxel = VoxelColoringStructure::Voxel;

    VoxelColoringObject() = default;
    ~VoxelColoringObject() override;

    /// Design-time fields: "voxelColoringStructure" ({"asset": path}) and "coloringProgressDataFaileName".
    void Deserialize(Engine::FieldReader& fields) override;

    // ---- set-up and look

    /// Moves the object to the origin, decodes the content, indexes it, adds the chunk colliders (first time)
    /// and shows every face not coloured. Content that fails to decode or does not fit its chunk meshes is
    /// rejected with an error line; the object then answers as one without content.
    void Setup();
    /// Moves the highlight to a palette (-1: none); false when it is already the selected one.
    bool SelectColorPallete(int paletteIndex);
    int GetCurSelectedColorPaletteIndex() const { return curSelectedColorPaletteIndex; }
    /// Sets "_NumberTextureToGrayValue" on every chunk renderer's shared material.
    void SetNumberToGrayValue(float value);
    /// Every vertex of every chunk to alpha 0.5 (RGB kept), uploaded; record and counts untouched.
    void ResetVoxelColors();
    /// The same with alpha 1.
    void ResetVoxelColorsToColored();

    // ---- queries

    /// The content's float palette, or null without content.
    const std::vector<Engine::Color>* GetColorPalettes() const;
    int GetColorPaletteCount() const;
    /// The palette's remaining count; 0 for an index outside the count list (also before the first recount).
    int GetNotColoredVoxelCount(int paletteIndex) const;
    float GetColoringCompleteProgress() const;
    int GetColoringCompleteProgressPercent() const;
    /// False for a voxel without faces, else whether its first face is coloured.
    bool IsColoredVoxel(const Voxel& voxel) const;
    /// The first voxel in index order of that palette that is not in the colouring record, or null.
    const Voxel* FindVoxelNotColoredFrom(int paletteIndex) const;
    bool HasVoxelByCoord(int x, int y, int z) const;
    const Voxel* GetVoxelByCoord(int x, int y, int z) const;
    /// Whether any cell from the given one to the grid's edge along the axis (the cell included) holds a
    /// voxel: with `positive` up to the last cell, else down to 0.
    bool HasAnyVoxelsByCoordXDir(int x, int y, int z, bool positive) const;
    bool HasAnyVoxelsByCoordYDir(int x, int y, int z, bool positive) const;
    bool HasAnyVoxelsByCoordZDir(int x, int y, int z, bool positive) const;
    VoxelColoringStructure::Size GetVoxelSize() const;
    /// True without a colouring record or with an empty one.
    bool IsNeedVoxelNumberInitialize() const;
    /// A chunk's working colour array, or null for an index outside the chunks.
    const std::vector<Engine::Color>* GetColors(int chunkIndex) const;
    std::shared_ptr<Engine::Mesh> GetMesh(int chunkIndex) const;
    /// The working colour array of the chunk with that very mesh, or null.
    const std::vector<Engine::Color>* GetColorsFromMesh(const Engine::Mesh* mesh) const;
    int GetChunkCount() const { return static_cast<int>(meshList.size()); }
    /// Per axis, the extremes of (filter world position + its mesh's local bounds) over the mesh filters
    /// found now in the hierarchy; rotation and scale are not applied.
    void RetrieveMeshBoundMinMax(Engine::Vector3& meshBoundMin, Engine::Vector3& meshBoundMax) const;
    void RetrieveMeshCenterPos(Engine::Vector3& meshCenterPos) const;
    bool NeedSaveColoringProgress() const { return needSaveColoringProgress; }
    void SetNeedSaveColoringProgress(bool value) { needSaveColoringProgress = value; }
    Engine::Transform* GetThisTransform();
    /// The voxel's index in the content (its position in the decoded array).
    int GetVoxelIndex(const Voxel& voxel) const;

    const std::shared_ptr<VoxelColoringStructure>& GetVoxelColoringStructure() const {
        return voxelColoringStructure;
    }
    /// Sets the content of an object made in code (templates set it at design time).
    void SetVoxelColoringStructure(std::shared_ptr<VoxelColoringStructure> structure);
    /// The colouring record, or null while none is held.
    const VoxelColoringProgressData* GetVoxelColoringProgressData() const {
        return voxelColoringProgressData.get();
    }
    const std::string& GetColoringProgressDataFileName() const { return coloringProgressDataFaileName; }
    bool IsRecoveringTimeFlow() const { return recoveringTimeFlow; }

    // ---- painting, fills and counts

    /// The voxel under a ray hit, or null.
    const Voxel* TryVoxelHit(const Engine::RaycastHit& hit) const;
    /// The voxel's centre in world space.
    Engine::Vector3 GetWorldPositionAtVoxel(const Voxel& voxel);
    /// Paints the hit voxel when it has the selected palette; `paletteIndex` is its palette on success, else
    /// -1.
    bool TryVoxelColoring(const Engine::RaycastHit& hit, int& paletteIndex);
    /// The bomb: every voxel of the cube of that radius around the hit voxel; true whenever the hit maps to a
    /// voxel.
    bool TryVoxelColoringArea(const Engine::RaycastHit& hit, int voxelAreaRadius);
    /// The magic fill: the hit voxel's face-connected region of its palette; true whenever the hit maps to a
    /// voxel.
    bool TryVoxelColoringPalleteNeighborhood(const Engine::RaycastHit& hit);
    /// Colours every voxel but the last `leftVoxelCount` in index order, optionally recording them and
    /// resetting for recolouring first.
    void AutoColoring(bool recordcoloringProgress, bool resetForRecoloring, int leftVoxelCount);
    /// Opens a batch of painting: until the matching `EndColorUploadBatch`, chunks whose colours change are
    /// only marked, and each of them is uploaded once when the batch closes, so a stroke that paints many
    /// voxels in one frame copies every chunk's colours once. Batches nest; the outermost end uploads.
    void BeginColorUploadBatch();
    void EndColorUploadBatch();

    /// Recounts every palette's remaining voxels from the content and the colouring record.
    void CalulateNotColoredRemainVoxelCount();
    /// Appends a coloured voxel to the record and lowers its palette's count.
    void RecoredColoringProgress(int voxelIndex);
    void ReduceNotColoredRemainVoxelCount(int paletteIndex);

    // ---- progress file and restore

    /// Writes the record to the progress file when something was recorded since the last save.
    void SaveColoringProgressData();
    /// Reads the record from the file when none is held; true when a file was found and read, parsed or not.
    bool LoadVoxelColoringProgressData();
    /// The progress file's full path; empty when its name cannot be made a plain file name.
    std::string GetVoxelColoringProgressDataFullPath() const;
    /// Back to uncoloured, record emptied, counts recounted, progress file deleted.
    void ResetForRecoloring();
    /// Empties the record, if one is held; faces, counts and file untouched.
    void ResetColoringProgressData();
    /// Loads the record and shows it at once, repairing a record that does not fit the model. Repeated
    /// indices are dropped first; a record of every voxel shows the model finished whatever the flag says.
    void RecorveryColorProgressInstantly(bool progressPercentFull);
    /// Replays the record onto the faces over a duration of real time.
    void StartTimeFlowRecorveryColoringProgress(float durationTimeSec);
    Engine::Routine TimeFlowRecovery(float durationTimeSec);

    /// Set at construction; nothing reads it.
    int baseRecoveryVoxelCountPerSec = 100;

private:
    struct PaintOutcome {
        bool reachedEnd = true;  ///< false when the loop stopped at a coloured face
        int painted = 0;
    };

    /// The content once set up and accepted, else null.
    VoxelColoringStructure* Content() const;
    void CollectChunks();
    void CreateVoxelTable();
    PaintOutcome PaintVoxel(const Voxel& voxel);
    /// Paints the voxel and, unless it turned out coloured already, marks its chunk touched and records it.
    void PaintAndRecord(const Voxel& voxel, int voxelIndex);
    void UploadChunk(int chunkIndex);
    void UploadTouchedChunks();
    void SetAllAlpha(float alpha);
    void EnsureProgressFileName();
    /// The voxel at a local cell of the grid, or -1.
    int FindVoxelIndex(int x, int y, int z) const;
    /// Whether a voxel lies from the cell to the grid's edge along one axis (0 x, 1 y, 2 z), the cell
    /// included.
    bool HasAnyVoxelsAlong(int x, int y, int z, int axis, bool positive) const;

    Engine::Matrix4x4 thisTransformWorldToLocalMatrix;
    Engine::Transform* thisTransform = nullptr;
    std::shared_ptr<VoxelColoringStructure> voxelColoringStructure;
    /// Cell to voxel index; serves both the voxel and the index lookups by cell.
    VoxelCellTable voxelTable;
    bool voxelTableCreated = false;
    std::vector<std::shared_ptr<Engine::Mesh>> meshList;
    std::vector<std::vector<Engine::Color>> meshColorsList;
    std::vector<Engine::Ref<Engine::Renderer>> meshRendererList;
    bool chunksCollected = false;
    /// Set once `Setup` decoded the content and found it fitting the chunks; until then (and after a
    /// rejection) the object answers as one without content.
    bool contentReady = false;
    std::vector<int> notColoredRemainVoxelCountsByPaleteIndex;
    bool needSaveColoringProgress = false;
    std::unique_ptr<VoxelColoringProgressData> voxelColoringProgressData;
    std::string coloringProgressDataFaileName;
    ChunkIndexSet meshIndexSet;
    /// Open upload batches, and the chunks they have left to upload.
    int colorUploadBatchDepth_ = 0;
    ChunkIndexSet pendingColorUploads_;
    bool recoveringTimeFlow = false;
    int curSelectedColorPaletteIndex = -1;
    std::vector<int> voxelIndics;
    /// Work-list membership of the magic fill: a voxel is in the list when its mark is the current one.
    std::vector<std::uint32_t> voxelIndicsMarks;
    std::uint32_t voxelIndicsMark = 0;
};
