/*
 * Runs the downloader against a loopback HTTP server whose content the fixture publishes in a
 * market folder. Download tests publish patch info, a manifest or bundles, start the asynchronous
 * call, pump the loop until its result is done, then compare that result with the server's request
 * log, the storable directory and the bundle cache. Faults are set on the server by path before
 * the download starts, so one file can fail while another stalls. The cache and the storable
 * directory persist within a test, which lets a second download meet what the first one left.
 */
#include "game/startup/WebContentDownloader.h"

#include <gtest/gtest.h>

#include "game/startup/WebHTTPErrorException.h"
#include "game/startup/WebNetworkErrorException.h"
#include "platform/base/Files.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleUtil.h"
#include "platform/bundles/NotSupportedException.h"
#include "platform/engine/Application.h"
#include "platform/net/HttpClient.h"
#include "tests/game/startup/PatchFixture.h"

namespace StartupTests {
namespace {

using Fault = TestSupport::LoopbackHttpServer::Fault;
using Patch::WebContentDownloader;

// The manifest version here matches the "12" folder under which the tests publish manifests and
// bundles. Transport failure cases serve this same good text, so there the error cannot come from
// the content.
constexpr const char* ValidPatchInfo =
    R"({"LastVersionStoreDownloadAvailable": false, "VersionInfos": [{"AppVersion": "1.2.7", "ManifestVersion": "12"}]})";

/// A downloader that shows its address joining.
class JoiningDownloader : public WebContentDownloader {
public:
    using WebContentDownloader::GetAbsolutePath;
    using WebContentDownloader::GetAbsoluteUri;
    using WebContentDownloader::WebContentDownloader;
};

class WebContentDownloaderTest : public PatchFixture {
protected:
    // Patch info is read from the market root, manifests and bundles from its "12" folder. Several
    // tests drop the returned pointer in the statement that starts the download, so a running
    // download must not depend on the caller holding the downloader.
    std::shared_ptr<WebContentDownloader> Make(int maxTaskCount = 4, bool useCache = true) {
        return std::make_shared<WebContentDownloader>(HttpMarket(), HttpMarket() + "12", maxTaskCount,
                                                      useCache);
    }

    // A template because patch info, manifests, bundle downloads and download lists each come back
    // in a different result type. Callers assert the returned bool before they read the result.
    template <class R>
    bool Finish(const R& result) {
        return RunUntil([&] { return result.IsDone(); });
    }

    // A folder that does not exist sets ec and gives the end iterator, so the answer is an empty
    // list and not an exception. Directories are skipped: an empty folder left behind still counts
    // as nothing written.
    std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder) const {
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
             it != std::filesystem::recursive_directory_iterator(); ++it) {
            if (it->is_regular_file())
                files.push_back(it->path());
        }
        return files;
    }

    std::filesystem::path Storable() const { return Bundles::BundleUtil::GetStorableDirectory(); }
    // Initialised after the PatchFixture constructor has run, so the default cache is looked up in
    // the environment prepared there.
    Bundles::BundleCache cache = Bundles::BundleCache::Default();
};

