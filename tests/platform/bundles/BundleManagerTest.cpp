/*
 * Checks the way from a manifest entry to an open bundle, first through single loaders and then
 * through the manager that shares them. Loads are asynchronous: a call returns a result, and the
 * test runs the engine until that result is done. The server's request count and the builder's
 * counter show whether a bundle came from the network, the cache or memory. Failures must arrive
 * in the result, not as exceptions from the call.
 */
#include "platform/bundles/BundleManager.h"

#include <gtest/gtest.h>

#include "platform/base/Files.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/CryptographBundleLoader.h"
#include "platform/bundles/FileBundleLoader.h"
#include "platform/bundles/NotSupportedException.h"
#include "platform/bundles/WebRequestBundleLoader.h"
#include "platform/mvvm/NotFoundException.h"
#include "tests/platform/bundles/BundleFixture.h"

namespace BundleTests {
namespace {

using Fault = TestSupport::LoopbackHttpServer::Fault;

/// A stand-in cipher: every byte XOR 0x5C.
class XorDecryptor : public Bundles::IStreamDecryptor {
public:
    const std::string& AlgorithmName() const override { return name_; }
    Base::Result<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> encrypted) const override {
        // The input is read-only, so the decryption works on a copy and returns it.
        std::vector<std::uint8_t> plain(encrypted.begin(), encrypted.end());
        // XOR with the same byte undoes itself, so the test encrypts with this very operation.
        for (auto& b : plain)
            b ^= 0x5C;
        return plain;
    }

private:
    std::string name_ = "xor";
};

// Stands for a builder that has no loader for an entry's encoding; it throws before any loader
// exists.
class RefusingBuilder : public Bundles::LoaderBuilder {
public:
    using LoaderBuilder::LoaderBuilder;
    std::unique_ptr<Bundles::BundleLoader> Create(Bundles::BundleManager&,
                                                  const Bundles::BundleInfo& info) override {
        throw Bundles::NotSupportedException("Not support the encryption algorithm '" + info.encoding + "'.");
    }
};

class BundleLoaderTest : public BundleFixture {
protected:
    // Runs one load to its end and returns the bundle, or null on failure. The error text is
    // written only on failure, so a string reused across calls keeps its old text after a success.
    std::shared_ptr<Bundles::Bundle> LoadWith(Bundles::BundleLoader& loader, std::string* error = nullptr) {
        auto result = loader.Load();
        EXPECT_TRUE(RunUntil([&] { return result.IsDone(); }));
        // The first check covers a wait that ran out, since asking an unfinished load for its
        // result would tell nothing.
        if (!result.IsDone() || result.Exception()) {
            if (error)
                *error = result.ErrorMessage();
            return nullptr;
        }
        return result.Result();
    }

