/*
 * Builds binary table files in memory and checks how TableDataManager turns them into rows of the
 * global tables under Table. A row builder writes columns in the order the reader takes them, and
 * an in-memory asset source hands the bytes to the loading coroutine, at once or when a test
 * releases them. Some tests run the whole load frame by frame; others call ReadTableRows directly
 * on hand-made bytes to break a row at an exact point. The tables outlive a single test, so the
 * fixture clears them before and after each one.
 */
#include "game/data/TableDataManager.h"

#include <gtest/gtest.h>

#include <map>

#include "game/data/ColoringObjectTable.h"
#include "game/data/DioramaTable.h"
#include "game/data/ItemTable.h"
#include "game/data/PR.h"
#include "game/data/PlayerTable.h"
#include "game/data/ThemeTable.h"
#include "platform/base/ByteReader.h"
#include "platform/base/Files.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Loop.h"
#include "tests/support/EngineTest.h"

namespace {

using Content::TableDataManager;
using Lock = TagManager::Table::Tag::ObjectLockType;

/// Table bytes written column by column.
class Row {
public:
    // Takes four bytes, lowest first: the value 1 is written as 1, 0, 0, 0. Like the other writers
    // it returns the row itself, so calls chain in file order. Nothing in the bytes marks a
    // column's type, so a missing or swapped call shifts the columns after it.
    Row& I(std::int32_t v) {
        w.WriteInt32(v);
        return *this;
    }
    Row& B(bool v) {
        w.WriteBool(v);
        return *this;
    }
    // The length in bytes goes first, seven bits to a byte, then the characters with no
    // terminator, so "a" becomes 1, 0x61.
    Row& S(std::string_view text) {
        w.WriteLengthPrefixedString(text);
        return *this;
    }
    // Bypasses the column encodings, so a test can write a malformed length or half an integer,
    // which the typed writers cannot produce.
    Row& Raw(std::initializer_list<std::uint8_t> bytes) {
        for (auto b : bytes)
            w.WriteUInt8(b);
        return *this;
    }
    // Rows follow each other with no separator or row count, so joining tables is plain
    // concatenation, and the reader finds the end of a row only by consuming its columns.
    Row& Then(const Row& next) {
        w.WriteBytes(next.w.Bytes());
        return *this;
    }
    std::vector<std::uint8_t> Bytes() const { return w.Bytes(); }
    // Shortens a copy; the row keeps its own bytes. The drop must not exceed the size, as the
    // unsigned subtraction would wrap round to a huge length.
    std::vector<std::uint8_t> Cut(std::size_t drop) const {
        auto b = w.Bytes();
        b.resize(b.size() - drop);
        return b;
    }

private:
    Base::ByteWriter w;
};

Row Theme(std::int32_t id, std::string_view name) {
    // The chain yields a reference to the temporary Row, and returning by value copies it before
    // the temporary dies. With the name "Theme/A" the row takes 4 + 1 + 7 = 12 bytes.
    return Row().I(id).S(name);
}

// The lock is passed as text because the table stores the enum by name, which also lets a test
// write a name that does not exist. The last column is the id modulo 100, so 103301 gets sort
// order 1 and 103302 gets 2.
Row ColoringObject(std::int32_t id, std::string_view lock, std::int32_t dioramaId,
                   std::int32_t reserved = 0) {
    return Row()
        .I(id)
        .S("DynamicAssets/Bundle/ColoringObject/Tree.json")
        .S("Atlas")
        .S("done")
        .S("todo")
        .S("")
        .S(lock)
        .I(2)
        .I(reserved)
        .I(dioramaId)
        .I(10)
        .I(12)
        .I(id % 100);
}

// The id is followed by thirteen columns holding 10, 20 and so on up to 130, so a column read from
// the wrong place shows in its value.
Row Player(std::int32_t id) {
    Row r;
    r.I(id);
    for (int i = 1; i < 14; ++i)
        r.I(i * 10);
    return r;
}

// The -7 comes last, so it reads back right only if the strings and integers before it were
// consumed exactly; it also shows that the sign survives.
Row Item(std::int32_t id, std::string_view type) {
    Row r;
    r.I(id).S(type).S("Item/Name").I(3).S("icon");
    r.S("a").S("b").S("c").I(1).S("d").S("e").S("f").S("g").S("h").I(-7);
    return r;
}

// Only the id and the theme vary. The other columns are fixed fillers, but each must be present
// with its type, since the reader goes by position.
Row Diorama(std::int32_t id, std::int32_t themeId) {
    return Row()
        .I(id)
        .S("Diorama/Name")
        .B(true)
        .B(false)
        .S("")
        .I(0)
        .S("ThumbAtlas")
        .S("colored")
        .S("ThumbAtlas")
        .S("notColored")
        .S("Scene.json")
        .S("Bundle")
        .I(themeId)
        .S("Healing")
        .I(1);
}

/// Table files in memory; loads complete at once, or when the test says when `deferred` is set.
class MemoryTableSource : public Content::TableAssetSource {
public:
    // Turns true once it has been asked more than readyAfterChecks times: with 5, the first five
    // calls find the counter at 0 to 4 and the sixth finds 5. The counter is mutable because the
    // query is const.
    bool IsReady() const override { return readyAfterChecks <= checks++; }
    // A path that was not set fails its request, while an empty vector completes it with zero
    // bytes, so a missing file and an empty file stay distinct. The path is recorded in both
    // cases.
    std::shared_ptr<Content::TableAssetRequest> LoadAsync(std::string_view path) override {
        auto request = std::make_shared<Content::TableAssetRequest>();
        requested.emplace_back(path);
        auto it = files.find(std::string(path));
        std::optional<std::vector<std::uint8_t>> bytes;
        if (it != files.end())
            bytes = it->second;
        // Holds copies of the request pointer and the bytes, so a completion kept in pending stays
        // valid after this call returns and does not see later changes to files.
        auto complete = [request, bytes] {
            if (bytes) {
                request->Complete(*bytes);
            } else {
                request->Fail("no such asset");
            }
        };
        if (deferred) {
            pending.push_back(complete);
        } else {
            complete();
        }
        return request;
    }
    // Takes the list out before running it, so a load requested by a completion joins the next
    // batch instead of growing the vector being walked.
    void CompletePending() {
        auto now = std::move(pending);
        pending.clear();
        for (auto& c : now)
            c();
    }
    // Stores the bytes under the path the manager itself builds from the table name, so both sides
    // agree on the key.
    void Set(std::string_view table, std::vector<std::uint8_t> bytes) {
        files[TableDataManager::TableAssetPath(table)] = std::move(bytes);
    }