TEST_F(WebContentDownloaderTest, BaseAddressesJoinWithOneSlashAndRefuseWhatIsNotAllowed) {
    auto downloader = std::make_shared<JoiningDownloader>(HttpMarket(), HttpMarket(), true);
    // The two addresses differ only in the final slash; joining must neither double it nor lose
    // it.
    auto withSlash = Net::Uri::Parse("https://cdn.example/Brimlow/Live/AOS_GPS/").Value();
    auto without = Net::Uri::Parse("https://cdn.example/Brimlow/Live/AOS_GPS").Value();
    EXPECT_EQ(downloader->GetAbsoluteUri(withSlash, "PatchInfo.json"),
              "https://cdn.example/Brimlow/Live/AOS_GPS/PatchInfo.json");
    EXPECT_EQ(downloader->GetAbsoluteUri(without, "PatchInfo.json"),
              downloader->GetAbsoluteUri(withSlash, "PatchInfo.json"));
    // The path form drops scheme and host but keeps the leading slash.
    EXPECT_EQ(downloader->GetAbsolutePath(without, "12/manifest.dat"),
              "/Brimlow/Live/AOS_GPS/12/manifest.dat");

    // Compared after each refusal: a rejected address must leave the earlier one in force, not a
    // half-set or empty one.
    const std::string before = downloader->BundleBaseUri().ToString();
    struct Case {
        std::string address;
        std::string message;
    } refused[] = {
        {"", "Invalid uri:null"},
        {"ftp://127.0.0.1/Brimlow", "Invalid uri:ftp://127.0.0.1/Brimlow"},
        {"jar:file:///app.apk!/assets/", "Invalid uri:jar:file:///app.apk!/assets/"},
        {"http://cdn.example/Brimlow", "Invalid uri:http://cdn.example/Brimlow"},
        {"file://other-host/tree", "Invalid uri:file://other-host/tree"},
        {"Brimlow/Live", "Invalid uri:Brimlow/Live"},
    };
    for (const Case& c : refused) {
        try {
            downloader->SetBundleBaseUri(c.address);
            // ADD_FAILURE does not leave the loop, so one wrongly accepted address does not hide
            // the results of the later cases.
            ADD_FAILURE() << "accepted " << c.address;
        } catch (const Bundles::NotSupportedException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(downloader->BundleBaseUri().ToString(), before);
    }
    // The accepted addresses go through the patch info setter, the refused ones through the bundle
    // setter.
    for (const char* allowed :
         {"https://cdn.example/Brimlow", "http://127.0.0.1:9/Brimlow", "file:///srv/Brimlow"})
        EXPECT_NO_THROW(downloader->SetPatchInfoBaseUri(allowed)) << allowed;
}

TEST_F(WebContentDownloaderTest, TaskCountBelowOneMeansTwiceTheProcessors) {
    auto downloader = Make();
    // With 4 processors the expected count is 8. The lower bound of 1 keeps the expectation usable
    // should the processor count be reported as 0.
    int expected = std::max(1, 2 * Engine::Application::ProcessorCount());
    for (int count : {0, -3}) {
        downloader->SetMaxTaskCount(count);
        EXPECT_EQ(downloader->MaxTaskCount(), expected);
    }
    // One is the smallest count taken literally; it must not fall into the automatic choice.
    downloader->SetMaxTaskCount(1);
    EXPECT_EQ(downloader->MaxTaskCount(), 1);
}

TEST_F(WebContentDownloaderTest, PatchInfoIsFetchedWithTheClockInTheQueryAndStored) {
    WritePatchInfo(ValidPatchInfo);
    auto result = Make()->DownloadPatchInfo("PatchInfo.json");
    ASSERT_TRUE(Finish(result));
    ASSERT_FALSE(result.Exception()) << result.ErrorMessage();
    ASSERT_TRUE(result.Result());
    EXPECT_EQ(result.Result()->CurrentManifestVersion(), "12");
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, MarketPath("PatchInfo.json"));
    // The query is the bare number of whole seconds, with no key. Integer division drops the
    // fraction: 5'900'000 microseconds give "5". The clock is read here after the download, so it
    // must still be in the second in which the request was built.
    EXPECT_EQ(requests[0].query, std::to_string(clock->UtcUnixMicroseconds() / 1'000'000));
    // The stored file is the server's text unchanged, not a re-serialised form of the parsed
    // object.
    EXPECT_EQ(Base::Files::ReadText(Storable() / "PatchInfo.json"), std::string(ValidPatchInfo));
}

