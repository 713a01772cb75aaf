#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/startup/AbstractContentDownloader.h"

namespace Patch {

/// The content downloader over the engine's web requests. Bundles go into the engine's bundle cache (or,
/// with the cache off and for encrypted bundles, into the storable directory); either way each bundle is
/// received into a temporary place, checked against its manifest size and SHA-256, and only then kept. One
/// failing bundle fails the whole download and aborts the requests still in flight.
class WebContentDownloader : public AbstractContentDownloader {
public:
    /// Twice the processor count of bundle requests at once.
    WebContentDownloader(std::string_view patchInfoBaseUri, std::string_view bundleBaseUri, bool useCache);
    WebContentDownloader(std::string_view patchInfoBaseUri, std::string_view bundleBaseUri, int maxTaskCount,
                         bool useCache);

    bool UseCache() const { return useCache; }

protected:
    Engine::Routine DoDownloadPatchInfo(std::string relativePath, PatchInfoResult promise) override;
    Engine::Routine DoDownloadManifest(std::string relativePath, ManifestResult promise) override;
    Engine::Routine DoDownloadBundles(BundlesResult promise,
                                      std::vector<Bundles::BundleInfo> bundles) override;

private:
    bool useCache = true;
};

}  // namespace Patch
