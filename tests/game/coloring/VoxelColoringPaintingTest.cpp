#include <gtest/gtest.h>

#include <random>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshCollider.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "tests/game/coloring/ColoringFixture.h"

namespace ColoringTests {
namespace {

using Engine::Vector3;

class VoxelColoringPaintingTest : public ColoringTest {
protected:
    /// Cells where x + y + z is even: no two voxels touch, so every one is kept and every side is open.
    static ContentPack::VoxelModel Checker(int n, int colours, bool withCorner = false) {
        return Grid(n, n, n, colours, [n, colours, withCorner](int x, int y, int z) {
            if ((x + y + z) % 2 == 0)
                return (x + y + z) / 2 % colours;
            return withCorner && x == n - 1 && y == n - 1 && z == n - 1 ? 0 : -1;
        });
    }
    static std::vector<int> RecordedCells(const VoxelColoringObject* o) {
        std::vector<int> cells;
        for (int index : Record(o)) {
            const Voxel& v = o->GetVoxelColoringStructure()->voxels[static_cast<std::size_t>(index)];
            cells.push_back(v.x * 10000 + v.y * 100 + v.z);
        }
        return cells;
    }
};

TEST_F(VoxelColoringPaintingTest, HitsMapToTheCellBehindTheFace) {
    VoxelColoringObject* o = Make(Grid(4, 4, 4, 1, [](int, int, int) { return 0; }));
    struct Case {
        Vector3 point, normal;
        int x, y, z;  // -1: no voxel
    };
    const Case cases[] = {
        {{0.5f, 1.0f, 1.5f}, {0, 1, 0}, 2, 0, 3},           // the top of cell (2, 0, 3) seen from above
        {{-2.0f, 3.5f, 0.5f}, {-1, 0, 0}, 0, 3, 2},         // l.x = -2.0 maps to x = 0 ...
        {{1.999f + 0.5f, 3.5f, 0.5f}, {1, 0, 0}, 3, 3, 2},  // ... and l.x = 1.999 to x = 3
        {{0.5f, 4.0f, 1.5f}, {0, 1, 0}, 2, 3, 3},
        {{0.5f, 5.0f, 1.5f}, {0, 1, 0}, -1, 0, 0},   // above the grid
        {{2.6f, 1.5f, 0.5f}, {1, 0, 0}, -1, 0, 0},   // beside it
        {{0.5f, -0.2f, 0.5f}, {0, 1, 0}, -1, 0, 0},  // below it
    };
    for (const Case& c : cases) {
        const Voxel* v = o->TryVoxelHit(HitOn(o, c.point, c.normal));
        if (c.x < 0) {
            EXPECT_FALSE(v);
            continue;
        }
        ASSERT_TRUE(v);
        EXPECT_EQ(std::vector<int>({v->x, v->y, v->z}), std::vector<int>({c.x, c.y, c.z}));
        // The centre of the voxel is the inverse of the mapping.
        const Vector3 centre = o->GetWorldPositionAtVoxel(*v);
        EXPECT_EQ(o->TryVoxelHit(HitOn(o, centre + c.normal * 0.5f, c.normal)), v);
    }
    Engine::RaycastHit none;
    none.point = Vector3(0.5f, 1.0f, 1.5f);
    EXPECT_FALSE(o->TryVoxelHit(none));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Info, "hitTransform == null"));
}

// Real rays at the centre of every face of a concave model come back to that face's voxel.
TEST_F(VoxelColoringPaintingTest, RayCastsAtAnyVisibleFaceFindItsVoxel) {
    VoxelColoringObject* o = Make(Grid(9, 5, 9, 2, [](int x, int y, int z) {
        const bool wall = x == 0 || x == 8 || z == 0 || z == 8 || y == 0;
        return wall ? (x + z) % 2 : -1;  // an open box: its inner faces look at each other
    }));
    int checked = 0;
    for (const Voxel& v : o->GetVoxelColoringStructure()->voxels) {
        const Engine::Mesh& mesh = *o->GetMesh(v.chunkIndex);
        for (std::uint16_t start : v.meshVertexStartIndices) {
            const Vector3 centre = (mesh.Vertices()[start] + mesh.Vertices()[start + 2]) * 0.5f;
            const Vector3 n = mesh.Normals()[start];
            // Slightly askew, from just off the face, so nothing else is in the way.
            const Vector3 from = centre + n * 0.3f + Vector3(0.05f, 0.07f, 0.03f);
            Engine::RaycastHit hit;
            ASSERT_TRUE(Engine::Physics::Raycast(from, centre - from, hit))
                << centre.x << " " << centre.y << " " << centre.z << " n " << n.x << " " << n.y << " " << n.z;
            EXPECT_TRUE(Engine::ApproximatelyEqual(hit.normal, n));
            EXPECT_EQ(o->TryVoxelHit(hit), &v);
            ++checked;
        }
    }
    EXPECT_GT(checked, 300);
}

