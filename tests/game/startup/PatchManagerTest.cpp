/*
 * Drives the patch manager through start-up against a loopback server: Initialize, patch
 * description, manifest, table bundle, and later the bundles of one diorama. WritePatchInfo and
 * WriteContent prepare the server's tree, and Run executes one routine as a progress task and
 * returns it, so tests can inspect success and failure alike. Results are judged by request
 * counts, cache contents, log texts and reported progress. The manager keeps its description and
 * manifest between runs, so a test that changes the tree must run the affected steps again.
 */
#include "game/startup/PatchManager.h"

#include <gtest/gtest.h>

#include "game/data/DioramaGameData.h"
#include "game/data/DioramaTable.h"
#include "game/startup/NotFoundCurrentAppVersionAvailableManifestException.h"
#include "game/startup/VersionInfo.h"
#include "game/startup/WebHTTPErrorException.h"
#include "platform/base/Files.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleUtil.h"
#include "platform/bundles/NotSupportedException.h"
#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"
#include "platform/mvvm/ProgressTask.h"
#include "tests/game/startup/PatchFixture.h"
#include "tools/contentpack/TableCompiler.h"

namespace StartupTests {
namespace {

using Fault = TestSupport::LoopbackHttpServer::Fault;
using Patch::PatchManager;
using Type = PatchManager::PatchServerType;

// The fixture runs as version 1.2.7, so the argument is the manifest version the manager will
// select; the 1.3.0 entry is only the newer neighbour. The text is pasted in without JSON escaping
// and must therefore not contain quotes or backslashes.
std::string PatchInfoListing(const std::string& manifestVersion) {
    return R"({"LastVersionStoreDownloadAvailable": false, "VersionInfos": [{"AppVersion": "1.3.0", "ManifestVersion": "13"},
        {"AppVersion": "1.2.7", "ManifestVersion": ")" +
           manifestVersion + R"("}]})";
}

class PatchManagerTest : public PatchFixture {
protected:
    /// The sample tables in a table bundle, and a diorama's two bundles, listed by manifest "12".
    void WriteContent(const std::string& version = "12") {
        // The tables are compiled from the source tree's JSON, so the bundle holds real data that
        // LoadTableData can read later.
        std::vector<ContentPack::BundleAsset> tables;
        for (std::string_view name : ContentPack::TableCompiler::TableNames()) {
            auto json = Base::Files::ReadText(TestSupport::SourceDir() / "content/tables" /
                                              (std::string(name) + ".json"));
            std::string error;
            auto compiled = ContentPack::TableCompiler::Compile(name, *json, error);
            // Inside this void helper a failure returns early, so the bundles and the manifest are
            // then not written.
            ASSERT_TRUE(compiled) << error;
            tables.push_back(
                {"DynamicAssets/Bundle000_Table/DataTable/" + std::string(name) + ".bytes", compiled->bytes});
        }
        table = AddBundle(version, "table", std::move(tables));
        scene = AddBundle(version, "bundle100034_diorama",
                          {{"DynamicAssets/Bundle100034_Diorama/Diorama100034.json",
                            Bytes(R"({"scene": "D", "objects": []})")}});
        // Random bytes are enough here: the tests in this class download this bundle but do not
        // load the asset from it.
        objects = AddBundle(version, "bundle100034_coloringobject",
                            {{"DynamicAssets/Bundle100034_ColoringObject/House.json", Noise(3000)}});
        // Lists exactly the three bundles above; a name outside this list counts as missing in the
        // diorama test.
        manifest = WriteManifest(version, {table, scene, objects});
    }

    PatchManager& Manager() { return *PatchManager::Instance(); }

    /// Runs one of the manager's routines as start-up does: a progress task on the game client.
    Mvvm::ProgressTask<float> Run(Engine::Routine (PatchManager::*step)(PatchManager::Promise)) {
        Engine::Ref<PatchManager> manager = PatchManager::Instance();
        Mvvm::ProgressTask<float> task(
            [manager, step](PatchManager::Promise promise) { return (*manager.Get().*step)(promise); });
        // Values are appended across runs, so a test that checks the progress of one later step
        // clears the vector first.
        task.OnProgressUpdate([this](const float& p) { progress.push_back(p); });
        task.Start(*Content::Game::BrimlowGameClient::Instance());
        // EXPECT, because the function returns a value and ASSERT needs a void one. A task that
        // ended with an exception does not fail here; judging that is left to the caller.
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task;
    }

