/*
 * Small voxel models are built in memory, hung on game objects and driven through the colouring
 * object, whose answers are then compared with the mesh colours, the log and the shared content.
 * An object from Place still needs Setup, which leaves a test time to alter the mesh or the
 * content first; one from Make is used at once. Vertex alpha carries the state these tests read: 1
 * for a coloured face, 0.5 for one still to do, 0 for one highlighted by the selected palette.
 * Colouring a voxel needs its palette selected first and then a hit on one of its faces.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshCollider.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "tests/game/coloring/ColoringFixture.h"
#include "tools/contentpack/ChunkMeshBuilder.h"
#include "tools/contentpack/VoxelColoringStructureWriter.h"

namespace ColoringTests {
namespace {

using Engine::Color;
using Engine::GameObject;

class VoxelColoringSetupTest : public ColoringTest {};

// Fills all n * n * n cells, so the model has no gaps, and varies the palette along the axes. With
// 3 colours, cell (1, 3, 1) gets (1 + 6 + 3) % 3 = 1. The colour count must be above zero because
// it is the divisor.
ContentPack::VoxelModel Cube(int n, int colours) {
    return Grid(n, n, n, colours, [colours](int x, int y, int z) { return (x + 2 * y + 3 * z) % colours; });
}

TEST_F(VoxelColoringSetupTest, ChunksAreNumberedInHierarchyOrder) {
    // Four chunks, on the root, on child A, on A's child A1 and on child B.
    std::string error;
    auto meshes = ContentPack::ChunkMeshBuilder::Build(Cube(3, 2), error, 48);
    ASSERT_TRUE(meshes);
    ASSERT_GE(meshes->chunks.size(), 4u);
    // Dropping chunks means dropping their voxels too: a voxel whose chunk index is not below the
    // chunk count makes the content unfit for the meshes.
    meshes->chunks.resize(4);
    std::erase_if(meshes->voxels, [](const Voxel& v) { return v.chunkIndex >= 4; });
    auto content = ContentPack::VoxelColoringStructureWriter::CreateStructure(*meshes);
    ASSERT_TRUE(content);

    GameObject* root = GameObject::Create("Model");
    GameObject* a = GameObject::Create("A", root->GetTransform());
    GameObject* a1 = GameObject::Create("A1", a->GetTransform());
    GameObject* b = GameObject::Create("B", root->GetTransform());
    // The expected order is depth first, a parent before its children and A's subtree before B.
    // Level by level, B would come before A1 and the last two meshes would be swapped.
    GameObject* holders[] = {root, a, a1, b};
    for (int k = 0; k < 4; ++k) {
        holders[k]->AddComponent<Engine::MeshFilter>()->SetSharedMesh(meshes->chunks[k]);
        holders[k]->AddComponent<Engine::MeshRenderer>();
    }
    // Added after the meshes are in place, since Setup gathers the chunks from the hierarchy as it
    // stands.
    auto* o = root->AddComponent<VoxelColoringObject>();
    o->SetVoxelColoringStructure(content);
    o->Setup();
    ASSERT_EQ(o->GetChunkCount(), 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(o->GetMesh(k), meshes->chunks[k]) << k;
        // The holders were given just a filter and a renderer, so a collider found here was put
        // there by the colouring object.
        auto* collider = holders[k]->GetComponent<Engine::MeshCollider>();
        ASSERT_TRUE(collider) << k;
        EXPECT_EQ(collider->SharedMesh(), meshes->chunks[k]);
    }
    // A voxel of chunk 2 is coloured in A1's mesh.
    const auto& voxels = o->GetVoxelColoringStructure()->voxels;
    const auto it =
        std::find_if(voxels.begin(), voxels.end(), [](const Voxel& v) { return v.chunkIndex == 2; });
    ASSERT_NE(it, voxels.end());
    // The hit below has to match the selected palette, so the voxel's own palette is chosen first.
    o->SelectColorPallete(it->paletteIndex);
    int palette = -1;
    ASSERT_TRUE(o->TryVoxelColoring(HitOnFace(o, *it), palette));
    // Read from the builder's mesh and not through the object, which shows that the colour reached
    // the mesh A1 displays.
    EXPECT_EQ(meshes->chunks[2]->Colors()[it->meshVertexStartIndices[0]].a, 1.0f);
    // With four chunks the valid indexes are 0 to 3; the chunk count itself and -1 both give null.
    EXPECT_FALSE(o->GetMesh(4));
    EXPECT_FALSE(o->GetColors(4));
    EXPECT_FALSE(o->GetColors(-1));
}

TEST_F(VoxelColoringSetupTest, SetupMovesToTheOriginAndShowsEveryFaceNotColoured) {
    VoxelColoringObject* o = Place(Cube(4, 3));
    o->GetTransform()->SetPosition(Engine::Vector3(3, 4, 5));
    auto mesh =
        o->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<Engine::MeshFilter>()->SharedMesh();
    // One colour for each vertex: a shorter array would make Setup refuse the content instead of
    // repainting it.
    std::vector<Color> authored(mesh->VertexCount(), Color(0.1f, 0.9f, 0.3f, 0.7f));  // any authored colour
    mesh->SetColors(authored);
    o->Setup();
    EXPECT_EQ(o->GetTransform()->Position(), Engine::Vector3::Zero());
    const auto* content = o->GetVoxelColoringStructure().get();
    // A full 4-cube has 64 cells, and the 2 * 2 * 2 = 8 inner ones show no face, which leaves 56
    // voxels.
    ASSERT_EQ(content->voxels.size(), 56u);
    for (const Voxel& v : content->voxels) {
        const Color& rgb = content->colorPalettes[v.paletteIndex];
        // A face is stored as its first vertex and covers four in a row, so a start of 8 stands
        // for vertices 8 to 11. Both the object's colour array and the mesh must agree.
        for (std::uint16_t start : v.meshVertexStartIndices) {
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ((*o->GetColors(0))[start + k], Color(rgb.r, rgb.g, rgb.b, 0.5f));
                EXPECT_EQ(mesh->Colors()[start + k], Color(rgb.r, rgb.g, rgb.b, 0.5f));  // uploaded
            }
        }
        EXPECT_FALSE(o->IsColoredVoxel(v));
    }
    EXPECT_EQ(o->GetCurSelectedColorPaletteIndex(), -1);
    EXPECT_FALSE(o->GetVoxelColoringProgressData());
    EXPECT_EQ(o->GetNotColoredVoxelCount(0), 0);  // nothing counted before the first recount
    EXPECT_EQ(o->GetColorPaletteCount(), 3);
    EXPECT_EQ(o->GetColorsFromMesh(mesh.get()), o->GetColors(0));
}

TEST_F(VoxelColoringSetupTest, SelectingAPaletteMovesTheHighlight) {
    // Six colours, so that palettes 2 and 5, selected below, both exist in the model.
    VoxelColoringObject* o = Make(Cube(4, 6));
    const auto& voxels = o->GetVoxelColoringStructure()->voxels;
    const auto& palette = o->GetVoxelColoringStructure()->colorPalettes;
    // One voxel of palette 2 is coloured first: coloured faces keep their colour through every change.
    const Voxel* paintedTwo = nullptr;
    for (const Voxel& v : voxels) {
        if (v.paletteIndex == 2 && !paintedTwo)
            paintedTwo = &v;
    }
    ASSERT_TRUE(paintedTwo);
    o->SelectColorPallete(2);
    int out = -1;
    ASSERT_TRUE(o->TryVoxelColoring(HitOnFace(o, *paintedTwo), out));
    ASSERT_TRUE(o->SelectColorPallete(-1));

    // Compares every face with the state its voxel should be in. The painted voxel is recognised
    // by address, which works because voxels refers to the content's own array. It is tested
    // before the selection, so it keeps its full colour even while its palette 2 is the selected
    // one.
    auto expectState = [&](int selected, const char* step) {
        for (const Voxel& v : voxels) {
            const Color rgb = palette[v.paletteIndex];
            Color expected(rgb.r, rgb.g, rgb.b, 0.5f);
            if (&v == paintedTwo)
                expected.a = 1.0f;
            else if (v.paletteIndex == selected)
                expected = Color(0, 0, 0, 0);
            for (std::size_t f = 0; f < v.meshVertexStartIndices.size(); ++f) {
                EXPECT_EQ(FaceColor(o, v, f), expected) << step << " palette " << int(v.paletteIndex);
            }
        }
    };
    expectState(-1, "nothing selected");
    EXPECT_TRUE(o->SelectColorPallete(2));
    expectState(2, "2 selected");
    // The version tells an upload apart from a repeat that leaves the same colours behind.
    const auto version = o->GetMesh(0)->ColorsVersion();
    EXPECT_FALSE(o->SelectColorPallete(2));
    EXPECT_EQ(o->GetMesh(0)->ColorsVersion(), version);  // nothing changed, nothing uploaded
    expectState(2, "2 again");
    // Going straight from 2 to 5 takes two changes at once: palette 2's open faces return to half
    // alpha and palette 5's are blanked.
    EXPECT_TRUE(o->SelectColorPallete(5));
    expectState(5, "5 selected");
    EXPECT_EQ(o->GetCurSelectedColorPaletteIndex(), 5);
    EXPECT_TRUE(o->SelectColorPallete(-1));
    expectState(-1, "none again");
}

TEST_F(VoxelColoringSetupTest, ProgressFollowsTheRecord) {
    // Seven voxels in a row.
    VoxelColoringObject* o = Make(Grid(7, 1, 1, 1, [](int, int, int) { return 0; }));
    EXPECT_EQ(o->GetColoringCompleteProgress(), 0.0f);
    EXPECT_EQ(o->GetColoringCompleteProgressPercent(), 0);
    EXPECT_TRUE(o->IsNeedVoxelNumberInitialize());
    o->CalulateNotColoredRemainVoxelCount();
    for (int i = 0; i < 3; ++i)
        o->RecoredColoringProgress(i);
    EXPECT_NEAR(o->GetColoringCompleteProgress(), 3.0f / 7.0f, 1e-6f);
    // 3 / 7 is 42.86 percent, so 42 shows that the value is cut down and not rounded.
    EXPECT_EQ(o->GetColoringCompleteProgressPercent(), 42);
    EXPECT_FALSE(o->IsNeedVoxelNumberInitialize());
    for (int i = 3; i < 7; ++i)
        o->RecoredColoringProgress(i);
    EXPECT_EQ(o->GetColoringCompleteProgress(), 1.0f);
    EXPECT_EQ(o->GetColoringCompleteProgressPercent(), 100);
    o->RecoredColoringProgress(0);  // more entries than voxels still read as complete
    EXPECT_EQ(o->GetColoringCompleteProgressPercent(), 100);
}

TEST_F(VoxelColoringSetupTest, GridQueriesStopAtTheGridsEdges) {
    // Voxels at x = 0 and x = 3 of a 4-wide row, none between.
    VoxelColoringObject* o = Make(Grid(
        4, 2, 2, 1, [](int x, int y, int z) { return (x == 0 || x == 3) && y == 0 && z == 0 ? 0 : -1; }));
    EXPECT_TRUE(o->HasVoxelByCoord(0, 0, 0));
    EXPECT_FALSE(o->HasVoxelByCoord(1, 0, 0));
    EXPECT_FALSE(o->HasVoxelByCoord(-1, 0, 0));
    EXPECT_FALSE(o->HasVoxelByCoord(4, 0, 0));
    // The last argument picks the direction, true towards higher coordinates and false towards
    // lower, and the starting cell counts. From x = 1 upwards the search meets the voxel at 3;
    // from x = 2 downwards it meets the one at 0.
    EXPECT_TRUE(o->HasAnyVoxelsByCoordXDir(0, 0, 0, false));  // only cell 0
    EXPECT_TRUE(o->HasAnyVoxelsByCoordXDir(3, 0, 0, true));   // only cell 3
    EXPECT_TRUE(o->HasAnyVoxelsByCoordXDir(1, 0, 0, true));
    EXPECT_TRUE(o->HasAnyVoxelsByCoordXDir(2, 0, 0, false));
    EXPECT_FALSE(o->HasAnyVoxelsByCoordXDir(4, 0, 0, true));  // past the edge: nothing
    EXPECT_FALSE(o->HasAnyVoxelsByCoordXDir(-1, 0, 0, false));
    EXPECT_FALSE(o->HasAnyVoxelsByCoordYDir(1, 0, 0, true));
    // From y = 1 downwards the search reaches the voxel at y = 0; upwards there is just the empty
    // top layer.
    EXPECT_TRUE(o->HasAnyVoxelsByCoordYDir(0, 1, 0, false));
    EXPECT_FALSE(o->HasAnyVoxelsByCoordYDir(0, 1, 0, true));
    EXPECT_TRUE(o->HasAnyVoxelsByCoordZDir(3, 0, 1, false));
    EXPECT_FALSE(o->HasAnyVoxelsByCoordZDir(3, 0, 1, true));
    EXPECT_EQ(o->GetVoxelSize().x, 4);
    Engine::Vector3 lo, hi, centre;
    o->RetrieveMeshBoundMinMax(lo, hi);
    // The four cells in x are centred on zero, while y starts at zero. The bounds follow the
    // filled cells and not the 4 x 2 x 2 grid: one layer in y, 0 to 1, and one in z, -1 to 0. The
    // centre is the midpoint, here (0, 0.5, -0.5).
    EXPECT_EQ(lo, Engine::Vector3(-2, 0, -1));
    EXPECT_EQ(hi, Engine::Vector3(2, 1, 0));
    o->RetrieveMeshCenterPos(centre);
    EXPECT_EQ(centre, Engine::Vector3(0, 0.5f, -0.5f));
}

TEST_F(VoxelColoringSetupTest, TheNumberShadeIsSetOnTheSharedChunkMaterial) {
    VoxelColoringObject* o = Make(Cube(4, 2), "Model", 100);
    // A second chunk is needed, since the shade is read back through child 1 and its material is
    // then compared with that of child 0.
    ASSERT_GT(o->GetChunkCount(), 1);
    o->SetNumberToGrayValue(0.75f);
    auto* renderer = o->GetTransform()->GetChild(1)->GetGameObject()->GetComponent<Engine::Renderer>();
    EXPECT_EQ(renderer->SharedMaterial()->GetFloat("_NumberTextureToGrayValue"), 0.75f);
    EXPECT_EQ(
        renderer->SharedMaterial(),
        o->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<Engine::Renderer>()->SharedMaterial());
}

TEST_F(VoxelColoringSetupTest, ContentThatDoesNotFitItsChunksIsRefused) {
    VoxelColoringObject* o = Place(Cube(4, 2));
    // The chunk mesh loses half its colours: faces would point past the colour array.
    auto mesh =
        o->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<Engine::MeshFilter>()->SharedMesh();
    // The vertices stay and the colour array is halved, so the content itself still decodes and
    // fails just when it is held against the chunks.
    std::vector<Color> shorter(mesh->Colors().begin(), mesh->Colors().begin() + mesh->VertexCount() / 2);
    mesh->SetColors(shorter);
    o->Setup();
    EXPECT_TRUE(
        log.Contains(Base::LogLevel::Error, "Voxel content does not fit the chunk meshes of 'Model'"));
    EXPECT_EQ(o->GetColorPaletteCount(), 0);
    EXPECT_FALSE(o->GetColorPalettes());
    EXPECT_FALSE(o->HasVoxelByCoord(0, 0, 0));
    EXPECT_FALSE(o->TryVoxelHit(TopOf(o, 0, 3, 0)));
    o->AutoColoring(true, false, 0);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "voxelColoringStructure == null") ||
                !o->GetVoxelColoringProgressData());
    EXPECT_EQ(o->GetColoringCompleteProgress(), 0.0f);
}

TEST_F(VoxelColoringSetupTest, ContentThatFailsToDecodeLeavesAnObjectWithoutContent) {
    VoxelColoringObject* o = Place(Cube(4, 2));
    // Changed before Setup because the asset keeps the result of its first decode.
    o->GetVoxelColoringStructure()->deserializedVoxelBufferByteSize += 1;  // the stream ends early
    o->Setup();
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Couldn't deserialise something"));
    EXPECT_EQ(o->GetColorPaletteCount(), 0);
    EXPECT_FALSE(o->FindVoxelNotColoredFrom(0));
    EXPECT_EQ(o->GetChunkCount(), 0);  // stopped before the chunks
}

TEST_F(VoxelColoringSetupTest, TwoInstancesOfATemplateShareItsContentAndNeitherMovesTheOthers) {
    VoxelColoringObject* first = Make(Cube(4, 3));
    ASSERT_TRUE(first);
    const auto& voxels = first->GetVoxelColoringStructure()->voxels;
    // Addresses taken before the second Setup: if that call decoded the shared content again, the
    // references held by the first object would be left pointing at replaced arrays.
    const Voxel* array = voxels.data();
    const std::uint16_t* faces = voxels[5].meshVertexStartIndices.data();

    auto* second =
        Engine::Instantiate(Engine::Resources::Load("Models/Model"))->GetComponent<VoxelColoringObject>();
    ASSERT_EQ(second->GetVoxelColoringStructure(), first->GetVoxelColoringStructure());
    second->Setup();
    EXPECT_EQ(voxels.data(), array);
    EXPECT_EQ(voxels[5].meshVertexStartIndices.data(), faces);

    // Both still colour through what they were handed.
    for (VoxelColoringObject* o : {first, second}) {
        // Both objects colour the same cell, yet each record must hold one entry, so progress
        // belongs to the instance although the voxels are shared.
        const Voxel& v = At(o, 1, 3, 1);
        o->SelectColorPallete(v.paletteIndex);
        int palette = -1;
        EXPECT_TRUE(o->TryVoxelColoring(TopOf(o, 1, 3, 1), palette));
        EXPECT_EQ(FaceColor(o, v).a, 1.0f);
        EXPECT_EQ(Record(o), std::vector<int>({o->GetVoxelIndex(v)}));
    }
}

}  // namespace
}  // namespace ColoringTests