TEST_F(VoxelColoringPaintingTest, SinglePaintColoursOnlyAnUncolouredVoxelOfTheSelectedPalette) {
    VoxelColoringObject* o = Make(Grid(4, 1, 1, 2, [](int x, int, int) { return x % 2; }));
    o->CalulateNotColoredRemainVoxelCount();
    int palette = 7;
    EXPECT_FALSE(o->TryVoxelColoring(TopOf(o, 1, 0, 0), palette));  // nothing selected
    EXPECT_EQ(palette, -1);
    o->SelectColorPallete(0);
    palette = 7;
    EXPECT_FALSE(o->TryVoxelColoring(TopOf(o, 1, 0, 0), palette));  // another palette
    EXPECT_EQ(palette, -1);
    EXPECT_FALSE(o->GetVoxelColoringProgressData());
    EXPECT_FALSE(o->NeedSaveColoringProgress());

    ASSERT_TRUE(o->TryVoxelColoring(TopOf(o, 2, 0, 0), palette));
    EXPECT_EQ(palette, 0);
    const Voxel& v = At(o, 2, 0, 0);
    EXPECT_EQ(Record(o), std::vector<int>{o->GetVoxelIndex(v)});
    EXPECT_EQ(o->GetVoxelColoringProgressData()->coloringOrderVoxelIndices.Capacity(), 4);
    EXPECT_TRUE(o->NeedSaveColoringProgress());
    EXPECT_EQ(Counts(o), (std::vector<int>{1, 2}));
    const auto& rgb = o->GetVoxelColoringStructure()->colorPalettes[0];
    for (std::size_t f = 0; f < v.meshVertexStartIndices.size(); ++f) {
        EXPECT_EQ(FaceColor(o, v, f), Engine::Color(rgb.r, rgb.g, rgb.b, 1.0f));
        EXPECT_EQ(o->GetMesh(0)->Colors()[v.meshVertexStartIndices[f]].a, 1.0f);  // uploaded
    }
    EXPECT_TRUE(o->IsColoredVoxel(v));

    EXPECT_FALSE(o->TryVoxelColoring(TopOf(o, 2, 0, 0), palette));  // already coloured
    EXPECT_EQ(palette, -1);
    EXPECT_EQ(Record(o).size(), 1u);
    EXPECT_FALSE(o->TryVoxelColoring(HitOn(o, Vector3(9, 9, 9), Vector3::Up()), palette));  // no voxel
}

// At a seam the hit can be on one chunk's collider while the cell behind it belongs to a voxel of the next
// chunk; the voxel's own chunk is painted.
TEST_F(VoxelColoringPaintingTest, SinglePaintAtAChunkSeamPaintsTheVoxelsOwnChunk) {
    VoxelColoringObject* o = Make(Grid(2, 1, 1, 1, [](int, int, int) { return 0; }), "Model", 24);
    ASSERT_EQ(o->GetChunkCount(), 2);
    const Voxel& right = At(o, 1, 0, 0);
    ASSERT_EQ(right.chunkIndex, 1);
    o->SelectColorPallete(0);
    const std::vector<Engine::Color> chunk0Before = *o->GetColors(0);
    // The shared edge of the two tops, reported on chunk 0's collider; the point lies in cell x = 1.
    int palette = -1;
    ASSERT_TRUE(o->TryVoxelColoring(HitOn(o, Vector3(0.0f, 1.0f, 0.0f), Vector3::Up(), 0), palette));
    EXPECT_TRUE(o->IsColoredVoxel(right));
    EXPECT_EQ(o->GetMesh(1)->Colors()[right.meshVertexStartIndices[0]].a, 1.0f);
    EXPECT_EQ(*o->GetColors(0), chunk0Before);  // the other chunk's faces are untouched
    EXPECT_FALSE(o->IsColoredVoxel(At(o, 0, 0, 0)));
}

