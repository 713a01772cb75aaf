/*
 * Keeps a working copy of the chunks' vertex colours, where the alpha of a face's vertices is its
 * state, and copies it to the meshes through UploadChunk. Setup has to accept the content before
 * Content returns it; the loops over voxels then index colours without range checks, relying on
 * that acceptance. One chunk index addresses the same chunk in meshList, meshColorsList and
 * meshRendererList. A palette change gathers its chunks in meshIndexSet and uploads them at the
 * end, or leaves them to an open batch. Cell lookups go through the voxel table, and progress
 * comes from the colouring record.
 */
#include "game/coloring/voxel/VoxelColoringObject.h"

#include <algorithm>
#include <cmath>

#include "game/coloring/voxel/VoxelChunkShader.h"
#include "game/coloring/voxel/VoxelFaceState.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshCollider.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"

REGISTER_COMPONENT(VoxelColoringObject)

namespace {

constexpr float ColoredAlpha = VoxelFaceState::ColoredAlpha;
constexpr float NotColoredAlpha = VoxelFaceState::NotColoredAlpha;

// A face is four consecutive vertices, so its end may equal the array size: with 24 colours, start
// 20 passes and 21 does not.
bool FaceInside(const std::vector<Engine::Color>& colors, std::uint16_t start) {
    return static_cast<std::size_t>(start) + 4 <= colors.size();
}

// Does no range check; the start has to come from content that Setup accepted.
void SetFace(std::vector<Engine::Color>& colors, std::uint16_t start, const Engine::Color& c) {
    std::fill_n(colors.begin() + start, 4, c);
}

Engine::Color WithAlpha(const Engine::Color& c, float a) {
    return Engine::Color(c.r, c.g, c.b, a);
}

}  // namespace

VoxelColoringObject::~VoxelColoringObject() = default;

// The strings are the keys of the template data, odd spelling included; renaming one here alone
// would leave its field unread.
void VoxelColoringObject::Deserialize(Engine::FieldReader& fields) {
    fields.ReadAsset("voxelColoringStructure", voxelColoringStructure);
    fields.Read("coloringProgressDataFaileName", coloringProgressDataFaileName);
}

void VoxelColoringObject::SetVoxelColoringStructure(std::shared_ptr<VoxelColoringStructure> structure) {
    voxelColoringStructure = std::move(structure);
    // Content returns null from here until the next Setup accepts the new structure. The table
    // flag is dropped too, because the old table's indices belong to the old voxel array. The
    // collected chunks and their colliders are kept.
    contentReady = false;
    voxelTableCreated = false;
}

VoxelColoringStructure* VoxelColoringObject::Content() const {
    return contentReady ? voxelColoringStructure.get() : nullptr;
}

Engine::Transform* VoxelColoringObject::GetThisTransform() {
    if (!thisTransform)
        thisTransform = GetTransform();
    return thisTransform;
}

// The voxel has to be an element of the content's own array, not a copy: the index is its distance
// from the first element.
int VoxelColoringObject::GetVoxelIndex(const Voxel& voxel) const {
    return static_cast<int>(&voxel - voxelColoringStructure->voxels.data());
}

// ------------------------------------------------------------------------------------------------ set-up

