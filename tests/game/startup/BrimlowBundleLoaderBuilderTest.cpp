/*
 * Checks which loader the builder hands out for a bundle, depending on where copies of it lie: the
 * cache, the storable directory, the read-only directory, the server or a local content tree.
 * SetUp writes one real bundle into market version 12, and helpers then place copies of it, so a
 * test builds up its state step by step. Create and Where reduce a builder call to one comparable
 * string, the loader's kind and its address. The last test goes further: it loads an asset through
 * BundleResources and counts server requests to tell where the bytes came from.
 */
#include "game/startup/BrimlowBundleLoaderBuilder.h"

#include <gtest/gtest.h>

#include "platform/base/Files.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleManager.h"
#include "platform/bundles/BundleResources.h"
#include "platform/bundles/BundleUtil.h"
#include "platform/bundles/CryptographBundleLoader.h"
#include "platform/bundles/FileBundleLoader.h"
#include "platform/bundles/NotSupportedException.h"
#include "platform/bundles/WebRequestBundleLoader.h"
#include "platform/engine/Resources.h"
#include "tests/game/startup/PatchFixture.h"
#include "tools/contentpack/ManifestWriter.h"

namespace StartupTests {
namespace {

using Patch::BrimlowBundleLoaderBuilder;

// The algorithm name comes from the constructor, so one transformation can be offered under
// matching and mismatching names. XOR with a fixed byte undoes itself, which means the same call
// would also encrypt.
class XorDecryptor : public Bundles::IStreamDecryptor {
public:
    explicit XorDecryptor(std::string name) : name_(std::move(name)) {}
    const std::string& AlgorithmName() const override { return name_; }
    Base::Result<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> encrypted) const override {
        // The input span is read-only, so the work is done on a copy of equal length; empty input
        // gives an empty vector.
        std::vector<std::uint8_t> plain(encrypted.begin(), encrypted.end());
        for (auto& b : plain)
            b ^= 0x42;
        return plain;
    }

private:
    std::string name_;
};

class BrimlowBundleLoaderBuilderTest : public PatchFixture {
protected:
    void SetUp() override {
        // A fresh temporary resources root keeps the bundles shipped with the build out of reach,
        // so a test starts with nothing shipped.
        Engine::Resources::SetRoot(resourcesDir.Path());
        info = AddBundle("12", "objects", {{"DynamicAssets/Bundle1/Cube.bytes", Noise(4000)}});
        // Reading back the file the writer produced gives the helpers exact copies of what info
        // describes.
        bundleBytes = *Base::Files::ReadAll(Market() / "12" / info.filename);
    }

    Net::Uri HttpBase() const { return Net::Uri::Parse(HttpMarket() + "12/").Value(); }

    // Fills the cache through its own download from the loopback server instead of placing a file
    // by hand, which adds a request for the bundle to the server's count.
    void PutInCache() {
        auto request = Bundles::BundleCache::Default().Download(HttpBase().ToString() + info.filename, info);
        ASSERT_TRUE(request);
        request.Value()->Send();
        ASSERT_TRUE(RunUntil([&] { return request.Value()->IsDone(); }));
        ASSERT_TRUE(Bundles::BundleCache::Default().IsCached(info));
    }
    // Takes the bytes as an argument so that a test can also put wrong content under the right
    // file name.
    void PutInStorable(const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(
            Base::Files::WriteAtomic(Bundles::BundleUtil::GetStorableDirectory() / info.filename, bytes));
    }
    /// Ships the bundle's bytes with a shipped manifest entry (its own, or the one given).
    void Ship(const Bundles::BundleInfo& listed) {
        // The bytes written are the real ones whatever entry is listed. A stale shipped copy is
        // therefore expressed by the manifest entry alone.
        std::filesystem::path shipped = Bundles::BundleUtil::GetReadOnlyDirectory();
        ASSERT_TRUE(Base::Files::WriteAtomic(shipped / info.filename, bundleBytes));
        auto manifest = Bundles::BundleManifest::Create("shipped", {listed});
        ASSERT_TRUE(manifest);
        ASSERT_TRUE(ContentPack::ManifestWriter::Write(shipped / "manifest.dat", *manifest.Value()));
    }