// A stroke paints many voxels in one frame; inside a batch each touched chunk is copied to its mesh once,
// when the outermost batch ends.
TEST_F(VoxelColoringPaintingTest, PaintsInAnUploadBatchReachTheMeshesOnceAtItsEnd) {
    VoxelColoringObject* o = Make(Grid(4, 1, 1, 1, [](int, int, int) { return 0; }), "Model", 48);
    ASSERT_EQ(o->GetChunkCount(), 2);
    o->SelectColorPallete(0);
    std::vector<std::uint64_t> versions;
    for (int k = 0; k < 2; ++k)
        versions.push_back(o->GetMesh(k)->ColorsVersion());
    int palette = -1;
    o->BeginColorUploadBatch();
    o->BeginColorUploadBatch();
    for (int x = 0; x < 4; ++x)
        ASSERT_TRUE(o->TryVoxelColoring(TopOf(o, x, 0, 0), palette)) << x;
    o->EndColorUploadBatch();
    EXPECT_TRUE(o->IsColoredVoxel(At(o, 0, 0, 0)));  // the working colours change at once...
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(o->GetMesh(k)->ColorsVersion(), versions[static_cast<std::size_t>(k)])
            << k;  // ...not the meshes
    o->EndColorUploadBatch();
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(o->GetMesh(k)->ColorsVersion(), versions[static_cast<std::size_t>(k)] + 1) << k;
        EXPECT_EQ(o->GetMesh(k)->Colors(), *o->GetColors(k));
    }
    o->EndColorUploadBatch();  // an end without a batch changes nothing
    o->ResetVoxelColors();     // outside a batch uploads go at once again
    EXPECT_EQ(o->GetMesh(0)->Colors(), *o->GetColors(0));
}

TEST_F(VoxelColoringPaintingTest, TheBombColoursItsCubeInXYZOrder) {
    VoxelColoringObject* o = Make(Checker(16, 3, true));
    o->CalulateNotColoredRemainVoxelCount();
    ASSERT_TRUE(o->TryVoxelColoringArea(TopOf(o, 1, 2, 9), 4));
    std::vector<int> expected;
    for (int x = 0; x <= 5; ++x)
        for (int y = 0; y <= 6; ++y)
            for (int z = 5; z <= 13; ++z)
                if ((x + y + z) % 2 == 0)
                    expected.push_back(x * 10000 + y * 100 + z);
    EXPECT_EQ(RecordedCells(o), expected);
    for (const Voxel& v : o->GetVoxelColoringStructure()->voxels) {
        const bool inside = v.x <= 5 && v.y <= 6 && v.z >= 5 && v.z <= 13;
        EXPECT_EQ(o->IsColoredVoxel(v), inside);
    }

    // At the far corner the cube reaches past the grid, where there is nothing.
    o->ResetForRecoloring();
    ASSERT_TRUE(o->TryVoxelColoringArea(TopOf(o, 15, 15, 15), 4));
    expected.clear();
    for (int x = 11; x <= 15; ++x)
        for (int y = 11; y <= 15; ++y)
            for (int z = 11; z <= 15; ++z)
                if ((x + y + z) % 2 == 0 || (x == 15 && y == 15 && z == 15))
                    expected.push_back(x * 10000 + y * 100 + z);
    EXPECT_EQ(RecordedCells(o), expected);
    EXPECT_FALSE(o->TryVoxelColoringArea(HitOn(o, Vector3(50, 50, 50), Vector3::Up()), 4));
}

TEST_F(VoxelColoringPaintingTest, TheBombOnAColouredModelChangesAndRecordsNothing) {
    VoxelColoringObject* o = Make(Grid(3, 3, 3, 2, [](int x, int y, int z) { return (x + y + z) % 2; }));
    o->AutoColoring(true, true, 0);
    const auto record = Record(o);
    const auto version = o->GetMesh(0)->ColorsVersion();
    EXPECT_TRUE(o->TryVoxelColoringArea(TopOf(o, 1, 2, 1), 4));
    EXPECT_EQ(Record(o), record);
    EXPECT_EQ(o->GetMesh(0)->ColorsVersion(), version);
}