void VoxelColoringObject::Setup() {
    Engine::Transform* t = GetThisTransform();
    t->SetPosition(Engine::Vector3::Zero());
    // Read after the move to the origin, so the cached matrix matches the new position; moving the
    // object later does not update it.
    thisTransformWorldToLocalMatrix = t->WorldToLocalMatrix();
    if (!voxelColoringStructure)
        return;

    // Cleared before decoding, so that either early return below leaves the object without content
    // even if an earlier Setup had succeeded.
    contentReady = false;
    if (!voxelColoringStructure->OnAfterDeserialize())
        return;

    // A repeated Setup must not collect again: that would add a second collider to each chunk and
    // append its mesh to the list twice.
    if (!chunksCollected)
        CollectChunks();
    // A chunk without a mesh keeps an empty array, so later chunks do not shift to a lower index.
    meshColorsList.assign(meshList.size(), {});
    for (std::size_t k = 0; k < meshList.size(); ++k) {
        if (!meshList[k])
            continue;
        // Taking the colours from the mesh gives the array its vertex count; the alpha is then
        // overwritten, which also clears states left by an earlier Setup.
        meshColorsList[k] = meshList[k]->Colors();
        for (Engine::Color& c : meshColorsList[k])
            c.a = NotColoredAlpha;
    }

    // The faces are checked against the chunks once, so the colour loops never index outside an array.
    std::vector<std::size_t> colorCounts(meshColorsList.size());
    for (std::size_t k = 0; k < meshColorsList.size(); ++k)
        colorCounts[k] = meshColorsList[k].size();
    Base::Status fits = voxelColoringStructure->CheckChunkReferences(colorCounts);
    if (!fits) {
        Engine::Debug::LogError("Voxel content does not fit the chunk meshes of '" + GetGameObject()->Name() +
                                "', not used: " + fits.Message());
        return;
    }
    // Set only after the check, since from here on the colour loops use chunk, palette and vertex
    // indices as they are.
    contentReady = true;

    if (!voxelTableCreated)
        CreateVoxelTable();

    // Every face not coloured. The working arrays were all changed above, so every chunk is uploaded once.
    const auto& voxels = voxelColoringStructure->voxels;
    const auto& palette = voxelColoringStructure->colorPalettes;
    for (const Voxel& v : voxels) {
        std::vector<Engine::Color>& colors = meshColorsList[v.chunkIndex];
        const Engine::Color c = WithAlpha(palette[v.paletteIndex], NotColoredAlpha);
        for (std::uint16_t start : v.meshVertexStartIndices) {
            if (colors[start].a < ColoredAlpha)
                SetFace(colors, start, c);
        }
    }
    for (std::size_t k = 0; k < meshList.size(); ++k)
        UploadChunk(static_cast<int>(k));
}

// Adds one entry per mesh filter to each list, even if the filter has no mesh or renderer. The
// order in which the filters are found therefore decides which chunk a voxel's chunkIndex means.
void VoxelColoringObject::CollectChunks() {
    chunksCollected = true;
    std::vector<Engine::MeshCollider*> colliders;
    for (Engine::MeshFilter* filter : GetComponentsInChildren<Engine::MeshFilter>()) {
        colliders.push_back(filter->GetGameObject()->AddComponent<Engine::MeshCollider>());
        meshList.push_back(filter->SharedMesh());
        meshRendererList.emplace_back(filter->GetComponent<Engine::Renderer>());
    }
    // The chunks' collision hierarchies are built side by side.
    Engine::MeshCollider::SetSharedMeshes(colliders, meshList);
}

void VoxelColoringObject::CreateVoxelTable() {
    voxelTableCreated = true;
    const auto& size = voxelColoringStructure->voxelSize;
    voxelTable = VoxelCellTable(size.x, size.y, size.z);
    const auto& voxels = voxelColoringStructure->voxels;
    for (std::size_t i = 0; i < voxels.size(); ++i) {
        // The stored value is the position in the voxel array. If two voxels name the same cell,
        // the later one replaces the earlier.
        voxelTable.Set(voxels[i].x, voxels[i].y, voxels[i].z, static_cast<int>(i));
    }
}

// Copies one chunk's working colours to its mesh, or only marks the chunk while a batch is open.
// Indices past the list and chunks without a mesh are skipped.
void VoxelColoringObject::UploadChunk(int chunkIndex) {
    const auto k = static_cast<std::size_t>(chunkIndex);
    if (k >= meshList.size() || !meshList[k])
        return;
    if (colorUploadBatchDepth_ > 0) {
        pendingColorUploads_.Add(chunkIndex);
        return;
    }
    // The colour array needs no range check of its own, as Setup sizes it to meshList before
    // anything is uploaded.
    meshList[k]->SetColors(std::span<const Engine::Color>(meshColorsList[k]));
}

void VoxelColoringObject::BeginColorUploadBatch() {
    // Only the outermost begin clears the marks; an inner one must keep those already gathered.
    if (colorUploadBatchDepth_++ == 0)
        pendingColorUploads_.Clear();
}

