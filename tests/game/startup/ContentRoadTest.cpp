// The whole content road over the sample content the build packed (build/<preset>/content-tree and the
// shipped bundles in the build's resources), read over HTTP from a loopback server and through the file://
// address the build's settings name.
#include <gtest/gtest.h>

#include "game/coloring/voxel/VoxelColoringObject.h"
#include "game/data/Table.h"
#include "game/startup/PatchManager.h"
#include "platform/bundles/BundleCache.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Template.h"
#include "platform/mvvm/ProgressTask.h"
#include "tests/game/startup/PatchFixture.h"

namespace StartupTests {
namespace {

using Patch::PatchManager;

// Swaps the base fixture's temporary tree for the content the build packed. The base constructor
// has already run by then and pointed BaseCdnUri at the loopback server, so the order of the calls
// in this constructor decides which settings a test sees.
class ContentRoadTest : public PatchFixture {
protected:
    ContentRoadTest() {
        // The build's resources: its settings, and the bundles it ships.
        Engine::Resources::SetRoot(TestSupport::BuildDir() / "app" / "resources");
        // Comes after SetRoot so that the build's settings are the ones read. It replaces the
        // loopback address set by the base constructor; the offline test relies on that, and the
        // HTTP tests set the address again.
        Engine::Settings::Reload();
        server.ServeDirectory(TestSupport::BuildDir() / "content-tree");
    }

    // Runs one manager routine as a progress task on the game client and waits for its end. The
    // lambda holds its own reference to the manager while the task runs. A failed ASSERT leaves
    // only this helper, not the calling test.
    void RunStep(Engine::Routine (PatchManager::*step)(PatchManager::Promise)) {
        Engine::Ref<PatchManager> manager = PatchManager::Instance();
        Mvvm::ProgressTask<float> task(
            [manager, step](PatchManager::Promise p) { return (*manager.Get().*step)(p); });
        task.Start(*Content::Game::BrimlowGameClient::Instance());
        ASSERT_TRUE(RunUntil([&] { return task.IsDone(); }));
        ASSERT_FALSE(task.Exception()) << task.ErrorMessage();
    }

    /// Start-up's content steps, then the tables.
    void RunStartupRoad() {
        // The order matters: the manifest step needs the downloaded description, the bundle step
        // needs the manifest, and the tables are read out of the bundle fetched last.
        PatchManager::Instance()->Initialize(PatchManager::PatchServerType::Live);
        RunStep(&PatchManager::DownloadPatchInfo);
        RunStep(&PatchManager::DownloadManifest);
        RunStep(&PatchManager::DownloadNecessaryBundles);
        Engine::Ref<Content::TableDataManager> tables = Content::TableDataManager::Instance();
        Engine::Coroutine loading = tables->StartCoroutine(tables->LoadTableData());
        // The end of the coroutine says only that loading stopped, not that it succeeded. The row
        // counts in ExpectSampleContentLoads show whether the tables arrived.
        ASSERT_TRUE(RunUntil([&] { return !loading.IsRunning(); }));
    }

    template <class A>
    std::shared_ptr<A> Load(const std::string& path) {
        auto resources = Content::Game::BrimlowGameClient::Instance()->BundleResources();
        // EXPECT is used because ASSERT returns without a value and so compiles only in void
        // functions. A failure is recorded and the caller receives null, which it has to check.
        EXPECT_TRUE(resources);
        if (!resources)
            return nullptr;
        auto load = resources->LoadAssetAsync<A>(path);
        EXPECT_TRUE(RunUntil([&] { return load.IsDone(); }));
        EXPECT_FALSE(load.Exception()) << load.ErrorMessage();
        return load.Exception() ? nullptr : load.Result();
    }

