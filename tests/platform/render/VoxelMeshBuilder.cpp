/*
 * Turns a list of voxels into one mesh that holds only the faces touching an empty cell. Build()
 * asks Occupied() about each of a voxel's six neighbours, lays out four vertices and two triangles
 * for each open side, and colours them through FaceColor(). Vertices are not shared between faces,
 * because normal, uv, colour and number belong to the face. Along the way it records where each
 * face starts.
 */
#include "tests/platform/render/VoxelMeshBuilder.h"

#include "game/coloring/voxel/VoxelFaceState.h"

namespace RenderTests {

using Engine::Vector2;
using Engine::Vector3;

// Searches all voxels for each question, so Build() grows with the square of their number; that
// suits small test models.
bool VoxelMeshBuilder::Occupied(int x, int y, int z) const {
    for (const Voxel& v : voxels_) {
        if (v.x == x && v.y == y && v.z == z)
            return true;
    }
    return false;
}

// The alpha tells coloured from not coloured, while the rgb stays the palette's. A highlighted
// face drops the palette colour altogether, but its palette index must still be valid, as at()
// throws otherwise.
Engine::Color VoxelMeshBuilder::FaceColor(const Voxel& voxel, State state) const {
    Engine::Color c = palette_.at(static_cast<std::size_t>(voxel.palette));
    switch (state) {
        case State::Coloured:
            return Engine::Color(c.r, c.g, c.b, VoxelFaceState::ColoredAlpha);
        case State::NotColoured:
            return Engine::Color(c.r, c.g, c.b, VoxelFaceState::NotColoredAlpha);
        case State::Highlighted:
            return VoxelFaceState::Highlighted();
    }
    return c;
}

std::shared_ptr<Engine::Mesh> VoxelMeshBuilder::Build(const std::vector<State>& states) const {
    static const std::array<Vector3, 6> normals = {Vector3(1, 0, 0),  Vector3(-1, 0, 0), Vector3(0, 1, 0),
                                                   Vector3(0, -1, 0), Vector3(0, 0, 1),  Vector3(0, 0, -1)};
    std::vector<Vector3> positions, faceNormals;
    std::vector<Vector2> uv;
    std::vector<Engine::Color> colors;
    std::vector<float> numbers;
    std::vector<std::uint32_t> triangles;
    // Started afresh on each call, so FaceStarts() describes the latest build. A voxel enclosed on
    // all sides keeps an empty list.
    faceStarts_.assign(voxels_.size(), {});
    for (std::size_t i = 0; i < voxels_.size(); ++i) {
        const Voxel& v = voxels_[i];
        for (const Vector3& n : normals) {
            if (Occupied(v.x + int(n.x), v.y + int(n.y), v.z + int(n.z)))
                continue;
            // Seen from outside the viewer looks along -n; up is +y on the sides and +z on top and bottom.
            Vector3 up = n.y != 0.0f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
            // For n = (0, 0, -1), up is +y and right becomes +x. At voxel (0, 0, 0) the centre is
            // (0.5, 0.5, 0) and the corners are (0,0,0), (0,1,0), (1,1,0), (1,0,0), in the same
            // order as the uv below.
            Vector3 right = Vector3::Cross(up, n * -1.0f);
            Vector3 centre = Vector3(v.x + 0.5f, v.y + 0.5f, v.z + 0.5f) + n * 0.5f;
            auto start = static_cast<std::uint32_t>(positions.size());
            faceStarts_[i].push_back(static_cast<int>(start));
            positions.push_back(centre + (right * -1.0f - up) * 0.5f);
            positions.push_back(centre + (up - right) * 0.5f);
            positions.push_back(centre + (right + up) * 0.5f);
            positions.push_back(centre + (right - up) * 0.5f);
            for (Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
                uv.push_back(corner);
                faceNormals.push_back(n);
                // There must be a state for each voxel, in voxel order; at() throws when a visible
                // voxel has none.
                colors.push_back(FaceColor(v, states.at(i)));
                // Numbers count from one while palette indices count from zero: index 11 carries
                // 12.
                numbers.push_back(static_cast<float>(v.palette + 1));
            }
            // Both triangles keep the corners' clockwise order and share the diagonal from corner
            // 0 to corner 2.
            for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
                triangles.push_back(start + k);
        }
    }
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->name = "chunk";
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(faceNormals));
    mesh->SetUv(std::move(uv));
    mesh->SetColors(std::move(colors));
    mesh->SetNumbers(std::move(numbers));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

}  // namespace RenderTests