    std::vector<ContentPack::BundleAsset> assets{{"DynamicAssets/D/Scene.json", Bytes("{}")},
                                                 {"DynamicAssets/D/Big.bytes", Noise(150'000)}};
};

TEST_F(BundleLoaderTest, WebLoaderFillsTheCacheOnceAndReadsFromItAfterwards) {
    auto info = AddBundle("bundle100033_diorama", assets);
    Bundles::WebRequestBundleLoader loader(HttpBase().Resolve(info.filename).Value(), info, true);
    std::string error;
    auto bundle = LoadWith(loader, &error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->Name(), "bundle100033_diorama");
    EXPECT_TRUE(bundle->Exists("dynamicassets/d/big.bytes"));
    EXPECT_TRUE(Bundles::BundleCache::Default().IsCached(info));
    EXPECT_EQ(server.CountRequests("/12/bundle100033_diorama.bundle"), 1);

    // The same loader object loads again; the unchanged request count proves that the second load
    // did not touch the network.
    auto again = LoadWith(loader, &error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(server.CountRequests("/12/bundle100033_diorama.bundle"), 1) << "read from the cache";
}

TEST_F(BundleLoaderTest, WebLoaderReadsAFileTreeToo) {
    auto info = AddBundle("table", assets);
    Bundles::WebRequestBundleLoader loader(FileBase().Resolve(info.filename).Value(), info, true);
    std::string error;
    ASSERT_TRUE(LoadWith(loader, &error)) << error;
    EXPECT_TRUE(Bundles::BundleCache::Default().IsCached(info));
    // The tree is served over HTTP as well, so an empty request list proves that the file address
    // was really used.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(BundleLoaderTest, WebLoaderWithoutTheCacheChecksTheDownloadInMemory) {
    auto info = AddBundle("table", assets);
    Bundles::WebRequestBundleLoader loader(HttpBase().Resolve(info.filename).Value(), info, false);
    // With the cache switched off, size and digest still have to be checked, here on the bytes
    // held in memory. The error must name the bundle, not just the transfer problem.
    for (Fault fault : {Fault::WrongDigest, Fault::WrongSize, Fault::ShortBody}) {
        server.SetFault("/12/table.bundle", fault);
        std::string error;
        EXPECT_FALSE(LoadWith(loader, &error));
        EXPECT_NE(error.find("Downloading the bundle 'table'"), std::string::npos) << error;
    }
    server.ClearFaults();
    std::string error;
    ASSERT_TRUE(LoadWith(loader, &error)) << error;
    EXPECT_FALSE(Bundles::BundleCache::Default().IsCached(info)) << "the cache stays out of it";

    // A local copy is held to the same manifest entry.
    Bundles::WebRequestBundleLoader local(FileBase().Resolve(info.filename).Value(), info, false);
    ASSERT_TRUE(LoadWith(local, &error)) << error;
    // One bit in the middle is flipped, which keeps the file's size the same, so the digest has to
    // catch the change.
    auto bytes = Base::Files::ReadAll(tree / info.filename);
    ASSERT_TRUE(bytes);
    (*bytes)[bytes->size() / 2] ^= 1;
    ASSERT_TRUE(Base::Files::WriteAtomic(tree / info.filename, *bytes));
    // The loader that has just succeeded must fail now, so it reads the file again on each load
    // and does not hand out its first bundle.
    EXPECT_FALSE(LoadWith(local, &error));
    EXPECT_NE(error.find("wrong SHA-256"), std::string::npos) << error;
}

TEST_F(BundleLoaderTest, FileLoaderOpensALocalCopy) {
    auto info = AddBundle("table", assets);
    Bundles::FileBundleLoader loader(FileBase().Resolve(info.filename).Value(), info);
    std::string error;
    auto bundle = LoadWith(loader, &error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_TRUE(bundle->Exists("DynamicAssets/D/Scene.json"));

    // The entry is valid but the address leads nowhere, which shows that the loader opens the
    // address it was given and not the entry's file name.
    Bundles::FileBundleLoader missing(FileBase().Resolve("missing.bundle").Value(), info);
    EXPECT_FALSE(LoadWith(missing, &error));
    EXPECT_NE(error.find("Cannot open"), std::string::npos) << error;
}

TEST_F(BundleLoaderTest, DecryptingLoaderOpensWhatItDecrypts) {
    // Built in memory because AddBundle would write the plain archive and describe that in its
    // entry.
    auto plain = ContentPack::BundleWriter::Build(assets);
    ASSERT_TRUE(plain) << plain.Message();
    auto encrypted = plain.Value();
    std::string error;
    for (auto& b : encrypted)
        b ^= 0x5C;
    ASSERT_TRUE(Base::Files::WriteAtomic(tree / "secret.bundle", encrypted));
    Bundles::BundleInfo info;
    info.name = "secret";
    info.filename = "secret.bundle";
    info.encoding = "xor";
    // Size and digest describe the encrypted file, as it is stored and transferred, not the
    // archive inside it. The hash is the first 32 of the digest's 64 hex digits.
    info.fileSize = static_cast<std::int64_t>(encrypted.size());
    info.sha256 = Base::Sha256::ToHex(Base::Sha256::Of(encrypted));
    info.hash = info.sha256.substr(0, 32);
    // AddBundle normally does this; here the file was written by hand, so the tree must be served
    // explicitly before the HTTP pass.
    server.ServeDirectory(tree.parent_path());

    auto decryptor = std::make_shared<XorDecryptor>();
    // One loader class has to handle both kinds of address, with the same result.
    for (const Net::Uri& base : {FileBase(), HttpBase()}) {
        Bundles::CryptographBundleLoader loader(base.Resolve(info.filename).Value(), info, decryptor);
        auto bundle = LoadWith(loader, &error);
        ASSERT_TRUE(bundle) << base.ToString() << ": " << error;
        EXPECT_EQ(bundle->Read("dynamicassets/d/big.bytes", &error), Noise(150'000));
    }
    // Read as a plain bundle, the encrypted bytes are no archive.
    Bundles::FileBundleLoader plainLoader(FileBase().Resolve(info.filename).Value(), info);
    // The file passes as a download but not as a zip: the signature "PK" (50 4B) has become 0C 17.
    EXPECT_FALSE(LoadWith(plainLoader, &error));
}

class BundleManagerTest : public BundleFixture {};

TEST_F(BundleManagerTest, LoadsOnceJoinsARunningLoadAndUnloads) {
    auto info = AddBundle("table", {{"DynamicAssets/T/PlayerTable.bytes", Noise(200'000)}});
    // The test keeps its own pointer to the builder so that it can read the counter while the
    // manager uses it.
    auto builder = std::make_shared<WebLoaderBuilder>(HttpBase(), true);
    Bundles::BundleManager manager(Manifest({info}), builder);
    auto first = manager.LoadBundle("table");
    auto second = manager.LoadBundle("table");
    // Nothing has run the engine since the two calls, so the first load is still going when the
    // second one joins it.
    EXPECT_FALSE(first.IsDone());
    ASSERT_TRUE(RunUntil([&] { return first.IsDone() && second.IsDone(); }));
    ASSERT_FALSE(first.Exception()) << first.ErrorMessage();
    // Both callers get the same object, from one loader and one request.
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(builder->created, 1);
    EXPECT_EQ(server.CountRequests("/12/table.bundle"), 1);
    EXPECT_EQ(manager.GetBundle("table"), first.Result());

    auto third = manager.LoadBundle("table");
    EXPECT_TRUE(third.IsDone()) << "a loaded bundle answers at once";
    EXPECT_EQ(third.Result(), first.Result());

    // Holding the old bundle keeps its address in use, so the comparison after the reload cannot
    // match by chance.
    auto bundle = first.Result();
    manager.Unload("table");
    // Unloading closes the bundle for everyone, even though the test still holds a pointer to it.
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_FALSE(manager.GetBundle("table"));
    auto reloaded = manager.LoadBundle("table");
    ASSERT_TRUE(RunUntil([&] { return reloaded.IsDone(); }));
    EXPECT_NE(reloaded.Result(), bundle);
    // Unloading forgets the bundle, so a second loader is created, but the file stays in the cache
    // and no second request is made.
    EXPECT_EQ(builder->created, 2);
    EXPECT_EQ(server.CountRequests("/12/table.bundle"), 1) << "the second load reads the cache";
}

TEST_F(BundleManagerTest, AFailedLoadIsForgottenSoTheNextOneTriesAgain) {
    auto info = AddBundle("table", {{"DynamicAssets/T/PlayerTable.bytes", Noise(20'000)}});
    Bundles::BundleManager manager(Manifest({info}), std::make_shared<WebLoaderBuilder>(HttpBase(), true));
    server.SetFault("/12/table.bundle", Fault::Status, 503);
    auto failed = manager.LoadBundle("table");
    ASSERT_TRUE(RunUntil([&] { return failed.IsDone(); }));
    // The status code has to reach the caller through the loader and the manager.
    EXPECT_NE(failed.ErrorMessage().find("503"), std::string::npos) << failed.ErrorMessage();
    EXPECT_FALSE(manager.GetBundle("table"));

    server.ClearFaults();
    // The same manager is asked again: had it kept the failed load, this call would return the 503
    // once more.
    auto retried = manager.LoadBundle("table");
    ASSERT_TRUE(RunUntil([&] { return retried.IsDone(); }));
    EXPECT_FALSE(retried.Exception()) << retried.ErrorMessage();
}

TEST_F(BundleManagerTest, UnknownAndUnreadableBundlesFailAtOnce) {
    auto info = AddBundle("table", {{"DynamicAssets/T/PlayerTable.bytes", Bytes("x")}});
    Bundles::BundleManager manager(Manifest({info}), std::make_shared<WebLoaderBuilder>(HttpBase(), true));
    // The name is not in the manifest, so the result is already done when the call returns,
    // without waiting for the engine.
    auto unknown = manager.LoadBundle("bundle999_diorama");
    ASSERT_TRUE(unknown.IsDone());
    EXPECT_TRUE(unknown.ExceptionAs<Mvvm::NotFoundException>());

    // Changes only this local entry; the first manager's manifest was built from a copy.
    info.encoding = "aes";
    Bundles::BundleManager refusing(Manifest({info}), std::make_shared<RefusingBuilder>(HttpBase()));
    // The builder throws inside this call, and the manager must turn that into a failed result
    // with the type and message kept.
    auto refused = refusing.LoadBundle("table");
    ASSERT_TRUE(refused.IsDone());
    ASSERT_TRUE(refused.ExceptionAs<Bundles::NotSupportedException>());
    EXPECT_EQ(refused.ErrorMessage(), "Not support the encryption algorithm 'aes'.");
}

TEST_F(BundleManagerTest, ANewManifestServesLaterLoads) {
    auto v1 = AddBundle("table", {{"DynamicAssets/T/PlayerTable.bytes", Bytes("one")}});
    Bundles::BundleManager manager(Manifest({v1}, "11"),
                                   std::make_shared<WebLoaderBuilder>(HttpBase(), true));
    // This overwrites the same file in the tree, so the first entry's digest no longer fits what
    // the server sends.
    auto v2 = AddBundle("table", {{"DynamicAssets/T/PlayerTable.bytes", Bytes("two")}});
    // No bundle has been loaded yet, so the later load can take its entry only from the new
    // manifest. With the old one, the downloaded content would fail its check.
    manager.SetManifest(Manifest({v2}, "12"));
    EXPECT_EQ(manager.Manifest()->Version(), "12");
    auto loaded = manager.LoadBundle("table");
    ASSERT_TRUE(RunUntil([&] { return loaded.IsDone(); }));
    ASSERT_FALSE(loaded.Exception()) << loaded.ErrorMessage();
    std::string error;
    // Reading "two" confirms the content as well as the version label.
    EXPECT_EQ(loaded.Result()->Read("dynamicassets/t/playertable.bytes", &error), Bytes("two"));
    EXPECT_TRUE(Bundles::BundleCache::Default().IsCached(v2));
}

}  // namespace
}  // namespace BundleTests
