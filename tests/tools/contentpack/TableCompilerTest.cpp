/*
 * Compiles the JSON content tables to the game's binary format and checks the result from both
 * ends. Good tables are built into a folder laid out like the game's assets and loaded through the
 * game's own TableDataManager, whose rows are then checked against each other and against the
 * sample models. Bad tables must be refused with the row and column named, and one bad table must
 * keep the whole set from being written. The last test runs the same build as a command and reads
 * its exit code.
 */
#include "tools/contentpack/TableCompiler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/data/ColoringObjectTable.h"
#include "game/data/DioramaTable.h"
#include "game/data/ItemTable.h"
#include "game/data/PlayerTable.h"
#include "game/data/TableDataManager.h"
#include "game/data/ThemeTable.h"
#include "platform/base/Files.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Loop.h"
#include "tests/support/EngineTest.h"
#include "tools/contentpack/Command.h"

namespace {

using Content::TableDataManager;
using ContentPack::TableCompiler;

// The loaded tables are shared static state, so the fixture clears them before and after each test
// to keep rows from leaking into the next.
class TableCompilerTest : public TestSupport::EngineTest {
protected:
    TableCompilerTest() { Table::ClearForTests(); }
    ~TableCompilerTest() override {
        Engine::Loop::Reset();
        Table::ClearForTests();
    }

    /// Loads the tables of a content tree through the game's loader.
    void LoadFrom(const std::filesystem::path& root) {
        Engine::Ref<TableDataManager> manager = TableDataManager::Instance();
        // The source has to be set before loading starts, as this is where the loader gets its
        // table files. The root is the folder that holds DynamicAssets, not the table folder
        // itself.
        manager->SetTableAssetSource(std::make_shared<Content::EngineTableAssetSource>(
            std::make_shared<Engine::DirectoryAssetSource>(root, "content")));
        Engine::Coroutine loading = manager->StartCoroutine(manager->LoadTableData());
        // Loading is a coroutine that moves on with the ticks. The limit of 100 makes a load that
        // never ends fail the assertion below instead of hanging the test.
        for (int i = 0; i < 100 && loading.IsRunning(); ++i)
            Tick();
        ASSERT_FALSE(loading.IsRunning());
        // Comes only after loading has finished, since it works on the loaded tables.
        manager->PrepareAfterTableLoad();
    }

