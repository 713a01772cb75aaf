// Painting, fills and counts of VoxelColoringObject.
#include <algorithm>
#include <cmath>

#include "game/coloring/voxel/VoxelColoringObject.h"
#include "game/coloring/voxel/VoxelFaceState.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshCollider.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"

namespace {

constexpr const char* FaceOutsideWarning = "vox.meshVertexStartIndices[i] > curColors.Length";

/// floor(value) as a grid coordinate, or -1 when it cannot be one.
int GridCoordinate(float value) {
    const float f = std::floor(value);
    if (!(f >= 0.0f && f < 256.0f))
        return -1;
    return static_cast<int>(f);
}

}  // namespace

VoxelColoringObject::PaintOutcome VoxelColoringObject::PaintVoxel(const Voxel& voxel) {
    PaintOutcome outcome;
    std::vector<Engine::Color>& colors = meshColorsList[voxel.chunkIndex];
    const Engine::Color& rgb = voxelColoringStructure->colorPalettes[voxel.paletteIndex];
    const Engine::Color colored(rgb.r, rgb.g, rgb.b, VoxelFaceState::ColoredAlpha);
    for (std::uint16_t start : voxel.meshVertexStartIndices) {
        if (static_cast<std::size_t>(start) + 4 > colors.size()) {
            Engine::Debug::LogWarning(FaceOutsideWarning);
            continue;
        }
        if (colors[start].a == VoxelFaceState::ColoredAlpha) {
            outcome.reachedEnd = false;
            return outcome;
        }
        std::fill_n(colors.begin() + start, 4, colored);
        ++outcome.painted;
    }
    return outcome;
}

void VoxelColoringObject::PaintAndRecord(const Voxel& voxel, int voxelIndex) {
    if (!PaintVoxel(voxel).reachedEnd)
        return;
    meshIndexSet.Add(voxel.chunkIndex);
    RecoredColoringProgress(voxelIndex);
}

const VoxelColoringObject::Voxel* VoxelColoringObject::TryVoxelHit(const Engine::RaycastHit& hit) const {
    if (!hit.GetTransform()) {
        Engine::Debug::Log("hitTransform == null");
        return nullptr;
    }
    VoxelColoringStructure* content = Content();
    if (!content || !voxelTableCreated)
        return nullptr;
    // Half a unit against the normal lands inside the voxel that owns the face.
    const Engine::Vector3 p = hit.point - hit.normal * 0.5f;
    const Engine::Vector3 l = thisTransformWorldToLocalMatrix.MultiplyPoint3x4(p);
    const int x = GridCoordinate(l.x + static_cast<float>(content->voxelSize.x) * 0.5f);
    const int y = GridCoordinate(l.y);
    const int z = GridCoordinate(l.z + static_cast<float>(content->voxelSize.z) * 0.5f);
    if (x < 0 || y < 0 || z < 0)
        return nullptr;
    const int index = voxelTable.Find(x, y, z);
    return index < 0 ? nullptr : &content->voxels[static_cast<std::size_t>(index)];
}

Engine::Vector3 VoxelColoringObject::GetWorldPositionAtVoxel(const Voxel& voxel) {
    const VoxelColoringStructure::Size size = GetVoxelSize();
    const Engine::Vector3 cell(voxel.x, voxel.y, voxel.z);
    return GetThisTransform()->LocalToWorldMatrix().MultiplyPoint3x4(cell) +
           Engine::Vector3(0.5f - size.x * 0.5f, 0.5f, 0.5f - size.z * 0.5f);
}

