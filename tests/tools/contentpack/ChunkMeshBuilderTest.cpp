/*
 * Builds small voxel models and checks the chunk meshes made from them: face geometry, hidden
 * sides, palette clean-up, splitting at a vertex limit and refusal of bad models. Solid supplies
 * the filled blocks, which some tests then alter. The built result links each voxel to its chunk
 * and to the first vertex of each of its faces, and the tests follow those links into the mesh
 * arrays.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/Mesh.h"
#include "tools/contentpack/ChunkMeshBuilder.h"

namespace {

using ContentPack::ChunkMeshBuilder;
using ContentPack::VoxelModel;
using Engine::Color32;
using Engine::Vector3;

// Fills the whole grid, with colours running in diagonal stripes: with two colours, cell (1, 0, 0)
// gets 1 and (1, 1, 0) gets 0. Cells are added with x fastest, then y, then z, which is not the
// order the builder gives back. `colours` must be at least 1 when the grid has cells, as it is the
// divisor.
VoxelModel Solid(int sx, int sy, int sz, int colours = 1) {
    VoxelModel m;
    m.sizeX = sx;
    m.sizeY = sy;
    m.sizeZ = sz;
    for (int c = 0; c < colours; ++c)
        m.palette.push_back(Color32(static_cast<std::uint8_t>(40 * c), 100, 200, 255));
    for (int z = 0; z < sz; ++z)
        for (int y = 0; y < sy; ++y)
            for (int x = 0; x < sx; ++x)
                m.cells.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                   static_cast<std::uint8_t>(z),
                                   static_cast<std::uint8_t>((x + y + z) % colours)});
    return m;
}

TEST(ChunkMeshBuilderTest, EveryOpenSideIsAFaceWoundClockwiseFromOutside) {
    VoxelModel m = Solid(1, 1, 1, 3);
    m.cells[0].paletteIndex = 2;
    std::string error;
    auto built = ChunkMeshBuilder::Build(m, error);
    ASSERT_TRUE(built) << error;
    ASSERT_EQ(built->chunks.size(), 1u);
    ASSERT_EQ(built->voxels.size(), 1u);
    const Engine::Mesh& mesh = *built->chunks[0];
    // Six faces with four vertices of their own, 6 * 4 = 24, and two triangles each, 6 * 2 * 3 =
    // 36 indices.
    EXPECT_EQ(mesh.VertexCount(), 24u);
    EXPECT_EQ(mesh.Triangles().size(), 36u);
    EXPECT_EQ(mesh.Colors().size(), 24u);
    const auto& faces = built->voxels[0].meshVertexStartIndices;
    ASSERT_EQ(faces.size(), 6u);
    std::set<std::tuple<float, float, float>> normals;
    const Vector3 centre(0.0f, 0.5f, 0.0f);  // a 1 x 1 x 1 grid is centred on x and z and stands on y = 0
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const std::uint16_t s = faces[f];
        EXPECT_EQ(s, f * 4);
        const Vector3 n = mesh.Normals()[s];
        normals.insert({n.x, n.y, n.z});
        // Both triangles: the clockwise winding's cross product points out, along the stored normal.
        for (int t = 0; t < 2; ++t) {
            const auto* tri = &mesh.Triangles()[f * 6 + t * 3];
            const Vector3 a = mesh.Vertices()[tri[0]], b = mesh.Vertices()[tri[1]],
                          c = mesh.Vertices()[tri[2]];
            EXPECT_TRUE(Engine::ApproximatelyEqual(Vector3::Cross(b - a, c - a).Normalized(), n));
            // The winding test alone would accept a face on the wrong side of the cube; this one
            // needs its corner to lie on the side its normal points to.
            EXPECT_GT(Vector3::Dot(a - centre, n), 0.0f);
        }
        EXPECT_EQ(mesh.Uv()[s], Engine::Vector2(0, 0));
        EXPECT_EQ(mesh.Uv()[s + 1], Engine::Vector2(0, 1));
        EXPECT_EQ(mesh.Uv()[s + 2], Engine::Vector2(1, 1));
        EXPECT_EQ(mesh.Uv()[s + 3], Engine::Vector2(1, 0));
        for (int k = 0; k < 4; ++k) {
            // The model's colour 2 is the only one used: it becomes colour 0, shown as 1.
            EXPECT_EQ(mesh.Numbers()[s + k], 1.0f);
            EXPECT_EQ(mesh.Colors()[s + k], m.palette[2].ToColor());
        }
    }
    // A set drops repeats, so six entries mean that no two faces look the same way.
    EXPECT_EQ(normals.size(), 6u);
    EXPECT_EQ(mesh.GetBounds().Min(), Vector3(-0.5f, 0, -0.5f));
    EXPECT_EQ(mesh.GetBounds().Max(), Vector3(0.5f, 1, 0.5f));
}

TEST(ChunkMeshBuilderTest, SidesBetweenVoxelsAndHiddenVoxelsAreLeftOut) {
    std::string error;
    auto pair = ChunkMeshBuilder::Build(Solid(2, 1, 1), error);
    ASSERT_TRUE(pair);
    // Two lone voxels would have 12 sides; the two that touch are dropped.
    EXPECT_EQ(pair->voxels[0].meshVertexStartIndices.size() + pair->voxels[1].meshVertexStartIndices.size(),
              10u);

    auto cube = ChunkMeshBuilder::Build(Solid(3, 3, 3), error);
    ASSERT_TRUE(cube);
    EXPECT_EQ(cube->voxels.size(), 26u);  // the centre has no open side
    for (const auto& v : cube->voxels)
        EXPECT_FALSE(v.x == 1 && v.y == 1 && v.z == 1);
    // Each of the six sides of the cube shows 9 voxel faces of 4 vertices, 216 in all.
    EXPECT_EQ(cube->chunks[0]->VertexCount(), 9u * 6u * 4u);
    // Voxels go in (y, z, x) order.
    for (std::size_t i = 1; i < cube->voxels.size(); ++i) {
        const auto& a = cube->voxels[i - 1];
        const auto& b = cube->voxels[i];
        EXPECT_LT(std::make_tuple(a.y, a.z, a.x), std::make_tuple(b.y, b.z, b.x));
    }
}

TEST(ChunkMeshBuilderTest, ColoursThatNoVisibleVoxelUsesLeaveThePalette) {
    // A 3 x 3 x 3 block in colours 0 and 2 whose hidden centre alone has colour 1; colour 3 is not used.
    VoxelModel m = Solid(3, 3, 3, 4);
    // The centre gets colour 1, the layer x = 0 gets colour 2 and the rest colour 0.
    for (auto& c : m.cells)
        c.paletteIndex = c.x == 1 && c.y == 1 && c.z == 1 ? 1 : (c.x == 0 ? 2 : 0);
    std::string error;
    auto built = ChunkMeshBuilder::Build(m, error);
    ASSERT_TRUE(built) << error;
    EXPECT_EQ(built->palette, (std::vector<Color32>{m.palette[0], m.palette[2]}));
    const Engine::Mesh& mesh = *built->chunks[0];
    for (const auto& v : built->voxels) {
        const int expected = v.x == 0 ? 1 : 0;  // colour 2 moved down to 1
        EXPECT_EQ(v.paletteIndex, expected);
        const std::uint16_t first = v.meshVertexStartIndices[0];
        // The number is the new palette index plus one, so a voxel at x = 0 shows 2 and the others
        // 1.
        EXPECT_EQ(mesh.Numbers()[first], static_cast<float>(expected + 1));
        EXPECT_EQ(mesh.Colors()[first], built->palette[static_cast<std::size_t>(expected)].ToColor());
    }
}

TEST(ChunkMeshBuilderTest, ChunksStayWithinTheVertexLimitAndHoldTheirVoxelsWhole) {
    // The block shows 2 * (30 + 24 + 20) = 148 faces, hence 592 vertices. The smallest limit, 24,
    // is just what a voxel with all six sides open would need.
    for (std::size_t limit : {std::size_t{24}, std::size_t{100}, std::size_t{400}}) {  // the model has 592
        std::string error;
        auto built = ChunkMeshBuilder::Build(Solid(6, 5, 4, 2), error, limit);
        ASSERT_TRUE(built) << error;
        EXPECT_GT(built->chunks.size(), 1u);
        std::vector<std::size_t> used(built->chunks.size(), 0);
        for (const auto& v : built->voxels) {
            ASSERT_LT(v.chunkIndex, built->chunks.size());
            for (std::uint16_t s : v.meshVertexStartIndices) {
                EXPECT_LE(s + 4u, built->chunks[v.chunkIndex]->VertexCount());
                // Adds up the vertices that voxels claim in each chunk. The sum must equal the
                // chunk's vertex count below, so no vertex is left without a voxel. One chunk
                // index serves all of a voxel's faces, which is why a voxel can't be split.
                used[v.chunkIndex] += 4;
            }
        }
        for (std::size_t k = 0; k < built->chunks.size(); ++k) {
            EXPECT_LE(built->chunks[k]->VertexCount(), limit);
            EXPECT_EQ(built->chunks[k]->VertexCount(), used[k]);
            EXPECT_EQ(built->chunks[k]->Colors().size(), built->chunks[k]->VertexCount());
        }
    }
    // The default limit: 65,536 vertices, as 16-bit first-vertex indices need.
    std::string error;
    // Top and bottom give 2 * 9216 faces and the rim 4 * 96, together 18,816 faces or 75,264
    // vertices: too many for one chunk, few enough for two.
    auto board = ChunkMeshBuilder::Build(Solid(96, 1, 96), error);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->chunks.size(), 2u);
    EXPECT_LE(board->chunks[0]->VertexCount(), 65536u);
}

TEST(ChunkMeshBuilderTest, ModelsBreakingTheContentLimitsAreRefused) {
    auto withCell = [](VoxelModel m, VoxelModel::Cell c) {
        m.cells.push_back(c);
        return m;
    };
    VoxelModel outsidePalette = Solid(2, 1, 1);
    // Solid made a single colour here, so index 1 is the first one past the palette.
    outsidePalette.cells[1].paletteIndex = 1;
    VoxelModel many = Solid(1, 1, 1);
    // The one cell still points at colour 0, so only the number of colours is wrong.
    many.palette.resize(257);
    const std::vector<std::pair<const char*, VoxelModel>> cases = {
        {"empty grid", Solid(0, 1, 1)},
        {"grid over 256", Solid(257, 1, 1)},
        {"cell outside", withCell(Solid(2, 2, 2), {2, 0, 0, 0})},
        {"cell twice", withCell(Solid(2, 2, 2), {1, 1, 1, 0})},
        {"palette index outside", outsidePalette},
        {"more than 256 colours", many},
    };
    for (const auto& [what, model] : cases) {
        std::string error;
        EXPECT_FALSE(ChunkMeshBuilder::Build(model, error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
}

}  // namespace