    /// Initialise, patch description and manifest, as start-up runs them.
    void RunUpToTheManifest() {
        // Initialize comes first because it sets the server address that the later steps download
        // from.
        Manager().Initialize(Type::Live);
        auto info = Run(&PatchManager::DownloadPatchInfo);
        ASSERT_FALSE(info.Exception()) << info.ErrorMessage();
        auto step = Run(&PatchManager::DownloadManifest);
        ASSERT_FALSE(step.Exception()) << step.ErrorMessage();
    }

    // Builds the row by hand, so the test does not depend on the tables having been loaded. The
    // bundle name is given in mixed case while the manifest lists it in lower case, and the
    // download test shows that the two still match.
    std::shared_ptr<Content::GameData::DioramaGameData> Diorama(const std::string& bundleName) {
        auto row = std::make_shared<DioramaTable>();
        row->Id = 100034;
        row->SceneFilePath = "DynamicAssets/Bundle100034_Diorama/Diorama100034.json";
        row->ColoringObjectAssetBundleName = bundleName;
        return std::make_shared<Content::GameData::DioramaGameData>(row);
    }

    // Describe the version written last: after WriteContent("14") they no longer refer to version
    // 12.
    Bundles::BundleInfo table, scene, objects;
    std::shared_ptr<const Bundles::BundleManifest> manifest;
    std::vector<float> progress;
    Bundles::BundleCache cache = Bundles::BundleCache::Default();
};

// The relative address is the server type's name followed by a platform directory. Android, Linux
// and Windows share AOS_GPS, while iPhone and OSX share iOS_AAS. Type None contributes an empty
// name, which leaves the leading slash in "/AOS_GPS".
TEST_F(PatchManagerTest, VersionTextAndRelativeAddresses) {
    EXPECT_EQ(Content::Startup::VersionInfo::ToSting(), "1.2.7 (727) r3959");
    struct Case {
        Type type;
        Engine::RuntimePlatform platform;
        const char* relative;
    } cases[] = {
        {Type::Live, Engine::RuntimePlatform::Android, "Live/AOS_GPS"},
        {Type::Live, Engine::RuntimePlatform::LinuxPlayer, "Live/AOS_GPS"},
        {Type::None, Engine::RuntimePlatform::Android, "/AOS_GPS"},
        {Type::Dev, Engine::RuntimePlatform::WindowsPlayer, "Dev/AOS_GPS"},
        {Type::LiveTest, Engine::RuntimePlatform::IPhonePlayer, "LiveTest/iOS_AAS"},
        {Type::KestruneQA, Engine::RuntimePlatform::OSXPlayer, "KestruneQA/iOS_AAS"},
        {Type::InternalQA, Engine::RuntimePlatform::LinuxPlayer, "InternalQA/AOS_GPS"},
    };
    for (const Case& c : cases) {
        // Changes a process-wide value; the base fixture's destructor sets it back.
        Engine::Application::SetPlatform(c.platform);
        EXPECT_EQ(PatchManager::GetPatchServerBaseRelativeURI(c.type), c.relative);
    }
}

