/*
 * Casts the same rays against an object's colliders and against a voxel grid built from that
 * object, and expects both to answer alike. CompareRandomRays builds the grid, draws three kinds
 * of rays from one random engine and hands them to Compare, which tallies the results in an
 * Outcome. The tests assert on the finished tally, so one bad ray does not stop the run. Objects
 * are turned and scaled before their grid is built, and destroyed before another is compared,
 * because the collider cast names no object to test against. Smaller hand-made cases cover
 * openings, exact distances, length limits and empty grids.
 */
#include "game/coloring/voxel/VoxelGridRaycaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include "platform/base/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Object.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "tests/game/coloring/ColoringFixture.h"
#include "tools/contentpack/VoxFile.h"

namespace ColoringTests {
namespace {

using Engine::Vector3;

class VoxelGridRaycasterTest : public ColoringTest {
protected:
    // A missing or unreadable model records a failure and yields an empty model instead of ending
    // the test here, so the caller still gets a value.
    ContentPack::VoxelModel Sample(const std::string& name) {
        std::string error;
        auto bytes =
            Base::Files::ReadAll(TestSupport::SourceDir() / "content/models" / (name + ".vox"), &error);
        EXPECT_TRUE(bytes) << error;
        auto model = bytes ? ContentPack::VoxFile::Read(*bytes, error) : std::nullopt;
        EXPECT_TRUE(model) << name << ": " << error;
        return model ? *model : ContentPack::VoxelModel{};
    }

    Vector3 RandomUnit() {
        for (;;) {
            // Points are drawn from the cube and kept only inside the unit ball, which makes the
            // directions uniform; normalising cube points directly would crowd them towards the
            // corners. Lengths up to 0.05 are redrawn so that the division stays well conditioned.
            Vector3 v(unit(random), unit(random), unit(random));
            const float length = v.Magnitude();
            if (length > 0.05f && length <= 1.0f)
                return v / length;
        }
    }

    struct Outcome {
        int rays = 0;
        int hits = 0;
        int disagreements = 0;
        std::string first;
    };

    /// One ray through both routes: the collider cast and the grid walk.
    void Compare(const VoxelGridRaycaster& grid, Vector3 origin, Vector3 direction, float maxDistance,
                 Outcome& outcome) {
        Engine::RaycastHit hit;
        const bool byColliders = Engine::Physics::Raycast(origin, direction, hit, maxDistance);
        // A grid that reports a hit without writing the distance leaves -1 here, which is too far
        // from a real hit distance to pass the comparison.
        float distance = -1.0f;
        const bool byGrid = grid.Raycast(origin, direction, maxDistance, distance);
        // The overload without a distance is asked separately, so the two grid answers are held to
        // each other as well as to the colliders.
        const bool anyByGrid = grid.Raycast(origin, direction, maxDistance);
        ++outcome.rays;
        outcome.hits += byColliders ? 1 : 0;
        // Distances count only when the colliders report a hit, since after a miss neither number
        // means anything. The tolerance is absolute: 4.5000 against 4.5005 agrees, 4.500 against
        // 4.502 does not.
        const bool agree = byColliders == byGrid && byColliders == anyByGrid &&
                           (!byColliders || std::abs(hit.distance - distance) < 1e-3f);
        // The increment sits in the condition so that each disagreement is counted while only the
        // first one is described. It runs only when agree is false.
        if (!agree && outcome.disagreements++ == 0) {
            outcome.first = "origin (" + std::to_string(origin.x) + ", " + std::to_string(origin.y) + ", " +
                            std::to_string(origin.z) + ") direction (" + std::to_string(direction.x) + ", " +
                            std::to_string(direction.y) + ", " + std::to_string(direction.z) +
                            ") colliders " + std::to_string(byColliders) + " at " +
                            std::to_string(hit.distance) + ", grid " + std::to_string(byGrid) + " at " +
                            std::to_string(distance);
        }
    }

