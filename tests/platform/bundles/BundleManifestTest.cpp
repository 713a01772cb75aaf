/*
 * Feeds JSON texts to the manifest parser and checks what it reads and what it refuses. The tests
 * start from ValidManifest, which ValidBundle fills, or from short hand-written texts. The refusal
 * table edits a fresh valid manifest for each case, dumps it to text and parses that, so a refusal
 * can be traced to the one edit. A parse result tests true when it holds a manifest and otherwise
 * carries a message, so tests check it before they use Value(). The round trip also runs the
 * content pack writer, whose output has to be readable by the same parser.
 */
#include "platform/bundles/BundleManifest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/bundles/SafePath.h"
#include "tools/contentpack/ManifestWriter.h"

namespace {

using Json = nlohmann::ordered_json;

// The name also goes into the file name and the asset paths, so bundles with different names clash
// in nothing: "table" gives "table.bundle" and "dynamicassets/table/a.json". Pass a lower-case
// name, since the format refuses upper case in names and assets.
Json ValidBundle(const std::string& name) {
    return Json{
        {"name", name},
        {"variant", ""},
        {"hash", "0123456789abcdef0123456789abcdef"},
        {"fileSize", 1234},
        {"filename", name + ".bundle"},
        {"encoding", ""},
        {"sha256", std::string(64, 'a')},
        {"assets", Json::array({"dynamicassets/" + name + "/a.json", "dynamicassets/" + name + "/b.bytes"})}};
}

// Tests address these by position: entry 0 is "table" and entry 1 is the diorama bundle. Changing
// the order breaks the refusal cases that copy from one entry to the other.
Json ValidManifest() {
    return Json{{"version", "12"},
                {"bundles", Json::array({ValidBundle("table"), ValidBundle("bundle100033_diorama")})}};
}

TEST(SafePathTest, AcceptsOnlyPlainSegments) {
    // Upper case passes here although a manifest refuses it in bundle names and assets, so that
    // rule belongs to the manifest and not to the path check. A leading dot is fine as long as the
    // segment is more than "." or "..".
    for (const char* path :
         {"table", "table.bundle", "a/b/c.bytes", "Bundle100033_Diorama/x-1.json", "12", ".hidden"})
        EXPECT_TRUE(Bundles::SafePath::IsSafeRelativePath(path)) << path;
    // A slash at the start, at the end or doubled leaves an empty segment. The percent sign is
    // refused as such, so "%2e" cannot become a dot if the path is decoded later.
    for (const char* path : {"", "/abs", "a//b", "a/", "./a", "a/./b", "../a", "a/..", "a\\b", "c:a", "a?b",
                             "a#b", "a%2e", "a b", "a\nb", "é"})
        EXPECT_FALSE(Bundles::SafePath::IsSafeRelativePath(path)) << path;
    // "a/b" would pass as a path of two segments, but a single segment may not hold the separator.
    EXPECT_FALSE(Bundles::SafePath::IsSafeSegment("a/b"));
}

TEST(BundleManifestTest, ReadsBundlesAndFindsAssetsIgnoringCase) {
    auto parsed = Bundles::BundleManifest::Parse(ValidManifest().dump());
    // Stops the test here on failure, because the next line takes the value out of the result.
    ASSERT_TRUE(parsed) << parsed.Message();
    auto manifest = parsed.Value();
    EXPECT_EQ(manifest->Version(), "12");
    ASSERT_EQ(manifest->GetAll().size(), 2u);
    EXPECT_EQ(manifest->GetAll()[1].name, "bundle100033_diorama");
    const Bundles::BundleInfo* table = manifest->GetBundleInfo("table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->fileSize, 1234);
    EXPECT_EQ(table->filename, "table.bundle");
    EXPECT_FALSE(table->IsEncrypted());
    EXPECT_EQ(table->FullName(), "table");
    EXPECT_EQ(manifest->GetBundleInfo("missing"), nullptr);
    // The manifest lists "dynamicassets/table/b.bytes", so this matches only if case is ignored.
    // The pointer is compared, which shows that both lookups lead to the same stored entry.
    EXPECT_EQ(manifest->FindBundleOfAsset("DynamicAssets/Table/B.bytes"), table);
    EXPECT_EQ(manifest->FindBundleOfAsset("dynamicassets/table/c.bytes"), nullptr);
}

TEST(BundleManifestTest, WriterOutputReadsBackToTheSameBytes) {
    auto manifest = Bundles::BundleManifest::Parse(ValidManifest().dump());
    ASSERT_TRUE(manifest) << manifest.Message();
    // The writer's text is compared with a second text from the writer, not with the dump that was
    // parsed first, as the two may differ in layout while meaning the same.
    std::string text = ContentPack::ManifestWriter::ToJson(*manifest.Value());
    auto again = Bundles::BundleManifest::Parse(text);
    ASSERT_TRUE(again) << again.Message();
    EXPECT_EQ(ContentPack::ManifestWriter::ToJson(*again.Value()), text);
    EXPECT_EQ(again.Value()->GetAll()[0].assets, manifest.Value()->GetAll()[0].assets);
}

TEST(BundleManifestTest, RefusesAnythingOutsideTheFormat) {
    // Each case names its edit for the failure output and applies it to the JSON in place. Some
    // show rules that are easy to miss: "TABLE.bundle" clashes with "table.bundle", so file names
    // are compared without case, and the huge size is 2^64 - 1, more than a signed 64-bit number
    // can hold.
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
    } cases[] = {
        {"unknown top key", [](Json& m) { m["extra"] = 1; }},
        {"missing version", [](Json& m) { m.erase("version"); }},
        {"version not text", [](Json& m) { m["version"] = 12; }},
        {"version with a slash", [](Json& m) { m["version"] = "1/2"; }},
        {"version ..", [](Json& m) { m["version"] = ".."; }},
        {"empty version", [](Json& m) { m["version"] = ""; }},
        {"bundles not a list", [](Json& m) { m["bundles"] = Json::object(); }},
        {"bundle not an object", [](Json& m) { m["bundles"][0] = "table"; }},
        {"unknown bundle key", [](Json& m) { m["bundles"][0]["crc"] = 0; }},
        {"missing bundle key", [](Json& m) { m["bundles"][0].erase("sha256"); }},
        {"name with ..", [](Json& m) { m["bundles"][0]["name"] = "../table"; }},
        {"name in upper case", [](Json& m) { m["bundles"][0]["name"] = "Table"; }},
        {"empty name", [](Json& m) { m["bundles"][0]["name"] = ""; }},
        {"variant", [](Json& m) { m["bundles"][0]["variant"] = "hd"; }},
        {"short hash", [](Json& m) { m["bundles"][0]["hash"] = "0123"; }},
        {"upper-case hash", [](Json& m) { m["bundles"][0]["hash"] = "0123456789ABCDEF0123456789ABCDEF"; }},
        {"non-hex sha256", [](Json& m) { m["bundles"][0]["sha256"] = std::string(64, 'g'); }},
        {"size as text", [](Json& m) { m["bundles"][0]["fileSize"] = "1234"; }},
        {"fractional size", [](Json& m) { m["bundles"][0]["fileSize"] = 12.5; }},
        {"negative size", [](Json& m) { m["bundles"][0]["fileSize"] = -1; }},
        {"huge size", [](Json& m) { m["bundles"][0]["fileSize"] = 18446744073709551615ull; }},
        {"absolute file name", [](Json& m) { m["bundles"][0]["filename"] = "/etc/passwd"; }},
        {"file name with ..", [](Json& m) { m["bundles"][0]["filename"] = "a/../../x"; }},
        {"file name with a colon", [](Json& m) { m["bundles"][0]["filename"] = "c:table.bundle"; }},
        {"file name with a query", [](Json& m) { m["bundles"][0]["filename"] = "table.bundle?x"; }},
        {"file name with a percent", [](Json& m) { m["bundles"][0]["filename"] = "%2e%2e/x"; }},
        {"file name with a backslash", [](Json& m) { m["bundles"][0]["filename"] = "a\\b"; }},
        {"file name with an empty segment", [](Json& m) { m["bundles"][0]["filename"] = "a//b"; }},
        {"encoding with a slash", [](Json& m) { m["bundles"][0]["encoding"] = "aes/cbc"; }},
        {"assets not a list", [](Json& m) { m["bundles"][0]["assets"] = "a"; }},
        {"asset not text", [](Json& m) { m["bundles"][0]["assets"][0] = 1; }},
        {"asset in upper case", [](Json& m) { m["bundles"][0]["assets"][0] = "DynamicAssets/a.json"; }},
        {"asset with ..", [](Json& m) { m["bundles"][0]["assets"][0] = "../a.json"; }},
        {"asset nested", [](Json& m) { m["bundles"][0]["assets"][0] = Json::array({"a"}); }},
        {"same name twice",
         [](Json& m) {
             // The file name changes too, to one that no other bundle has, so the repeated name is
             // the only clash.
             m["bundles"][1]["name"] = "table";
             m["bundles"][1]["filename"] = "t2";
         }},
        {"same file name twice", [](Json& m) { m["bundles"][1]["filename"] = "TABLE.bundle"; }},
        {"asset in two bundles",
         [](Json& m) { m["bundles"][1]["assets"][0] = m["bundles"][0]["assets"][0]; }},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so that no edit carries over into the next one.
        Json manifest = ValidManifest();
        c.change(manifest);
        auto parsed = Bundles::BundleManifest::Parse(manifest.dump());
        EXPECT_FALSE(parsed) << c.what;
        EXPECT_FALSE(parsed.Message().empty()) << c.what;
    }
}

TEST(BundleManifestTest, RefusesMalformedAndAmbiguousTexts) {
    // The brackets are balanced, so this is well-formed JSON: a bundle list whose one entry is an
    // array nested a hundred levels deep.
    std::string deep = R"({"version":"1","bundles":[)" + std::string(100, '[') + std::string(100, ']') + "]}";
    // The texts fail for different reasons. One has a list at the top, one lacks its closing
    // brace, one gives "version" twice, which many JSON readers accept by keeping the last value,
    // and one holds the byte 0xFF, which never occurs in UTF-8.
    for (const std::string& text :
         {std::string(), std::string("not json"), std::string("[]"), std::string(R"({"version":"1")"),
          std::string(R"({"version":"1","version":"2","bundles":[]})"), deep,
          std::string("{\"version\":\"\xff\"}")}) {
        auto parsed = Bundles::BundleManifest::Parse(text);
        // Cut to 40 characters to keep the nested text from flooding the output.
        EXPECT_FALSE(parsed) << text.substr(0, 40);
        EXPECT_FALSE(parsed.Message().empty());
    }
    // One byte over the limit. Blanks alone are no valid JSON either, so the check for "longer" in
    // the message is what proves that the length was the reason.
    std::string huge(Bundles::BundleManifest::MaxTextBytes + 1, ' ');
    auto parsed = Bundles::BundleManifest::Parse(huge);
    EXPECT_FALSE(parsed);
    EXPECT_NE(parsed.Message().find("longer"), std::string::npos) << parsed.Message();
}

TEST(BundleManifestTest, AnEmptyManifestIsValid) {
    // An empty list is accepted, while an object in its place is refused by the table above.
    auto manifest = Bundles::BundleManifest::Parse(R"({"version": "1", "bundles": []})");
    ASSERT_TRUE(manifest) << manifest.Message();
    EXPECT_TRUE(manifest.Value()->GetAll().empty());
}

}  // namespace