TEST_F(VoxelColoringPaintingTest, MagicFillsTheFaceConnectedRegionOfOnePalette) {
    // One row, from x = 0: A A B A A _ A, then a row above holding a single A over x = 6.
    const char* row = "AABAA.A";
    VoxelColoringObject* o = Make(Grid(7, 2, 2, 2, [row](int x, int y, int z) {
        if (z == 0 && y == 0)
            return row[x] == 'A' ? 0 : row[x] == 'B' ? 1 : -1;
        if (z == 1 && y == 1 && x == 4)
            return 0;  // touches (4, 0, 0) only diagonally
        return -1;
    }));
    o->CalulateNotColoredRemainVoxelCount();
    // From x = 3: the work list visits 3, 4 (x + 1 before x - 1), and stops at B and at the gap.
    ASSERT_TRUE(o->TryVoxelColoringPalleteNeighborhood(TopOf(o, 3, 0, 0)));
    EXPECT_EQ(RecordedCells(o), (std::vector<int>{30000, 40000}));
    EXPECT_FALSE(o->IsColoredVoxel(At(o, 4, 1, 1)));  // diagonal only
    EXPECT_FALSE(o->IsColoredVoxel(At(o, 1, 0, 0)));  // behind another palette
    EXPECT_FALSE(o->IsColoredVoxel(At(o, 6, 0, 0)));  // isolated
    // An isolated voxel colours only itself.
    ASSERT_TRUE(o->TryVoxelColoringPalleteNeighborhood(TopOf(o, 6, 0, 0)));
    EXPECT_EQ(RecordedCells(o), (std::vector<int>{30000, 40000, 60000}));
    EXPECT_EQ(Counts(o), (std::vector<int>{3, 1}));
    EXPECT_FALSE(o->TryVoxelColoringPalleteNeighborhood(HitOn(o, Vector3(50, 0, 0), Vector3::Up())));
}

TEST_F(VoxelColoringPaintingTest, MagicPassesThroughColouredVoxelsOfItsPalette) {
    // Two regions of A joined through the middle voxel only: A A A over x = 0..4, split at x = 2.
    VoxelColoringObject* o = Make(Grid(5, 1, 1, 1, [](int, int, int) { return 0; }));
    o->CalulateNotColoredRemainVoxelCount();
    o->SelectColorPallete(0);
    int palette = -1;
    ASSERT_TRUE(o->TryVoxelColoring(TopOf(o, 2, 0, 0), palette));
    // Started on the coloured bridge, the fill colours the rest in work-list order: 3, 1, 4, 0.
    ASSERT_TRUE(o->TryVoxelColoringPalleteNeighborhood(TopOf(o, 2, 0, 0)));
    EXPECT_EQ(RecordedCells(o), (std::vector<int>{20000, 30000, 10000, 40000, 0}));
    for (const Voxel& v : o->GetVoxelColoringStructure()->voxels)
        EXPECT_TRUE(o->IsColoredVoxel(v));
    EXPECT_EQ(Counts(o), (std::vector<int>{0}));
}