    /// Rays from around the model at points of its box, rays from just off its open faces in any outward
    /// direction, and the hint's rays: from 1000 units out towards a point half a unit off a face.
    Outcome CompareRandomRays(VoxelColoringObject* o, int raysOfEachKind) {
        VoxelGridRaycaster grid(*o);
        EXPECT_FALSE(grid.Empty());
        Outcome outcome;
        Vector3 lo, hi;
        o->RetrieveMeshBoundMinMax(lo, hi);
        const Vector3 centre = (lo + hi) * 0.5f;
        // The radius is the full diagonal of the box, twice the distance from centre to corner, so
        // these rays start outside the box.
        const float radius = (hi - lo).Magnitude();
        std::uniform_real_distribution<float> fraction(0.0f, 1.0f);
        for (int i = 0; i < raysOfEachKind; ++i) {
            const Vector3 from = centre + RandomUnit() * radius;
            const Vector3 target(lo.x + (hi.x - lo.x) * fraction(random),
                                 lo.y + (hi.y - lo.y) * fraction(random),
                                 lo.z + (hi.z - lo.z) * fraction(random));
            // Every third ray gets a random limit between zero and two diagonals, so that some end
            // before the model and the limit itself is tested.
            const float maxDistance =
                i % 3 == 0 ? radius * 2.0f * fraction(random) : Engine::Physics::Infinity;
            // The direction is passed with its full length, not as a unit vector, so both routes
            // have to treat an unnormalised direction alike.
            Compare(grid, from, target - from, maxDistance, outcome);
        }
        const auto& voxels = o->GetVoxelColoringStructure()->voxels;
        std::uniform_int_distribution<std::size_t> pick(0, voxels.size() - 1);
        // The loop alternates between two kinds of rays, so twice the count gives each kind its
        // full number.
        for (int i = 0; i < 2 * raysOfEachKind; ++i) {
            const Voxel& v = voxels[pick(random)];
            const Engine::Mesh& mesh = *o->GetMesh(v.chunkIndex);
            const std::uint16_t first = v.meshVertexStartIndices[random() % v.meshVertexStartIndices.size()];
            // The face's own centre and normal, placed as the chunk is.
            const Engine::Matrix4x4& toWorld = o->GetTransform()->LocalToWorldMatrix();
            // The midpoint of the first and third vertex is the face's centre, which relies on a
            // face being four consecutive vertices in order around its edge.
            const Vector3 localCentre = (mesh.Vertices()[first] + mesh.Vertices()[first + 2u]) * 0.5f;
            const Vector3 localNormal = mesh.Normals()[first];
            // The matrix carries the object's scale, 1.5 in the turned case, so the normal is
            // brought back to length one before it is used as an offset.
            const Vector3 normal = toWorld.MultiplyVector(localNormal).Normalized();
            const Vector3 faceCentre = toWorld.MultiplyPoint3x4(localCentre);
            Vector3 d = RandomUnit();
            // A direction pointing into the face is mirrored, so d always leads outwards or along
            // the face.
            if (Vector3::Dot(d, normal) < 0.0f)
                d = d * -1.0f;
            // The offset lies between 0.01 and 0.99, which keeps the start off the face itself and
            // short of the far side of a cell one unit deep.
            if (i % 2 == 0) {
                // Starting in the open cell across the face.
                Compare(grid, faceCentre + normal * (0.01f + 0.98f * fraction(random)), d,
                        Engine::Physics::Infinity, outcome);
            } else {
                // The start is 1000.5 units out along d and the ray is 1000 long, so it stops half
                // a unit short of the face's centre. A hit therefore comes from something standing
                // in front of that point.
                Compare(grid, faceCentre + d * 0.5f + d * 1000.0f, d * -1.0f, 1000.0f, outcome);
            }
        }
        return outcome;
    }

