/*
 * Checks that bundles are built reproducibly, that bad asset lists are refused, and that a written
 * bundle agrees with the manifest entry returned for it. The tests share one set of three assets,
 * built in memory or written to a temporary directory and opened again with the engine's bundle
 * reader.
 */
#include "tools/contentpack/BundleWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "platform/base/Files.h"
#include "platform/bundles/Bundle.h"
#include "tests/support/TempDir.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::vector<ContentPack::BundleAsset> SampleAssets() {
    std::vector<std::uint8_t> big(70'000);
    // The i / 300 term shifts the pattern by one every 300 bytes, so it does not simply repeat
    // every 256: byte 300 is 2100 + 1 = 2101, stored as 53.
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<std::uint8_t>(i * 7 + i / 300);
    return {{"DynamicAssets/Bundle000_Table/DataTable/PlayerTable.bytes", Bytes(std::string(5000, 'p'))},
            {"DynamicAssets/Bundle000_Table/LocalizationTable/Strings.txt", Bytes("Key\tText\nA\tB\n")},
            {"DynamicAssets/Bundle000_Table/DataTable/ItemTable.bytes", big}};
}

TEST(BundleWriterTest, SameAssetsGiveTheSameBytesWhateverTheOrderOrTimeZone) {
    auto first = ContentPack::BundleWriter::Build(SampleAssets());
    ASSERT_TRUE(first) << first.Message();
    auto reversed = SampleAssets();
    std::reverse(reversed.begin(), reversed.end());
    const char* oldZone = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned.
    std::string saved = oldZone ? oldZone : "";
    setenv("TZ", "Pacific/Kiritimati", 1);
    // TZ belongs to the whole process, and tzset makes the C library read it again. The old state,
    // set or unset, is put back before the next ASSERT, which could leave the test early and pass
    // the changed zone on to later tests.
    tzset();
    auto second = ContentPack::BundleWriter::Build(reversed);
    if (oldZone) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    ASSERT_TRUE(second) << second.Message();
    EXPECT_EQ(first.Value(), second.Value());
    EXPECT_EQ(ContentPack::BundleWriter::VersionHash(first.Value()).size(), 32u);
}

TEST(BundleWriterTest, RefusesEmptyUnsafeAndDuplicateAssets) {
    EXPECT_FALSE(ContentPack::BundleWriter::Build({}));
    EXPECT_FALSE(ContentPack::BundleWriter::Build({{"../x.json", Bytes("x")}}));
    // These names differ only in case, and they count as the same asset.
    auto twice = ContentPack::BundleWriter::Build({{"a/b.json", Bytes("1")}, {"A/B.json", Bytes("2")}});
    EXPECT_FALSE(twice);
    EXPECT_NE(twice.Message().find("twice"), std::string::npos) << twice.Message();
}

TEST(BundleWriterTest, WrittenFileMatchesItsManifestEntryAndOpens) {
    TestSupport::TempDir dir;
    auto written = ContentPack::BundleWriter::Write(dir.Path(), "table", "sub/table.bundle", SampleAssets());
    ASSERT_TRUE(written) << written.Message();
    const Bundles::BundleInfo& info = written.Value();
    EXPECT_EQ(info.name, "table");
    EXPECT_EQ(info.filename, "sub/table.bundle");
    EXPECT_EQ(info.assets.size(), 3u);
    // Names come back in lower case and sorted: ItemTable was given last and is listed first.
    EXPECT_EQ(info.assets[0], "dynamicassets/bundle000_table/datatable/itemtable.bytes");
    auto onDisk = Base::Files::ReadAll(dir / "sub/table.bundle");
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(info.fileSize, static_cast<std::int64_t>(onDisk->size()));
    EXPECT_EQ(info.hash, ContentPack::BundleWriter::VersionHash(*onDisk));
    // The version hash is the first 32 characters of the SHA-256 text.
    EXPECT_EQ(info.sha256.substr(0, 32), info.hash);
    auto bundle = Bundles::Bundle::OpenFile(dir / "sub/table.bundle", "table");
    ASSERT_TRUE(bundle) << bundle.Message();
    EXPECT_EQ(bundle.Value()->GetAllAssetNames(), info.assets);
    EXPECT_FALSE(Bundles::Bundle::OpenFile(dir / "missing.bundle", "m"));
    EXPECT_FALSE(ContentPack::BundleWriter::Write(dir.Path(), "x", "../x.bundle", SampleAssets()));
}

}  // namespace
