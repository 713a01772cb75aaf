#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bundles/BundleInfo.h"
#include "platform/bundles/BundleManifest.h"
#include "platform/bundles/LoaderBuilder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TestBytes.h"
#include "tools/contentpack/BundleWriter.h"

namespace BundleTests {

using TestSupport::Bytes;
using TestSupport::Noise;

/// Reads every bundle from the base address (plus its file name) through a web-request loader.
class WebLoaderBuilder : public Bundles::LoaderBuilder {
public:
    WebLoaderBuilder(Net::Uri base, bool useCache) : LoaderBuilder(std::move(base)), useCache_(useCache) {}
    std::unique_ptr<Bundles::BundleLoader> Create(Bundles::BundleManager& manager,
                                                  const Bundles::BundleInfo& info) override;
    int created = 0;

private:
    bool useCache_;
};

/// A content tree of bundles in a temporary directory, served by a loopback server and readable through
/// file:// addresses.
class BundleFixture : public TestSupport::EngineTest {
protected:
    /// Writes a bundle into the tree ("<name>.bundle") and returns its manifest entry.
    Bundles::BundleInfo AddBundle(const std::string& name, std::vector<ContentPack::BundleAsset> assets);
    std::shared_ptr<const Bundles::BundleManifest> Manifest(std::vector<Bundles::BundleInfo> bundles,
                                                            std::string version = "12");

    Net::Uri HttpBase() const { return Net::Uri::Parse(server.BaseUrl() + "/12/").Value(); }
    Net::Uri FileBase() const;

    std::filesystem::path tree = dataDir / "content" / "12";
    TestSupport::LoopbackHttpServer server;
};

}  // namespace BundleTests
