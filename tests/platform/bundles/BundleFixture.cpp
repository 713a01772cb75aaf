#include "tests/platform/bundles/BundleFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/bundles/WebRequestBundleLoader.h"

namespace BundleTests {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::vector<std::uint8_t> Pattern(std::size_t size, unsigned seed) {
    std::vector<std::uint8_t> bytes(size);
    unsigned state = seed;
    for (auto& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(state >> 16);
    }
    return bytes;
}

std::unique_ptr<Bundles::BundleLoader> WebLoaderBuilder::Create(Bundles::BundleManager&,
                                                                const Bundles::BundleInfo& info) {
    ++created;
    return std::make_unique<Bundles::WebRequestBundleLoader>(BaseUri().Resolve(info.filename).Value(), info,
                                                             useCache_);
}

Bundles::BundleInfo BundleFixture::AddBundle(const std::string& name,
                                             std::vector<ContentPack::BundleAsset> assets) {
    auto info = ContentPack::BundleWriter::Write(tree, name, name + ".bundle", std::move(assets));
    EXPECT_TRUE(info) << info.Message();
    if (!info)
        return {};
    server.ServeDirectory(tree.parent_path());
    return info.Value();
}

std::shared_ptr<const Bundles::BundleManifest> BundleFixture::Manifest(
    std::vector<Bundles::BundleInfo> bundles, std::string version) {
    auto manifest = Bundles::BundleManifest::Create(std::move(version), std::move(bundles));
    EXPECT_TRUE(manifest) << manifest.Message();
    return manifest.ValueOr(nullptr);
}

Net::Uri BundleFixture::FileBase() const {
    auto uri = Net::Uri::FromLocalPath(tree);
    return uri.Resolve(tree.filename().string() + "/").Value();
}

bool BundleFixture::RunUntil(const std::function<bool()>& done, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
        Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace BundleTests
