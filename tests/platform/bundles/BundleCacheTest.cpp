/*
 * Checks the bundle cache on disk with downloads from a loopback server. A test adds a bundle to
 * the served tree, downloads it through the cache and then asks by file name and hash whether it
 * arrived. A file may enter the cache only when its content matches the manifest entry, so failed
 * transfers must leave no file behind. Names and hashes become parts of paths, so malformed ones
 * are refused.
 */
#include "platform/bundles/BundleCache.h"

#include <gtest/gtest.h>

#include "platform/engine/Settings.h"
#include "tests/platform/bundles/BundleFixture.h"

namespace BundleTests {
namespace {

using Fault = TestSupport::LoopbackHttpServer::Fault;

class BundleCacheTest : public BundleFixture {
protected:
    /// Downloads the bundle into the cache; the request once done.
    std::shared_ptr<Net::WebRequest> Download(const Bundles::BundleInfo& info) {
        // The file name is resolved against a base ending in "/12/", giving for example
        // "/12/table.bundle" on the server.
        auto download = cache.Download(HttpBase().Resolve(info.filename).Value().ToString(), info);
        EXPECT_TRUE(download) << download.Message();
        // EXPECT_TRUE does not stop the helper, so a null pointer tells the caller that no request
        // was made.
        if (!download)
            return nullptr;
        std::shared_ptr<Net::WebRequest> request = download.Value();
        request->Send();
        // Being done does not mean success: failed transfers end here too, and the caller checks
        // Error().
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
        return request;
    }

    /// Every file under the cache's folder.
    std::vector<std::filesystem::path> CachedFiles() const {
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        // With an error code, a missing cache folder yields the end iterator instead of an
        // exception, so an empty cache gives an empty list.
        for (auto it = std::filesystem::recursive_directory_iterator(cache.Root(), ec);
             it != std::filesystem::recursive_directory_iterator(); ++it) {
            if (it->is_regular_file())
                files.push_back(it->path());
        }
        return files;
    }

    // The base class is constructed first, so its data directory is in place by the time the
    // default cache works out its root.
    Bundles::BundleCache cache = Bundles::BundleCache::Default();
};

TEST_F(BundleCacheTest, LivesUnderTheDataDirectoryAndIsReady) {
    EXPECT_EQ(cache.Root(), dataDir / "data" / "BundleCache");
    EXPECT_TRUE(cache.IsReady());
}

TEST_F(BundleCacheTest, DownloadedBundleIsCachedUnderItsHashAndOpens) {
    auto info = AddBundle("table", {{"DynamicAssets/T/PlayerTable.bytes", Noise(90'000)}});
    EXPECT_FALSE(cache.IsCached(info));
    auto request = Download(info);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Error(), Net::RequestError::None) << request->ErrorText();
    EXPECT_TRUE(cache.IsCached(info.filename, info.hash));
    // A hash of the right form but another value must not match: the file name alone does not
    // identify a version.
    EXPECT_FALSE(cache.IsCached(info.filename, std::string(32, '0')));
    EXPECT_EQ(cache.CachedVersions("table.bundle"), std::vector<std::string>{info.hash});
    // Comparing the whole listing with one path also proves that no temporary file is left beside
    // the bundle.
    EXPECT_EQ(CachedFiles(), std::vector<std::filesystem::path>{*cache.PathOf(info.filename, info.hash)});
    auto bundle = cache.Open(info);
    ASSERT_TRUE(bundle) << bundle.Message();
    std::string readError;
    EXPECT_EQ(bundle.Value()->Read("dynamicassets/t/playertable.bytes", &readError), Noise(90'000));

    // A second version sits beside the first.
    auto next = AddBundle("table", {{"DynamicAssets/T/PlayerTable.bytes", Noise(90'000, 9)}});
    // Same name and file name, but the other noise seed changes the content and so the hash;
    // versions can only sit side by side if the hash is part of the path.
    ASSERT_NE(next.hash, info.hash);
    ASSERT_TRUE(Download(next));
    auto versions = cache.CachedVersions("table.bundle");
    EXPECT_EQ(versions.size(), 2u);
    EXPECT_TRUE(cache.IsCached(info) && cache.IsCached(next));

    EXPECT_TRUE(cache.Clear());
    EXPECT_FALSE(cache.IsCached(info));
    EXPECT_TRUE(cache.CachedVersions("table.bundle").empty());
}

TEST_F(BundleCacheTest, AFailedDownloadNeverEntersTheCache) {
    // The stall case ends only through this timeout, so one second keeps the test short.
    Engine::Settings::Set("httpStallTimeoutSeconds", "1");
    auto info = AddBundle("table", {{"DynamicAssets/T/PlayerTable.bytes", Noise(120'000)}});
    // Wrong size or digest means a transfer that does not match the manifest entry, reported as
    // Other. Transfers that break off or stop are Network, and error statuses are Http. The status
    // is 0 where the fault does not use one.
    struct Case {
        Fault fault;
        int status;
        Net::RequestError error;
    } cases[] = {
        {Fault::WrongSize, 0, Net::RequestError::Other},   {Fault::WrongDigest, 0, Net::RequestError::Other},
        {Fault::ShortBody, 0, Net::RequestError::Network}, {Fault::Drop, 0, Net::RequestError::Network},
        {Fault::Stall, 0, Net::RequestError::Network},     {Fault::Status, 404, Net::RequestError::Http},
        {Fault::Status, 500, Net::RequestError::Http},
    };
    for (const auto& c : cases) {
        server.SetFault("/12/table.bundle", c.fault, c.status);
        auto request = Download(info);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->Error(), c.error) << request->ErrorText();
        EXPECT_FALSE(cache.IsCached(info)) << request->ErrorText();
        EXPECT_TRUE(CachedFiles().empty()) << "no partial file is left";
    }
    server.ClearFaults();
    // The same entry downloads normally now, so the earlier failures left nothing that blocks a
    // retry.
    auto request = Download(info);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Error(), Net::RequestError::None) << request->ErrorText();
    EXPECT_TRUE(cache.IsCached(info));
}

TEST_F(BundleCacheTest, NamesThatAreNoSafePathNeverBecomePaths) {
    Bundles::BundleInfo info;
    // The remaining fields are well formed, so a refusal can only come from the file name.
    info.name = "x";
    info.hash = std::string(32, 'a');
    info.sha256 = std::string(64, 'a');
    for (const char* filename : {"../../escape.bundle", "/etc/passwd", "a\\b", ""}) {
        info.filename = filename;
        auto download = cache.Download(server.BaseUrl() + "/x", info);
        EXPECT_FALSE(download) << filename;
        EXPECT_FALSE(download.Message().empty());
        EXPECT_FALSE(cache.PathOf(filename, info.hash)) << filename;
        EXPECT_FALSE(cache.IsCached(filename, info.hash));
    }
    // "../" plus 29 letters is 32 characters, so a check of the length alone would let it through;
    // the characters must be checked as well.
    EXPECT_FALSE(cache.PathOf("a.bundle", "../" + std::string(29, 'a')));
    // Upper-case digits are refused, which keeps one spelling per hash.
    EXPECT_FALSE(cache.PathOf("a.bundle", std::string(32, 'A')));
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace BundleTests
