#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "platform/engine/Object.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "tests/platform/render/RenderFixture.h"
#include "tests/platform/render/VoxelMeshBuilder.h"

namespace RenderTests {
namespace {

using State = VoxelMeshBuilder::State;

// Gives `mesh` the geometry of `from`, leaving its colours as they are.
void CopyGeometry(Engine::Mesh& mesh, const Engine::Mesh& from) {
    mesh.SetVertices(from.Vertices());
    mesh.SetNormals(from.Normals());
    mesh.SetUv(from.Uv());
    mesh.SetNumbers(from.Numbers());
    mesh.SetTriangles(from.Triangles());
}

class MeshUploadTest : public RenderTest {
protected:
    MeshUploadTest() : RenderTest(64, 64) {
        builder.Add(0, 0, 0, 0);
        builder.Add(1, 0, 0, 1);
        mesh = builder.Build([](const auto&) { return State::Coloured; });
        material = std::make_shared<Engine::Material>("VoxelChunk");
        camera = MakeOrthographicCamera(Engine::Vector3(1.0f, 0.5f, 0.5f), 1.5f, Engine::Color(0, 0, 0, 1));
    }
    const Render::UploadStats& Frame() const { return renderer->LastFrame().uploads; }

    VoxelMeshBuilder builder{{Engine::Color(0.9f, 0.1f, 0.1f, 1.0f), Engine::Color(0.1f, 0.2f, 0.9f, 1.0f)}};
    std::shared_ptr<Engine::Mesh> mesh;
    std::shared_ptr<Engine::Material> material;
    Engine::Camera* camera;
};

TEST_F(MeshUploadTest, MeshUploadsOnceAndStaysWhileUnchanged) {
    MakeModel(mesh, material);
    Tick();
    EXPECT_EQ(Frame().meshesCreated, 1);
    EXPECT_EQ(Frame().geometryUploads, 1);
    EXPECT_EQ(Frame().colorUploads, 1);
    for (int i = 0; i < 3; ++i) {
        Tick();
        EXPECT_EQ(Frame().geometryUploads, 0);
        EXPECT_EQ(Frame().colorUploads, 0);
        EXPECT_EQ(Frame().bytes, 0u);
    }
    EXPECT_EQ(renderer->LastFrame().renderersDrawn, 1);
}

TEST_F(MeshUploadTest, SharedMeshUploadsOnceForEveryRendererAndCamera) {
    MakeModel(mesh, material);
    MakeModel(mesh, material, Engine::Vector3(0.0f, 1.0f, 0.0f));
    MakeOrthographicCamera(Engine::Vector3(0.0f, 0.0f, 0.0f), 3.0f, Engine::Color(0, 0, 0, 1))
        ->SetDepth(1.0f);
    Tick();
    EXPECT_EQ(renderer->LastFrame().cameras, 2);
    EXPECT_EQ(renderer->LastFrame().renderersDrawn, 4);
    EXPECT_EQ(Frame().meshesCreated, 1);
    EXPECT_EQ(Frame().geometryUploads, 1);
    EXPECT_EQ(Frame().colorUploads, 1);
}

TEST_F(MeshUploadTest, NewColoursReuploadTheColoursAloneOncePerFrame) {
    MakeModel(mesh, material);
    Tick();
    std::vector<Engine::Color> colors = mesh->Colors();
    for (auto& c : colors)
        c.a = 0.5f;
    mesh->SetColors(std::span<const Engine::Color>(colors));
    for (auto& c : colors)
        c.a = 0.0f;
    mesh->SetColors(std::span<const Engine::Color>(colors));  // twice in one frame: still one upload
    Tick();
    EXPECT_EQ(Frame().geometryUploads, 0);
    EXPECT_EQ(Frame().colorUploads, 1);
    EXPECT_EQ(Frame().bytes, colors.size() * 4) << "a byte per channel";
    Tick();
    EXPECT_EQ(Frame().colorUploads, 0);
}

TEST_F(MeshUploadTest, ChangedGeometryReuploadsGeometryAndKeepsFittingColours) {
    MakeModel(mesh, material);
    Tick();
    auto vertices = mesh->Vertices();
    for (auto& v : vertices)
        v = v + Engine::Vector3(0.0f, 0.1f, 0.0f);
    mesh->SetVertices(vertices);
    Tick();
    EXPECT_EQ(Frame().geometryUploads, 1);
    EXPECT_EQ(Frame().colorUploads, 0);

    // A mesh that grows: the old colour array no longer fits and goes again with the new one.
    auto grown = builder;
    grown.Add(2, 0, 0, 0);
    auto bigger = grown.Build([](const auto&) { return State::NotColoured; });
    CopyGeometry(*mesh, *bigger);
    mesh->SetColors(bigger->Colors());
    Tick();
    EXPECT_EQ(Frame().geometryUploads, 1);
    EXPECT_EQ(Frame().colorUploads, 1);
    EXPECT_EQ(Frame().meshesCreated, 0);
}

TEST_F(MeshUploadTest, ColoursThatDidNotFitShowOnceTheGeometryGrowsToThem) {
    // The colours of both voxels on the geometry of the first one alone: they do not fit and are left out.
    auto whole = builder.Build([](const auto&) { return State::Coloured; });
    VoxelMeshBuilder first({Engine::Color(0.9f, 0.1f, 0.1f, 1.0f)});
    first.Add(0, 0, 0, 0);
    CopyGeometry(*mesh, *first.Build([](const auto&) { return State::Coloured; }));
    mesh->SetColors(whole->Colors());
    MakeModel(mesh, material);
    auto blueIn = [&](const Render::Image& image) {
        int blue = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                auto c = image.At(x, y);
                blue += c.b > 100 && c.r < 60 ? 1 : 0;
            }
        }
        return blue;
    };
    EXPECT_EQ(blueIn(RenderFrame()), 0);
    EXPECT_EQ(Frame().colorUploads, 0);
    // The geometry becomes both voxels; the colours, untouched, now fit and show.
    CopyGeometry(*mesh, *whole);
    EXPECT_GT(blueIn(RenderFrame()), 100);
    EXPECT_EQ(Frame().colorUploads, 1);
}

