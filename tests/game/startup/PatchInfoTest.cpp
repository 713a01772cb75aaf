/*
 * Pins down how a patch description is parsed and how its rules judge the running application
 * version. The rule tests build descriptions directly with Listing, while the document tests go
 * through Parse, so a failure points at either the rules or the reading. The running version is
 * not an argument: the rules take it from Engine::Application, so a test sets it before asking,
 * and the fixture's destructor puts it back.
 */
#include "game/startup/PatchInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Application.h"

namespace {

using Patch::PatchInfo;

/// A description of the listed versions, newest first, each with manifest version "m<i>".
std::shared_ptr<PatchInfo> Listing(std::vector<std::string> versions, bool inStore) {
    auto info = std::make_shared<PatchInfo>();
    info->LastVersionStoreDownloadAvailable = inStore;
    // The list is optional, and emplace makes it present but empty, which differs from a document
    // that has no list.
    info->VersionInfos.emplace();
    // Manifest versions encode the position: for {"1.3.0", "1.2.7"} they are "m0" and "m1", so an
    // expected "m1" says which entry was picked.
    for (std::size_t i = 0; i < versions.size(); ++i)
        info->VersionInfos->push_back({versions[i], "m" + std::to_string(i)});
    return info;
}

class PatchInfoTest : public ::testing::Test {
protected:
    ~PatchInfoTest() override { Engine::Application::SetVersion("1.0.0"); }