    // The seed is fixed and the fixture is rebuilt for each test, so a reported ray comes up again
    // on the next run.
    std::mt19937 random{20240611};
    std::uniform_real_distribution<float> unit{-1.0f, 1.0f};
};

TEST_F(VoxelGridRaycasterTest, AnswersAsTheColliderCastsDoOnThousandsOfRandomRays) {
    for (const char* name : {"Oak", "House", "Duck", "Bowl", "Checkerboard", "Cube4"}) {
        VoxelColoringObject* o = Make(Sample(name), name);
        ASSERT_TRUE(o);
        // This gives 1500 rays towards the box and 3000 at faces, 4500 in all. More than 900 must
        // hit and at least one must miss, so agreement cannot come from two routes that always
        // give the same answer.
        const Outcome outcome = CompareRandomRays(o, 1500);
        EXPECT_EQ(outcome.disagreements, 0) << name << " of " << outcome.rays << ": " << outcome.first;
        EXPECT_GT(outcome.hits, outcome.rays / 5) << name;
        EXPECT_LT(outcome.hits, outcome.rays) << name;
        // The colliders have to go before the next model is made, or its rays could meet this one.
        Engine::Object::DestroyImmediate(o->GetGameObject());
    }
}

TEST_F(VoxelGridRaycasterTest, AnswersForATurnedScaledObjectAndAHollowOne) {
    // A lattice with holes right through it and a hollow box: rays pass between voxels and into cavities.
    ContentPack::VoxelModel lattice = Grid(11, 9, 13, 3, [](int x, int y, int z) {
        // A negative value leaves the cell empty. Cell (1, 4, 0) passes both conditions and gets
        // colour 5 % 3 = 2; cell (0, 0, 2) fails the second and becomes a hole.
        return (x % 3 == 0 || y % 4 == 0) && (z + x) % 5 != 2 ? (x + y + z) % 3 : -1;
    });
    ContentPack::VoxelModel hollow = Grid(9, 9, 9, 2, [](int x, int y, int z) {
        const bool shell = x == 0 || x == 8 || y == 0 || y == 8 || z == 0 || z == 8;
        const bool window = y == 4 && z == 4 && (x == 0 || x == 8);
        return shell && !window ? (x + z) % 2 : -1;
    });
    VoxelColoringObject* turned = Place(lattice, "Lattice");
    ASSERT_TRUE(turned);
    // The turn and the scale are set before Setup runs and before the grid is built.
    turned->GetTransform()->SetRotation(Engine::Quaternion::Euler(Vector3(10.0f, 35.0f, -20.0f)));
    turned->GetTransform()->SetLocalScale(Vector3(1.5f, 1.5f, 1.5f));
    turned->Setup();
    Outcome outcome = CompareRandomRays(turned, 1000);
    EXPECT_EQ(outcome.disagreements, 0) << outcome.first;
    Engine::Object::DestroyImmediate(turned->GetGameObject());

    VoxelColoringObject* box = Make(hollow, "Hollow");
    ASSERT_TRUE(box);
    outcome = CompareRandomRays(box, 1000);
    EXPECT_EQ(outcome.disagreements, 0) << outcome.first;
    // Through both windows: nothing is met on the way across the cavity.
    VoxelGridRaycaster grid(*box);
    // The window cell (0, 4, 4) holds no voxel to ask about, so its neighbour at z = 3 is located
    // and the point moved one unit along z.
    const Vector3 window = box->GetWorldPositionAtVoxel(At(box, 0, 4, 3)) + Vector3(0.0f, 0.0f, 1.0f);
    EXPECT_FALSE(grid.Raycast(window + Vector3(-5.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f), 100.0f));
    float distance = 0.0f;
    EXPECT_TRUE(
        grid.Raycast(window + Vector3(-5.0f, 1.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f), 100.0f, distance));
    // One row above the window the wall is solid. The ray starts 5 units from the voxel's centre
    // and meets its face half a unit earlier, at 4.5.
    EXPECT_NEAR(distance, 4.5f, 1e-4f);
}

TEST_F(VoxelGridRaycasterTest, NothingIsMetWithoutContentOrDirection) {
    VoxelColoringObject* o = Make(Grid(2, 2, 2, 1, [](int, int, int) { return 0; }));
    ASSERT_TRUE(o);
    VoxelGridRaycaster grid(*o);
    EXPECT_TRUE(grid.Raycast(Vector3(0.0f, 5.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), 10.0f));
    // A zero direction counts as a miss, although the same origin hits when aimed downwards.
    EXPECT_FALSE(grid.Raycast(Vector3(0.0f, 5.0f, 0.0f), Vector3::Zero(), 10.0f));
    EXPECT_FALSE(grid.Raycast(Vector3(0.0f, 5.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), 2.5f)) << "too short";
    EXPECT_TRUE(VoxelGridRaycaster().Empty());
    EXPECT_FALSE(VoxelGridRaycaster().Raycast(Vector3(0.0f, 5.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), 10.0f));
    // A component without any content must still give a usable, empty grid.
    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<VoxelColoringObject>();
    EXPECT_TRUE(VoxelGridRaycaster(*bare).Empty());
}

}  // namespace
}  // namespace ColoringTests
