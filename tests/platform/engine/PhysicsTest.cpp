/*
 * Casts rays at mesh colliders and, one level lower, straight at the triangle hierarchy behind
 * Engine::MeshBvh. The collider tests place boxes with known faces and check hit point, normal,
 * distance, range limits and the effect of moving or disabling a collider. The hierarchy tests
 * compare its answers with a plain loop over every triangle, or compare its two ways of testing
 * boxes with each other, on models made from seeded random numbers. Winding matters throughout,
 * because only faces turned towards the ray may be hit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshBvh.h"
#include "platform/engine/MeshCollider.h"
#include "platform/engine/Object.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"

namespace EngineTests {
namespace {

using Engine::GameObject;
using Engine::MeshCollider;
using Engine::Physics;
using Engine::RaycastHit;
using Engine::Vector3;

/// An axis-aligned box from `lo` to `hi`, each side two triangles wound clockwise seen from outside.
std::shared_ptr<Engine::Mesh> BoxMesh(Vector3 lo, Vector3 hi) {
    std::vector<Vector3> v;
    std::vector<std::uint32_t> t;
    // Gives every face four vertices of its own and two triangles, abc and acd, that share the
    // diagonal from a to c. The start index must be read before the vertices go in.
    auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
        const auto s = static_cast<std::uint32_t>(v.size());
        v.insert(v.end(), {a, b, c, d});
        t.insert(t.end(), {s, s + 1, s + 2, s, s + 2, s + 3});
    };
    // The index spells out the corner: bit 0 picks the high x, bit 1 the high y, bit 2 the high z.
    // So p[5], binary 101, is high x, low y, high z.
    const Vector3 p[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z},
                          {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}};
    // The corner order decides which way a face looks: Cross(b - a, c - a) must point out of the
    // box. Here, for a unit box, (0, 1, 0) x (1, 1, 0) gives (0, 0, -1). Reversing a row would
    // make that side invisible from outside.
    quad(p[0], p[2], p[3], p[1]);  // -z
    quad(p[5], p[7], p[6], p[4]);  // +z
    quad(p[4], p[6], p[2], p[0]);  // -x
    quad(p[1], p[3], p[7], p[5]);  // +x
    quad(p[2], p[6], p[7], p[3]);  // +y
    quad(p[4], p[0], p[1], p[5]);  // -y
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(t));
    return mesh;
}

/// The two ways a hierarchy tests a node's child boxes: as built for this processor, and one at a time (the
/// way processors without SSE2 do it).
using CastFunction = bool (Engine::MeshBvh::*)(const Vector3&, const Vector3&, float, Engine::MeshBvh::Hit&,
                                               bool) const;
// Pairs a cast with a name for failure messages. A pointer to a member function carries no default
// arguments, so calls made through it must spell out all five.
struct CastPath {
    const char* name;
    CastFunction cast;
};
// Tests that count hits compare against entry 0, so that a ray is counted once and not once per
// entry.
const CastPath CastPaths[] = {{"as built", &Engine::MeshBvh::Raycast},
                              {"scalar", &Engine::MeshBvh::RaycastScalar}};

class PhysicsTest : public TestSupport::EngineTest {
protected:
    // Sets no transform, so tests can read lo and hi as world coordinates.
    MeshCollider* AddBox(const std::string& name, Vector3 lo, Vector3 hi) {
        GameObject* o = GameObject::Create(name);
        auto* c = o->AddComponent<MeshCollider>();
        c->SetSharedMesh(BoxMesh(lo, hi));
        return c;
    }
};

TEST_F(PhysicsTest, AHitGivesPointOutwardNormalDistanceAndCollider) {
    MeshCollider* box = AddBox("Box", Vector3(-1, -1, -1), Vector3(1, 1, 1));
    // One ray for each side of the box. The hit points lie off centre by different amounts, so a
    // mix-up of axes shows, and they keep clear of the diagonal between a side's two triangles.
    struct Case {
        Vector3 origin, direction, point, normal;
    };
    const Case cases[] = {
        {{0.25f, 0.5f, -10}, {0, 0, 1}, {0.25f, 0.5f, -1}, {0, 0, -1}},
        {{0.25f, 0.5f, 10}, {0, 0, -1}, {0.25f, 0.5f, 1}, {0, 0, 1}},
        {{10, 0.5f, 0.25f}, {-1, 0, 0}, {1, 0.5f, 0.25f}, {1, 0, 0}},
        {{-10, 0.5f, 0.25f}, {1, 0, 0}, {-1, 0.5f, 0.25f}, {-1, 0, 0}},
        {{0.25f, 10, 0.5f}, {0, -1, 0}, {0.25f, 1, 0.5f}, {0, 1, 0}},
        {{0.25f, -10, 0.5f}, {0, 1, 0}, {0.25f, -1, 0.5f}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // The direction is three units long on purpose. The distance must still come out in world
        // units, 10 - 1 = 9, and not as the 3 multiples of the direction that cover it.
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction * 3.0f, hit))
            << c.normal.x << c.normal.y << c.normal.z;
        EXPECT_TRUE(Engine::ApproximatelyEqual(hit.point, c.point, 1e-5f));
        EXPECT_TRUE(Engine::ApproximatelyEqual(hit.normal, c.normal, 1e-5f));
        EXPECT_NEAR(hit.distance, 9.0f, 1e-5f);
        EXPECT_EQ(hit.collider, box);
        EXPECT_EQ(hit.GetTransform(), box->GetTransform());
    }
}

TEST_F(PhysicsTest, BackFacesAreNotHit) {
    AddBox("Box", Vector3(-1, -1, -1), Vector3(1, 1, 1));
    RaycastHit hit;
    // The ray does cross a side of the box, but meets it from behind.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));   // from inside
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 5), Vector3(0, 0, 1), hit));   // pointing away
    // A zero direction is accepted and simply hits nothing.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, -5), Vector3(0, 0, 0), hit));  // no direction
    EXPECT_FALSE(hit.collider);
}

TEST_F(PhysicsTest, LengthIsUnlimitedUnlessLimitedAndTheNearestColliderWins) {
    // Its front side lies at z = 99999, which only a cast without a limit can reach.
    AddBox("Far", Vector3(-1, -1, 99999), Vector3(1, 1, 100001));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Engine::Ray(Vector3(0, 0, 0), Vector3(0, 0, 1)), hit));
    EXPECT_EQ(hit.collider->GetGameObject()->Name(), "Far");
    EXPECT_FALSE(Physics::Raycast(Engine::Ray(Vector3(0, 0, 0), Vector3(0, 0, 1)), hit, 1000.0f));

    // Added after the far box and standing in front of it, so nearness must decide, not the order
    // of adding.
    MeshCollider* near = AddBox("Near", Vector3(-1, -1, 4), Vector3(1, 1, 6));
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
    // The limit is inclusive: a side at distance 4 is hit with a limit of 4 and missed with 3.99.
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit, 4.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit, 3.99f));
}

TEST_F(PhysicsTest, CollidersFollowTheirTransformAndOnlyActiveOnesAreHit) {
    MeshCollider* box = AddBox("Box", Vector3(-1, -1, -1), Vector3(1, 1, 1));
    Engine::Transform* t = box->GetTransform();
    t->SetPosition(Vector3(10, 0, 0));
    t->SetLocalEulerAngles(Vector3(0, 90, 0));
    // After the quarter turn about y the local z axis lies along world x, so the box reaches 3
    // units to either side of x = 10 and its near side stands at x = 7.
    t->SetLocalScale(Vector3(1, 1, 3));  // along world x after the turn
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0.5f, 0.25f), Vector3(1, 0, 0), hit));
    EXPECT_TRUE(Engine::ApproximatelyEqual(hit.point, Vector3(7, 0.5f, 0.25f), 1e-4f));
    EXPECT_TRUE(Engine::ApproximatelyEqual(hit.normal, Vector3(-1, 0, 0), 1e-5f));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
    // Moved after a cast, it is met where it is now, parent and all.
    GameObject* parent = GameObject::Create("Parent");
    // The parent is still at the origin, so the box stays where it was. Moving the parent by 5
    // afterwards takes the near side from 7 to 12.
    t->SetParent(parent->GetTransform(), true);
    parent->GetTransform()->SetPosition(Vector3(5, 0, 0));
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0.5f, 0.25f), Vector3(1, 0, 0), hit));
    EXPECT_NEAR(hit.distance, 12.0f, 1e-4f);
    // Only the parent changes here, so a placement remembered from the last cast has to be given
    // up when something further up the hierarchy moves.
    parent->GetTransform()->SetPosition(Vector3::Zero());
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0.5f, 0.25f), Vector3(1, 0, 0), hit));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);

    // The object's activity and the component's own switch are tried one at a time; either one
    // being off takes the collider out of casts.
    box->GetGameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0.5f, 0.25f), Vector3(1, 0, 0), hit));
    box->GetGameObject()->SetActive(true);
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0.5f, 0.25f), Vector3(1, 0, 0), hit));
    box->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 0.5f, 0.25f), Vector3(1, 0, 0), hit));
    Engine::Object::Destroy(box->GetGameObject());
    Tick();
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0.5f, 0.25f), Vector3(1, 0, 0), hit));
    // Destruction must also take the collider off the list of active ones, or later casts would go
    // on reaching it.
    EXPECT_TRUE(MeshCollider::ActiveColliders().empty());
}

TEST_F(PhysicsTest, ChangedGeometryIsCastAgainstAfresh) {
    MeshCollider* box = AddBox("Box", Vector3(-1, -1, -1), Vector3(1, 1, 1));
    auto moved = BoxMesh(Vector3(-1, -1, 9), Vector3(1, 1, 11));
    // Replaces the vertices of the mesh the collider already uses and keeps its triangles. That
    // works because BoxMesh lays out every box alike, so the old indices fit the new corners. The
    // front side is now at z = 9, no longer at -1.
    box->SharedMesh()->SetVertices(moved->Vertices());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, -5), Vector3(0, 0, 1), hit));
    EXPECT_NEAR(hit.point.z, 9.0f, 1e-5f);
}

// The hierarchy must find exactly the nearest front face a plain test of every triangle finds.
TEST(MeshBvhTest, AgreesWithTestingEveryTriangle) {
    // The fixed seed repeats the same rays on every run, so the ray number in a failure message
    // can be looked up again. Only the engine's numbers are set by the C++ standard; the
    // distribution may give other values with another standard library.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    for (int i = 0; i < 3000; ++i) {
        const Vector3 centre(unit(random) * 20, unit(random) * 20, unit(random) * 20);
        for (int k = 0; k < 3; ++k)
            vertices.push_back(centre + Vector3(unit(random), unit(random), unit(random)) * 1.5f);
        // No vertex is shared, so triangle t owns vertices 3t to 3t + 2. The checks below rely on
        // this and index the vertices directly.
        const auto s = static_cast<std::uint32_t>(i * 3);
        triangles.insert(triangles.end(), {s, s + 1, s + 2});
    }
    Engine::Mesh mesh;
    mesh.SetVertices(vertices);
    mesh.SetTriangles(triangles);
    const Engine::MeshBvh bvh(mesh);
    EXPECT_EQ(bvh.PrimitiveCount(), 3000u);  // no two of them make a rectangle

    int hits = 0;
    for (int r = 0; r < 2000; ++r) {
        // Origins range over twice the span of the triangle centres, so some rays start outside
        // the cloud and others in the middle of it.
        const Vector3 origin(unit(random) * 40, unit(random) * 40, unit(random) * 40);
        const Vector3 direction = Vector3(unit(random), unit(random), unit(random)).Normalized();
        float best = INFINITY;
        int bestTriangle = -1;
        for (int t = 0; t < 3000; ++t) {
            const Vector3 a = vertices[t * 3], e1 = vertices[t * 3 + 1] - a, e2 = vertices[t * 3 + 2] - a;
            const Vector3 n = Vector3::Cross(e1, e2);
            // The same front-face rule the hierarchy follows: a normal pointing along the ray
            // belongs to a face seen from behind. It also drops triangles without area, whose
            // normal is zero.
            if (Vector3::Dot(n, direction) >= 0)
                continue;  // back face or edge-on
            // Distance at which the ray meets the triangle's plane. The normal need not have unit
            // length, since its length cancels out; that the direction does makes d a true
            // distance.
            const float d = Vector3::Dot(a - origin, n) / Vector3::Dot(direction, n);
            if (d < 0 || d >= best)
                continue;
            const Vector3 p = origin + direction * d - a;
            // Barycentric test of p in the triangle.
            const float d00 = Vector3::Dot(e1, e1), d01 = Vector3::Dot(e1, e2), d11 = Vector3::Dot(e2, e2);
            const float d20 = Vector3::Dot(p, e1), d21 = Vector3::Dot(p, e2);
            // Equals the squared length of n, which is not zero for a triangle that got past the
            // facing test, so the divisions below are sound.
            const float den = d00 * d11 - d01 * d01;
            // The weights of e1 and e2 that lead from corner a to p. The point is inside when
            // neither is negative and together they do not exceed 1.
            const float v = (d11 * d20 - d01 * d21) / den, w = (d00 * d21 - d01 * d20) / den;
            if (v < 0 || w < 0 || v + w > 1)
                continue;
            best = d;
            bestTriangle = t;
        }
        for (const CastPath& path : CastPaths) {
            Engine::MeshBvh::Hit hit;
            const bool found = (bvh.*path.cast)(origin, direction, INFINITY, hit, false);
            ASSERT_EQ(found, bestTriangle >= 0) << path.name << " " << r;
            if (!found)
                continue;
            // The comparison is 1 for the first path only, so this counts rays that hit, not
            // casts.
            hits += path.cast == CastPaths[0].cast;
            EXPECT_NEAR(hit.distance, best, 1e-3f) << path.name << " " << r;
            const Vector3 n = Vector3::Cross(vertices[hit.triangle * 3 + 1] - vertices[hit.triangle * 3],
                                             vertices[hit.triangle * 3 + 2] - vertices[hit.triangle * 3]);
            // Checks that the triangle named in the hit faces the ray. Its index is not compared
            // with bestTriangle; distance and facing are what is asked for here.
            EXPECT_LT(Vector3::Dot(n, direction), 0.0f) << path.name << " " << r;
        }
    }
    EXPECT_GT(hits, 100);  // the random rays meet enough triangles to mean something
}

// Faces of voxels, kept as rectangles, must answer like their two triangles: same distance, normal and
// triangle, whichever diagonal splits them.
TEST(MeshBvhTest, RectanglesAnswerLikeTheirTriangles) {
    std::mt19937 random(21);
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d, bool otherDiagonal) {
        const auto s = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        // Splits the same four corners along b to d, as bcd and bda. Both triangles keep the
        // winding of the other split, so the face looks the same way whichever is drawn.
        if (otherDiagonal) {
            triangles.insert(triangles.end(), {s + 1, s + 2, s + 3, s + 1, s + 3, s});
        } else {
            triangles.insert(triangles.end(), {s, s + 1, s + 2, s, s + 2, s + 3});
        }
    };
    // A cell number packs three coordinates from 0 to 29. Number 12345 gives x = 12345 % 30 = 15,
    // y = 411 % 30 = 21 and z = 12345 / 900 = 13. A set also walks the cells in ascending order,
    // so the model is the same on each run.
    std::set<std::uint32_t> cells;  // each cell once, so no two faces coincide
    while (cells.size() < 300)
        cells.insert(static_cast<std::uint32_t>(random() % 27000));
    for (std::uint32_t cell : cells) {
        const Vector3 lo(static_cast<float>(cell % 30), static_cast<float>(cell / 30 % 30),
                         static_cast<float>(cell / 900));
        const Vector3 hi = lo + Vector3(1, 1, 1);
        const Vector3 p[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z},
                              {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}};
        quad(p[0], p[2], p[3], p[1], random() % 2);  // -z
        quad(p[5], p[7], p[6], p[4], random() % 2);  // +z
        quad(p[4], p[6], p[2], p[0], random() % 2);  // -x
        quad(p[1], p[3], p[7], p[5], random() % 2);  // +x
        quad(p[2], p[6], p[7], p[3], random() % 2);  // +y
        quad(p[4], p[0], p[1], p[5], random() % 2);  // -y
    }
    Engine::Mesh mesh;
    mesh.SetVertices(vertices);
    mesh.SetTriangles(triangles);
    const Engine::MeshBvh bvh(mesh);
    // Six indices make one face, so 300 cells give 1800 rectangles. Neighbouring faces in one
    // plane stay separate, and both ways of splitting must be recognised.
    EXPECT_EQ(bvh.PrimitiveCount(), triangles.size() / 6);  // every face is one rectangle

    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    int hits = 0;
    for (int r = 0; r < 3000; ++r) {
        const Vector3 origin(15 + unit(random) * 40, 15 + unit(random) * 40, 15 + unit(random) * 40);
        // Aims at a point within the block of cells, 0 to 30 on each axis, so that a good share of
        // the rays meets the model.
        const Vector3 target(15 + unit(random) * 15, 15 + unit(random) * 15, 15 + unit(random) * 15);
        const Vector3 direction = (target - origin).Normalized();
        double best = INFINITY;
        int bestTriangle = -1;
        for (std::size_t t = 0; t < triangles.size() / 3; ++t) {
            const Vector3 a = vertices[triangles[t * 3]], b = vertices[triangles[t * 3 + 1]],
                          c = vertices[triangles[t * 3 + 2]];
            const Vector3 n = Vector3::Cross(b - a, c - a);
            const double along = Vector3::Dot(n, direction);
            if (along >= 0)
                continue;
            const double d = Vector3::Dot(a - origin, n) / along;
            if (d < 0 || d >= best)
                continue;
            const Vector3 p = origin + direction * static_cast<float>(d);
            // The point lies inside when it is on the inner side of all three edges: each edge
            // crossed with the way to p must not point against the normal. Points exactly on an
            // edge count as inside.
            if (Vector3::Dot(Vector3::Cross(b - a, p - a), n) < 0 ||
                Vector3::Dot(Vector3::Cross(c - b, p - b), n) < 0 ||
                Vector3::Dot(Vector3::Cross(a - c, p - c), n) < 0)
                continue;
            best = d;
            bestTriangle = static_cast<int>(t);
        }
        for (const CastPath& path : CastPaths) {
            Engine::MeshBvh::Hit hit;
            const bool found = (bvh.*path.cast)(origin, direction, INFINITY, hit, false);
            ASSERT_EQ(found, bestTriangle >= 0) << path.name << " " << r;
            if (!found)
                continue;
            hits += path.cast == CastPaths[0].cast;
            EXPECT_NEAR(hit.distance, best, 1e-3) << path.name << " " << r;
            // The two triangles of a face share its rectangle; near the diagonal either may be named.
            EXPECT_EQ(hit.triangle / 2, bestTriangle / 2) << path.name << " " << r;
            const Vector3 a = vertices[triangles[bestTriangle * 3]];
            const Vector3 n = Vector3::Cross(vertices[triangles[bestTriangle * 3 + 1]] - a,
                                             vertices[triangles[bestTriangle * 3 + 2]] - a);
            // Both triangles of a face have the same normal, so this must hold whichever of them
            // was named.
            EXPECT_TRUE(Engine::ApproximatelyEqual(hit.normal, n.Normalized())) << path.name << " " << r;
            if (hit.triangle != bestTriangle) {
                const Vector3 p = origin + direction * hit.distance;
                const Vector3 d0 = vertices[triangles[bestTriangle * 3 + 0]];
                const Vector3 d2 = vertices[triangles[bestTriangle * 3 + 2]];
                // Off the diagonal only by rounding.
                EXPECT_LT(Vector3::Cross(d2 - d0, p - d0).Magnitude(), 1e-3f) << path.name << " " << r;
            }
        }
    }
    // Guards against a model or rays that miss nearly everything, which would let the comparisons
    // above pass without testing much.
    EXPECT_GT(hits, 1000);
}

// Rays from far away aimed at the edges and corners shared by the quads of a flat grid never pass between
// them, wherever the grid lies.
TEST(MeshBvhTest, RaysAtSharedEdgesAndCornersNeverSlipThrough) {
    std::mt19937 random(9);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Floats grow coarser away from zero: neighbouring values are about 0.000004 apart at 60 and
    // 0.000008 at 120. Moving the grid makes the rounding at its shared edges worse.
    for (float offset : {0.0f, 60.0f, 120.0f}) {
        std::vector<Vector3> vertices;
        std::vector<std::uint32_t> triangles;
        for (int i = 0; i < 20; ++i) {
            for (int j = 0; j < 20; ++j) {
                // The corners run so that each quad faces -z, towards the rays, which all travel
                // in the direction of +z.
                const Vector3 o(offset + i, offset + j, offset);
                const auto s = static_cast<std::uint32_t>(vertices.size());
                vertices.insert(vertices.end(),
                                {o, o + Vector3(0, 1, 0), o + Vector3(1, 1, 0), o + Vector3(1, 0, 0)});
                triangles.insert(triangles.end(), {s, s + 1, s + 2, s, s + 2, s + 3});
            }
        }
        Engine::Mesh mesh;
        mesh.SetVertices(vertices);
        mesh.SetTriangles(triangles);
        const Engine::MeshBvh bvh(mesh);
        int misses = 0, scalarMisses = 0;
        for (int k = 0; k < 20000; ++k) {
            // A point on a quad's diagonal, bottom edge or left edge, or near one of its corners.
            const Vector3 o(offset + 1 + static_cast<float>(random() % 19),
                            offset + 1 + static_cast<float>(random() % 19), offset);
            // Every fourth ray aims within 0.001 of a corner, where several quads meet; the others
            // land anywhere along the line.
            const float a = k % 4 == 3 ? unit(random) * 0.001f : unit(random);
            const Vector3 targets[3] = {o + Vector3(a, a, 0), o + Vector3(a, 0, 0), o + Vector3(0, a, 0)};
            const Vector3 target = targets[k % 3];
            // From this far away the origin is itself rounded, by up to some 0.00003 at 1000
            // units. The ray therefore passes a little to one side of the edge or the other, and
            // whichever quad lies there has to catch it.
            const float distance = k % 2 ? 300.0f : 1000.0f;
            const Vector3 from =
                target - Vector3(unit(random) - 0.5f, unit(random) - 0.5f, 1.0f).Normalized() * distance;
            Engine::MeshBvh::Hit hit;
            // Misses are counted, not asserted one by one, so a failure tells how many of the
            // 20000 rays slipped through.
            if (!bvh.Raycast(from, (target - from).Normalized(), INFINITY, hit))
                ++misses;
            if (!bvh.RaycastScalar(from, (target - from).Normalized(), INFINITY, hit))
                ++scalarMisses;
        }
        EXPECT_EQ(misses, 0) << "grid at " << offset;
        EXPECT_EQ(scalarMisses, 0) << "grid at " << offset;
    }
}

// A mesh of a few triangles is one leaf under the root; its box must still be the triangles' on every axis.
TEST(MeshBvhTest, AFewTrianglesAreFoundWhereTheyAre) {
    // One quad facing +y at y = 7, spanning x 10..12 and z -30..-28, and one triangle facing -z.
    Engine::Mesh mesh;
    // The first four vertices are the quad and the last three the triangle, which sits in the
    // plane z = 50.
    mesh.SetVertices(
        {{10, 7, -30}, {10, 7, -28}, {12, 7, -28}, {12, 7, -30}, {0, 0, 50}, {0, 3, 50}, {3, 0, 50}});
    mesh.SetTriangles({0, 1, 2, 0, 2, 3, 4, 5, 6});
    const Engine::MeshBvh bvh(mesh);
    // The quad's two triangles join into one rectangle, and the single triangle stays as it is.
    ASSERT_EQ(bvh.PrimitiveCount(), 2u);
    for (const CastPath& path : CastPaths) {
        Engine::MeshBvh::Hit hit;
        // Straight down from y = 20 onto the quad at y = 7, hence 13.
        ASSERT_TRUE((bvh.*path.cast)(Vector3(11, 20, -29), Vector3(0, -1, 0), INFINITY, hit, false))
            << path.name;
        EXPECT_NEAR(hit.distance, 13.0f, 1e-5f) << path.name;
        EXPECT_EQ(hit.normal, Vector3(0, 1, 0)) << path.name;
        ASSERT_TRUE((bvh.*path.cast)(Vector3(0.5f, 0.5f, 0), Vector3(0, 0, 1), INFINITY, hit, false))
            << path.name;
        EXPECT_NEAR(hit.distance, 50.0f, 1e-5f) << path.name;
        // Triangles 0 and 1 make up the quad, so the lone triangle is number 2 in the mesh's own
        // numbering, not number 1 among the primitives.
        EXPECT_EQ(hit.triangle, 2) << path.name;
        // z = -25 lies beyond the quad's edge at -28, so a box grown too large on that axis must
        // still not produce a hit.
        EXPECT_FALSE((bvh.*path.cast)(Vector3(11, 20, -25), Vector3(0, -1, 0), INFINITY, hit, false))
            << path.name;
        // Inside the triangle's bounding box, which spans 0 to 3 in x and y, but outside the
        // triangle itself, as 2.5 + 2.5 is more than 3. Meeting the box alone is not a hit.
        EXPECT_FALSE((bvh.*path.cast)(Vector3(2.5f, 2.5f, 0), Vector3(0, 0, 1), INFINITY, hit, false))
            << path.name;
    }
}

// Both box tests take the same path through the hierarchy, so they give the same answers bit for bit, also
// for rays that run along box faces: axis-parallel ones, ones with a component too small to invert, ones
// starting on a face's plane.
TEST(MeshBvhTest, BothBoxTestsGiveTheSameAnswers) {
    std::mt19937 random(31);
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    // Appends a box to the one large mesh. Its indices count from zero, so each is moved up by the
    // number of vertices present before the box was added.
    auto add = [&](std::shared_ptr<Engine::Mesh> box) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), box->Vertices().begin(), box->Vertices().end());
        for (std::uint32_t t : box->Triangles())
            triangles.push_back(first + t);
    };
    std::set<std::uint32_t> cells;
    while (cells.size() < 400)
        cells.insert(static_cast<std::uint32_t>(random() % 4096));
    // Decodes a cell as in the test above, with 16 steps per axis: number 1000 gives x = 8, y = 62
    // % 16 = 14 and z = 3.
    for (std::uint32_t cell : cells) {
        const Vector3 lo(static_cast<float>(cell % 16), static_cast<float>(cell / 16 % 16),
                         static_cast<float>(cell / 256));
        add(BoxMesh(lo, lo + Vector3(1, 1, 1)));
    }
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int i = 0; i < 200; ++i) {  // some triangles that make no rectangle
        const Vector3 c(8 + unit(random) * 10, 8 + unit(random) * 10, 8 + unit(random) * 10);
        const auto s = static_cast<std::uint32_t>(vertices.size());
        for (int k = 0; k < 3; ++k)
            vertices.push_back(c + Vector3(unit(random), unit(random), unit(random)));
        triangles.insert(triangles.end(), {s, s + 1, s + 2});
    }
    Engine::Mesh mesh;
    mesh.SetVertices(vertices);
    mesh.SetTriangles(triangles);
    const Engine::MeshBvh bvh(mesh);

    // Values that strain the reciprocal of a direction component. Both zeros invert to infinity,
    // with opposite signs; 1e-39 is so small that its inverse, 1e39, overflows a float; 1e-31
    // still has a finite inverse.
    const float tiny[] = {0.0f, -0.0f, 1e-39f, -1e-39f, 1e-31f};
    int hits = 0;
    for (int r = 0; r < 6000; ++r) {
        Vector3 origin, direction;
        switch (r % 3) {
            case 0:  // anywhere, any way
                origin = Vector3(8 + unit(random) * 30, 8 + unit(random) * 30, 8 + unit(random) * 30);
                direction = Vector3(unit(random), unit(random), unit(random));
                break;
            case 1: {  // along the grid's planes: whole-number coordinates, one or two components (nearly) 0
                // Whole numbers from 0 to 16 are exactly the planes on which the boxes' sides lie,
                // so these rays can run within a side instead of crossing it.
                origin = Vector3(static_cast<float>(random() % 17), static_cast<float>(random() % 17),
                                 static_cast<float>(random() % 17));
                const int axis = static_cast<int>(random() % 3);
                // Moves the start 20 units clear of the grid on one axis, and the next line turns
                // the ray back towards it.
                origin[axis] = (random() % 2) ? -20.0f : 36.0f;
                direction[axis] = origin[axis] < 0 ? 1.0f : -1.0f;
                direction[(axis + 1) % 3] = tiny[random() % 5];
                direction[(axis + 2) % 3] = random() % 2 ? tiny[random() % 5] : unit(random) * 0.3f;
                break;
            }
            default:  // from a face's plane, towards the model
                origin =
                    Vector3(static_cast<float>(random() % 17), 8 + unit(random) * 8, 8 + unit(random) * 8);
                direction = Vector3(unit(random), unit(random), unit(random));
                break;
        }
        // All three components could come out as zero, which leaves no direction to cast in.
        if (direction == Vector3::Zero())
            continue;
        // Every fifth ray is cut short at 6. As 3 and 5 share no factor, each of the three kinds
        // of ray gets both limited and unlimited casts.
        const float maxDistance = r % 5 == 0 ? 6.0f : INFINITY;
        // With anyHit the cast may stop at a hit that is not the nearest. The two versions must
        // still stop at the same one, which holds only if they visit the hierarchy in the same
        // order.
        for (bool anyHit : {false, true}) {
            Engine::MeshBvh::Hit built, scalar;
            const bool foundBuilt = bvh.Raycast(origin, direction, maxDistance, built, anyHit);
            const bool foundScalar = bvh.RaycastScalar(origin, direction, maxDistance, scalar, anyHit);
            ASSERT_EQ(foundBuilt, foundScalar) << r;
            if (!foundBuilt)
                continue;
            // Counts only the search for the nearest hit, so a ray that hits adds one and not two.
            hits += !anyHit;
            // Compared exactly, with no tolerance, unlike the checks against the plain triangle
            // loops. The triangle and normal below must match in the same way.
            EXPECT_EQ(built.distance, scalar.distance) << r;
            EXPECT_EQ(built.triangle, scalar.triangle) << r;
            EXPECT_EQ(built.normal, scalar.normal) << r;
        }
    }
    EXPECT_GT(hits, 1500);
}

}  // namespace
}  // namespace EngineTests

namespace EngineTests {
namespace {

// Adds nothing to the engine fixture; it only gives the cube test a suite name of its own.
class CubePrimitiveTest : public TestSupport::EngineTest {};

TEST_F(CubePrimitiveTest, EverySideFacesOutward) {
    Engine::GameObject* o = Engine::GameObject::Create("cube");
    o->AddComponent<Engine::MeshCollider>()->SetSharedMesh(Engine::Mesh::Cube());
    const Engine::Vector3 axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const auto& axis : axes) {
        Engine::RaycastHit hit;
        // Starts 5 units out on each axis and looks back at the centre. A distance of 4.5 puts the
        // side at 0.5, so the cube has edges of length 1 around the origin.
        ASSERT_TRUE(Engine::Physics::Raycast(axis * 5.0f, axis * -1.0f, hit)) << axis.x << axis.y << axis.z;
        EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
        EXPECT_NEAR(Engine::Vector3::Dot(hit.normal, axis), 1.0f, 1e-4f);
        EXPECT_FALSE(
            Engine::Physics::Raycast(Engine::Vector3(0, 0, 0), axis, hit));  // from inside: back faces
    }
}

}  // namespace
}  // namespace EngineTests