void VoxelColoringObject::EndColorUploadBatch() {
    // An end without a begin is ignored, so the depth cannot go negative. For begin, begin, end,
    // end the depth runs 1, 2, 1, 0, and only the last end goes on to upload.
    if (colorUploadBatchDepth_ == 0 || --colorUploadBatchDepth_ > 0)
        return;
    // The depth is already 0 here, so UploadChunk copies the colours instead of marking the chunk
    // again in the set being walked.
    pendingColorUploads_.ForEach([this](int k) { UploadChunk(k); });
    pendingColorUploads_.Clear();
}

// Does not empty the set; whoever gathers chunks clears it first, as SelectColorPallete does.
void VoxelColoringObject::UploadTouchedChunks() {
    meshIndexSet.ForEach([this](int k) { UploadChunk(k); });
}

// ------------------------------------------------------------------------------------------------ look

bool VoxelColoringObject::SelectColorPallete(int paletteIndex) {
    if (paletteIndex == curSelectedColorPaletteIndex)
        return false;
    // Works in two passes over the voxels: the old palette's highlighted faces go back to their
    // palette colour, then the new palette's uncoloured faces are highlighted. A chunk touched by
    // both passes is in the set once and so uploaded once.
    meshIndexSet.Clear();
    VoxelColoringStructure* content = Content();
    const bool faces = content && !meshColorsList.empty();
    if (faces && curSelectedColorPaletteIndex >= 0) {
        for (const Voxel& v : content->voxels) {
            if (v.paletteIndex != curSelectedColorPaletteIndex)
                continue;
            meshIndexSet.Add(v.chunkIndex);
            std::vector<Engine::Color>& colors = meshColorsList[v.chunkIndex];
            // Highlighting overwrote the face's RGB as well, so the colour has to come from the
            // palette again; restoring the alpha alone would not bring it back.
            const Engine::Color c = WithAlpha(content->colorPalettes[v.paletteIndex], NotColoredAlpha);
            for (std::uint16_t start : v.meshVertexStartIndices) {
                // Exact comparison works because the alpha is stored as a constant and never
                // computed. Faces already coloured do not match and stay as they are.
                if (colors[start].a == VoxelFaceState::HighlightedAlpha)
                    SetFace(colors, start, c);
            }
        }
    }
    // The selection changes even without content, when no face is touched.
    curSelectedColorPaletteIndex = paletteIndex;
    if (faces && paletteIndex >= 0) {
        for (const Voxel& v : content->voxels) {
            if (v.paletteIndex != paletteIndex)
                continue;
            meshIndexSet.Add(v.chunkIndex);
            std::vector<Engine::Color>& colors = meshColorsList[v.chunkIndex];
            for (std::uint16_t start : v.meshVertexStartIndices) {
                if (colors[start].a < ColoredAlpha)
                    SetFace(colors, start, VoxelFaceState::Highlighted());
            }
        }
    }
    UploadTouchedChunks();
    return true;
}

void VoxelColoringObject::SetNumberToGrayValue(float value) {
    for (const auto& renderer : meshRendererList) {
        // Chunks are collected whether or not they have a renderer, so an entry can be null.
        if (!renderer)
            continue;
        if (auto material = renderer->SharedMaterial())
            material->SetFloat(VoxelChunkShader::NumberToGrayProperty, value);
    }
}

// Walks the arrays instead of the voxels, so it needs no accepted content and also changes
// vertices that belong to no voxel.
void VoxelColoringObject::SetAllAlpha(float alpha) {
    for (std::size_t k = 0; k < meshColorsList.size(); ++k) {
        for (Engine::Color& c : meshColorsList[k])
            c.a = alpha;
        UploadChunk(static_cast<int>(k));
    }
}

void VoxelColoringObject::ResetVoxelColors() {
    SetAllAlpha(NotColoredAlpha);
}

void VoxelColoringObject::ResetVoxelColorsToColored() {
    SetAllAlpha(ColoredAlpha);
}

// ------------------------------------------------------------------------------------------------ queries

const std::vector<Engine::Color>* VoxelColoringObject::GetColorPalettes() const {
    VoxelColoringStructure* content = Content();
    return content ? &content->colorPalettes : nullptr;
}

int VoxelColoringObject::GetColorPaletteCount() const {
    VoxelColoringStructure* content = Content();
    return content ? static_cast<int>(content->colorPalettes.size()) : 0;
}

