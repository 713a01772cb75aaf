#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/Files.h"
#include "platform/engine/Mesh.h"
#include "tests/support/TempDir.h"
#include "tools/modelgen/DioramaMeshBuilder.h"
#include "tools/modelgen/DioramaModels.h"

namespace ModelGenTests {
namespace {

using ContentPack::VoxelModel;
using Engine::Color32;
using Engine::Vector3;
using ModelGen::DioramaMeshBuilder;

TEST(DioramaMeshBuilderTest, SidesOfOneColourInOnePlaneMergeAndFaceOutwards) {
    // An L of three cells: two red along x, one blue on top of the first.
    VoxelModel model;
    model.sizeX = 2;
    model.sizeY = 2;
    model.sizeZ = 1;
    model.palette = {Color32(255, 0, 0, 255), Color32(0, 0, 255, 255)};
    model.cells = {{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 1}};
    auto mesh = DioramaMeshBuilder::Build(model, 0.5f);
    // Red: front, back and bottom merged (3), the two tops apart from the blue cell's bottom (top of the
    // right cell only), left and right ends: 6 quads; blue: its 5 open sides.
    EXPECT_EQ(mesh->VertexCount(), (6u + 5u) * 4u);
    EXPECT_EQ(mesh->Triangles().size(), (6u + 5u) * 6u);
    // Bottom centre at the origin, half a unit per cell.
    EXPECT_EQ(mesh->GetBounds().Min(), Vector3(-0.5f, 0.0f, -0.25f));
    EXPECT_EQ(mesh->GetBounds().Max(), Vector3(0.5f, 1.0f, 0.25f));
    const auto& v = mesh->Vertices();
    const auto& t = mesh->Triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        // Clockwise seen from outside: the geometric normal points out of the cell the side belongs to.
        const Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
        const Vector3 centre = (a + b + c) / 3.0f;
        const Vector3 inside = centre - normal * 0.1f;
        const Vector3 outside = centre + normal * 0.1f;
        auto filled = [&](const Vector3& p) {
            const int x = static_cast<int>(std::floor(p.x / 0.5f + 1.0f)),
                      y = static_cast<int>(std::floor(p.y / 0.5f)),
                      z = static_cast<int>(std::floor(p.z / 0.5f + 0.5f));
            return (y == 0 && z == 0 && (x == 0 || x == 1)) || (y == 1 && z == 0 && x == 0);
        };
        EXPECT_TRUE(filled(inside)) << i;
        EXPECT_FALSE(filled(outside)) << i;
    }
    EXPECT_EQ(mesh->Colors()[0].a, 1.0f);
}

TEST(DioramaMeshBuilderTest, DownsamplingKeepsHalfFilledBlocksInTheirMostCommonColour) {
    VoxelModel model;
    model.sizeX = 4;
    model.sizeY = 2;
    model.sizeZ = 2;
    model.palette = {Color32(1, 1, 1, 255), Color32(2, 2, 2, 255)};
    // The left block: four cells, three of colour 1. The right block: three cells only.
    model.cells = {{0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 1, 0},
                   {2, 0, 0, 0}, {3, 0, 0, 0}, {2, 1, 1, 0}};
    const VoxelModel half = DioramaMeshBuilder::Downsample(model, 2);
    EXPECT_EQ(half.sizeX, 2);
    EXPECT_EQ(half.sizeY, 1);
    ASSERT_EQ(half.cells.size(), 1u);
    EXPECT_EQ(half.cells[0].x, 0);
    EXPECT_EQ(half.cells[0].paletteIndex, 1);
}

// The meshes beside the sample diorama scenes are what the tool makes: regenerate them with
// `modelgen --diorama-meshes content/dioramas` when a model changes.
TEST(DioramaMeshesTest, TheDioramaMeshesInTheContentAreWhatTheToolWrites) {
    const auto root = TestSupport::SourceDir() / "content" / "dioramas";
    std::size_t checked = 0;
    for (const auto& m : ModelGen::DioramaModels()) {
        const auto file = root / std::to_string(m.dioramaId) / "Meshes" / (m.name + ".mesh");
        std::string error;
        auto committed = Base::Files::ReadAll(file, &error);
        ASSERT_TRUE(committed) << error;
        EXPECT_TRUE(*committed == DioramaMeshBuilder::Build(m.model, m.unit)->Encode()) << file;
        ++checked;
    }
    // Every mesh in the content comes from the tool.
    std::size_t inContent = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        inContent += entry.path().extension() == ".mesh" ? 1 : 0;
    EXPECT_EQ(inContent, checked);
}

}  // namespace
}  // namespace ModelGenTests
