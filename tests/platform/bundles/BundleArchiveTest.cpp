/*
 * Checks that archives made by BundleWriter open from memory and that broken ones are refused with
 * a message. Structural faults, such as bad entry names or a missing end, must surface when the
 * bundle is opened, while damage inside an entry's data surfaces when that entry is read. RawZip
 * goes around the writer to make archives with names that opening must reject.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include "platform/bundles/Bundle.h"
#include "tests/platform/bundles/BundleFixture.h"
#include "tools/contentpack/BundleWriter.h"

namespace BundleTests {
namespace {

std::vector<ContentPack::BundleAsset> SampleAssets() {
    // The item table comes last here but first in the bundle's listing, which shows that the
    // listing is sorted and not in writing order.
    return {{"DynamicAssets/Bundle000_Table/DataTable/PlayerTable.bytes", Noise(5000, 1)},
            {"DynamicAssets/Bundle000_Table/LocalizationTable/Strings.txt", Bytes("Key\tText\nA\tB\n")},
            {"DynamicAssets/Bundle000_Table/DataTable/ItemTable.bytes", Noise(70'000, 2)}};
}

/// A zip with the given entry names, written straight with libzip (names the writer would refuse).
std::vector<std::uint8_t> RawZip(const std::vector<std::string>& names) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    // zip_close drops the archive's own reference to the buffer, so this extra one keeps the
    // finished bytes readable; zip_source_free below gives it back.
    zip_source_keep(out);
    // libzip does not copy the text and reads it only in zip_close, so it must live at least that
    // long.
    static const char text[] = "x";
    for (const auto& name : names)
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, text, 1, 0), 0);
    zip_close(archive);
    zip_source_open(out);
    std::vector<std::uint8_t> bytes;
    std::uint8_t block[4096];
    zip_int64_t n;
    // Zero marks the end and a negative count an error; both stop the loop.
    while ((n = zip_source_read(out, block, sizeof block)) > 0)
        bytes.insert(bytes.end(), block, block + n);
    zip_source_close(out);
    zip_source_free(out);
    zip_error_fini(&error);
    return bytes;
}

TEST(BundleArchiveTest, AssetsReadBackByPathIgnoringCase) {
    auto bytes = ContentPack::BundleWriter::Build(SampleAssets());
    ASSERT_TRUE(bytes) << bytes.Message();
    auto opened = Bundles::Bundle::OpenMemory(bytes.Value(), "table");
    ASSERT_TRUE(opened) << opened.Message();
    std::shared_ptr<Bundles::Bundle> bundle = opened.Value();
    std::string error;
    EXPECT_EQ(bundle->Name(), "table");
    // Names are listed in lower case, whatever case they were written in.
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"dynamicassets/bundle000_table/datatable/itemtable.bytes",
                                        "dynamicassets/bundle000_table/datatable/playertable.bytes",
                                        "dynamicassets/bundle000_table/localizationtable/strings.txt"}));
    EXPECT_TRUE(bundle->Exists("DynamicAssets/Bundle000_Table/DataTable/ItemTable.bytes"));
    EXPECT_EQ(bundle->Read("DYNAMICASSETS/bundle000_table/datatable/itemtable.bytes", &error),
              Noise(70'000, 2));
    EXPECT_FALSE(bundle->Read("dynamicassets/other.bytes", &error));
    EXPECT_NE(error.find("No asset"), std::string::npos);

    // The shared pointer keeps the object alive after unloading, so it can still answer: nothing
    // exists, and reads fail with a reason other than a missing asset.
    bundle->Unload();
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_FALSE(bundle->Exists("DynamicAssets/Bundle000_Table/DataTable/ItemTable.bytes"));
    EXPECT_FALSE(bundle->Read("dynamicassets/bundle000_table/datatable/itemtable.bytes", &error));
    EXPECT_NE(error.find("unloaded"), std::string::npos);
}

TEST(BundleArchiveTest, OpeningRefusesDamagedAndUnsafeArchives) {
    auto good = ContentPack::BundleWriter::Build(SampleAssets());
    ASSERT_TRUE(good) << good.Message();
    auto truncated = good.Value();
    // A zip is found through the record at its end, so losing the last 30 bytes makes it
    // unreadable although most of the data is there.
    truncated.resize(truncated.size() - 30);
    // The last case has two different names that become the same "a/b.json" in lower case, so a
    // lookup that ignores case could not tell them apart.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"not a zip", Bytes("PK not really")},
        {"empty", {}},
        {"cut short", truncated},
        {"entry leaving the bundle", RawZip({"../evil.json"})},
        {"absolute entry", RawZip({"/etc/passwd"})},
        {"entry with a backslash", RawZip({"a\\b.json"})},
        {"two entries of one path", RawZip({"A/b.json", "a/B.json"})},
    };
    for (auto& c : cases) {
        auto opened = Bundles::Bundle::OpenMemory(c.bytes, "x");
        EXPECT_FALSE(opened) << c.what;
        EXPECT_FALSE(opened.Message().empty()) << c.what;
    }
}

TEST(BundleArchiveTest, ADamagedEntryFailsItsRead) {
    auto bytes = ContentPack::BundleWriter::Build({{"a.bytes", Noise(100'000, 3)}});
    ASSERT_TRUE(bytes) << bytes.Message();
    // The single entry's data makes up most of the archive, so the middle byte lies in it and the
    // directory at the end stays whole. Opening therefore succeeds, and the flipped bit is noticed
    // when the entry is read.
    bytes.Value()[bytes.Value().size() / 2] ^= 0x40;  // inside the deflated data
    auto bundle = Bundles::Bundle::OpenMemory(bytes.Value(), "x");
    ASSERT_TRUE(bundle) << bundle.Message();
    std::string error;
    EXPECT_FALSE(bundle.Value()->Read("a.bytes", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace BundleTests
