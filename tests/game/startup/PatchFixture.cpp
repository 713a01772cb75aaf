/*
 * Gives the start-up tests a content tree, a loopback server for it and a known application
 * version, and fills the tree through the content tools.
 */
#include "tests/game/startup/PatchFixture.h"

#include <gtest/gtest.h>

#include "platform/base/Files.h"
#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"
#include "tools/contentpack/ManifestWriter.h"

namespace StartupTests {

PatchFixture::PatchFixture() {
    server.ServeDirectory(root);
    Engine::Settings::Set("BaseCdnUri", server.BaseUrl() + "/Brimlow");
    Engine::Application::SetVersion("1.2.7");
}

// Version and platform are process-wide and would leak into later tests. The platform is reset as
// well because derived tests change it.
PatchFixture::~PatchFixture() {
    Engine::Application::SetVersion("1.0.0");
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
}

void PatchFixture::WritePatchInfo(const std::string& json) {
    ASSERT_TRUE(Base::Files::WriteAtomic(Market() / "PatchInfo.json", json));
}

Bundles::BundleInfo PatchFixture::AddBundle(const std::string& version, const std::string& name,
                                            std::vector<ContentPack::BundleAsset> assets) {
    auto info =
        ContentPack::BundleWriter::Write(Market() / version, name, name + ".bundle", std::move(assets));
    // A write error is recorded as a test failure, and the caller still gets an empty BundleInfo
    // so that it can carry on.
    EXPECT_TRUE(info) << info.Message();
    return info.ValueOr(Bundles::BundleInfo{});
}

std::shared_ptr<const Bundles::BundleManifest> PatchFixture::WriteManifest(
    const std::string& version, std::vector<Bundles::BundleInfo> bundles) {
    auto manifest = Bundles::BundleManifest::Create(version, std::move(bundles));
    EXPECT_TRUE(manifest) << manifest.Message();
    // Returns before the manifest is dereferenced; the failure is already recorded.
    if (!manifest)
        return nullptr;
    EXPECT_TRUE(ContentPack::ManifestWriter::Write(Market() / version / "manifest.dat", *manifest.Value()));
    return manifest.Value();
}

}  // namespace StartupTests