TEST_F(WebContentDownloaderTest, PatchInfoFailuresArriveByKind) {
    // Other stands for an exception that is neither of the two web types, as when the body arrives
    // whole but does not parse.
    enum class Kind { Network, Http, Other };
    struct Case {
        const char* name;
        Fault fault;
        int status;
        std::string body;
        Kind kind;
    } cases[] = {
        {"not found", Fault::Status, 404, ValidPatchInfo, Kind::Http},
        {"server error", Fault::Status, 503, ValidPatchInfo, Kind::Http},
        {"dropped", Fault::Drop, 0, ValidPatchInfo, Kind::Network},
        {"cut short", Fault::ShortBody, 0, ValidPatchInfo, Kind::Network},
        {"not JSON", Fault::None, 0, "<html>maintenance</html>", Kind::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written again in each pass because the cases do not share one body.
        WritePatchInfo(c.body);
        // A fault stays set on its path until cleared. Without this the last case, which sets
        // none, would still meet the fault of the case before it.
        server.ClearFaults();
        if (c.fault != Fault::None)
            server.SetFault(MarketPath("PatchInfo.json"), c.fault, c.status);
        auto result = Make()->DownloadPatchInfo("PatchInfo.json");
        ASSERT_TRUE(Finish(result));
        ASSERT_TRUE(result.Exception());
        auto http = result.ExceptionAs<Patch::WebHTTPErrorException>();
        auto network = result.ExceptionAs<Patch::WebNetworkErrorException>();
        // Both types are checked in every case, so an error that arrives as the wrong kind fails
        // here even though some exception was raised.
        EXPECT_EQ(http.has_value(), c.kind == Kind::Http);
        EXPECT_EQ(network.has_value(), c.kind == Kind::Network);
        if (http)
            EXPECT_EQ(http->ResponseCode(), c.status);
        // Applies to the unparsable body too: text that arrived complete must still not be stored.
        EXPECT_FALSE(Base::Files::Exists(Storable() / "PatchInfo.json"));
    }
}

TEST_F(WebContentDownloaderTest, AStoredManifestIsKeptAsBakBeforeTheNewOneReplacesIt) {
    auto table = AddBundle("12", "table", {{"a/b.bytes", Bytes("rows")}});
    WriteManifest("12", {table});
    // One downloader serves both downloads, and the second finds the manifest that the first
    // stored.
    auto downloader = Make();
    auto first = downloader->DownloadManifest("manifest.dat");
    ASSERT_TRUE(Finish(first));
    ASSERT_FALSE(first.Exception()) << first.ErrorMessage();
    EXPECT_EQ(first.Result()->Version(), "12");
    EXPECT_FALSE(Base::Files::Exists(Storable() / "manifest.dat.bak"));
    // Read now because the second download replaces this file.
    auto firstText = Base::Files::ReadText(Storable() / "manifest.dat");

    auto other = AddBundle("12", "other", {{"c/d.bytes", Bytes("more")}});
    // The manifest grows from one bundle to two, so old and new text differ and the .bak
    // comparison can tell them apart.
    WriteManifest("12", {table, other});
    auto second = downloader->DownloadManifest("manifest.dat");
    ASSERT_TRUE(Finish(second));
    ASSERT_FALSE(second.Exception()) << second.ErrorMessage();
    EXPECT_EQ(second.Result()->GetAll().size(), 2u);
    EXPECT_EQ(Base::Files::ReadText(Storable() / "manifest.dat.bak"), firstText);
    EXPECT_EQ(Base::Files::ReadText(Storable() / "manifest.dat"),
              Base::Files::ReadText(Market() / "12" / "manifest.dat"));
}

TEST_F(WebContentDownloaderTest, AManifestWithAnUnsafeNameIsRefusedBeforeAnythingIsWritten) {
    auto table = AddBundle("12", "table", {{"a/b.bytes", Bytes("rows")}});
    WriteManifest("12", {table});
    // Each edit starts from a manifest that is valid apart from the one replaced field, so the
    // refusal can be put down to that field.
    std::string good = *Base::Files::ReadText(Market() / "12" / "manifest.dat");
    // The edits cover a climb to parent folders, an absolute path, a colon in a bundle name, a
    // version that carries path parts, and dots written as %2e, which a check on the raw text
    // alone would not see.
    const std::pair<std::string, std::string> edits[] = {
        {"\"filename\": \"table.bundle\"", "\"filename\": \"../../escape.bundle\""},
        {"\"filename\": \"table.bundle\"", "\"filename\": \"/etc/table.bundle\""},
        {"\"name\": \"table\"", "\"name\": \"ta:ble\""},
        {"\"version\": \"12\"", "\"version\": \"12/../..\""},
        {"\"filename\": \"table.bundle\"", "\"filename\": \"t%2e%2e/table.bundle\""},
    };
    for (const auto& [from, to] : edits) {
        SCOPED_TRACE(to);
        std::string bad = good;
        // Guards the edit itself: if the manifest were written with other spacing, find would
        // return npos and replace would throw out_of_range.
        ASSERT_NE(bad.find(from), std::string::npos);
        bad.replace(bad.find(from), from.size(), to);
        server.Put(MarketPath("12/manifest.dat"), bad);
        auto result = Make()->DownloadManifest("manifest.dat");
        ASSERT_TRUE(Finish(result));
        EXPECT_TRUE(result.Exception());
        // The manifest must arrive and be refused for its content; a lost connection would also
        // give an exception, but would prove nothing about names.
        EXPECT_FALSE(result.ExceptionAs<Patch::WebNetworkErrorException>());
        // The refused manifest itself may not be stored either, hence the check on the whole
        // directory.
        EXPECT_TRUE(FilesUnder(Storable()).empty());
    }
}

TEST_F(WebContentDownloaderTest, CachedBundlesCompleteOneFrameLaterWithoutRequests) {
    auto a = AddBundle("12", "a", {{"a/1.bytes", Noise(1000)}});
    auto first = Make()->DownloadBundles({a});
    ASSERT_TRUE(Finish(first));
    ASSERT_FALSE(first.Exception()) << first.ErrorMessage();
    ASSERT_TRUE(cache.IsCached(a));
    // Baseline taken after the first download, so that the second can be shown to add no request.
    int requests = static_cast<int>(server.Requests().size());

    auto again = Make()->DownloadBundles({a});
    // Even with nothing to fetch the result is not complete on return, so a caller still has time
    // to attach handlers. Exactly one frame later it is.
    EXPECT_FALSE(again.IsDone());
    Tick();
    ASSERT_TRUE(again.IsDone());
    EXPECT_TRUE(again.Result());
    EXPECT_EQ(again.Progress().TotalCount(), 0);  // no report: nothing was fetched
    EXPECT_EQ(static_cast<int>(server.Requests().size()), requests);
}

TEST_F(WebContentDownloaderTest, BundlesAreFetchedIntoTheCacheWithProgressAcrossFiles) {
    std::vector<Bundles::BundleInfo> bundles;
    // The seed i + 1 gives each bundle different bytes, so one file cannot pass for another.
    for (int i = 0; i < 5; ++i)
        bundles.push_back(
            AddBundle("12", "b" + std::to_string(i), {{"b/" + std::to_string(i), Noise(20'000, i + 1)}}));
    // A limit of one task makes the request order predictable, which the path comparison at the
    // end relies on.
    auto result = Make(1)->DownloadBundles(bundles);
    std::vector<int> counts;
    result.OnProgress([&](const Patch::Progress& p) { counts.push_back(p.CompletedCount()); });
    ASSERT_TRUE(Finish(result));
    ASSERT_FALSE(result.Exception()) << result.ErrorMessage();
    EXPECT_TRUE(result.Result());
    for (const auto& info : bundles)
        EXPECT_TRUE(cache.IsCached(info)) << info.name;
    std::int64_t total = 0;
    for (const auto& info : bundles)
        total += info.fileSize;
    EXPECT_EQ(result.Progress().TotalCount(), 5);
    EXPECT_EQ(result.Progress().CompletedCount(), 5);
    EXPECT_EQ(result.Progress().TotalSize(), total);
    EXPECT_EQ(result.Progress().CompletedSize(), total);
    // Completed counts may repeat, as in 0, 0, 1, 1, 2, but may never go back.
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    // One request at a time, in order.
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(requests[i].path, MarketPath("12/b" + std::to_string(i) + ".bundle"));
}

TEST_F(WebContentDownloaderTest, AFailingBundleFailsAtOnceAbortsTheRestAndIsNeverCached) {
    enum class Kind { Network, Http, Other };
    struct Case {
        const char* name;
        Fault fault;
        int status;
        Kind kind;
    } cases[] = {
        {"wrong digest", Fault::WrongDigest, 0, Kind::Other},
        {"wrong size", Fault::WrongSize, 0, Kind::Other},
        {"cut short", Fault::ShortBody, 0, Kind::Network},
        {"dropped", Fault::Drop, 0, Kind::Network},
        {"forbidden", Fault::Status, 403, Kind::Http},
    };
    // Both bundles are shared by all the cases. That works because no case may leave either of
    // them cached; a cached bundle would not be requested again.
    auto stalled = AddBundle("12", "stalled", {{"s/1", Noise(200'000, 7)}});
    auto broken = AddBundle("12", "broken", {{"b/1", Noise(30'000, 8)}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearFaults();
        // The stalled request does not finish by itself, so the whole result can complete only if
        // the failure of the other bundle ends it.
        server.SetFault(MarketPath("12/stalled.bundle"), Fault::Stall);
        server.SetFault(MarketPath("12/broken.bundle"), c.fault, c.status);
        // More than one task is needed: with a limit of one, the stalled bundle would hold the
        // only slot and the broken one would never start.
        auto result = Make(4)->DownloadBundles({stalled, broken});
        ASSERT_TRUE(Finish(result));
        ASSERT_TRUE(result.Exception());
        EXPECT_EQ(result.ExceptionAs<Patch::WebNetworkErrorException>().has_value(), c.kind == Kind::Network);
        auto http = result.ExceptionAs<Patch::WebHTTPErrorException>();
        EXPECT_EQ(http.has_value(), c.kind == Kind::Http);
        if (http)
            EXPECT_EQ(http->ResponseCode(), c.status);
        // The stalled request went with the failure, and nothing of either bundle stays.
        EXPECT_EQ(Net::HttpClient::Instance().RunningCount(), 0u);
        EXPECT_FALSE(cache.IsCached(broken));
        EXPECT_FALSE(cache.IsCached(stalled));
        // Looks at files of any name under the cache root, so a partial or temporary file would be
        // noticed too.
        EXPECT_TRUE(FilesUnder(cache.Root()).empty());
        EXPECT_TRUE(log.Contains("Downloads AssetBundle 'broken' failure from the address '" + HttpMarket() +
                                 "12/broken.bundle'.Reason:"));
    }
}

TEST_F(WebContentDownloaderTest, CancellingAbortsTheRequestsInFlight) {
    auto stalled = AddBundle("12", "stalled", {{"s/1", Noise(200'000, 7)}});
    server.SetFault(MarketPath("12/stalled.bundle"), Fault::Stall);
    auto result = Make()->DownloadBundles({stalled});
    // Waits for a request to be under way; cancelling earlier would not show that a running one is
    // aborted.
    ASSERT_TRUE(RunUntil([&] { return Net::HttpClient::Instance().RunningCount() > 0; }));
    EXPECT_TRUE(result.Cancel());
    // Cancel returning true is not taken as the end: the loop is pumped until the result reports
    // done.
    ASSERT_TRUE(Finish(result));
    EXPECT_TRUE(result.IsCancelled());
    EXPECT_EQ(Net::HttpClient::Instance().RunningCount(), 0u);
    EXPECT_TRUE(FilesUnder(cache.Root()).empty());
}

TEST_F(WebContentDownloaderTest, WithoutTheCacheABundleIsCheckedAndWrittenToTheStorableDirectory) {
    auto info = AddBundle("12", "plain", {{"p/1", Noise(5000, 3)}});
    // With the cache off, the bundle lands as a plain file under its own file name.
    auto result = Make(2, false)->DownloadBundles({info});
    ASSERT_TRUE(Finish(result));
    ASSERT_FALSE(result.Exception()) << result.ErrorMessage();
    EXPECT_EQ(Base::Files::ReadAll(Storable() / "plain.bundle"),
              Base::Files::ReadAll(Market() / "12" / "plain.bundle"));
    EXPECT_FALSE(cache.IsCached(info));

    // Removed so that the last check can only find a file written by the bad download.
    std::filesystem::remove(Storable() / "plain.bundle");
    server.SetFault(MarketPath("12/plain.bundle"), Fault::WrongDigest);
    auto bad = Make(2, false)->DownloadBundles({info});
    ASSERT_TRUE(Finish(bad));
    EXPECT_TRUE(bad.Exception());
    EXPECT_FALSE(Base::Files::Exists(Storable() / "plain.bundle"));
}

TEST_F(WebContentDownloaderTest, TheDownloadListHoldsTheBundlesNotCachedInManifestOrder) {
    auto a = AddBundle("12", "a", {{"a/1", Noise(100, 1)}});
    auto b = AddBundle("12", "b", {{"b/1", Noise(100, 2)}});
    auto c = AddBundle("12", "c", {{"c/1", Noise(100, 3)}});
    auto manifest = WriteManifest("12", {a, b, c});
    auto downloader = Make();
    // Only the middle bundle is cached. The list must then close the gap and keep a before c.
    auto fetched = downloader->DownloadBundles({b});
    ASSERT_TRUE(Finish(fetched));
    auto list = downloader->GetDownloadList(manifest);
    ASSERT_TRUE(Finish(list));
    ASSERT_FALSE(list.Exception());
    ASSERT_EQ(list.Result().size(), 2u);
    EXPECT_EQ(list.Result()[0].name, "a");
    EXPECT_EQ(list.Result()[1].name, "c");
}

}  // namespace
}  // namespace StartupTests
