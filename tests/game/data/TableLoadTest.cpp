/*
 * Drives TableLoad, a component that queues table-reading jobs and works through them in a
 * coroutine, against real files in a temporary resources folder. A test writes the files first,
 * queues jobs, then runs frames until the global tables hold the expected rows, since the
 * transfers finish in real time. The tests fix what becomes of the queue when a key repeats, a
 * file is missing or a job throws, and how TableDataManager attaches the loader to its own object.
 */
#include "game/data/TableLoad.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include "game/data/Table.h"
#include "game/data/TableDataManager.h"
#include "game/data/ThemeTable.h"
#include "platform/base/ByteReader.h"
#include "platform/base/Files.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/net/Uri.h"
#include "tests/support/EngineTest.h"

namespace {

// Writes id and name pairs in the layout of a theme row, one after the other, with no row count or
// separator.
std::vector<std::uint8_t> Themes(std::initializer_list<std::pair<std::int32_t, const char*>> rows) {
    Base::ByteWriter writer;
    for (const auto& [id, name] : rows) {
        writer.WriteInt32(id);
        writer.WriteLengthPrefixedString(name);
    }
    return writer.Bytes();
}

class TableLoadTest : public TestSupport::EngineTest {
protected:
    TableLoadTest() {
        Table::ClearForTests();
        // The root has to be set before any table is queued, since the desktop folder address is
        // its StreamingAssets subfolder.
        Engine::Resources::SetRoot(resources.Path());
    }
    ~TableLoadTest() override {
        Table::ClearForTests();
        // The platform is a process-wide setting, and one test switches it to Android and then to
        // iPhone.
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    }

    // Returns nothing because ASSERT_TRUE needs a void function. A failed write therefore leaves
    // only this helper, and the calling test goes on.
    void Put(const std::string& file, const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(Base::Files::WriteAtomic(resources / "StreamingAssets" / file, bytes));
    }

    /// Runs frames (of a tenth of a second) until the predicate holds; transfers are real, so it is bounded
    /// in real time.
    bool RunUntil(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Tick(1, 0.1f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks once more after the loop, so a result that arrives in the last frame still counts.
        return done();
    }

    // Each call creates another object with its own loader and queue, so a test keeps the
    // reference rather than calling this twice.
    TableLoad& Loader() { return *Engine::GameObject::Create("loader")->AddComponent<TableLoad>(); }

    TestSupport::TempDir resources;
};

TEST_F(TableLoadTest, TheFolderAddressFollowsThePlatform) {
    // The expected address is a file URI ending in a slash, because table file names are appended
    // to it directly.
    std::string desktop = Net::Uri::FromLocalPath(resources.Path() / "StreamingAssets").ToString() + "/";
    EXPECT_EQ(TableLoad::DATA_PATH(), desktop);
    TableLoad::ResetForTests();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    EXPECT_EQ(TableLoad::DATA_PATH(), "jar:file://" + resources.Path().generic_string() + "!/assets/");
    TableLoad::ResetForTests();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(TableLoad::DATA_PATH().ends_with("/Raw/"));
}

TEST_F(TableLoadTest, ReadsATableFileAndSkipsRowsWhoseKeyIsTaken) {
    Put("ThemeTable.bytes", Themes({{1, "Theme_A"}, {1, "Theme_Again"}, {2, "Theme_B"}}));
    TableLoad& loader = Loader();
    loader.ThemeTable();
    EXPECT_EQ(loader.JobCount(), 0);  // the routine took the job at once
    ASSERT_TRUE(RunUntil([] { return Table::ThemeTable.Count() == 2; }));
    // The first row with a key wins. Unlike TableDataManager::ReadTableRows, which stops at a
    // repeated key, this reader goes on, so the row with id 2 after the repeat is stored and the
    // count is 2.
    EXPECT_EQ((*Table::ThemeTable.Find(1))->ThemeNameStringId, "Theme_A");
    EXPECT_TRUE(log.Contains("ThemeTable : Aleady Exist ID : 1"));
    EXPECT_TRUE(log.Contains("ThemeTable Complete : 2, "));
}

TEST_F(TableLoadTest, AMissingFileIsReportedAndTheQueueGoesOn) {
    Put("ThemeTable.bytes", Themes({{7, "Theme_Seven"}}));
    TableLoad& loader = Loader();
    // Its file was never written, so the first job in the queue is the one that fails and the
    // theme job behind it must still run.
    loader.PlayerTable();
    loader.ThemeTable();
    ASSERT_TRUE(RunUntil([] { return Table::ThemeTable.Count() == 1; }));
    EXPECT_TRUE(log.Contains("File does not exist : " + TableLoad::DATA_PATH() + "PlayerTable.bytes, "));
    EXPECT_EQ(Table::PlayerTable.Count(), 0u);
    EXPECT_EQ(Table::ThemeTable.Count(), 1u);
}

TEST_F(TableLoadTest, AFailingJobDoesNotStopTheJobsAfterIt) {
    Put("ThemeTable.bytes", Themes({{3, "Theme_Three"}}));
    TableLoad& loader = Loader();
    // The file exists, so the transfer succeeds and the exception comes from the job's own
    // callback.
    loader.Enqueue(ReadJobData(TableLoad::DATA_PATH() + "ThemeTable.bytes",
                               [](TableReader&) { throw std::runtime_error("broken job"); }));
    loader.ThemeTable();
    ASSERT_TRUE(RunUntil([] { return Table::ThemeTable.Count() == 1; }));
    EXPECT_TRUE(log.Contains("broken job"));
    EXPECT_EQ(loader.JobCount(), 0);
    // A job queued once the reading routine has ended starts a new one.
    Table::ClearForTests();
    // Thirty frames of a tenth of a second give the routine three simulated seconds to end. The
    // tables were emptied first, so a count of 1 can only come from the new job.
    Tick(30, 0.1f);
    loader.ThemeTable();
    EXPECT_TRUE(RunUntil([] { return Table::ThemeTable.Count() == 1; }));
}

TEST_F(TableLoadTest, TheTableManagerAddsTheLoaderOnceAndFindsNoJobs) {
    Engine::Ref<Content::TableDataManager> manager = Content::TableDataManager::Instance();
    // No table has been loaded at this point: with no jobs waiting, the manager already counts as
    // loaded.
    EXPECT_TRUE(manager->IsLoadedTableData());
    Engine::Ref<TableLoad> loader = manager->GetTableLoadInstance();
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->GetGameObject(), manager->GetGameObject());
    EXPECT_EQ(manager->GetTableLoadInstance().Get(), loader.Get());
    EXPECT_EQ(manager->GetGameObject()->GetComponents<TableLoad>().size(), 1u);
    EXPECT_EQ(manager->GetTextFromMultilinual(1), "");
}

}  // namespace
