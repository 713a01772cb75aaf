#pragma once

#include <memory>
#include <optional>

#include "platform/bundles/BundleManifest.h"
#include "platform/bundles/IStreamDecryptor.h"
#include "platform/bundles/LoaderBuilder.h"

namespace Patch {

/// Decides, each time a bundle is first needed, where it is read from: the engine cache (when on), then
/// the storable directory, then the read-only directory of bundles shipped with the application, then the
/// content server at `BaseUri`. A storable or shipped copy counts only when it is the manifest's version:
/// a storable file must have the manifest's size and SHA-256, a shipped one must be listed in the shipped
/// bundles' own manifest with the same hash and SHA-256; any other copy is passed over.
class BrimlowBundleLoaderBuilder : public Bundles::LoaderBuilder {
public:
    BrimlowBundleLoaderBuilder(Net::Uri baseUri, bool useCache);
    BrimlowBundleLoaderBuilder(Net::Uri baseUri, bool useCache,
                               std::shared_ptr<const Bundles::IStreamDecryptor> decryptor);

    /// Raises `Bundles::NotSupportedException` ("Not support the encryption algorithm '<encoding>'.") for
    /// an encrypted bundle no decryptor of its algorithm is given for (unless the engine cache has it).
    std::unique_ptr<Bundles::BundleLoader> Create(Bundles::BundleManager& manager,
                                                  const Bundles::BundleInfo& info) override;

    /// The storable directory holds this version of the bundle.
    static bool IsInStorableDirectory(const Bundles::BundleInfo& info);
    /// The application ships this version of the bundle.
    static bool IsInReadOnlyDirectory(const Bundles::BundleInfo& info);
    /// The manifest of the shipped bundles, or null when there is none or it cannot be read.
    static std::shared_ptr<const Bundles::BundleManifest> ReadOnlyManifest();

private:
    bool useCache;
    std::shared_ptr<const Bundles::IStreamDecryptor> decryptor;
};

}  // namespace Patch
