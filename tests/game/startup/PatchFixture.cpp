#include "tests/game/startup/PatchFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/base/Files.h"
#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"
#include "tools/contentpack/ManifestWriter.h"

namespace StartupTests {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::vector<std::uint8_t> Noise(std::size_t size, unsigned seed) {
    std::vector<std::uint8_t> bytes(size);
    unsigned state = seed;
    for (auto& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(state >> 16);
    }
    return bytes;
}

PatchFixture::PatchFixture() {
    server.ServeDirectory(root);
    Engine::Settings::Set("BaseCdnUri", server.BaseUrl() + "/Brimlow");
    Engine::Application::SetVersion("1.2.7");
}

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
    EXPECT_TRUE(info) << info.Message();
    return info.ValueOr(Bundles::BundleInfo{});
}

std::shared_ptr<const Bundles::BundleManifest> PatchFixture::WriteManifest(
    const std::string& version, std::vector<Bundles::BundleInfo> bundles) {
    auto manifest = Bundles::BundleManifest::Create(version, std::move(bundles));
    EXPECT_TRUE(manifest) << manifest.Message();
    if (!manifest)
        return nullptr;
    EXPECT_TRUE(ContentPack::ManifestWriter::Write(Market() / version / "manifest.dat", *manifest.Value()));
    return manifest.Value();
}

bool PatchFixture::RunUntil(const std::function<bool()>& done, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
        Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace StartupTests
