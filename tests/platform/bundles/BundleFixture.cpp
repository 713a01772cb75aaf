/*
 * Builds the content that the bundle tests load, and the addresses it is loaded from. Bundles are
 * written into one tree, which is both served over HTTP and readable as files, so a test can
 * switch the source by switching the base address.
 */
#include "tests/platform/bundles/BundleFixture.h"

#include <gtest/gtest.h>

#include "platform/bundles/WebRequestBundleLoader.h"

namespace BundleTests {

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
    // EXPECT_TRUE lets the function go on, so a failed write returns an empty entry here.
    if (!info)
        return {};
    // The parent is served, so the folder "12" becomes the "/12/" that HttpBase uses.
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
    // Resolving replaces the last segment: "12/" against ".../content/12" gives ".../content/12/".
    // Without the closing slash, a bundle's file name would replace "12" instead of following it.
    return uri.Resolve(tree.filename().string() + "/").Value();
}

}  // namespace BundleTests