int VoxelColoringObject::GetNotColoredVoxelCount(int paletteIndex) const {
    if (paletteIndex < 0 ||
        paletteIndex >= static_cast<int>(notColoredRemainVoxelCountsByPaleteIndex.size())) {
        return 0;
    }
    return notColoredRemainVoxelCountsByPaleteIndex[static_cast<std::size_t>(paletteIndex)];
}

// Without a record or content the progress is 0. A record of 150 out of 200 voxels gives 0.75; one
// as long as the voxel list, or longer, gives 1. Content with no voxels also ends at 1, which
// keeps the division away from a zero total.
float VoxelColoringObject::GetColoringCompleteProgress() const {
    VoxelColoringStructure* content = Content();
    if (!voxelColoringProgressData || !content)
        return 0.0f;
    const int recorded = voxelColoringProgressData->coloringOrderVoxelIndices.Count();
    const int total = static_cast<int>(content->voxels.size());
    if (recorded < total)
        return static_cast<float>(recorded) / static_cast<float>(total);
    return 1.0f;
}

int VoxelColoringObject::GetColoringCompleteProgressPercent() const {
    // Rounded down so that an almost finished model does not read as finished: 199 of 200 voxels
    // is 99.5 and shows as 99.
    const float percent = std::floor(GetColoringCompleteProgress() * 100.0f);
    return std::clamp(static_cast<int>(percent), 0, 100);
}

bool VoxelColoringObject::IsColoredVoxel(const Voxel& voxel) const {
    if (voxel.meshVertexStartIndices.empty())
        return false;
    // This method does not go through Content, so it checks the chunk and the face range itself.
    if (voxel.chunkIndex >= meshColorsList.size())
        return false;
    const std::vector<Engine::Color>& colors = meshColorsList[voxel.chunkIndex];
    const std::uint16_t start = voxel.meshVertexStartIndices.front();
    return FaceInside(colors, start) && colors[start].a >= ColoredAlpha;
}

const VoxelColoringObject::Voxel* VoxelColoringObject::FindVoxelNotColoredFrom(int paletteIndex) const {
    VoxelColoringStructure* content = Content();
    if (!content)
        return nullptr;
    const auto& voxels = content->voxels;
    // Marking the recorded voxels first means one pass over the record and one over the voxels,
    // instead of searching the record for each voxel.
    std::vector<bool> recorded;
    if (voxelColoringProgressData) {
        recorded.assign(voxels.size(), false);
        for (std::int32_t index : voxelColoringProgressData->coloringOrderVoxelIndices.Entries()) {
            // Entries that name no voxel of this content are skipped, as they would index outside
            // the marks.
            if (index >= 0 && static_cast<std::size_t>(index) < voxels.size())
                recorded[static_cast<std::size_t>(index)] = true;
        }
    }
    for (std::size_t i = 0; i < voxels.size(); ++i) {
        if (voxels[i].paletteIndex != paletteIndex)
            continue;
        // The marks are empty here only when no record is held; then the first voxel of the
        // palette is the answer.
        if (recorded.empty() || !recorded[i])
            return &voxels[i];
    }
    return nullptr;
}

int VoxelColoringObject::FindVoxelIndex(int x, int y, int z) const {
    // The table can outlive its content, for example when a later Setup rejects it, so the table
    // alone must not answer. The check also lets GetVoxelByCoord use the index directly.
    if (!Content() || !voxelTableCreated)
        return -1;
    return voxelTable.Find(x, y, z);
}

bool VoxelColoringObject::HasVoxelByCoord(int x, int y, int z) const {
    return FindVoxelIndex(x, y, z) >= 0;
}

const VoxelColoringObject::Voxel* VoxelColoringObject::GetVoxelByCoord(int x, int y, int z) const {
    const int index = FindVoxelIndex(x, y, z);
    return index < 0 ? nullptr : &voxelColoringStructure->voxels[static_cast<std::size_t>(index)];
}