    void ExpectSampleContentLoads() {
        // These are the row counts of the packed sample tables, so adding or removing a sample row
        // means changing the numbers here.
        EXPECT_EQ(Table::DioramaTable.Count(), 3u);
        EXPECT_EQ(Table::ColoringObjectTable.Count(), 11u);
        EXPECT_EQ(Table::ItemTable.Count(), 3u);
        auto terms = Load<Engine::TextAsset>(
            "DynamicAssets/Bundle000_Table/LocalizationTable/BrimlowDioramaStringTable.txt");
        ASSERT_TRUE(terms);
        EXPECT_NE(terms->Text().find("Diorama_100033_Healing"), std::string::npos);
        auto cube = Load<Engine::Template>("DynamicAssets/Bundle100033_ColoringObject/Cube4.json");
        ASSERT_TRUE(cube);
        // Instantiating goes beyond loading: it shows that the template's data yields a live
        // object carrying the coloring component.
        Engine::GameObject* object = Engine::Instantiate(cube);
        ASSERT_TRUE(object);
        EXPECT_TRUE(object->GetComponent<VoxelColoringObject>());
    }
};

TEST_F(ContentRoadTest, TheSampleContentComesOverHttpAndTheShippedBundleStaysLocal) {
    // Must precede RunStartupRoad, whose Initialize call works from the configured address.
    Engine::Settings::Set("BaseCdnUri", server.BaseUrl() + "/Brimlow");
    RunStartupRoad();
    ExpectSampleContentLoads();
    EXPECT_EQ(server.CountRequests("/Brimlow/Live/AOS_GPS/PatchInfo.json"), 1);
    EXPECT_EQ(server.CountRequests("/Brimlow/Live/AOS_GPS/1/manifest.dat"), 1);
    // The bundle is needed by the download step, the table load and the localization text, yet is
    // fetched once.
    EXPECT_EQ(server.CountRequests("/Brimlow/Live/AOS_GPS/1/table.bundle"), 1);
    // The tutorial diorama's objects ship with the application.
    EXPECT_EQ(server.CountRequests("/Brimlow/Live/AOS_GPS/1/bundle100033_coloringobject.bundle"), 0);

    // Another diorama's objects come from the server the first time they are needed.
    auto house = Load<Engine::Template>("DynamicAssets/Bundle100034_ColoringObject/House.json");
    EXPECT_TRUE(house);
    EXPECT_EQ(server.CountRequests("/Brimlow/Live/AOS_GPS/1/bundle100034_coloringobject.bundle"), 1);
}

// A held scene passes through two stages: loaded but absent from the scene manager, then present
// after activation is allowed.
TEST_F(ContentRoadTest, ADioramaSceneLoadsFromItsBundleWithActivationHeld) {
    Engine::Settings::Set("BaseCdnUri", server.BaseUrl() + "/Brimlow");
    RunStartupRoad();
    auto client = Content::Game::BrimlowGameClient::Instance();
    Mvvm::SceneLoadingResult result = client->LoadSceneAsyncFromBundle(
        "DynamicAssets/Bundle100034_Diorama/Diorama100034.json", Engine::LoadSceneMode::Additive);
    // Waiting also for IsDone ends the wait when the load fails early; the next assertion then
    // reports the error.
    ASSERT_TRUE(RunUntil([&] {
        return result.State() == Mvvm::LoadState::SceneActivationReady || result.IsDone();
    })) << result.ErrorMessage();
    ASSERT_FALSE(result.Exception()) << result.ErrorMessage();
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Diorama100034"));
    // Without this release the load would stay at SceneActivationReady and the next wait would not
    // succeed.
    result.SetAllowSceneActivation(true);
    ASSERT_TRUE(RunUntil([&] { return result.IsDone(); }));
    ASSERT_FALSE(result.Exception()) << result.ErrorMessage();
    ASSERT_TRUE(result.Result().Get());
    EXPECT_EQ(result.Result().Get()->Name(), "Diorama100034");
    EXPECT_EQ(server.CountRequests("/Brimlow/Live/AOS_GPS/1/bundle100034_diorama.bundle"), 1);
}

TEST_F(ContentRoadTest, TheBuildsSettingsReadTheTreeOfflineThroughFileAddresses) {
    EXPECT_TRUE(Engine::Settings::GetString("BaseCdnUri").starts_with("file://"));
    RunStartupRoad();
    ExpectSampleContentLoads();
    // The loopback server is running here too, so an empty request list proves that no step fell
    // back to HTTP.
    EXPECT_TRUE(server.Requests().empty());
    // Read from the tree, the table bundle went through the checked download into the cache.
    auto manifest = PatchManager::Instance()->Manifest();
    ASSERT_TRUE(manifest);
    EXPECT_TRUE(Bundles::BundleCache::Default().IsCached(*manifest->GetBundleInfo("table")));
}

}  // namespace
}  // namespace StartupTests