    std::map<std::string, std::vector<std::uint8_t>> files;
    std::vector<std::string> requested;
    std::vector<std::function<void()>> pending;
    bool deferred = false;
    int readyAfterChecks = 0;
    mutable int checks = 0;
};

class TableDataManagerTest : public TestSupport::EngineTest {
protected:
    // The rows are chosen for the tests below: the higher diorama id comes first, so file order
    // differs from key order; diorama 100033 has two colouring objects and 100034 has one; and
    // each object has a different lock name.
    TableDataManagerTest() {
        Table::ClearForTests();
        source->Set("PlayerTable", Player(1).Bytes());
        source->Set("ItemTable", Item(1, "Bomb").Then(Item(2, "Hint")).Then(Item(3, "Magic")).Bytes());
        source->Set("ThemeTable", Theme(1, "Theme/A").Then(Theme(2, "Theme/B")).Bytes());
        source->Set("DioramaTable", Diorama(100034, 2).Then(Diorama(100033, 1)).Bytes());
        source->Set("ColoringObjectTable", ColoringObject(103301, "Free", 100033)
                                               .Then(ColoringObject(103302, "Ads_Reward", 100033))
                                               .Then(ColoringObject(103401, "Share", 100034))
                                               .Bytes());
        source->Set("PR", Row().I(1).S("Stat").S("Key").S("Value").Bytes());
    }
    ~TableDataManagerTest() override {
        Engine::Loop::Reset();
        Table::ClearForTests();
    }

    /// Runs LoadTableData to its end; false when it does not end within `frames`.
    bool Load(int frames = 100) {
        Engine::Ref<TableDataManager> manager = TableDataManager::Instance();
        // Has to come before the coroutine starts, because the routine gets its readiness and its
        // bytes from this source.
        manager->SetTableAssetSource(source);
        Engine::Coroutine loading = manager->StartCoroutine(manager->LoadTableData());
        // The frame limit turns a load that never ends into a failed assertion instead of a hang.
        for (int i = 0; i < frames && loading.IsRunning(); ++i) {
            // Loads held back so far are released just before the tick, so the routine can pick
            // them up in that frame; whatever it requests then waits for the next round.
            if (source->deferred)
                source->CompletePending();
            Tick();
        }
        return !loading.IsRunning();
    }