bool VoxelColoringObject::TryVoxelColoring(const Engine::RaycastHit& hit, int& paletteIndex) {
    paletteIndex = -1;
    const Voxel* voxel = TryVoxelHit(hit);
    if (!voxel || voxel->paletteIndex != curSelectedColorPaletteIndex)
        return false;
    auto* filter = hit.collider->GetComponent<Engine::MeshFilter>();
    if (!filter || !filter->SharedMesh()) {
        Engine::Debug::Log("mesh == null");
        return false;
    }
    // The voxel's own chunk, not the hit collider's: at a chunk seam the mapped voxel can live in the
    // neighbouring chunk.
    if (PaintVoxel(*voxel).painted == 0)
        return false;
    paletteIndex = voxel->paletteIndex;
    RecoredColoringProgress(GetVoxelIndex(*voxel));
    UploadChunk(voxel->chunkIndex);
    return true;
}

bool VoxelColoringObject::TryVoxelColoringArea(const Engine::RaycastHit& hit, int voxelAreaRadius) {
    const Voxel* center = TryVoxelHit(hit);
    if (!center)
        return false;
    meshIndexSet.Clear();
    const VoxelColoringStructure::Size size = GetVoxelSize();
    const std::int64_t r = voxelAreaRadius;
    // Cells beyond the grid hold nothing, so the walk stops at its last cell.
    auto low = [r](int c) { return static_cast<int>(std::max<std::int64_t>(0, c - r)); };
    auto high = [r](int c, int sizeOfAxis) {
        return static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(0, c + r), sizeOfAxis - 1));
    };
    const int x0 = low(center->x), x1 = high(center->x, size.x);
    const int y0 = low(center->y), y1 = high(center->y, size.y);
    const int z0 = low(center->z), z1 = high(center->z, size.z);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            for (int z = z0; z <= z1; ++z) {
                const int index = voxelTable.Find(x, y, z);
                if (index >= 0)
                    PaintAndRecord(voxelColoringStructure->voxels[static_cast<std::size_t>(index)], index);
            }
        }
    }
    UploadTouchedChunks();
    return true;
}

