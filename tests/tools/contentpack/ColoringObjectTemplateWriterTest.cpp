/*
 * Writes a voxel board as a template with its meshes, voxel data and material, then loads the
 * results through the engine's asset loader and compares them with what went in. Board builds the
 * chunk meshes for both tests, and its vertex limit decides how many chunks there are. The second
 * test checks which folder and file names the writer refuses.
 */
#include <gtest/gtest.h>

#include "game/coloring/voxel/VoxelColoringStructure.h"
#include "platform/base/Files.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Template.h"
#include "tests/support/TempDir.h"
#include "tools/contentpack/ChunkMeshBuilder.h"
#include "tools/contentpack/ColoringObjectTemplateWriter.h"

namespace {

using ContentPack::ColoringObjectTemplateWriter;

// Makes a flat board of 4 x 1 x 3 voxels whose two colours alternate along x. It shows 24 faces
// above and below and 14 around the rim, 38 * 4 = 152 vertices, so a limit of 40 needs at least
// four chunks and 65536 needs one. The result is used unchecked, so the limit must be one that
// Build accepts.
ContentPack::ChunkMeshes Board(std::size_t limit) {
    ContentPack::VoxelModel m;
    m.sizeX = 4;
    m.sizeY = 1;
    m.sizeZ = 3;
    m.palette = {Engine::Color32(1, 2, 3, 255), Engine::Color32(4, 5, 6, 255)};
    for (std::uint8_t x = 0; x < 4; ++x)
        for (std::uint8_t z = 0; z < 3; ++z)
            m.cells.push_back({x, 0, z, static_cast<std::uint8_t>(x % 2)});
    std::string error;
    return std::move(*ContentPack::ChunkMeshBuilder::Build(m, error, limit));
}

TEST(ColoringObjectTemplateWriterTest, WritesATemplateWithTheContentChunksAndSharedMaterial) {
    TestSupport::TempDir root;
    const auto meshes = Board(40);  // a few chunks
    ASSERT_GT(meshes.chunks.size(), 1u);
    ASSERT_TRUE(ColoringObjectTemplateWriter::Write(meshes, root.Path(), "Models/Boards", "Board"));

    auto source = std::make_shared<Engine::DirectoryAssetSource>(root.Path(), "test");
    std::string error;
    // The template is loaded by its path without an extension, while the voxel data below keeps
    // its `.voxels` ending.
    auto t = Engine::Assets::Load<Engine::Template>(source, "Models/Boards/Board", &error);
    ASSERT_TRUE(t) << error;
    const Engine::TemplateNode& node = t->Roots().front();
    EXPECT_EQ(node.name, "Board");
    ASSERT_EQ(node.components.size(), 1u);
    EXPECT_EQ(node.components[0].type, "VoxelColoringObject");
    EXPECT_EQ(node.components[0].fields["voxelColoringStructure"]["asset"],
              "Models/Boards/Board/Board.voxels");
    // One child per chunk, in chunk order: the loop relies on child k holding the mesh of chunk k.
    ASSERT_EQ(node.children.size(), meshes.chunks.size());
    for (std::size_t k = 0; k < node.children.size(); ++k) {
        const auto& child = node.children[k];
        EXPECT_EQ(child.name, "Chunk" + std::to_string(k));
        ASSERT_EQ(child.components.size(), 2u);
        EXPECT_EQ(child.components[0].type, "MeshFilter");
        EXPECT_EQ(child.components[1].type, "MeshRenderer");
        auto mesh = Engine::Assets::Load<Engine::Mesh>(
            source, child.components[0].fields["mesh"]["asset"].get<std::string>(), &error);
        ASSERT_TRUE(mesh) << error;
        // Compared with the meshes in memory, so the vertices and colour numbers must survive
        // writing and loading exactly.
        EXPECT_EQ(mesh->Vertices(), meshes.chunks[k]->Vertices());
        EXPECT_EQ(mesh->Numbers(), meshes.chunks[k]->Numbers());
        // The chunks all name the same material, which lies outside the model's folder and is
        // loaded once below.
        EXPECT_EQ(child.components[1].fields["materials"][0]["asset"], "Materials/VoxelChunk");
    }
    auto material = Engine::Assets::Load<Engine::Material>(source, "Materials/VoxelChunk", &error);
    ASSERT_TRUE(material) << error;
    EXPECT_EQ(material->Shader(), "VoxelChunk");
    EXPECT_TRUE(material->HasProperty("_NumberTextureToGrayValue"));

    auto content =
        Engine::Assets::Load<VoxelColoringStructure>(source, "Models/Boards/Board/Board.voxels", &error);
    ASSERT_TRUE(content) << error;
    EXPECT_TRUE(content->deserializedChunkDataIncluded);  // more than one chunk
    // 4 * 1 * 3 voxels, each with its top and bottom open, so none is left out as hidden.
    EXPECT_EQ(content->deserializedVoxelCount, 12);
    EXPECT_TRUE(content->voxels.empty());  // decoded only by the colouring object's set-up
}

TEST(ColoringObjectTemplateWriterTest, NamesThatWouldLeaveTheRootAreRefused) {
    TestSupport::TempDir root;
    const auto meshes = Board(65536);
    // Each call spoils one argument: a file name that climbs, a folder that climbs, then an
    // absolute path as the last argument.
    EXPECT_FALSE(ColoringObjectTemplateWriter::Write(meshes, root.Path(), "", "../Board"));
    EXPECT_FALSE(ColoringObjectTemplateWriter::Write(meshes, root.Path(), "../Models", "Board"));
    EXPECT_FALSE(ColoringObjectTemplateWriter::Write(meshes, root.Path(), "Models", "Board", "/tmp/m"));
    // The same meshes with a plain name are accepted, so the refusals above came from the names.
    // An empty folder puts the template directly in the root.
    EXPECT_TRUE(ColoringObjectTemplateWriter::Write(meshes, root.Path(), "", "Board"));
    EXPECT_TRUE(Base::Files::Exists(root / "Board.json"));
}

}  // namespace