    // The manager lives only for this call. Callers read just the returned loader's type and
    // address and never load through it.
    std::unique_ptr<Bundles::BundleLoader> Create(
        const Net::Uri& base, bool useCache, const Bundles::BundleInfo& bundle,
        std::shared_ptr<const Bundles::IStreamDecryptor> decryptor = nullptr) {
        auto builder = std::make_shared<BrimlowBundleLoaderBuilder>(base, useCache, std::move(decryptor));
        Bundles::BundleManager manager(nullptr, builder);
        return builder->Create(manager, bundle);
    }

    static std::string Where(const Bundles::BundleLoader& loader) {
        // The casts are tried in order and the first match names the kind; "?" marks a loader of
        // another type, which makes the comparison fail with a readable text.
        std::string kind = dynamic_cast<const Bundles::WebRequestBundleLoader*>(&loader)    ? "web"
                           : dynamic_cast<const Bundles::FileBundleLoader*>(&loader)        ? "file"
                           : dynamic_cast<const Bundles::CryptographBundleLoader*>(&loader) ? "decrypt"
                                                                                            : "?";
        return kind + " " + loader.Uri().ToString();
    }

    std::string StorableAddress() const {
        return Net::Uri::FromLocalPath(Bundles::BundleUtil::GetStorableDirectory() / info.filename)
            .ToString();
    }
    std::string ShippedAddress() const {
        return Net::Uri::FromLocalPath(Bundles::BundleUtil::GetReadOnlyDirectory() / info.filename)
            .ToString();
    }