TEST_F(MeshUploadTest, OnlyMeshesACameraDrawsAreUploaded) {
    auto* hidden = MakeModel(mesh, material);
    hidden->SetActive(false);
    auto other = builder.Build([](const auto&) { return State::Coloured; });
    auto* onOtherLayer = MakeModel(other, material);
    onOtherLayer->SetLayer(5);
    camera->SetCullingMask(~(1 << 5));
    Tick();
    EXPECT_EQ(Frame().meshesCreated, 0);
    EXPECT_EQ(renderer->LastFrame().renderersDrawn, 0);
    hidden->SetActive(true);
    Tick();
    EXPECT_EQ(Frame().meshesCreated, 1);
}

TEST_F(MeshUploadTest, GpuCopyIsReleasedWhenTheMeshIsGone) {
    auto* model = MakeModel(mesh, material);
    Tick();
    EXPECT_EQ(renderer->Meshes().Count(), 1u);
    Engine::Object::Destroy(model);
    mesh.reset();
    Tick();  // the object goes at the end of this frame
    Tick();
    EXPECT_EQ(renderer->Meshes().Count(), 0u);
    EXPECT_EQ(renderer->Meshes().Totals().meshesReleased, 1);
}

TEST_F(MeshUploadTest, MeshWithAnIndexOutsideItsVerticesIsNotDrawn) {
    auto triangles = mesh->Triangles();
    triangles.back() = static_cast<std::uint32_t>(mesh->VertexCount());
    mesh->SetTriangles(triangles);
    MakeModel(mesh, material);
    Tick();
    EXPECT_EQ(renderer->LastFrame().renderersDrawn, 0);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "triangle index outside its vertices"));
}

TEST_F(MeshUploadTest, ReuploadedColoursShowInTheNextFrame) {
    MakeModel(mesh, material);
    auto before = RenderFrame();
    // Every face of both voxels becomes the second palette colour.
    std::vector<Engine::Color> blue(mesh->VertexCount(), Engine::Color(0.1f, 0.2f, 0.9f, 1.0f));
    mesh->SetColors(std::span<const Engine::Color>(blue));
    auto after = RenderFrame();
    int redBefore = 0, blueAfter = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            auto b = before.At(x, y), a = after.At(x, y);
            redBefore += b.r > 100 && b.b < 60 ? 1 : 0;
            blueAfter += a.b > 100 && a.r < 60 ? 1 : 0;
            EXPECT_FALSE(a.r > 100 && a.b < 60) << "red left at " << x << "," << y;
        }
    }
    EXPECT_GT(redBefore, 200);
    EXPECT_GT(blueAfter, 2 * redBefore);
}

}  // namespace
}  // namespace RenderTests