    std::shared_ptr<MemoryTableSource> source = std::make_shared<MemoryTableSource>();
};

TEST_F(TableDataManagerTest, LoadsEveryTableInOrderAndKeepsFileRowOrder) {
    ASSERT_TRUE(Load());
    const std::vector<std::string> expected = {
        "DynamicAssets/Bundle000_Table/DataTable/PlayerTable.bytes",
        "DynamicAssets/Bundle000_Table/DataTable/ItemTable.bytes",
        "DynamicAssets/Bundle000_Table/DataTable/ThemeTable.bytes",
        "DynamicAssets/Bundle000_Table/DataTable/DioramaTable.bytes",
        "DynamicAssets/Bundle000_Table/DataTable/ColoringObjectTable.bytes",
        "DynamicAssets/Bundle000_Table/DataTable/PR.bytes",
    };
    // Comparing the whole list catches a wrong order as well as a missing, extra or repeated
    // request.
    EXPECT_EQ(source->requested, expected);

    auto manager = TableDataManager::Instance();
    auto player = manager->GetPlayerTableRow(1);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->ReservedSeconds, 10);
    EXPECT_EQ(player->MagicItemRechargeDailyLimitAdsCount, 130);
    EXPECT_EQ(manager->GetItemTableRow(2)->ItemType, TagManager::Table::Tag::ItemType::Hint);
    EXPECT_EQ(manager->GetItemTableRow(3)->ReservedCount, -7);
    EXPECT_EQ(manager->GetThemeTableRow(2)->ThemeNameStringId, "Theme/B");
    EXPECT_EQ(manager->GetDioramaTable().At(0).first, 100034);  // file order, not key order
    EXPECT_EQ(manager->GetColoringObjectTable(103401)->ObjectLockType, Lock::Share);
    EXPECT_EQ(Table::PR.Count(), 1u);
    // An unknown id gives an empty result and is not an error, which the zero error count at the
    // end confirms.
    EXPECT_FALSE(manager->GetDioramaTableRow(1));
    // The line gives the row count and then the byte count: two rows of 12 bytes make 24.
    EXPECT_TRUE(log.Contains("DynamicAssets/Bundle000_Table/DataTable/ThemeTable.bytes Complete : 2, 24"));
    EXPECT_EQ(log.Count(Base::LogLevel::Error), 0);
}