// The axis has to be 0, 1 or 2, as it indexes the cell array. On an axis of 10 cells, starting at
// 7 tests 7 to 9 when positive and 0 to 7 otherwise. A start outside the grid is clipped along
// this axis: from 12 downwards, 0 to 9 are tested.
bool VoxelColoringObject::HasAnyVoxelsAlong(int x, int y, int z, int axis, bool positive) const {
    int cell[3] = {x, y, z};
    const VoxelColoringStructure::Size size = GetVoxelSize();
    const int last = (axis == 0 ? size.x : axis == 1 ? size.y : size.z) - 1;
    const int from = positive ? cell[axis] : 0;
    const int to = positive ? last : std::min(cell[axis], last);
    for (int i = std::max(from, 0); i <= to; ++i) {
        cell[axis] = i;
        if (HasVoxelByCoord(cell[0], cell[1], cell[2]))
            return true;
    }
    return false;
}

bool VoxelColoringObject::HasAnyVoxelsByCoordXDir(int x, int y, int z, bool positive) const {
    return HasAnyVoxelsAlong(x, y, z, 0, positive);
}

bool VoxelColoringObject::HasAnyVoxelsByCoordYDir(int x, int y, int z, bool positive) const {
    return HasAnyVoxelsAlong(x, y, z, 1, positive);
}

bool VoxelColoringObject::HasAnyVoxelsByCoordZDir(int x, int y, int z, bool positive) const {
    return HasAnyVoxelsAlong(x, y, z, 2, positive);
}

VoxelColoringStructure::Size VoxelColoringObject::GetVoxelSize() const {
    VoxelColoringStructure* content = Content();
    return content ? content->voxelSize : VoxelColoringStructure::Size{};
}

bool VoxelColoringObject::IsNeedVoxelNumberInitialize() const {
    return !voxelColoringProgressData || voxelColoringProgressData->coloringOrderVoxelIndices.Count() == 0;
}

const std::vector<Engine::Color>* VoxelColoringObject::GetColors(int chunkIndex) const {
    if (chunkIndex < 0 || chunkIndex >= static_cast<int>(meshColorsList.size()))
        return nullptr;
    // Points into the working list, which Setup refills, so the pointer must not be kept across a
    // Setup.
    return &meshColorsList[static_cast<std::size_t>(chunkIndex)];
}

std::shared_ptr<Engine::Mesh> VoxelColoringObject::GetMesh(int chunkIndex) const {
    if (chunkIndex < 0 || chunkIndex >= static_cast<int>(meshList.size()))
        return nullptr;
    return meshList[static_cast<std::size_t>(chunkIndex)];
}

const std::vector<Engine::Color>* VoxelColoringObject::GetColorsFromMesh(const Engine::Mesh* mesh) const {
    // A null argument would otherwise match the first chunk that has no mesh.
    if (!mesh)
        return nullptr;
    for (std::size_t k = 0; k < meshList.size() && k < meshColorsList.size(); ++k) {
        if (meshList[k].get() == mesh)
            return &meshColorsList[k];
    }
    return nullptr;
}

void VoxelColoringObject::RetrieveMeshBoundMinMax(Engine::Vector3& meshBoundMin,
                                                  Engine::Vector3& meshBoundMax) const {
    // Opposite infinities let the first box set both corners. If no filter has a mesh they remain,
    // with the minimum above the maximum.
    meshBoundMin = Engine::Vector3(INFINITY, INFINITY, INFINITY);
    meshBoundMax = Engine::Vector3(-INFINITY, -INFINITY, -INFINITY);
    for (Engine::MeshFilter* filter : GetComponentsInChildren<Engine::MeshFilter>()) {
        if (!filter->SharedMesh())
            continue;
        const Engine::Vector3 position = filter->GetTransform()->Position();
        const Engine::Bounds& bounds = filter->SharedMesh()->GetBounds();
        meshBoundMin = Engine::Vector3::Min(meshBoundMin, position + bounds.Min());
        meshBoundMax = Engine::Vector3::Max(meshBoundMax, position + bounds.Max());
    }
}

// The midpoint of the box: corners (-4, 0, -4) and (4, 10, 4) give (0, 5, 0). At least one mesh is
// needed, since adding the opposite infinities of an empty box gives NaN.
void VoxelColoringObject::RetrieveMeshCenterPos(Engine::Vector3& meshCenterPos) const {
    Engine::Vector3 lo, hi;
    RetrieveMeshBoundMinMax(lo, hi);
    meshCenterPos = (lo + hi) * 0.5f;
}