namespace RenderTests {
namespace {

// Skipping the triangle clusters that face away from the camera or lie outside its view must never change
// the picture, wherever the camera stands: outside the model, level with some of its faces, between them,
// or close to one end of it.
class HiddenClusterTest : public RenderTest {
protected:
    HiddenClusterTest() : RenderTest(96, 96) {}
};

TEST_F(HiddenClusterTest, SkippingHiddenClustersKeepsThePicture) {
    // A long wall with steps on it: several cells of the cluster grid along x.
    VoxelMeshBuilder wall({Engine::Color(0.8f, 0.3f, 0.2f, 1.0f), Engine::Color(0.2f, 0.6f, 0.8f, 0.5f)});
    for (int x = 0; x < 60; ++x) {
        for (int y = 0; y <= (x % 5); ++y)
            wall.Add(x, y, 0, (x + y) % 2);
    }
    auto material = std::make_shared<Engine::Material>("VoxelChunk");
    MakeModel(wall.Build([](const auto& v) { return v.palette ? State::NotColoured : State::Coloured; }),
              material, Engine::Vector3(-30.0f, -2.0f, 0.0f));
    auto* object = Engine::GameObject::Create("Camera");
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetBackgroundColor(Engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
    struct Placement {
        Engine::Vector3 position;
        Engine::Vector3 lookAt;
        bool orthographic;
        float size;
    };
    const Placement placements[] = {
        {Engine::Vector3(15, 18, -40), Engine::Vector3(0, 0, 0), false, 0},      // outside, above, in front
        {Engine::Vector3(0.5f, 1.5f, -40), Engine::Vector3(0, 1, 0), false, 0},  // level with the steps
        {Engine::Vector3(-20, -8, 50), Engine::Vector3(0, 0, 0), false, 0},      // behind and below
        {Engine::Vector3(-24, 4, -8), Engine::Vector3(-28, 0, 0), false, 0},     // close to one end
        {Engine::Vector3(15, 20, -15), Engine::Vector3(0, 0, 0), true, 20},
        {Engine::Vector3(-25, 6, -10), Engine::Vector3(-25, 1, 0), true, 4},  // one end only
    };
    for (const Placement& p : placements) {
        object->GetTransform()->SetPosition(p.position);
        object->GetTransform()->LookAt(p.lookAt);
        camera->SetOrthographic(p.orthographic);
        camera->SetOrthographicSize(p.size);
        renderer->SetSkipHiddenClusters(false);
        auto all = RenderFrame();
        const int allTriangles = renderer->LastFrame().triangles;
        renderer->SetSkipHiddenClusters(true);
        auto skipped = RenderFrame();
        EXPECT_LT(renderer->LastFrame().triangles, allTriangles);
        int different = 0, model = 0;
        const Engine::Color32 background(Engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                different += all.At(x, y) == skipped.At(x, y) ? 0 : 1;
                model += all.At(x, y) == background ? 0 : 1;
            }
        }
        const std::string where = "camera at " + std::to_string(p.position.x) + "," +
                                  std::to_string(p.position.y) + "," + std::to_string(p.position.z);
        EXPECT_GT(model, 300) << where << ": the model is in view";
        EXPECT_EQ(different, 0) << where;
    }
}

}  // namespace
}  // namespace RenderTests