TEST_F(TableDataManagerTest, RowsAsByteTables) {
    std::string longText(128, 'x');
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool colouring;  // ColoringObjectTable rows, else ThemeTable rows
        int rows;
        const char* failure;  // text of the "Load failure.Error:" line, or null for none
    };
    // Each input breaks at a known byte. Three six-byte themes cut by 3 leave 15 bytes, so the
    // third row ends inside its id and two rows remain. The length FF FF FF 07 decodes to
    // 16777215, far more than the data holds, and FF FF FF FF 0F sets all 32 bits, which is -1. A
    // row that fails is not stored and ends the reading, but the rows before it stay.
    const Case cases[] = {
        {"empty file", {}, false, 0, nullptr},
        {"id 1 with an empty name is five bytes", {1, 0, 0, 0, 0}, false, 1, nullptr},
        {"128-byte string has a two-byte length", Theme(7, longText).Bytes(), false, 1, nullptr},
        {"last row cut short keeps the earlier rows",
         Theme(1, "a").Then(Theme(2, "b")).Then(Theme(3, "c")).Cut(3), false, 2, "end of the data"},
        {"cut inside an Int32", Theme(1, "a").Raw({2, 0}).Bytes(), false, 1, "end of the data"},
        {"duplicate key drops it and every later row",
         Theme(1, "a").Then(Theme(1, "b")).Then(Theme(2, "c")).Bytes(), false, 1, "same key"},
        {"length beyond the data", Row().I(1).Raw({0xFF, 0xFF, 0xFF, 0x07}).Bytes(), false, 0,
         "left at byte"},
        {"length prefix of more than five bytes",
         Row().I(1).Raw({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}).Bytes(), false, 0, "Bad 7-bit"},
        {"negative length", Row().I(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}).Bytes(), false, 0, "Negative"},
        {"enum name by exact case", ColoringObject(1, "Share", 5).Bytes(), true, 1, nullptr},
        {"enum name in other case fails its row",
         ColoringObject(1, "Free", 5).Then(ColoringObject(2, "share", 5)).Bytes(), true, 1,
         "was not found in enum ObjectLockType"},
        {"enum name that does not exist", ColoringObject(1, "Locked", 5).Bytes(), true, 0, "Locked"},
        {"numeric enum text is not a name", ColoringObject(1, "4", 5).Bytes(), true, 0, "not found"},
    };
    for (const Case& c : cases) {
        // Most cases use id 1, so rows left from the case before would make the next one fail as a
        // duplicate key.
        Table::ClearForTests();
        log.Clear();
        int rows = c.colouring ? TableDataManager::ReadTableRows<ColoringObjectTable>("T.bytes", c.bytes)
                               : TableDataManager::ReadTableRows<ThemeTable>("T.bytes", c.bytes);
        EXPECT_EQ(rows, c.rows) << c.name;
        // The returned count has to match what is really stored, so a half-read row must not be
        // left in the table.
        EXPECT_EQ(c.colouring ? Table::ColoringObjectTable.Count() : Table::ThemeTable.Count(),
                  static_cast<std::size_t>(c.rows))
            << c.name;
        if (c.failure) {
            EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Load failure.Error:")) << c.name;
            EXPECT_TRUE(log.Contains(Base::LogLevel::Error, c.failure)) << c.name;
        } else {
            EXPECT_EQ(log.Count(Base::LogLevel::Error), 0) << c.name;
            EXPECT_TRUE(log.Contains("T.bytes Complete : " + std::to_string(c.rows) + ", " +
                                     std::to_string(c.bytes.size())))
                << c.name;
        }
    }
    Table::ClearForTests();
    TableDataManager::ReadTableRows<ThemeTable>("T.bytes", Theme(7, longText).Bytes());
    EXPECT_EQ(Table::ThemeTable.Find(7)->get()->ThemeNameStringId, longText);
    // The id fills bytes 0 to 3. The length 128 needs eight bits, so it becomes 0x80, low seven
    // bits zero with more to follow, and then 0x01, which stands for 1 times 128.
    EXPECT_EQ(Theme(7, longText).Bytes()[4], 0x80);
    EXPECT_EQ(Theme(7, longText).Bytes()[5], 0x01);
}

TEST_F(TableDataManagerTest, EveryColumnIsConsumedSoColumnsAfterReservedOnesReadRight) {
    // The non-zero reserved value would turn up in DioramaId if its column were skipped, and the
    // second row reads right only if the first was consumed to its last byte.
    TableDataManager::ReadTableRows<ColoringObjectTable>("C.bytes",
                                                         ColoringObject(103301, "Ads_Reward", 100033, -123456)
                                                             .Then(ColoringObject(103302, "Ads_Inter", 9))
                                                             .Bytes());
    auto row = *Table::ColoringObjectTable.Find(103301);
    EXPECT_EQ(row->ObjectTemplateFilePath, "DynamicAssets/Bundle/ColoringObject/Tree.json");
    EXPECT_EQ(row->ObjectLockType, Lock::Ads_Reward);
    EXPECT_EQ(row->UnlockAdCount, 2);
    EXPECT_EQ(row->ReservedId, -123456);
    EXPECT_EQ(row->DioramaId, 100033);
    EXPECT_EQ(row->HealingMsgStartID, 10);
    EXPECT_EQ(row->HealingMsgEndID, 12);
    EXPECT_EQ(row->SortOrder, 1);
    EXPECT_EQ((*Table::ColoringObjectTable.Find(103302))->ObjectLockType, Lock::Ads_Inter);
    EXPECT_EQ(row->NUM(), 103301);
}

TEST_F(TableDataManagerTest, TruncatedTableKeepsItsRowsAndTheNextTableStillLoads) {
    // Of the 24 bytes 21 remain. The first row takes 12, and the other 9 hold the second id, its
    // length 7 and four of the seven characters, so that row fails inside its string.
    source->Set("ThemeTable", Theme(1, "Theme/A").Then(Theme(2, "Theme/B")).Cut(3));
    ASSERT_TRUE(Load());
    EXPECT_EQ(Table::ThemeTable.Count(), 1u);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Load failure.Error:"));
    EXPECT_EQ(Table::DioramaTable.Count(), 2u);
    EXPECT_EQ(Table::ColoringObjectTable.Count(), 3u);
}

