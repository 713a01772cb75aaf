/*
 * Turns a voxel model into chunk meshes that hold only the sides not covered by a neighbouring
 * voxel. Build checks the model and marks the filled cells, sorts the voxels, and shrinks the
 * palette to the colours that can be seen. It then adds each visible voxel's faces to the current
 * chunk, opening a new one when they do not fit. Every voxel kept records its chunk and where each
 * of its faces starts there, so its vertices can be found again later.
 */
#include "tools/contentpack/ChunkMeshBuilder.h"

#include <algorithm>
#include <array>

#include "platform/engine/Mesh.h"

namespace ContentPack {
namespace {

using Engine::Vector2;
using Engine::Vector3;

/// One side of a unit cell: its outward normal, the corner where it starts and the two edges from there.
/// Corners go origin, origin + up, origin + right + up, origin + right: clockwise seen from outside,
/// because right x up points inward.
struct Side {
    // The step to the neighbouring cell, which is also the outward normal. For the +x side, right
    // (0,0,1) x up (0,1,0) is (-1,0,0), pointing inward.
    int dx, dy, dz;
    Vector3 origin, right, up;
};

constexpr std::array<Side, 6> Sides = {{
    {1, 0, 0, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {-1, 0, 0, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}},
    {0, 1, 0, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {0, -1, 0, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}},
    {0, 0, 1, {1, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {0, 0, -1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
}};

// The arrays run in parallel with one entry for each vertex; triangles holds indices into them.
struct ChunkData {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<Engine::Color> colors;
    std::vector<float> numbers;
    std::vector<std::uint32_t> triangles;
};

// Moves the arrays into the mesh, which leaves the chunk data spent.
std::shared_ptr<Engine::Mesh> ToMesh(ChunkData& d, std::size_t index) {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->name = "Chunk" + std::to_string(index);
    mesh->SetVertices(std::move(d.vertices));
    mesh->SetNormals(std::move(d.normals));
    mesh->SetUv(std::move(d.uv));
    mesh->SetColors(std::move(d.colors));
    mesh->SetNumbers(std::move(d.numbers));
    mesh->SetTriangles(std::move(d.triangles));
    return mesh;
}

}  // namespace

std::optional<ChunkMeshes> ChunkMeshBuilder::Build(const VoxelModel& model, std::string& error,
                                                   std::size_t maxChunkVertices) {
    const int sx = model.sizeX, sy = model.sizeY, sz = model.sizeZ;
    if (sx < 1 || sy < 1 || sz < 1 || sx > 256 || sy > 256 || sz > 256) {
        error = "grid size outside 1..256 per axis";
        return std::nullopt;
    }
    if (model.palette.size() > 256) {
        error = "more than 256 palette colours";
        return std::nullopt;
    }
    // 24 is the need of a voxel with all six sides open, 6 x 4 vertices, so any voxel fits into an
    // empty chunk.
    maxChunkVertices = std::clamp<std::size_t>(maxChunkVertices, 24, MaxChunkVertices);
    std::vector<bool> occupied(static_cast<std::size_t>(sx) * sy * sz, false);
    // x runs fastest, then y, then z: in a grid 4 wide and 3 high, cell (1, 2, 1) is 1 + 4 * (2 +
    // 3 * 1) = 21.
    auto cellIndex = [&](int x, int y, int z) { return static_cast<std::size_t>(x + sx * (y + sy * z)); };
    for (const auto& c : model.cells) {
        if (c.x >= sx || c.y >= sy || c.z >= sz) {
            error = "a voxel lies outside the grid";
            return std::nullopt;
        }
        if (c.paletteIndex >= model.palette.size()) {
            error = "a voxel's palette index is outside the palette";
            return std::nullopt;
        }
        if (occupied[cellIndex(c.x, c.y, c.z)]) {
            error = "two voxels share a cell";
            return std::nullopt;
        }
        occupied[cellIndex(c.x, c.y, c.z)] = true;
    }
    // Cells outside the grid count as empty, so sides on its border are open. The bounds are
    // tested first because the index is valid only inside.
    auto filled = [&](int x, int y, int z) {
        return x >= 0 && y >= 0 && z >= 0 && x < sx && y < sy && z < sz && occupied[cellIndex(x, y, z)];
    };

    std::vector<VoxelModel::Cell> cells = model.cells;
    // No two voxels share a cell, so this order is total and the result does not depend on the
    // order of the input.
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        if (a.y != b.y)
            return a.y < b.y;
        if (a.z != b.z)
            return a.z < b.z;
        return a.x < b.x;
    });

    // A voxel is kept when a side of it is open. Only the colours of kept voxels stay in the palette, in
    // their order, so that the player never gets a colour with nothing to colour.
    auto openSides = [&](const VoxelModel::Cell& c, std::array<int, 6>& visible) {
        // Gives the number of open sides and puts their indices at the front of visible; entries
        // past that number mean nothing.
        int faces = 0;
        for (int s = 0; s < 6; ++s) {
            if (!filled(c.x + Sides[s].dx, c.y + Sides[s].dy, c.z + Sides[s].dz))
                visible[static_cast<std::size_t>(faces++)] = s;
        }
        return faces;
    };
    // Here -1 means unused and 0 is a mere mark until the loop below puts in the new index. With
    // four colours of which 1 and 3 are seen, it ends as -1, 0, -1, 1.
    std::vector<int> paletteOf(model.palette.size(), -1);
    for (const auto& c : cells) {
        std::array<int, 6> visible{};
        if (openSides(c, visible) > 0)
            paletteOf[c.paletteIndex] = 0;
    }
    ChunkMeshes out;
    out.size = {sx, sy, sz};
    for (std::size_t k = 0; k < paletteOf.size(); ++k) {
        if (paletteOf[k] < 0)
            continue;
        paletteOf[k] = static_cast<int>(out.palette.size());
        out.palette.push_back(model.palette[k]);
    }
    // Reserved in full first: the voxels' face lists point into it.
    out.faceStorage.reserve(cells.size() * 6);
    out.voxels.reserve(cells.size());

    // There is a chunk from the start, so back() is always valid.
    std::vector<ChunkData> chunks(1);
    const float halfX = static_cast<float>(sx) * 0.5f, halfZ = static_cast<float>(sz) * 0.5f;
    for (const auto& c : cells) {
        std::array<int, 6> visible{};
        const int faces = openSides(c, visible);
        if (faces == 0)
            continue;
        // A voxel records a single chunk, so its faces are never split. With a limit of 100 and 88
        // vertices used, a voxel with four open sides would reach 104 and starts a new chunk.
        if (chunks.back().vertices.size() + 4 * static_cast<std::size_t>(faces) > maxChunkVertices) {
            // The chunk index is stored in 8 bits, which leaves room for 0 to 255.
            if (chunks.size() == MaxChunks) {
                error = "the model needs more than 256 chunk meshes";
                return std::nullopt;
            }
            chunks.emplace_back();
        }
        ChunkData& chunk = chunks.back();
        VoxelColoringStructure::Voxel v;
        v.x = c.x;
        v.y = c.y;
        v.z = c.z;
        const auto paletteIndex = static_cast<std::uint8_t>(paletteOf[c.paletteIndex]);
        v.paletteIndex = paletteIndex;
        v.chunkIndex = static_cast<std::uint8_t>(chunks.size() - 1);
        const std::size_t firstFace = out.faceStorage.size();
        // The model is centred on x and z and stands on y = 0: a width of 3 runs from -1.5 to 1.5.
        const Vector3 cellMin(c.x - halfX, c.y, c.z - halfZ);
        const Engine::Color color = model.palette[c.paletteIndex].ToColor();
        // Numbers count from 1. The sum is done in int, so index 255 gives 256 and does not wrap.
        const float number = static_cast<float>(paletteIndex + 1);
        for (int f = 0; f < faces; ++f) {
            const Side& side = Sides[static_cast<std::size_t>(visible[f])];
            // Read before the insert, so it is the index of this face's first vertex. It is stored
            // in 16 bits, so the chunk limit must keep it within 65535.
            const auto start = static_cast<std::uint32_t>(chunk.vertices.size());
            out.faceStorage.push_back(static_cast<std::uint16_t>(start));
            const Vector3 o = cellMin + side.origin;
            // Faces share no vertices, since each side needs its own normal and its own uv
            // corners.
            chunk.vertices.insert(chunk.vertices.end(),
                                  {o, o + side.up, o + side.right + side.up, o + side.right});
            chunk.uv.insert(chunk.uv.end(), {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)});
            const Vector3 n(side.dx, side.dy, side.dz);
            chunk.normals.insert(chunk.normals.end(), {n, n, n, n});
            chunk.colors.insert(chunk.colors.end(), {color, color, color, color});
            chunk.numbers.insert(chunk.numbers.end(), {number, number, number, number});
            chunk.triangles.insert(chunk.triangles.end(),
                                   {start, start + 1, start + 2, start, start + 2, start + 3});
        }
        // Points straight into faceStorage. Growing that vector past what was reserved would move
        // it and leave the spans of earlier voxels dangling.
        v.meshVertexStartIndices = std::span<const std::uint16_t>(out.faceStorage.data() + firstFace, faces);
        out.voxels.push_back(v);
    }
    for (std::size_t k = 0; k < chunks.size(); ++k)
        out.chunks.push_back(ToMesh(chunks[k], k));
    return out;
}

}  // namespace ContentPack
