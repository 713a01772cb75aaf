/*
 * Chooses a loader for one bundle by looking for a usable copy from the nearest place outwards and
 * falling back to the content server. The place found becomes a base address, and the bundle's
 * file name is resolved under it. Encryption is looked at only after the place is known, so an
 * encrypted bundle can come from any of the directories or the server, provided the decryptor
 * names the same algorithm. The checks on local copies hold no state and read the disk anew each
 * time.
 */
#include "game/startup/BrimlowBundleLoaderBuilder.h"

#include <string>

#include "platform/base/Files.h"
#include "platform/base/Sha256.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleUtil.h"
#include "platform/bundles/CryptographBundleLoader.h"
#include "platform/bundles/FileBundleLoader.h"
#include "platform/bundles/NotSupportedException.h"
#include "platform/bundles/SafePath.h"
#include "platform/bundles/WebRequestBundleLoader.h"
#include "platform/mvvm/LogManager.h"

namespace Patch {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<BrimlowBundleLoaderBuilder>();
}

/// A directory as an address that a file name resolves under.
Net::Uri DirectoryUri(const std::filesystem::path& directory) {
    std::string text = directory.generic_string();
    if (!text.ends_with('/'))
        text += '/';
    return Net::Uri::FromLocalPath(text);
}

// A file name that does not resolve raises an exception naming the bundle, so the message points
// at the manifest entry and not just at an address.
Net::Uri Resolve(const Net::Uri& base, const Bundles::BundleInfo& info) {
    auto resolved = base.Resolve(info.filename);
    if (!resolved)
        throw Bundles::NotSupportedException("Cannot address the bundle '" + info.FullName() +
                                             "': " + resolved.Message());
    return std::move(resolved).Value();
}

}  // namespace

// Without a decryptor, an encrypted bundle can be loaded only when the engine cache already has
// it; otherwise `Create` raises.
BrimlowBundleLoaderBuilder::BrimlowBundleLoaderBuilder(Net::Uri baseUri, bool useCacheIn)
    : BrimlowBundleLoaderBuilder(std::move(baseUri), useCacheIn, nullptr) {}

BrimlowBundleLoaderBuilder::BrimlowBundleLoaderBuilder(
    Net::Uri baseUri, bool useCacheIn, std::shared_ptr<const Bundles::IStreamDecryptor> decryptorIn)
    : Bundles::LoaderBuilder(std::move(baseUri)), useCache(useCacheIn), decryptor(std::move(decryptorIn)) {}

// The whole file is read into memory and hashed, so the cost grows with the bundle's size and is
// paid on each call that finds a file.
bool BrimlowBundleLoaderBuilder::IsInStorableDirectory(const Bundles::BundleInfo& info) {
    if (!Bundles::BundleUtil::ExistsInStorableDirectory(info.filename))
        return false;
    auto bytes = Base::Files::ReadAll(Bundles::BundleUtil::GetStorableDirectory() / info.filename);
    // The order matters: the size is compared first, so a file that was cut short is turned down
    // without being hashed. A failed read leaves `bytes` empty and counts as not current.
    bool current = bytes && bytes->size() == static_cast<std::uint64_t>(info.fileSize) &&
                   Base::Sha256::ToHex(Base::Sha256::Of(*bytes)) == info.sha256;
    if (!current)
        Log().Warn("The stored copy of the bundle '" + info.FullName() +
                   "' is not the manifest's version; it is passed over");
    return current;
}

// A missing, unreadable or refused manifest all answer null, so callers treat the bundle as not
// shipped; the last two also leave a warning. The file is parsed again on each call.
std::shared_ptr<const Bundles::BundleManifest> BrimlowBundleLoaderBuilder::ReadOnlyManifest() {
    std::filesystem::path path =
        Bundles::BundleUtil::GetReadOnlyDirectory() / Bundles::BundleUtil::ManifestFilename();
    if (!Base::Files::Exists(path))
        return nullptr;
    std::string error;
    auto text = Base::Files::ReadText(path, &error);
    if (!text) {
        Log().Warn("Cannot read the shipped bundles' manifest: " + error);
        return nullptr;
    }
    auto manifest = Bundles::BundleManifest::Parse(*text);
    if (!manifest) {
        Log().Warn("The shipped bundles' manifest is refused: " + manifest.Message());
        return nullptr;
    }
    return std::move(manifest).Value();
}

// Compares the two manifests' entries and does not read the bundle file itself, unlike the
// storable check, which hashes the bytes.
bool BrimlowBundleLoaderBuilder::IsInReadOnlyDirectory(const Bundles::BundleInfo& info) {
    if (!Bundles::BundleUtil::ExistsInReadOnlyDirectory(info.filename))
        return false;
    std::shared_ptr<const Bundles::BundleManifest> shipped = ReadOnlyManifest();
    // The entry is looked up by bundle name, so a shipped bundle of the same name but another
    // version is found here and then fails the comparison below.
    const Bundles::BundleInfo* entry = shipped ? shipped->GetBundleInfo(info.name) : nullptr;
    bool current = entry && entry->filename == info.filename && entry->hash == info.hash &&
                   entry->sha256 == info.sha256 && entry->fileSize == info.fileSize;
    if (!current)
        Log().Info("The shipped copy of the bundle '" + info.FullName() +
                   "' is not the manifest's version; it comes from the content server");
    return current;
}

// The order of the steps decides the loader: engine cache, local copy, encryption, then the plain
// loaders. Moving the encryption step first would make cached encrypted bundles raise when no
// decryptor is given.
std::unique_ptr<Bundles::BundleLoader> BrimlowBundleLoaderBuilder::Create(Bundles::BundleManager&,
                                                                          const Bundles::BundleInfo& info) {
    // A cached bundle keeps its content server address even when a local copy exists, and the
    // local directories are not searched for it.
    if (useCache && Bundles::BundleCache::Default().IsCached(info))
        return std::make_unique<Bundles::WebRequestBundleLoader>(Resolve(BaseUri(), info), info, useCache);

    Net::Uri base = BaseUri();
    bool localCopy = true;
    if (IsInStorableDirectory(info))
        base = DirectoryUri(Bundles::BundleUtil::GetStorableDirectory());
    else if (IsInReadOnlyDirectory(info))
        base = DirectoryUri(Bundles::BundleUtil::GetReadOnlyDirectory());
    else
        localCopy = false;

    if (info.IsEncrypted()) {
        // The algorithm name must match the bundle's encoding exactly, letter case included. With
        // a null decryptor the first test fails and the exception below is raised.
        if (decryptor && info.encoding == decryptor->AlgorithmName())
            return std::make_unique<Bundles::CryptographBundleLoader>(Resolve(base, info), info, decryptor);
        throw Bundles::NotSupportedException("Not support the encryption algorithm '" + info.encoding + "'.");
    }
    Net::Uri address = Resolve(base, info);
    if (localCopy)
        return std::make_unique<Bundles::FileBundleLoader>(std::move(address), info);
    // The content server's copy, also when the server is a local tree (a file:// base): it is checked
    // against the manifest's size and SHA-256 on the way in, like any download.
    return std::make_unique<Bundles::WebRequestBundleLoader>(std::move(address), info, useCache);
}

}  // namespace Patch