    // The place below the root where the loader looks for compiled tables. Building here is what
    // lets LoadFrom find them when it is given the same root.
    std::filesystem::path TableDir(const TestSupport::TempDir& root) {
        return root / "DynamicAssets" / "Bundle000_Table" / "DataTable";
    }
};

TEST_F(TableCompilerTest, SampleTablesBuildAndLoadIntoTheGame) {
    TestSupport::TempDir out;
    ASSERT_TRUE(TableCompiler::BuildTables(TestSupport::SourceDir() / "content" / "tables", TableDir(out)));
    LoadFrom(out.Path());
    // Problems during loading may show up only in the log, so it is checked before any row.
    EXPECT_EQ(log.Count(Base::LogLevel::Error), 0);
    auto manager = TableDataManager::Instance();

    auto player = manager->GetPlayerTableRow(1);
    ASSERT_TRUE(player);
    using ItemType = TagManager::Table::Tag::ItemType;
    // The player row refers to items by id. Each id must lead to an item of the matching type,
    // which catches ids that were swapped between columns.
    std::pair<std::int32_t, ItemType> items[] = {{player->BombItemId, ItemType::Bomb},
                                                 {player->HintItemId, ItemType::Hint},
                                                 {player->MagicItemId, ItemType::Magic}};
    for (auto [id, type] : items) {
        auto item = manager->GetItemTableRow(id);
        ASSERT_TRUE(item) << id;
        EXPECT_EQ(item->ItemType, type);
        EXPECT_GT(item->ItemAdsRechargeCount, 0);
    }
    EXPECT_EQ(manager->GetItemTable().Count(), 3u);
    EXPECT_EQ(manager->GetThemeTable().Count(), 2u);
    EXPECT_EQ(manager->GetDioramaTable().Count(), 3u);
    ASSERT_TRUE(manager->GetDioramaTableRow(100033));

    // Every sample model is coloured somewhere, and every colouring object is a sample model.
    std::set<std::string> models;
    for (const auto& entry :
         std::filesystem::directory_iterator(TestSupport::SourceDir() / "content" / "models")) {
        if (entry.path().extension() == ".vox")
            models.insert(entry.path().stem().string());
    }
    // Pins the number of sample models. A new model needs this number raised and an object row
    // that uses it, or the comparison of the two sets fails.
    ASSERT_EQ(models.size(), 11u);
    std::set<std::string> used;
    for (const auto& [id, row] : manager->GetColoringObjectTable()) {
        auto diorama = manager->GetDioramaTableRow(row->DioramaId);
        ASSERT_TRUE(diorama) << id;
        // Follows the references from object to diorama to theme, so a dangling id is reported
        // with the object it started from.
        EXPECT_TRUE(manager->GetThemeTableRow(diorama->ThemeId)) << id;
        std::string name = std::filesystem::path(row->ObjectTemplateFilePath).stem().string();
        EXPECT_TRUE(models.count(name)) << id << " " << name;
        used.insert(name);
    }
    // The check in the loop shows that each object has a model, and this one adds that no model is
    // left without an object.
    EXPECT_EQ(used, models);
    for (const auto& [id, row] : manager->GetDioramaTable()) {
        EXPECT_TRUE(row->IsAvailable) << id;
        EXPECT_GT(manager->GetDioramaColoringObjectCount(id), 0) << id;
    }
    // The packer refuses content without object 103301 and diorama 100033, so the sample tables
    // must keep this pair together.
    auto tutorialObject = manager->GetColoringObjectTable(103301);
    ASSERT_TRUE(tutorialObject);
    EXPECT_EQ(tutorialObject->DioramaId, 100033);
    EXPECT_TRUE(Table::PR.Empty());
}

TEST_F(TableCompilerTest, RefusesBadSourcesWithTheRowAndColumn) {
    const std::string theme = R"({"Id": 1, "ThemeNameStringId": "Theme_A"})";
    // The lock value is pasted in as raw JSON, so a string brings its own quotes and a bare 4
    // tests a number. The remaining columns are valid, which leaves the lock type as the only
    // thing to refuse.
    auto object = [](std::string lock) {
        return R"({"Id": 5, "ObjectTemplateFilePath": "T.json", "ThumbSpriteAtlasPath": "", "ThumbCompleteSpriteName": "",
                   "ThumbIncompleteSpriteName": "", "AssetBundleFilePath": "", "ObjectLockType": )" +
               lock + R"(, "UnlockAdCount": 0, "ReservedId": 0, "DioramaId": 1, "HealingMsgStartID": 0,
                   "HealingMsgEndID": 0, "SortOrder": 0})";
    };
    struct Case {
        std::string table, json, error;
    };
    // Rows are counted from 1, and the duplicate Ids sit in rows 1 and 3 so that they are found
    // even when not adjacent. The range cases lie just outside 32 bits: 4294967296 is 2^32 and
    // -2147483649 is one below the smallest signed value. 18446744073709551615 is 2^64 - 1, which
    // fits only an unsigned 64-bit number and must not wrap round to -1.
    const Case cases[] = {
        {"ThemeTable", "[" + theme + "," + R"({"Id": 2, "ThemeNameStringId": "B"})" + "," + theme + "]",
         "ThemeTable.json: duplicate Id 1 (rows 1 and 3)"},
        {"ColoringObjectTable", "[" + object("\"share\"") + "]",
         "row 1: ObjectLockType \"share\" is not an ObjectLockType (names are case-sensitive: Free, "
         "Ads_Reward"},
        {"ColoringObjectTable", "[" + object("\"Locked\"") + "]", "\"Locked\" is not an ObjectLockType"},
        {"ColoringObjectTable", "[" + object("4") + "]",
         "ObjectLockType must be the name of an ObjectLockType"},
        {"ThemeTable", R"([{"Id": 1}])", "ThemeTable.json row 1: missing column ThemeNameStringId"},
        {"ThemeTable", R"([{"Id": 1, "ThemeNameStringId": "", "Extra": 0}])", "row 1: unknown column Extra"},
        {"ThemeTable", R"([{"Id": "1", "ThemeNameStringId": ""}])", "Id must be a whole number"},
        {"ThemeTable", R"([{"Id": 4294967296, "ThemeNameStringId": ""}])", "Id must fit in 32 bits"},
        {"ThemeTable", R"([{"Id": 18446744073709551615, "ThemeNameStringId": ""}])",
         "Id must fit in 32 bits"},
        {"ThemeTable", R"([{"Id": -2147483649, "ThemeNameStringId": ""}])", "Id must fit in 32 bits"},
        {"ThemeTable", R"([{"Id": 1.5, "ThemeNameStringId": ""}])", "Id must be a whole number"},
        {"ThemeTable", R"({"Id": 1})", "must be an array of rows"},
        {"ThemeTable", R"([{"Id": 1,)", "ThemeTable.json: "},
        {"Multilingual", "[]", "not a content table"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(TableCompiler::Compile(c.table, c.json, error)) << c.error;
        // Only a part of the message is compared, and both texts are printed on a mismatch.
        EXPECT_NE(error.find(c.error), std::string::npos)
            << "expected: " << c.error << "\n     got: " << error;
    }
}