    // Accepted text may still hold no description, so the result can be null without a recorded
    // failure; callers assert on it.
    static std::shared_ptr<const PatchInfo> Parsed(const std::string& json) {
        auto parsed = PatchInfo::Parse(json);
        EXPECT_TRUE(parsed) << parsed.Message();
        return parsed.ValueOr(nullptr);
    }
};

// The result is 1 if the left version is newer, 2 if the right one is, 0 if they are the same and
// -1 if they cannot be compared. Parts compare as numbers, so 1.2.10 beats 1.2.9 and 1.2.07 equals
// 1.2.7. Identical texts give 0 even when they are no versions ("abc"). Two parts, an empty part
// or a number too large for an int give -1.
TEST_F(PatchInfoTest, ComparesVersionsByNumberAndRefusesWhatIsNotAVersion) {
    struct Case {
        const char* left;
        const char* right;
        int expected;
    } cases[] = {
        {"1.2.10", "1.2.9", 1},   {"1.2.9", "1.2.10", 2},
        {"1.3", "1.2.9", -1},     {"1.2.7.", "1.2.7", -1},
        {"", "1.2.7", -1},        {"1.2.7", "", -1},
        {"abc", "abc", 0},        {"1.2.07", "1.2.7", 0},
        {"2.0.0", "1.9.9", 1},    {"1.10.0", "1.9.0", 1},
        {" 1.+2.3 ", "1.2.3", 0}, {"1.2.x", "1.2.3", -1},
        {"1..3", "1.2.3", -1},    {"1.2.99999999999", "1.2.3", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PatchInfo::CompareAppVersion(c.left, c.right), c.expected) << c.left << " vs " << c.right;
}

TEST_F(PatchInfoTest, ParseAppVersionGivesThreeNumbersOrZeros) {
    // Starting at 9 makes sure the values checked below were really written by the call.
    int major = 9, minor = 9, patch = 9;
    // Signs are accepted, so the middle part becomes -2.
    EXPECT_TRUE(PatchInfo::ParseAppVersion("1.-2.30", major, minor, patch));
    EXPECT_EQ(major, 1);
    EXPECT_EQ(minor, -2);
    EXPECT_EQ(patch, 30);
    EXPECT_FALSE(PatchInfo::ParseAppVersion("1.2", major, minor, patch));
    // The previous call left 1, -2 and 30, which add up to 29. A sum of 0 shows that failure
    // clears the outputs instead of leaving old numbers.
    EXPECT_EQ(major + minor + patch, 0);
    EXPECT_FALSE(PatchInfo::ParseAppVersion("1.2.3.4", major, minor, patch));
    EXPECT_FALSE(PatchInfo::ParseAppVersion("1.2.", major, minor, patch));
}

// A version above the newest entry is not supported, and one below the oldest requires an update.
// In between, an update is offered if the store flag is set or if another entry lies between the
// newest and the running one: with 1.3.0, 1.2.9, 1.2.7 and no flag, 1.2.9 is that entry. The
// newest version itself is offered nothing, and a running version that cannot be parsed triggers
// no rule. The manifest needs an entry with exactly the same text.
TEST_F(PatchInfoTest, UpdateRulesFollowTheListAndTheStoreFlag) {
    struct Case {
        std::vector<std::string> list;
        bool inStore;
        const char* running;
        bool notSupported, required, offered;
        std::optional<std::string> manifest;
    } cases[] = {
        {{"1.3.0", "1.2.9", "1.2.7"}, false, "1.2.7", false, false, true, "m2"},
        {{"1.3.0", "1.2.7"}, false, "1.2.7", false, false, false, "m1"},
        {{"1.3.0", "1.2.7"}, true, "1.2.7", false, false, true, "m1"},
        {{"1.3.0", "1.2.0"}, true, "1.2.5", false, false, true, std::nullopt},
        {{"1.3.0", "1.2.0"}, false, "1.2.5", false, false, false, std::nullopt},
        {{"1.3.0"}, true, "1.4.0", true, false, false, std::nullopt},
        {{"1.3.0", "1.2.0"}, false, "1.1.0", false, true, false, std::nullopt},
        {{"1.3.0"}, true, "1.3.0", false, false, false, "m0"},
        // An entry of the same numbers in another spelling is not the running version's entry.
        {{"1.2.07"}, true, "1.2.7", false, false, false, std::nullopt},
        {{"1.3.0"}, true, "not-a-version", false, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        // Set before the queries, since the rules read the running version from the application.
        Engine::Application::SetVersion(c.running);
        auto info = Listing(c.list, c.inStore);
        SCOPED_TRACE(std::string("running ") + c.running + ", newest " + c.list.front());
        EXPECT_TRUE(info->IsValidPatchInfo());
        EXPECT_EQ(info->CurrentAppVersionNotSupported(), c.notSupported);
        EXPECT_EQ(info->IsNeedRequiredUpdate(), c.required);
        EXPECT_EQ(info->IsNeedOfferUpdate(), c.offered);
        EXPECT_EQ(info->CurrentManifestVersion(), c.manifest);
    }
}

// The list holds 1.2.7 at positions 1 and 3. Using position 3 would give "m3" and, with entries in
// between, an offered update.
TEST_F(PatchInfoTest, AVersionListedTwiceTakesItsFirstPosition) {
    Engine::Application::SetVersion("1.2.7");
    auto info = Listing({"1.3.0", "1.2.7", "1.2.8", "1.2.7"}, false);
    EXPECT_EQ(info->CurrentManifestVersion(), "m1");
    // Positions 0 and 1 (the first 1.2.7) are adjacent: nothing lies between.
    EXPECT_FALSE(info->IsNeedOfferUpdate());
    EXPECT_EQ(info->GetVertionInfo("1.2.8")->ManifestVersion, "m2");
    // Looking up an unlisted version gives a null pointer, not an error.
    EXPECT_EQ(info->GetVertionInfo("1.2.9"), nullptr);
}

TEST_F(PatchInfoTest, ReadsTheDocumentByFieldNameIgnoringOtherKeys) {
    Engine::Application::SetVersion("1.2.7");
    auto info = Parsed(R"({"Extra": {"a": [1, 2]}, "LastVersionStoreDownloadAvailable": true,
        "VersionInfos": [{"AppVersion": "1.3.0", "ManifestVersion": "14", "Note": 1},
                         {"AppVersion": "1.2.7", "ManifestVersion": "12"}]})");
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->IsValidPatchInfo());
    EXPECT_TRUE(info->LastVersionStoreDownloadAvailable);
    EXPECT_EQ(info->CurrentManifestVersion(), "12");
    EXPECT_EQ(info->HighestAppVersion(), "1.3.0");
    EXPECT_EQ(info->LowestAppVersion(), "1.2.7");
    EXPECT_TRUE(info->IsNeedOfferUpdate());

    // An empty object is a description with default values: no list, flag off. It parses, yet it
    // is not valid.
    auto empty = Parsed("{}");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->LastVersionStoreDownloadAvailable);
    EXPECT_FALSE(empty->VersionInfos);
    EXPECT_FALSE(empty->IsValidPatchInfo());
    EXPECT_EQ(empty->CurrentManifestVersion(), std::nullopt);
    // With no list the highest version is an empty text, while the manifest version is an empty
    // optional.
    EXPECT_EQ(empty->HighestAppVersion(), "");
}