TEST_F(PatchManagerTest, TheStartupRoadFetchesDescriptionManifestAndTableBundle) {
    WritePatchInfo(PatchInfoListing("12"));
    WriteContent();
    // Before Initialize and a description there is no version to show and no base address, and
    // both are reported without an exception.
    EXPECT_EQ(Manager().AssetBundleManifestVersion(), "");
    EXPECT_FALSE(Manager().GetBundleBaseUri());
    Manager().Initialize(Type::Live);
    EXPECT_TRUE(log.Contains("PatchServerType : Live"));

    auto info = Run(&PatchManager::DownloadPatchInfo);
    ASSERT_FALSE(info.Exception()) << info.ErrorMessage();
    // The complete sequence is compared, so an additional intermediate report would fail the test.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 1.0f}));
    ASSERT_TRUE(Manager().DownloadedPatchInfo());
    EXPECT_TRUE(log.Contains("PatchInfo downloads success"));
    EXPECT_EQ(Manager().AssetBundleManifestVersion(), "12");
    ASSERT_TRUE(Manager().GetBundleBaseUri());
    // The base address ends in a slash because a bundle's file name is appended to it directly.
    EXPECT_EQ(Manager().GetBundleBaseUri().Value().ToString(),
              server.BaseUrl() + "/Brimlow/Live/AOS_GPS/12/");

    auto step = Run(&PatchManager::DownloadManifest);
    ASSERT_FALSE(step.Exception()) << step.ErrorMessage();
    EXPECT_EQ(server.CountRequests(MarketPath("12/manifest.dat")), 1);
    EXPECT_TRUE(log.Contains("downloadsManifest  success"));
    ASSERT_TRUE(Manager().Manifest());
    // The manifest step does more than store a file: it installs the bundle source on the game
    // client, and the tables are read through that source below.
    auto resources = Content::Game::BrimlowGameClient::Instance()->BundleResources();
    ASSERT_TRUE(resources);
    EXPECT_EQ(resources->Manifest()->Version(), "12");

    auto bundles = Run(&PatchManager::DownloadNecessaryBundles);
    ASSERT_FALSE(bundles.Exception()) << bundles.ErrorMessage();
    EXPECT_TRUE(cache.IsCached(table));
    // Only the table bundle is fetched at start-up; the diorama's bundles wait until
    // DownloadDioramaContent asks for them.
    EXPECT_FALSE(cache.IsCached(scene));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);

    // The tables now load from the cached table bundle through the installed source.
    Engine::Ref<Content::TableDataManager> tables = Content::TableDataManager::Instance();
    Engine::Coroutine loading = tables->StartCoroutine(tables->LoadTableData());
    ASSERT_TRUE(RunUntil([&] { return !loading.IsRunning(); }));
    EXPECT_TRUE(tables->GetDioramaTableRow(100033));
    EXPECT_TRUE(tables->GetColoringObjectTable(103301));
    // Still one request after the tables were loaded, so the load read the cached copy.
    EXPECT_EQ(server.CountRequests(MarketPath("12/table.bundle")), 1);
}

TEST_F(PatchManagerTest, AStoredManifestOfTheSameVersionIsUsedWithoutARequest) {
    WritePatchInfo(PatchInfoListing("12"));
    WriteContent();
    RunUpToTheManifest();
    // Discards the values of the first pass so that the check below sees only the second manifest
    // step.
    progress.clear();
    auto again = Run(&PatchManager::DownloadManifest);
    ASSERT_FALSE(again.Exception());
    EXPECT_EQ(server.CountRequests(MarketPath("12/manifest.dat")), 1);
    // With a stored manifest of the right version the step succeeds without a single progress
    // report, so a caller cannot count on receiving 1.0.
    EXPECT_TRUE(progress.empty());

    // A newer content version replaces it, keeping the old one as ".bak".
    WriteContent("14");
    WritePatchInfo(PatchInfoListing("14"));
    // The manager still holds the old description, which names version 12. Without this run the
    // manifest step would see no change.
    auto info = Run(&PatchManager::DownloadPatchInfo);
    ASSERT_FALSE(info.Exception());
    auto newer = Run(&PatchManager::DownloadManifest);
    ASSERT_FALSE(newer.Exception()) << newer.ErrorMessage();
    EXPECT_EQ(server.CountRequests(MarketPath("14/manifest.dat")), 1);
    EXPECT_EQ(Manager().Manifest()->Version(), "14");
    // The client's bundle source must move along with the manager's manifest; otherwise assets
    // would still be looked up in version 12.
    EXPECT_EQ(Content::Game::BrimlowGameClient::Instance()->BundleResources()->Manifest()->Version(), "14");
    auto backup = Base::Files::ReadText(Bundles::BundleUtil::GetStorableDirectory() / "manifest.dat.bak");
    ASSERT_TRUE(backup);
    // The stored manifest is readable JSON text, so the backup can be identified by its version
    // field.
    EXPECT_NE(backup->find("\"version\": \"12\""), std::string::npos);
}

