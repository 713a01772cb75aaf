/*
 * Takes the .vox sample models one at a time through conversion, partial colouring, saving and
 * restoring. Both copies of a model are made under the same name, so the second can pick up the
 * progress the first one saved.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/Files.h"
#include "platform/engine/Object.h"
#include "tests/game/coloring/ColoringFixture.h"
#include "tools/contentpack/VoxFile.h"

namespace ColoringTests {
namespace {

class SampleModelsTest : public ColoringTest {};

// Every sample model converts into a colouring-object template that sets up, is coloured, saves its
// progress and comes back from it in a new copy.
TEST_F(SampleModelsTest, SampleModelsSetUpColourAndRestore) {
    const auto folder = TestSupport::SourceDir() / "content" / "models";
    std::map<std::string, std::pair<std::size_t, int>> seen;  // voxels, chunks
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".vox")
            continue;
        const std::string name = entry.path().stem().string();
        std::string error;
        auto bytes = Base::Files::ReadAll(entry.path(), &error);
        ASSERT_TRUE(bytes) << error;
        auto model = ContentPack::VoxFile::Read(*bytes, error);
        ASSERT_TRUE(model) << name << ": " << error;

        VoxelColoringObject* o = Make(*model, name);
        ASSERT_TRUE(o);
        const auto& voxels = o->GetVoxelColoringStructure()->voxels;
        ASSERT_FALSE(voxels.empty()) << name;
        o->RecorveryColorProgressInstantly(false);
        // The third argument is how many voxels stay uncoloured, so the first half ends up
        // coloured. With 56 voxels, 28 are coloured and 28 left; with 57, the division rounds
        // down, so 28 are coloured and 29 left.
        const int half = static_cast<int>(voxels.size() / 2);
        o->AutoColoring(true, false, static_cast<int>(voxels.size()) - half);
        o->SaveColoringProgressData();
        seen[name] = {voxels.size(), o->GetChunkCount()};
        Engine::Object::Destroy(o->GetGameObject());
        Tick();

        VoxelColoringObject* again = Make(*model, name);
        again->RecorveryColorProgressInstantly(false);
        const auto& decoded = again->GetVoxelColoringStructure()->voxels;
        for (std::size_t i = 0; i < decoded.size(); ++i) {
            // Colouring ran in the order of the voxel list, so the index alone tells which voxels
            // must have come back coloured: those below half.
            ASSERT_EQ(again->IsColoredVoxel(decoded[i]), static_cast<int>(i) < half)
                << name << " voxel " << i;
        }
        EXPECT_EQ(again->GetColoringCompleteProgress(),
                  static_cast<float>(half) / static_cast<float>(decoded.size()));
        again->AutoColoring(true, true, 0);
        EXPECT_EQ(again->GetColoringCompleteProgressPercent(), 100) << name;
        Engine::Object::Destroy(again->GetGameObject());
        Tick();
    }
    // Adding or removing a .vox file in the folder changes this count. It also makes the test fail
    // if the loop found no models at all.
    ASSERT_EQ(seen.size(), 11u);
    EXPECT_EQ(seen["Cube4"].first, 56u);  // the centre 2 x 2 x 2 is hidden
    EXPECT_EQ(seen["Checkerboard"].second, 2);
    EXPECT_GE(seen["Oak"].first, 50000u);
    EXPECT_FALSE(log.Contains(Base::LogLevel::Error, ""));
    EXPECT_FALSE(log.Contains(Base::LogLevel::Warning, ""));
}

}  // namespace
}  // namespace ColoringTests