// These texts are well-formed JSON of the wrong shape. Parse accepts them and returns an object,
// and only IsValidPatchInfo tells them apart from usable ones, so a caller has to ask it.
TEST_F(PatchInfoTest, MalformedDescriptionsAreInvalidAndAnswerEveryRuleSafely) {
    Engine::Application::SetVersion("1.2.7");
    // One bad entry spoils the whole list: a null after a correct entry is enough. Numbers are not
    // converted to text, and a list given as a single object is not accepted.
    const char* documents[] = {
        R"({"VersionInfos": []})",
        R"({"VersionInfos": [null]})",
        R"({"VersionInfos": [{"AppVersion": "1.2.7", "ManifestVersion": "12"}, null]})",
        R"({"VersionInfos": [{"AppVersion": 127, "ManifestVersion": "12"}]})",
        R"({"VersionInfos": [{"AppVersion": "1.2.7", "ManifestVersion": 12}]})",
        R"({"VersionInfos": [{"AppVersion": "1.2.7", "ManifestVersion": ""}]})",
        R"({"VersionInfos": [{"AppVersion": null, "ManifestVersion": "12"}]})",
        R"({"VersionInfos": [{"AppVersion": "1.2.7"}]})",
        R"({"VersionInfos": {"AppVersion": "1.2.7", "ManifestVersion": "12"}})",
        R"({"VersionInfos": ["1.2.7"]})",
        R"({"LastVersionStoreDownloadAvailable": "yes", "VersionInfos": [{"AppVersion": "1.2.7", "ManifestVersion": "12"}]})",
        R"([{"AppVersion": "1.2.7", "ManifestVersion": "12"}])",
        R"("PatchInfo")",
    };
    for (const char* document : documents) {
        SCOPED_TRACE(document);
        auto info = Parsed(document);
        ASSERT_TRUE(info);
        EXPECT_FALSE(info->IsValidPatchInfo());
        // Every rule still answers without reading past the list.
        (void)info->CurrentAppVersionNotSupported();
        (void)info->IsNeedRequiredUpdate();
        (void)info->IsNeedOfferUpdate();
        (void)info->HighestAppVersion();
        (void)info->LowestAppVersion();
    }
}

TEST_F(PatchInfoTest, NullIsNoDescriptionAndATextThatIsNotJsonIsRefused) {
    auto null = PatchInfo::Parse("null");
    ASSERT_TRUE(null);
    // The parse succeeds and its value is a null pointer, so checking the result alone does not
    // guarantee a description.
    EXPECT_EQ(null.Value(), nullptr);
    // Covers an empty text, truncated or broken JSON, and an HTML error page delivered in place of
    // the document.
    for (const char* text : {"", "{", "<html>404</html>", "{\"VersionInfos\": [}"})
        EXPECT_FALSE(PatchInfo::Parse(text)) << text;
    EXPECT_FALSE(PatchInfo::Parse(std::string(PatchInfo::MaxTextBytes + 1, ' ')));
    std::string deep(1000, '[');
    EXPECT_FALSE(PatchInfo::Parse("{\"x\": " + deep + "}"));
}

}  // namespace
