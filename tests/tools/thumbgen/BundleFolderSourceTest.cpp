/*
 * Checks that a folder on disk is served under a path prefix: the prefix is taken off and the rest
 * is looked up inside the folder.
 */
#include "tools/thumbgen/BundleFolderSource.h"

#include <gtest/gtest.h>

#include "platform/base/Files.h"
#include "tests/support/TempDir.h"

namespace {

TEST(BundleFolderSourceTest, ReadsTheFolderUnderItsPrefixAndNothingElse) {
    TestSupport::TempDir dir;
    ASSERT_TRUE(Base::Files::WriteAtomic(dir / "scene/Meshes/Rock.mesh", std::string("rock")));
    ASSERT_TRUE(Base::Files::WriteAtomic(dir / "secret.txt", std::string("no")));
    ThumbGen::BundleFolderSource source(dir / "scene", "DynamicAssets/Bundle1_Diorama");
    std::string error;
    auto rock = source.Read("DynamicAssets/Bundle1_Diorama/Meshes/Rock.mesh", &error);
    ASSERT_TRUE(rock) << error;
    EXPECT_EQ(std::string(rock->begin(), rock->end()), "rock");
    EXPECT_TRUE(source.Exists("DynamicAssets/Bundle1_Diorama/Meshes/Rock.mesh"));
    // None of these may be found: a path without the prefix, one where the prefix ends inside a
    // longer name, one that climbs out to secret.txt beside the folder, and a missing file.
    for (const char* path :
         {"Meshes/Rock.mesh", "DynamicAssets/Bundle1_DioramaX/Meshes/Rock.mesh",
          "DynamicAssets/Bundle1_Diorama/../secret.txt", "DynamicAssets/Bundle1_Diorama/none"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(source.Exists(path));
        // Cleared so that a message from an earlier read can't pass for this one's.
        error.clear();
        EXPECT_FALSE(source.Read(path, &error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
