#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/utils/SingletonBehaviour.h"
#include "game/startup/IContentDownloader.h"
#include "game/startup/PatchInfo.h"
#include "platform/base/Result.h"
#include "platform/bundles/BundleInfo.h"
#include "platform/bundles/BundleManifest.h"
#include "platform/engine/Routine.h"
#include "platform/mvvm/ProgressResult.h"
#include "platform/net/Uri.h"

namespace Content::GameData {
class DioramaGameData;
}

namespace Patch {

/// Knows where content lives on the content server and runs the content downloads: at start-up the patch
/// description, the bundle manifest of the running app version and the table bundle (three routines run
/// one after another, each reporting 0 to 1 on its promise and failing it on a failure), and later the two
/// bundles of a diorama for the download window.
///
/// Addresses: `BaseCdnUri` (the setting "BaseCdnUri") + "/" + server directory + "/" + market directory,
/// then "PatchInfo.json", or the manifest version's directory with "manifest.dat" and the bundle files.
/// `Initialize` also hands the game client the maker of its bundle resource stack and the table manager
/// its table source, so tables, templates and scenes come from the content bundles.
class PatchManager : public Brimlow::Utils::SingletonBehaviour<PatchManager> {
public:
    enum class PatchServerType { None = 0, Live = 1, LiveTest = 2, Dev = 3, InternalQA = 4, KestruneQA = 5 };

    /// A float progress promise from 0 to 1, failed with the step's exception.
    using Promise = Mvvm::ProgressResult<float>;

    static constexpr const char* PATCHINFO_FILENAME = "PatchInfo.json";
    static constexpr const char* BaseCdnUriSetting = "BaseCdnUri";

    static constexpr const char* BaseUri_Live = "Live";
    static constexpr const char* BaseUri_LiveTest = "LiveTest";
    static constexpr const char* BaseUri_Dev = "Dev";
    static constexpr const char* BaseUri_InternalQA = "InternalQA";
    /// A further server directory; no server type selects it.
    static constexpr const char* BaseUri_VantoQA = "VantoQA";
    static constexpr const char* BaseUri_KestruneQA = "KestruneQA";
    /// The market directory of Android and of the desktop builds.
    static constexpr const char* Market_Android_GooglePlay = "AOS_GPS";
    static constexpr const char* Market_iOS_AppStore = "iOS_AAS";

    /// The server type's name ("Live").
    static const char* ToString(PatchServerType type);

    /// Sets the server type, makes the content downloader on the server and market directory (twice the
    /// processor count of bundle requests at once, engine cache on) and installs the bundle resource maker
    /// and the table source. A `BaseCdnUri` that is not an allowed address is logged and leaves no
    /// downloader: the downloads then fail with that reason.
    void Initialize(PatchServerType patchServerType);

    PatchServerType CurPatchServerType() const { return patchServerType; }
    /// The patch description of the run; null until a download succeeds.
    const std::shared_ptr<const PatchInfo>& DownloadedPatchInfo() const { return downloadedPatchInfo; }
    /// The bundle manifest of the run; null until the manifest step.
    const std::shared_ptr<const Bundles::BundleManifest>& Manifest() const { return manifest; }
    /// The content downloader; null before `Initialize`.
    const std::shared_ptr<IContentDownloader>& Downloader() const { return downloader; }
    /// The content server's base address ("BaseCdnUri"), without a trailing "/".
    std::string BaseCdnUri() const;

    /// Server directory "/" market directory of the current server type ("Live/AOS_GPS").
    std::string GetPatchServerBaseRelativeURI() const;
    static std::string GetPatchServerBaseRelativeURI(PatchServerType patchServerType);
    /// `BaseCdnUri` "/" relative part "/" manifest version "/": where the bundles of this run live. Fails
    /// while no patch description is held or when it has no safe manifest version for this app version.
    Base::Result<Net::Uri> GetBundleBaseUri() const;

    /// Downloads the patch description and keeps it (the routine of start-up's first download step).
    Engine::Routine DownloadPatchInfo(Promise promise);
    /// Makes the manifest of the running app version current: the stored one when it has that version,
    /// else a download; then hands it to the game client's bundle resource stack. Fails without a patch
    /// description, with `NotFoundCurrentAppVersionAvailableManifestException` without a manifest version
    /// for this app version, and for a manifest version that is not one safe path segment.
    Engine::Routine DownloadManifest(Promise promise);
    /// Downloads the table bundle unless it is cached; a failed download fails the promise.
    Engine::Routine DownloadNecessaryBundles(Promise promise);
    /// Downloads the diorama's scene and colouring-object bundles that are not cached. Null without a bundle
    /// resource stack or patch description; a result already complete with false when the manifest lacks
    /// either bundle; otherwise the downloader's cancellable result (true once both are cached).
    IContentDownloader::BundlesResult DownloadDioramaContent(
        const std::shared_ptr<Content::GameData::DioramaGameData>& dioramaGameData);

    /// The manifest version for display: empty before the patch description; the version for `Live`,
    /// otherwise the server type's name, "_" and the version.
    std::string AssetBundleManifestVersion() const;

    /// The bundle names start-up fetches before the tables load.
    static const std::vector<std::string>& NecessaryBundleNames();
    /// The manifest of the storable directory, or null when there is none or it cannot be read.
    static std::shared_ptr<const Bundles::BundleManifest> ReadStoredManifest();

private:
    /// Gives the manifest to the game client's bundle resource stack.
    void HandOverManifest() const;
    void InstallContentRoad();
    /// `BaseCdnUri` "/" server directory "/" market directory: where the patch description lives.
    std::string MarketUri() const;
    /// Why there is no downloader: `Initialize`'s failure, or that it has not run.
    std::exception_ptr NoDownloaderFailure() const;

    PatchServerType patchServerType = PatchServerType::Live;
    std::shared_ptr<IContentDownloader> downloader;
    /// Why `Initialize` made no downloader.
    std::exception_ptr downloaderFailure_;
    std::shared_ptr<const Bundles::BundleManifest> manifest;
    std::vector<Bundles::BundleInfo> bundleInfoCache;
    std::shared_ptr<const PatchInfo> downloadedPatchInfo;
};

}  // namespace Patch