TEST_F(TableDataManagerTest, MissingAssetIsTreatedAsNoDataAndLoadingGoesOn) {
    source->files.erase(TableDataManager::TableAssetPath("DioramaTable"));
    ASSERT_TRUE(Load());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Load failure.Error:no such asset"));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error,
                             "data is null : DynamicAssets/Bundle000_Table/DataTable/DioramaTable.bytes"));
    EXPECT_EQ(Table::DioramaTable.Count(), 0u);
    // The colouring objects load in full although the dioramas they refer to are absent: loading
    // does not check ids across tables.
    EXPECT_EQ(Table::ColoringObjectTable.Count(), 3u);
    EXPECT_EQ(Table::PR.Count(), 1u);
}

TEST_F(TableDataManagerTest, WaitsForTheSourceAndForLoadsThatCompleteLater) {
    source->readyAfterChecks = 5;
    source->deferred = true;
    ASSERT_TRUE(Load());
    EXPECT_EQ(source->requested.size(), 6u);
    EXPECT_EQ(Table::ColoringObjectTable.Count(), 3u);
    // With readyAfterChecks at 5 the first true answer is the sixth, so fewer checks would mean
    // the routine did not wait.
    EXPECT_GE(source->checks, 6);
}

TEST_F(TableDataManagerTest, WithoutASourceEveryTableIsEmptyAndLoadingEnds) {
    source = nullptr;
    Engine::Ref<TableDataManager> manager = TableDataManager::Instance();
    // Started by hand, because Load() reads source->deferred and would dereference the null
    // pointer.
    Engine::Coroutine loading = manager->StartCoroutine(manager->LoadTableData());
    Tick(30);
    EXPECT_FALSE(loading.IsRunning());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error,
                             "data is null : DynamicAssets/Bundle000_Table/DataTable/PR.bytes"));
    EXPECT_TRUE(Table::PlayerTable.Empty());
}

TEST_F(TableDataManagerTest, CountsColouringObjectsPerDioramaOnce) {
    ASSERT_TRUE(Load());
    auto manager = TableDataManager::Instance();
    EXPECT_EQ(manager->GetDioramaColoringObjectCount(100033), 0);  // not prepared yet
    manager->PrepareAfterTableLoad();
    // The second call must not count again: the result stays 2 for diorama 100033 and does not
    // become 4.
    manager->PrepareAfterTableLoad();
    EXPECT_EQ(manager->GetDioramaColoringObjectCount(100033), 2);
    EXPECT_EQ(manager->GetDioramaColoringObjectCount(100034), 1);
    EXPECT_EQ(manager->GetDioramaColoringObjectCount(999), 0);
}

TEST_F(TableDataManagerTest, MultilingualTableIsAlwaysEmpty) {
    ASSERT_TRUE(Load());
    auto manager = TableDataManager::Instance();
    EXPECT_TRUE(manager->GetMultilingualDictionary().Empty());
    EXPECT_EQ(manager->GetTextFromMultilinual(1), "");
    EXPECT_EQ(manager->GetTextFromMultilinual(0), "");
}

TEST_F(TableDataManagerTest, ReadsTableFilesThroughAnEngineAssetSource) {
    TestSupport::TempDir content;
    auto dir = content / "DynamicAssets" / "Bundle000_Table" / "DataTable";
    ASSERT_TRUE(Base::Files::WriteAtomic(dir / "ThemeTable.bytes", Theme(1, "Theme/A").Bytes()));
    Content::EngineTableAssetSource tables(
        std::make_shared<Engine::DirectoryAssetSource>(content.Path(), "content"));
    EXPECT_TRUE(tables.IsReady());
    auto found = tables.LoadAsync(TableDataManager::TableAssetPath("ThemeTable"));
    // No frames are run here, so the request has to be done by the time LoadAsync returns.
    ASSERT_TRUE(found->IsDone());
    EXPECT_EQ(*found->Bytes(), Theme(1, "Theme/A").Bytes());
    auto missing = tables.LoadAsync(TableDataManager::TableAssetPath("PR"));
    EXPECT_TRUE(missing->Failed());
    EXPECT_FALSE(missing->Bytes());
    EXPECT_TRUE(tables.LoadAsync("../../etc/passwd")->Failed());
}

}  // namespace