TEST_F(TableCompilerTest, WritesTheGameFormatAndNothingWhenOneTableFails) {
    std::string error;
    auto theme = TableCompiler::Compile("ThemeTable", R"([{"Id": 1, "ThemeNameStringId": ""}])", error);
    ASSERT_TRUE(theme) << error;
    // The Id takes four bytes with the lowest first, and the name column adds the fifth. There is
    // no row count or header in front.
    EXPECT_EQ(theme->bytes, (std::vector<std::uint8_t>{1, 0, 0, 0, 0}));

    TestSupport::TempDir source, out;
    // Starts from a full set of valid tables, so the one spoiled next is the only reason to fail.
    for (std::string_view name : TableCompiler::TableNames()) {
        ASSERT_TRUE(
            Base::Files::Copy(TestSupport::SourceDir() / "content" / "tables" / (std::string(name) + ".json"),
                              source / (std::string(name) + ".json")));
    }
    ASSERT_TRUE(Base::Files::WriteAtomic(source / "PR.json", std::string_view(R"([{"Num": 1}])")));
    Base::Status built = TableCompiler::BuildTables(source.Path(), out.Path());
    EXPECT_FALSE(built);
    EXPECT_NE(built.Message().find("PR.json row 1: missing column Type"), std::string::npos)
        << built.Message();
    // The other tables compile without fault, yet none may be written, so the game never gets a
    // mix of new and old tables.
    EXPECT_TRUE(std::filesystem::is_empty(out.Path()));
}

TEST_F(TableCompilerTest, TablesCommandReportsThroughItsExitCode) {
    // Kept in a local variable because the iterator found below points into it.
    auto commands = ContentPack::Commands();
    auto tables =
        std::find_if(commands.begin(), commands.end(), [](const auto& c) { return c.name == "tables"; });
    ASSERT_NE(tables, commands.end());
    TestSupport::TempDir out;
    // The exit codes tell the failures apart: 2 for wrong arguments, 1 for a build that failed,
    // here on a missing source folder, and 0 for success.
    EXPECT_EQ(tables->run({}), 2);
    EXPECT_EQ(tables->run({(out / "nowhere").string(), out.Path().string()}), 1);
    EXPECT_EQ(tables->run({(TestSupport::SourceDir() / "content" / "tables").string(), out.Path().string()}),
              0);
    EXPECT_TRUE(Base::Files::Exists(out / "ColoringObjectTable.bytes"));
}

}  // namespace