TEST_F(VoxelColoringPaintingTest, AutoColouringPaintsInIndexOrderAndUploadsEachChunkOnce) {
    VoxelColoringObject* o =
        Make(Grid(6, 2, 3, 3, [](int x, int y, int z) { return (x + y + z) % 3; }), "Model", 64);
    ASSERT_GE(o->GetChunkCount(), 3);
    o->CalulateNotColoredRemainVoxelCount();
    std::vector<std::uint64_t> versions;
    for (int k = 0; k < o->GetChunkCount(); ++k)
        versions.push_back(o->GetMesh(k)->ColorsVersion());
    const int total = static_cast<int>(o->GetVoxelColoringStructure()->voxels.size());

    o->AutoColoring(true, false, 2);
    std::vector<int> expected(static_cast<std::size_t>(total - 2));
    for (int i = 0; i < total - 2; ++i)
        expected[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(Record(o), expected);
    const auto& voxels = o->GetVoxelColoringStructure()->voxels;
    for (int i = 0; i < total; ++i)
        EXPECT_EQ(o->IsColoredVoxel(voxels[static_cast<std::size_t>(i)]), i < total - 2) << i;
    for (int k = 0; k < o->GetChunkCount(); ++k) {
        EXPECT_EQ(o->GetMesh(k)->ColorsVersion(), versions[static_cast<std::size_t>(k)] + 1) << k;
        EXPECT_EQ(o->GetMesh(k)->Colors(), *o->GetColors(k));
    }
    o->AutoColoring(true, true, -5);  // a negative count leaves nothing out, and reaches no further
    EXPECT_EQ(Record(o).size(), static_cast<std::size_t>(total));
    EXPECT_EQ(Counts(o), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(o->GetColoringCompleteProgressPercent(), 100);
    o->CalulateNotColoredRemainVoxelCount();
    EXPECT_EQ(Counts(o), (std::vector<int>{0, 0, 0}));
}

TEST_F(VoxelColoringPaintingTest, RunningCountsEqualARecountAfterAnyMixOfOperations) {
    VoxelColoringObject* o = Make(Grid(12, 6, 12, 4,
                                       [](int x, int y, int z) {
                                           if (y > 2 && (x - 6) * (x - 6) + (z - 6) * (z - 6) > 20)
                                               return -1;
                                           return (x / 3 + y / 2 + z / 4) % 4;
                                       }),
                                  "Model", 2000);
    o->CalulateNotColoredRemainVoxelCount();
    std::mt19937 random(3);
    const auto& voxels = o->GetVoxelColoringStructure()->voxels;
    for (int step = 0; step < 60; ++step) {
        const Voxel& v = voxels[random() % voxels.size()];
        const auto hit = HitOnFace(o, v, random() % v.meshVertexStartIndices.size());
        int palette = -1;
        switch (random() % 4) {
            case 0:
                o->SelectColorPallete(v.paletteIndex);
                o->TryVoxelColoring(hit, palette);
                break;
            case 1:
                o->TryVoxelColoringArea(hit, static_cast<int>(random() % 3));
                break;
            case 2:
                o->TryVoxelColoringPalleteNeighborhood(hit);
                break;
            default:
                if (step % 20 == 19)
                    o->AutoColoring(true, false, static_cast<int>(voxels.size() / 2));
                break;
        }
        const auto running = Counts(o);
        o->CalulateNotColoredRemainVoxelCount();
        ASSERT_EQ(Counts(o), running) << "step " << step;
    }
    EXPECT_FALSE(log.Contains(Base::LogLevel::Error, "ReduceRemainVoxelCount"));
}

TEST_F(VoxelColoringPaintingTest, RecountsFollowTheRecordEntryByEntry) {
    VoxelColoringObject* o = Make(Grid(4, 1, 1, 2, [](int x, int, int) { return x < 3 ? 0 : 1; }));
    o->CalulateNotColoredRemainVoxelCount();
    EXPECT_EQ(Counts(o), (std::vector<int>{3, 1}));
    o->RecoredColoringProgress(0);
    o->RecoredColoringProgress(0);  // the same index twice lowers twice
    o->CalulateNotColoredRemainVoxelCount();
    EXPECT_EQ(Counts(o), (std::vector<int>{1, 1}));
    o->RecoredColoringProgress(3);
    o->ReduceNotColoredRemainVoxelCount(1);  // already 0: left, with an error line
    EXPECT_EQ(Counts(o), (std::vector<int>{1, 0}));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "ReduceRemainVoxelCount(int paletteIndex)"));
    o->ReduceNotColoredRemainVoxelCount(9);  // beyond the list: ignored
    o->RecoredColoringProgress(4);           // not a voxel
    EXPECT_TRUE(
        log.Contains(Base::LogLevel::Warning, "voxelColoringProgressData.AddVoxelIndex(voxelIndex);"));
    EXPECT_EQ(Record(o), (std::vector<int>{0, 0, 3}));
}

TEST_F(VoxelColoringPaintingTest, TheNextUncolouredVoxelComesFromTheRecord) {
    VoxelColoringObject* o = Make(Grid(4, 1, 1, 2, [](int x, int, int) { return x % 2; }));
    EXPECT_EQ(o->FindVoxelNotColoredFrom(1), &At(o, 1, 0, 0));
    o->RecoredColoringProgress(o->GetVoxelIndex(At(o, 1, 0, 0)));
    EXPECT_EQ(o->FindVoxelNotColoredFrom(1), &At(o, 3, 0, 0));
    o->RecoredColoringProgress(o->GetVoxelIndex(At(o, 3, 0, 0)));
    EXPECT_FALSE(o->FindVoxelNotColoredFrom(1));
    EXPECT_FALSE(o->FindVoxelNotColoredFrom(5));
}

}  // namespace
}  // namespace ColoringTests