// Three different failures are told apart: no description yet, a description without the running
// version, and a listed version that cannot be used in an address.
TEST_F(PatchManagerTest, TheManifestStepNeedsAUsableManifestVersion) {
    WriteContent();
    Manager().Initialize(Type::Live);
    auto without = Run(&PatchManager::DownloadManifest);
    ASSERT_TRUE(without.Exception());
    EXPECT_EQ(without.ErrorMessage(), "this.downloadedPatchInfo == null");

    // The entries lie on both sides of 1.2.7 but do not name it. The manager does not fall back to
    // a neighbour and reports its own exception type.
    WritePatchInfo(
        R"({"VersionInfos": [{"AppVersion": "1.3.0", "ManifestVersion": "13"}, {"AppVersion": "1.2.0", "ManifestVersion": "12"}]})");
    ASSERT_FALSE(Run(&PatchManager::DownloadPatchInfo).Exception());
    auto unlisted = Run(&PatchManager::DownloadManifest);
    EXPECT_TRUE(unlisted.ExceptionAs<Patch::NotFoundCurrentAppVersionAvailableManifestException>());
    EXPECT_EQ(unlisted.ErrorMessage(), "currentAppVersionAvailableManifest is null");

    // The manifest version becomes one directory of the address. Values that would climb up, add a
    // level, hide dots behind percent encoding, start a query or mean the same directory are
    // refused.
    for (const char* unsafe : {"../12", "12/13", "%2e%2e", "12?x", "."}) {
        SCOPED_TRACE(unsafe);
        WritePatchInfo(PatchInfoListing(unsafe));
        ASSERT_FALSE(Run(&PatchManager::DownloadPatchInfo).Exception());
        // Comparing the count before and after shows that the refusal happens before anything is
        // sent.
        int before = static_cast<int>(server.Requests().size());
        auto refused = Run(&PatchManager::DownloadManifest);
        EXPECT_TRUE(refused.Exception());
        // The running version was found this time, so the error must not be the one for an
        // unlisted version.
        EXPECT_FALSE(refused.ExceptionAs<Patch::NotFoundCurrentAppVersionAvailableManifestException>());
        EXPECT_EQ(static_cast<int>(server.Requests().size()), before);
        EXPECT_FALSE(Manager().GetBundleBaseUri());
    }
}

TEST_F(PatchManagerTest, APatchInfoFailureFailsTheStepAndKeepsTheDescription) {
    WritePatchInfo(PatchInfoListing("12"));
    Manager().Initialize(Type::Live);
    ASSERT_FALSE(Run(&PatchManager::DownloadPatchInfo).Exception());
    auto kept = Manager().DownloadedPatchInfo();
    server.SetFault(MarketPath("PatchInfo.json"), Fault::Status, 404);
    auto failed = Run(&PatchManager::DownloadPatchInfo);
    auto http = failed.ExceptionAs<Patch::WebHTTPErrorException>();
    ASSERT_TRUE(http);
    EXPECT_EQ(http->ResponseCode(), 404);
    // Pointers are compared, so the description must be the very same object and not an equal one
    // parsed again.
    EXPECT_EQ(Manager().DownloadedPatchInfo(), kept);
    EXPECT_TRUE(log.Contains("Downloads PatchInfo failure.Error:"));
}

// Initialize does not throw for a refused address. It leaves the downloader null, and the error
// appears when the first step runs.
TEST_F(PatchManagerTest, AnAddressThatIsNotAllowedLeavesNoDownloaderAndTheStepsFail) {
    Engine::Settings::Set("BaseCdnUri", "ftp://cdn.example/Brimlow");
    Manager().Initialize(Type::Live);
    EXPECT_FALSE(Manager().Downloader());
    auto failed = Run(&PatchManager::DownloadPatchInfo);
    auto refused = failed.ExceptionAs<Bundles::NotSupportedException>();
    ASSERT_TRUE(refused);
    // The message contains the complete address, with "Live/AOS_GPS" already appended to the
    // configured base.
    EXPECT_EQ(std::string(refused->what()), "Invalid uri:ftp://cdn.example/Brimlow/Live/AOS_GPS");
}

