#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/startup/PatchInfo.h"
#include "game/startup/Progress.h"
#include "platform/bundles/BundleInfo.h"
#include "platform/bundles/BundleManifest.h"
#include "platform/mvvm/ProgressResult.h"
#include "platform/net/Uri.h"

namespace Patch {

/// Fetches the content server's files: the patch description, the bundle manifest and bundles. Every
/// download returns its result at once and runs as a per-frame routine; a failure arrives as the result's
/// exception: `WebNetworkErrorException` without an HTTP answer, `WebHTTPErrorException` with one, another
/// exception for anything else (a refused address, a body that cannot be read or stored).
class IContentDownloader {
public:
    using PatchInfoResult = Mvvm::ProgressResult<Progress, std::shared_ptr<const PatchInfo>>;
    using DownloadListResult = Mvvm::ProgressResult<float, std::vector<Bundles::BundleInfo>>;
    using ManifestResult = Mvvm::ProgressResult<Progress, std::shared_ptr<const Bundles::BundleManifest>>;
    using BundlesResult = Mvvm::ProgressResult<Progress, bool>;

    virtual ~IContentDownloader() = default;

    /// The directory of the patch description.
    virtual const Net::Uri& PatchInfoBaseUri() const = 0;
    /// Raises `Bundles::NotSupportedException` ("Invalid uri:<address>", "Invalid uri:null" for an empty
    /// one) for an address that is not absolute or not allowed; the old address stays.
    virtual void SetPatchInfoBaseUri(std::string_view address) = 0;
    /// The directory of the manifest and the bundles.
    virtual const Net::Uri& BundleBaseUri() const = 0;
    virtual void SetBundleBaseUri(std::string_view address) = 0;
    /// The most bundle requests in flight at once (at least 1).
    virtual int MaxTaskCount() const = 0;
    virtual void SetMaxTaskCount(int count) = 0;

    /// The patch description at the relative path (a query with the trusted clock's seconds keeps caches
    /// out of the way); stored in the storable directory. Completes with null for the JSON value null.
    virtual PatchInfoResult DownloadPatchInfo(std::string_view relativePath) = 0;
    /// The bundles of the manifest that are not in the engine cache, in manifest order.
    virtual DownloadListResult GetDownloadList(std::shared_ptr<const Bundles::BundleManifest> manifest) = 0;
    /// The manifest at the relative path; stored in the storable directory (the old one kept as ".bak").
    virtual ManifestResult DownloadManifest(std::string_view relativePath) = 0;
    /// Downloads the bundles that are not cached yet, each checked against its size and SHA-256 before it is
    /// kept. Cancellable: a cancellation aborts every request in flight. Completes with true.
    virtual BundlesResult DownloadBundles(std::vector<Bundles::BundleInfo> bundles) = 0;
};

}  // namespace Patch