    TestSupport::TempDir resourcesDir;
    Bundles::BundleInfo info;
    std::vector<std::uint8_t> bundleBytes;
};

// Copies are added from the lowest rank to the highest and the earlier ones stay in place, so a
// changed answer proves precedence and not mere presence.
TEST_F(BrimlowBundleLoaderBuilderTest, PrefersTheCacheThenTheStorableThenTheShippedCopyThenTheServer) {
    const std::string server = "web " + HttpBase().ToString() + info.filename;
    EXPECT_EQ(Where(*Create(HttpBase(), true, info)), server);

    Ship(info);
    EXPECT_EQ(Where(*Create(HttpBase(), true, info)), "file " + ShippedAddress());

    PutInStorable(bundleBytes);
    EXPECT_EQ(Where(*Create(HttpBase(), true, info)), "file " + StorableAddress());

    PutInCache();
    // A cached bundle is also read by the web loader under the server's address, so the string
    // equals the first one. What shows the cache was chosen is that the storable copy no longer
    // wins.
    EXPECT_EQ(Where(*Create(HttpBase(), true, info)), server);
    // With the cache off the storable copy wins again.
    EXPECT_EQ(Where(*Create(HttpBase(), false, info)), "file " + StorableAddress());
}

TEST_F(BrimlowBundleLoaderBuilderTest, CopiesOfAnotherVersionArePassedOver) {
    const std::string server = "web " + HttpBase().ToString() + info.filename;
    Bundles::BundleInfo older = info;
    // Both digests keep a plausible length, 32 and 64 characters, but differ from those of the
    // wanted bundle.
    older.hash = std::string(32, 'a');
    older.sha256 = std::string(64, 'b');
    Ship(older);
    // The file name is right and the content is not, so the name alone must not be enough to pick
    // the storable copy.
    PutInStorable(Noise(4000, 99));
    EXPECT_EQ(Where(*Create(HttpBase(), true, info)), server);

    // A shipped file without a shipped manifest is not trusted either.
    std::filesystem::remove(Bundles::BundleUtil::GetReadOnlyDirectory() / "manifest.dat");
    EXPECT_EQ(Where(*Create(HttpBase(), true, info)), server);
}

TEST_F(BrimlowBundleLoaderBuilderTest, ALocalContentTreeIsReadThroughTheCheckedWebLoader) {
    // Joining an empty component leaves a trailing separator. Without it, appending the file name
    // would give "12objects.bundle" instead of "12/objects.bundle".
    Net::Uri fileBase = Net::Uri::FromLocalPath(Market() / "12" / "");
    EXPECT_EQ(Where(*Create(fileBase, true, info)), "web " + fileBase.ToString() + info.filename);
}

// Only the entry's encoding is changed and the file stays as written, because the choice of loader
// is examined and nothing is decrypted. The names must match exactly: "XOR42" is refused for
// "xor42".
TEST_F(BrimlowBundleLoaderBuilderTest, EncryptedBundlesNeedADecryptorOfTheirAlgorithm) {
    Bundles::BundleInfo encrypted = info;
    encrypted.encoding = "xor42";
    struct Case {
        std::shared_ptr<const Bundles::IStreamDecryptor> decryptor;
        bool accepted;
    } cases[] = {
        {nullptr, false},
        {std::make_shared<XorDecryptor>("aes"), false},
        {std::make_shared<XorDecryptor>("XOR42"), false},
        {std::make_shared<XorDecryptor>("xor42"), true},
    };
    for (const Case& c : cases) {
        if (c.accepted) {
            EXPECT_EQ(Where(*Create(HttpBase(), true, encrypted, c.decryptor)),
                      "decrypt " + HttpBase().ToString() + info.filename);
            continue;
        }
        try {
            Create(HttpBase(), true, encrypted, c.decryptor);
            // Reached only if Create returned normally; an exception of another type leaves the
            // test body and fails it too.
            ADD_FAILURE() << "an encrypted bundle was accepted";
        } catch (const Bundles::NotSupportedException& e) {
            // The message names the algorithm the bundle asks for, so it is the same for a missing
            // decryptor and for one called "aes".
            EXPECT_EQ(std::string(e.what()), "Not support the encryption algorithm 'xor42'.");
        }
    }
}

TEST_F(BrimlowBundleLoaderBuilderTest, AShippedBundleLoadsWithoutTheServerAndAStaleOneFromIt) {
    auto manifest = Bundles::BundleManifest::Create("12", {info}).Value();
    Ship(info);
    {
        // The inner scope destroys these resources before the second half builds its own, so the
        // later load cannot reuse a bundle already opened here.
        Bundles::BundleResources resources(manifest,
                                           std::make_shared<BrimlowBundleLoaderBuilder>(HttpBase(), true));
        auto asset = resources.LoadAssetAsync<Engine::TextAsset>("DynamicAssets/Bundle1/Cube.bytes");
        ASSERT_TRUE(RunUntil([&] { return asset.IsDone(); }));
        ASSERT_FALSE(asset.Exception()) << asset.ErrorMessage();
        EXPECT_EQ(asset.Result()->bytes, Noise(4000));
        EXPECT_EQ(server.CountRequests(MarketPath("12/objects.bundle")), 0);
    }
    Bundles::BundleInfo older = info;
    // Changing hash alone, with sha256 left intact, is enough to make the shipped copy count as
    // stale, although its bytes are still right.
    older.hash = std::string(32, 'a');
    Ship(older);
    Bundles::BundleResources resources(manifest,
                                       std::make_shared<BrimlowBundleLoaderBuilder>(HttpBase(), true));
    auto asset = resources.LoadAssetAsync<Engine::TextAsset>("DynamicAssets/Bundle1/Cube.bytes");
    ASSERT_TRUE(RunUntil([&] { return asset.IsDone(); }));
    ASSERT_FALSE(asset.Exception()) << asset.ErrorMessage();
    // The first half made no request, so this single one belongs to the second load.
    EXPECT_EQ(server.CountRequests(MarketPath("12/objects.bundle")), 1);
    EXPECT_TRUE(Bundles::BundleCache::Default().IsCached(info));
}

}  // namespace
}  // namespace StartupTests