TEST_F(PatchManagerTest, TheTableBundleStepSkipsACachedBundleAndFailsOnAFailedDownload) {
    WritePatchInfo(PatchInfoListing("12"));
    WriteContent();
    RunUpToTheManifest();
    // The bundle arrives, but its digest does not match, so the step has to fail and nothing may
    // enter the cache.
    server.SetFault(MarketPath("12/table.bundle"), Fault::WrongDigest);
    auto failed = Run(&PatchManager::DownloadNecessaryBundles);
    EXPECT_TRUE(failed.Exception());
    EXPECT_TRUE(log.Contains("Downloads AssetBundle failure.Error:"));
    EXPECT_FALSE(cache.IsCached(table));

    server.ClearFaults();
    // The same step works once the fault is gone: a failed download leaves nothing behind that
    // blocks another attempt.
    ASSERT_FALSE(Run(&PatchManager::DownloadNecessaryBundles).Exception());
    ASSERT_TRUE(cache.IsCached(table));
    // Taken as a baseline because the failed attempt and the successful one have both already been
    // counted.
    int requests = server.CountRequests(MarketPath("12/table.bundle"));
    progress.clear();
    ASSERT_FALSE(Run(&PatchManager::DownloadNecessaryBundles).Exception());
    EXPECT_TRUE(log.Contains("Already downloaded NecessaryBundles"));
    // A cached bundle reports completion once, without the 0.0 that begins the description
    // download.
    EXPECT_EQ(progress, std::vector<float>{1.0f});
    EXPECT_EQ(server.CountRequests(MarketPath("12/table.bundle")), requests);
}

TEST_F(PatchManagerTest, DioramaContentDownloadsItsTwoBundles) {
    WritePatchInfo(PatchInfoListing("12"));
    WriteContent();
    // Without a manifest there is no task at all, so the returned value itself must be tested
    // before it is used.
    EXPECT_FALSE(Manager().DownloadDioramaContent(Diorama("Bundle100034_ColoringObject")));
    RunUpToTheManifest();

    auto missing = Manager().DownloadDioramaContent(Diorama("Bundle999_ColoringObject"));
    ASSERT_TRUE(missing);
    // A bundle the manifest does not list gives a task that is already finished with false and not
    // a failed one; a caller has to look at Result.
    ASSERT_TRUE(missing.IsDone());
    EXPECT_FALSE(missing.Result());

    auto download = Manager().DownloadDioramaContent(Diorama("Bundle100034_ColoringObject"));
    ASSERT_TRUE(download);
    EXPECT_TRUE(download.IsCancellable());
    ASSERT_TRUE(RunUntil([&] { return download.IsDone(); }));
    ASSERT_FALSE(download.Exception()) << download.ErrorMessage();
    EXPECT_TRUE(download.Result());
    EXPECT_TRUE(cache.IsCached(scene));
    EXPECT_TRUE(cache.IsCached(objects));

    auto cached = Manager().DownloadDioramaContent(Diorama("Bundle100034_ColoringObject"));
    // Even with both bundles cached the task is not finished on return and completes on the next
    // tick, so callers can attach to it in the same way as to a real download.
    EXPECT_FALSE(cached.IsDone());
    Tick();
    ASSERT_TRUE(cached.IsDone());
    EXPECT_TRUE(cached.Result());
    EXPECT_EQ(server.CountRequests(MarketPath("12/bundle100034_diorama.bundle")), 1);
}

TEST_F(PatchManagerTest, TheManifestVersionShownNamesTheServerTypeOutsideLive) {
    WritePatchInfo(PatchInfoListing("12"));
    // WritePatchInfo writes only to the Live tree, so the description is copied to where a Dev
    // server is read.
    std::filesystem::create_directories(root / "Brimlow/Dev/AOS_GPS");
    std::filesystem::copy_file(Market() / "PatchInfo.json", root / "Brimlow/Dev/AOS_GPS/PatchInfo.json");
    Manager().Initialize(Type::Dev);
    ASSERT_FALSE(Run(&PatchManager::DownloadPatchInfo).Exception());
    // Outside Live the shown version carries the server type as a prefix, "Dev_12"; the Live test
    // above gets plain "12".
    EXPECT_EQ(Manager().AssetBundleManifestVersion(), "Dev_12");
}

}  // namespace
}  // namespace StartupTests