namespace RenderTests {
namespace {

class MirroredModelTest : public RenderTest {
protected:
    MirroredModelTest() : RenderTest(32, 32) {}
};

TEST_F(MirroredModelTest, MirroredModelShowsItsOutsideFaces) {
    VoxelMeshBuilder cube({Engine::Color(1.0f, 1.0f, 1.0f, 1.0f)});
    cube.Add(0, 0, 0, 0);
    auto* model = MakeModel(cube.Build([](const auto&) { return State::Coloured; }),
                            std::make_shared<Engine::Material>("VoxelChunk"));
    model->GetTransform()->SetLocalScale(Engine::Vector3(-1.0f, 1.0f, 1.0f));
    model->GetTransform()->SetPosition(Engine::Vector3(0.5f, -0.5f, -0.5f));  // the cube spans -0.5..0.5
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.0f);
    camera->GetTransform()->SetPosition(Engine::Vector3(0, 0, -5));
    // Straight on, the front face is lit towards the viewer; seen from inside, the back face would be dark.
    const float light = Render::GlRenderer::Ambient -
                        Render::GlRenderer::Diffuse * Render::GlRenderer::LightInCameraSpace().z;
    EXPECT_NEAR(RenderFrame().At(16, 16).r, 255.0f * light, 4.0f);
}

class MeshLayoutTest : public MeshUploadTest {};

TEST_F(MeshLayoutTest, FacesWithCornerUvWholeNumbersAndAxisNormalsTravelPacked) {
    // The two voxels: 10 faces of 4 vertices, 60 indices; packed geometry takes 20 bytes a vertex, the
    // other 36, colours 4 either way.
    const std::size_t vertices = mesh->VertexCount(), indices = mesh->Triangles().size();
    MakeModel(mesh, material);
    Tick();
    EXPECT_EQ(Frame().bytes, vertices * 20 + indices * 2 + vertices * 4);

    // A uv inside the face, a number that is not whole: the full layout, and the values as they were.
    for (auto change : {0, 1}) {
        auto other = std::make_shared<Engine::Mesh>();
        CopyGeometry(*other, *mesh);
        other->SetColors(mesh->Colors());
        auto uv = other->Uv();
        auto numbers = other->Numbers();
        if (change == 0)
            uv[1].x = 0.25f;
        else
            numbers[2] = 1.5f;
        other->SetUv(uv);
        other->SetNumbers(numbers);
        auto* object = MakeModel(other, material);
        Tick();
        EXPECT_EQ(Frame().bytes, vertices * 36 + indices * 2 + vertices * 4) << change;
        Engine::Object::Destroy(object);
    }
}

TEST_F(MeshLayoutTest, EveryViewDrawsEachTriangleOnceFromNearToFar) {
    // A row of voxels along each axis, seen from each octant: the view order holds every triangle of the
    // clusters once, and each facing's clusters come nearest first.
    VoxelMeshBuilder row({Engine::Color(0.5f, 0.5f, 0.5f, 1.0f)});
    for (int i = 0; i < 60; ++i) {
        row.Add(i, 0, 0, 0);
        row.Add(0, i, 0, 0);
        row.Add(0, 0, i, 0);
    }
    auto shared = row.Build([](const auto&) { return State::Coloured; });
    Render::MeshCache cache;
    const Render::MeshCache::GpuMesh* gpu = cache.Prepare(shared);
    ASSERT_TRUE(gpu);
    Render::MeshCache::Bind(*gpu);
    auto signature = [](const Render::MeshCache::GpuMesh::Cluster& c) {
        return std::make_tuple(c.group, c.count, c.lo.x, c.lo.y, c.lo.z, c.hi.x, c.hi.y, c.hi.z);
    };
    std::vector<decltype(signature(gpu->clusters[0]))> base;
    for (const auto& c : gpu->clusters)
        base.push_back(signature(c));
    std::sort(base.begin(), base.end());
    for (int order = 0; order < Render::MeshCache::OrderCount; ++order) {
        Render::MeshCache::View view;
        view.orthographic = true;
        view.direction =
            Engine::Vector3(order & 1 ? -1.0f : 1.0f, order & 2 ? -1.0f : 1.0f, order & 4 ? -1.0f : 1.0f);
        ASSERT_EQ(Render::MeshCache::OrderFor(view), order);
        const auto& clusters = Render::MeshCache::ViewOrder(*gpu, view);
        std::vector<decltype(signature(gpu->clusters[0]))> seen;
        GLsizei next = order * gpu->indexCount;
        for (std::size_t k = 0; k < clusters.size(); ++k) {
            seen.push_back(signature(clusters[k]));
            EXPECT_EQ(clusters[k].first, next) << "the order's clusters lie side by side in its own range";
            next += clusters[k].count;
            if (k > 0 && clusters[k].group == clusters[k - 1].group) {
                // Cells go nearest first; a cluster's box is within its cell (24 units).
                const Engine::Vector3 a = (clusters[k - 1].lo + clusters[k - 1].hi) * 0.5f;
                const Engine::Vector3 b = (clusters[k].lo + clusters[k].hi) * 0.5f;
                EXPECT_LE(Engine::Vector3::Dot(a, view.direction),
                          Engine::Vector3::Dot(b, view.direction) + 24.0f)
                    << "order " << order << " cluster " << k;
            }
        }
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, base) << "order " << order;
        EXPECT_EQ(next, (order + 1) * gpu->indexCount);
    }
}

}  // namespace
}  // namespace RenderTests