bool VoxelColoringObject::TryVoxelColoringPalleteNeighborhood(const Engine::RaycastHit& hit) {
    const Voxel* start = TryVoxelHit(hit);
    if (!start)
        return false;
    const auto& voxels = voxelColoringStructure->voxels;
    if (voxelIndics.capacity() == 0)
        voxelIndics.reserve(128);
    voxelIndics.clear();
    // The work list's membership test is a mark per voxel, so the fill stays linear in its region.
    if (voxelIndicsMarks.size() != voxels.size()) {
        voxelIndicsMarks.assign(voxels.size(), 0);
        voxelIndicsMark = 0;
    }
    if (++voxelIndicsMark == 0) {
        std::fill(voxelIndicsMarks.begin(), voxelIndicsMarks.end(), 0);
        voxelIndicsMark = 1;
    }
    const int startIndex = GetVoxelIndex(*start);
    voxelIndics.push_back(startIndex);
    voxelIndicsMarks[static_cast<std::size_t>(startIndex)] = voxelIndicsMark;

    meshIndexSet.Clear();
    static constexpr int Neighbours[6][3] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                             {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    // The work list is known some way ahead: what its later entries will look at is fetched meanwhile.
    // Measured with bench/voxel_coloring.cpp's magic fill against the same loop without it (30 interleaved
    // runs on a busy 15-core machine): 1.14 times faster in the median on the 50,000-voxel region, the same
    // on the 1,000-voxel one and in the fastest runs of both.
    constexpr std::size_t Ahead = 8;
    for (std::size_t i = 0; i < voxelIndics.size(); ++i) {
        if (i + 2 * Ahead < voxelIndics.size())
            __builtin_prefetch(&voxels[static_cast<std::size_t>(voxelIndics[i + 2 * Ahead])]);
        if (i + Ahead < voxelIndics.size()) {
            const Voxel& soon = voxels[static_cast<std::size_t>(voxelIndics[i + Ahead])];
            voxelTable.Prefetch(soon.x, soon.y, soon.z);
            if (!soon.meshVertexStartIndices.empty())
                __builtin_prefetch(
                    meshColorsList[soon.chunkIndex].data() + soon.meshVertexStartIndices.front(), 1);
        }
        const int index = voxelIndics[i];
        const Voxel& v = voxels[static_cast<std::size_t>(index)];
        for (const auto& d : Neighbours) {
            const int n = voxelTable.Find(v.x + d[0], v.y + d[1], v.z + d[2]);
            if (n < 0)
                continue;
            // Only voxels of this palette are ever marked, so a marked one needs no palette test.
            std::uint32_t& mark = voxelIndicsMarks[static_cast<std::size_t>(n)];
            if (mark == voxelIndicsMark || voxels[static_cast<std::size_t>(n)].paletteIndex != v.paletteIndex)
                continue;
            mark = voxelIndicsMark;
            voxelIndics.push_back(n);
        }
        PaintAndRecord(v, index);
    }
    UploadTouchedChunks();
    return true;
}

void VoxelColoringObject::AutoColoring(bool recordcoloringProgress, bool resetForRecoloring,
                                       int leftVoxelCount) {
    if (resetForRecoloring)
        ResetForRecoloring();
    VoxelColoringStructure* content = Content();
    if (!content)
        return;
    meshIndexSet.Clear();
    // A negative count leaves nothing out; it never reaches past the voxels.
    const int count = static_cast<int>(content->voxels.size());
    const int end = count - std::clamp(leftVoxelCount, 0, count);
    for (int i = 0; i < end; ++i) {
        const Voxel& v = content->voxels[static_cast<std::size_t>(i)];
        PaintVoxel(v);
        if (recordcoloringProgress)
            RecoredColoringProgress(i);
        meshIndexSet.Add(v.chunkIndex);
    }
    // Each touched chunk once at the end; the end state equals an upload after every voxel.
    UploadTouchedChunks();
}

void VoxelColoringObject::CalulateNotColoredRemainVoxelCount() {
    VoxelColoringStructure* content = Content();
    if (!content)
        return;
    notColoredRemainVoxelCountsByPaleteIndex.assign(content->colorPalettes.size(), 0);
    for (const Voxel& v : content->voxels)
        ++notColoredRemainVoxelCountsByPaleteIndex[v.paletteIndex];
    if (!voxelColoringProgressData)
        return;
    const auto& voxels = content->voxels;
    for (std::int32_t index : voxelColoringProgressData->coloringOrderVoxelIndices.Entries()) {
        if (index < 0 || static_cast<std::size_t>(index) >= voxels.size()) {
            // A record that does not fit the model: start it again (the reset recounts).
            ResetForRecoloring();
            return;
        }
        --notColoredRemainVoxelCountsByPaleteIndex[voxels[static_cast<std::size_t>(index)].paletteIndex];
    }
}

void VoxelColoringObject::RecoredColoringProgress(int voxelIndex) {
    VoxelColoringStructure* content = Content();
    if (!voxelColoringProgressData) {
        if (!content) {
            Engine::Debug::LogError("voxelColoringStructure == null");
            return;
        }
        voxelColoringProgressData =
            std::make_unique<VoxelColoringProgressData>(static_cast<int>(content->voxels.size()));
    }
    if (!content || !content->IsAvailableVoxelIndex(voxelIndex)) {
        Engine::Debug::LogWarning("voxelColoringProgressData.AddVoxelIndex(voxelIndex);");
        return;
    }
    voxelColoringProgressData->AddVoxelIndex(voxelIndex);
    needSaveColoringProgress = true;
    ReduceNotColoredRemainVoxelCount(content->voxels[static_cast<std::size_t>(voxelIndex)].paletteIndex);
}

void VoxelColoringObject::ReduceNotColoredRemainVoxelCount(int paletteIndex) {
    if (paletteIndex < 0 || paletteIndex >= static_cast<int>(notColoredRemainVoxelCountsByPaleteIndex.size()))
        return;
    int& count = notColoredRemainVoxelCountsByPaleteIndex[static_cast<std::size_t>(paletteIndex)];
    if (count < 1) {
        Engine::Debug::LogError("ReduceRemainVoxelCount(int paletteIndex)");
        return;
    }
    --count;
}
