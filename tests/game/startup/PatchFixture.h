#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bundles/BundleInfo.h"
#include "platform/bundles/BundleManifest.h"
#include "tests/game/GameTest.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TestBytes.h"
#include "tools/contentpack/BundleWriter.h"

namespace StartupTests {

using TestSupport::Bytes;
using TestSupport::Noise;

/// A content-server tree in a temporary directory ("<root>/Brimlow/Live/AOS_GPS/..."), served by a
/// loopback server, with the game client and the patch manager's setting pointing at it.
class PatchFixture : public GameTests::GameTest {
protected:
    PatchFixture();
    ~PatchFixture() override;

    /// "<root>/Brimlow/Live/AOS_GPS".
    std::filesystem::path Market() const { return root / "Brimlow" / "Live" / "AOS_GPS"; }
    /// The request path of a file of the market directory ("/Brimlow/Live/AOS_GPS/<file>").
    static std::string MarketPath(const std::string& file) { return "/Brimlow/Live/AOS_GPS/" + file; }
    /// The market directory's address over the loopback server.
    std::string HttpMarket() const { return server.BaseUrl() + MarketPath(""); }

    void WritePatchInfo(const std::string& json);
    /// Writes a bundle into the manifest version's directory ("<name>.bundle").
    Bundles::BundleInfo AddBundle(const std::string& version, const std::string& name,
                                  std::vector<ContentPack::BundleAsset> assets);
    /// Writes the manifest of the version's directory.
    std::shared_ptr<const Bundles::BundleManifest> WriteManifest(const std::string& version,
                                                                 std::vector<Bundles::BundleInfo> bundles);

    TestSupport::TempDir rootDir;
    std::filesystem::path root = rootDir.Path();
    TestSupport::LoopbackHttpServer server;
};

}  // namespace StartupTests
