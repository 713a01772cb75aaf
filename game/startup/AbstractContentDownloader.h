#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/startup/IContentDownloader.h"

namespace Patch {

/// The download operations of every content downloader: each makes its result and starts the matching
/// `Do...` routine on the game client (the download list on the framework's routine executor), so a
/// download goes on while the screen that asked for it is hidden. Subclasses say how each file is fetched.
/// Make one with std::make_shared: a running download keeps its downloader alive.
class AbstractContentDownloader : public IContentDownloader,
                                  public std::enable_shared_from_this<AbstractContentDownloader> {
public:
    /// Both addresses go through their setters (and may raise); a task count of 0 or less means twice the
    /// processor count.
    AbstractContentDownloader(std::string_view patchInfoBaseUri, std::string_view bundleBaseUri,
                              int maxTaskCount);

    const Net::Uri& PatchInfoBaseUri() const override { return patchInfoBaseUri; }
    void SetPatchInfoBaseUri(std::string_view address) override;
    const Net::Uri& BundleBaseUri() const override { return bundleBaseUri; }
    void SetBundleBaseUri(std::string_view address) override;
    int MaxTaskCount() const override { return maxTaskCount; }
    void SetMaxTaskCount(int count) override;

    PatchInfoResult DownloadPatchInfo(std::string_view relativePath) final;
    DownloadListResult GetDownloadList(std::shared_ptr<const Bundles::BundleManifest> manifest) final;
    ManifestResult DownloadManifest(std::string_view relativePath) final;
    BundlesResult DownloadBundles(std::vector<Bundles::BundleInfo> bundles) final;

protected:
    /// Only the addresses a web request may reach: https, http to a loopback host, file:// to a local tree.
    virtual bool IsAllowedAbsoluteUri(const Net::Uri& uri) const;
    /// The address text with `relativePath` appended after a single "/".
    virtual std::string GetAbsoluteUri(const Net::Uri& uri, std::string_view relativePath) const;
    /// The address's path with `relativePath` appended after a single "/".
    virtual std::string GetAbsolutePath(const Net::Uri& uri, std::string_view relativePath) const;

    virtual Engine::Routine DoDownloadPatchInfo(std::string relativePath, PatchInfoResult promise) = 0;
    virtual Engine::Routine DoDownloadManifest(std::string relativePath, ManifestResult promise) = 0;
    /// Which bundles are not in the engine cache; gives the frame back after each 0.15 s of real time.
    virtual Engine::Routine DoAnalyzeDownloadList(DownloadListResult promise,
                                                  std::shared_ptr<const Bundles::BundleManifest> manifest);
    virtual Engine::Routine DoDownloadBundles(BundlesResult promise,
                                              std::vector<Bundles::BundleInfo> bundles) = 0;

private:
    /// The address parsed and allowed, or the not-supported exception.
    Net::Uri CheckedUri(std::string_view address) const;

    Net::Uri patchInfoBaseUri;
    Net::Uri bundleBaseUri;
    int maxTaskCount = 1;
};

}  // namespace Patch
