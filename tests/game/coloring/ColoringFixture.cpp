/*
 * Turns small voxel models into live colouring objects and gives tests shorthand for aiming at
 * them and reading their state. A model goes through the mesh builder and the template writer to
 * disk, is loaded back through Resources and instantiated, so the written template is exercised as
 * well. Make adds the Setup step that Place leaves out. The hit helpers assemble a RaycastHit by
 * hand through HitOn, except for CastDownAt, which asks the physics for one.
 */
#include "tests/game/coloring/ColoringFixture.h"

#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshCollider.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "tools/contentpack/ChunkMeshBuilder.h"
#include "tools/contentpack/ColoringObjectTemplateWriter.h"

namespace ColoringTests {

ContentPack::VoxelModel Grid(int sx, int sy, int sz, int colours,
                             const std::function<int(int x, int y, int z)>& paint) {
    std::vector<Engine::Color32> palette;
    for (int c = 0; c < colours; ++c) {
        // Each index gets its own shade: 0 is (20, 200, 60) and 1 is (50, 180, 70). Red passes 255
        // at index 8, where 260 wraps to 4.
        palette.push_back(Engine::Color32(static_cast<std::uint8_t>(20 + 30 * c),
                                          static_cast<std::uint8_t>(200 - 20 * c),
                                          static_cast<std::uint8_t>(60 + 10 * c), 255));
    }
    return ContentPack::VoxelModel::Fill(sx, sy, sz, std::move(palette), paint);
}

// The directory comes from the base class, which is constructed first, so its path is ready when
// resources is initialised.
ColoringTest::ColoringTest() : resources(dataDir.Path() / "resources") {
    Engine::Assets::ClearCache();
    Engine::Resources::SetRoot(resources);
}

VoxelColoringObject* ColoringTest::Place(const ContentPack::VoxelModel& model, const std::string& name,
                                         std::size_t maxChunkVertices) {
    std::string error;
    auto meshes = ContentPack::ChunkMeshBuilder::Build(model, error, maxChunkVertices);
    EXPECT_TRUE(meshes) << error;
    // EXPECT_TRUE records the failure but does not stop the function, so the null return keeps the
    // dereference below from running.
    if (!meshes)
        return nullptr;
    Base::Status written =
        ContentPack::ColoringObjectTemplateWriter::Write(*meshes, resources, "Models", name);
    EXPECT_TRUE(written) << written.Message();
    auto t = Engine::Resources::Load("Models/" + name);
    EXPECT_TRUE(t);
    if (!t)
        return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(t);
    // The name has to be in place before Make calls Setup, since the colouring state goes by it.
    copy->SetName(name);
    return copy->GetComponent<VoxelColoringObject>();
}

VoxelColoringObject* ColoringTest::Make(const ContentPack::VoxelModel& model, const std::string& name,
                                        std::size_t maxChunkVertices) {
    VoxelColoringObject* o = Place(model, name, maxChunkVertices);
    if (o)
        o->Setup();
    return o;
}

Engine::RaycastHit ColoringTest::HitOn(VoxelColoringObject* o, Engine::Vector3 point, Engine::Vector3 normal,
                                       int chunk) {
    Engine::RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    for (auto* collider : o->GetComponentsInChildren<Engine::MeshCollider>()) {
        // The chunk's collider is recognised by sharing its mesh; if none does, hit.collider stays
        // as it was constructed.
        if (collider->SharedMesh() == o->GetMesh(chunk))
            hit.collider = collider;
    }
    return hit;
}

Engine::RaycastHit ColoringTest::TopOf(VoxelColoringObject* o, int x, int y, int z) {
    const auto size = o->GetVoxelSize();
    // The grid is centred on the origin in x and z but stands on y = 0: in a model 3 wide, cell 0
    // has its centre at 0.5 - 1.5 = -1.
    const Engine::Vector3 top(x + 0.5f - size.x * 0.5f, y + 1.0f, z + 0.5f - size.z * 0.5f);
    // An empty cell has no chunk of its own, so the hit falls back to chunk 0.
    return HitOn(o, top, Engine::Vector3::Up(),
                 o->GetVoxelByCoord(x, y, z) ? o->GetVoxelByCoord(x, y, z)->chunkIndex : 0);
}

Engine::RaycastHit ColoringTest::HitOnFace(VoxelColoringObject* o, const Voxel& v, std::size_t face) {
    const Engine::Mesh& mesh = *o->GetMesh(v.chunkIndex);
    const auto start = v.meshVertexStartIndices[face];
    // The first and third vertices of a face are opposite corners, so their midpoint is its
    // centre.
    const Engine::Vector3 centre = (mesh.Vertices()[start] + mesh.Vertices()[start + 2]) * 0.5f;
    return HitOn(o, centre, mesh.Normals()[start], v.chunkIndex);
}

Engine::RaycastHit ColoringTest::CastDownAt(VoxelColoringObject* o, int x, int y, int z) {
    const auto size = o->GetVoxelSize();
    const Engine::Vector3 above(x + 0.5f - size.x * 0.5f, y + 50.0f, z + 0.5f - size.z * 0.5f);
    Engine::RaycastHit hit;
    EXPECT_TRUE(Engine::Physics::Raycast(above, Engine::Vector3::Down(), hit));
    return hit;
}

Engine::Color ColoringTest::FaceColor(const VoxelColoringObject* o, const Voxel& v, std::size_t face) {
    return (*o->GetColors(v.chunkIndex))[v.meshVertexStartIndices[face]];
}

const Voxel& ColoringTest::At(const VoxelColoringObject* o, int x, int y, int z) {
    const Voxel* v = o->GetVoxelByCoord(x, y, z);
    // Throwing ends the test with a message instead of binding the reference to null.
    if (!v)
        throw std::runtime_error("no voxel at the cell");
    return *v;
}

std::vector<int> ColoringTest::Record(const VoxelColoringObject* o) {
    const VoxelColoringProgressData* data = o->GetVoxelColoringProgressData();
    if (!data)
        return {};
    // Kept in a local so that both iterators below come from the same sequence.
    auto e = data->coloringOrderVoxelIndices.Entries();
    return std::vector<int>(e.begin(), e.end());
}

std::vector<int> ColoringTest::Counts(const VoxelColoringObject* o) {
    std::vector<int> counts;
    for (int p = 0; p < o->GetColorPaletteCount(); ++p)
        counts.push_back(o->GetNotColoredVoxelCount(p));
    return counts;
}

}  // namespace ColoringTests
