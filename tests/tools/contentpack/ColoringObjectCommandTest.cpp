/*
 * Runs the coloring-object command in-process on model files in a temporary directory and checks
 * its exit codes and the files it leaves. One good model must give a template, its voxel data, a
 * mesh and a material; an unreadable one must give no template.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/base/Files.h"
#include "tests/support/TempDir.h"
#include "tools/contentpack/Command.h"
#include "tools/contentpack/VoxFile.h"

namespace {

// Gives nullptr when no command has that name, which the test asserts on before using it.
const ContentPack::Command* Find(const std::string& name) {
    const auto& commands = ContentPack::Commands();
    auto it = std::find_if(commands.begin(), commands.end(), [&](const auto& c) { return c.name == name; });
    return it == commands.end() ? nullptr : &*it;
}

TEST(ColoringObjectCommandTest, ConvertsModelsIntoTemplatesAndReportsBadOnes) {
    const ContentPack::Command* command = Find("coloring-object");
    ASSERT_TRUE(command);
    TestSupport::TempDir dir;
    ContentPack::VoxelModel m;
    m.sizeX = m.sizeY = m.sizeZ = 2;
    m.palette = {Engine::Color32(9, 9, 9, 255)};
    // The two voxels sit at opposite corners and share no side.
    m.cells = {{0, 0, 0, 0}, {1, 1, 1, 0}};
    ASSERT_TRUE(Base::Files::WriteAtomic(dir / "Pair.vox", ContentPack::VoxFile::Write(m)));
    ASSERT_TRUE(Base::Files::WriteAtomic(dir / "Broken.vox", std::string("VOX nonsense")));

    const std::string out = (dir / "out").string();
    EXPECT_EQ(command->run({(dir / "Pair.vox").string(), "--out", out, "--dir", "Models"}), 0);
    EXPECT_TRUE(Base::Files::Exists(dir / "out/Models/Pair.json"));
    EXPECT_TRUE(Base::Files::Exists(dir / "out/Models/Pair/Pair.voxels"));
    EXPECT_TRUE(Base::Files::Exists(dir / "out/Models/Pair/Chunk0.mesh"));
    // The material goes under the output root, not under the --dir folder.
    EXPECT_TRUE(Base::Files::Exists(dir / "out/Materials/VoxelChunk.json"));

    // Exit code 1 stands for a model that could not be converted, 2 for arguments the command
    // refuses.
    EXPECT_EQ(command->run({(dir / "Broken.vox").string(), "--out", out}), 1);
    EXPECT_FALSE(Base::Files::Exists(dir / "out/Broken.json"));
    EXPECT_EQ(command->run({"--out", out}), 2);  // nothing to convert
    EXPECT_EQ(command->run({(dir / "Pair.vox").string(), "--colour", "x", "--out", out}), 2);
}

}  // namespace
