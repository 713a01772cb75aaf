/*
 * Works out the content addresses and runs the start-up downloads as coroutines that report
 * through a promise. `Initialize` fixes the server type and makes the one downloader that the
 * later steps share. `DownloadPatchInfo` stores the description from which `DownloadManifest`
 * takes its version, and `DownloadNecessaryBundles` gives the resulting manifest to the downloader
 * to learn what to fetch. The steps pass their results on through the members
 * `downloadedPatchInfo` and `manifest`, so they have to run in that order.
 * `DownloadDioramaContent` instead reads the manifest held by the game client's bundle resources,
 * to which `HandOverManifest` gave it.
 */
#include "game/startup/PatchManager.h"

#include <cstdio>
#include <stdexcept>

#include "game/core/BrimlowGameClient.h"
#include "game/core/utils/StringUtils.h"
#include "game/data/DioramaGameData.h"
#include "game/data/TableDataManager.h"
#include "game/startup/BrimlowBundleResourcesFactory.h"
#include "game/startup/BundleTableAssetSource.h"
#include "game/startup/NotFoundCurrentAppVersionAvailableManifestException.h"
#include "game/startup/WebContentDownloader.h"
#include "platform/base/Files.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleUtil.h"
#include "platform/bundles/SafePath.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Template.h"
#include "platform/mvvm/AsyncResult.h"
#include "platform/mvvm/LogManager.h"

REGISTER_COMPONENT(Patch::PatchManager)

namespace Patch {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<PatchManager>();
}

// Changes only the ASCII letters A to Z, whatever the locale; all other bytes, such as those of
// multi-byte characters, pass through.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// `format` must hold exactly three floating-point conversions. Text beyond 127 characters is cut
// off, since `snprintf` keeps the last byte for the terminator.
std::string FormatKB(const char* format, float a, float b, float c) {
    char line[128];
    std::snprintf(line, sizeof line, format, static_cast<double>(a), static_cast<double>(b),
                  static_cast<double>(c));
    return line;
}

// Null both when there is no game client and when the client has no bundle resources, so callers
// need one check for the two cases.
std::shared_ptr<Content::Game::IBundleResources> ClientBundleResources() {
    auto client = Content::Game::BrimlowGameClient::Instance();
    return client ? client->BundleResources() : nullptr;
}

}  // namespace

const char* PatchManager::ToString(PatchServerType type) {
    switch (type) {
        case PatchServerType::None:
            return "None";
        case PatchServerType::Live:
            return "Live";
        case PatchServerType::LiveTest:
            return "LiveTest";
        case PatchServerType::Dev:
            return "Dev";
        case PatchServerType::InternalQA:
            return "InternalQA";
        case PatchServerType::KestruneQA:
            return "KestruneQA";
    }
    // Reached only by a value outside the enumeration, such as a cast integer.
    return "None";
}

const std::vector<std::string>& PatchManager::NecessaryBundleNames() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The names are lower case because `DownloadNecessaryBundles` compares them
    // exactly.
    static const std::vector<std::string> names = {Lower("table")};
    return names;
}

std::string PatchManager::BaseCdnUri() const {
    std::string base = Engine::Settings::GetString(BaseCdnUriSetting);
    // Removes every trailing slash, so "base//" becomes "base" and `MarketUri` can add its own
    // separator. A setting of slashes alone ends up empty.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}

void PatchManager::Initialize(PatchServerType type) {
    // Must be set before `MarketUri` is called, which reads it to choose the server directory.
    patchServerType = type;
    Engine::Debug::Log(std::string("PatchServerType : ") + ToString(type));
    std::string base = MarketUri();
    // Both are cleared first so that a repeated call that fails keeps neither the downloader of
    // the former server nor an outdated reason.
    downloader.reset();
    downloaderFailure_ = nullptr;
    try {
        downloader = std::make_shared<WebContentDownloader>(base, base, 0, true);
    } catch (const std::exception& e) {
        // Kept as an exception pointer so that the download steps can later fail their promises
        // with the original exception, type included.
        downloaderFailure_ = std::current_exception();
        Log().Error(std::string("No content downloader: ") + e.what());
    }
    // Runs even when no downloader could be made, because the factory and the table source do not
    // depend on it.
    InstallContentRoad();
}

// Either half is skipped without a message when its singleton does not exist at this moment; only
// another `Initialize` would install it later.
void PatchManager::InstallContentRoad() {
    if (auto client = Content::Game::BrimlowGameClient::Instance())
        client->SetBundleResourcesFactory(std::make_shared<BrimlowBundleResourcesFactory>());
    if (auto tables = Content::TableDataManager::Instance())
        tables->SetTableAssetSource(std::make_shared<BundleTableAssetSource>());
}

std::string PatchManager::MarketUri() const {
    return BaseCdnUri() + "/" + GetPatchServerBaseRelativeURI();
}

// A stored failure wins; the generic error covers the case where `Initialize` has not run. The
// result is therefore never null, and callers can pass it straight to `SetException`.
std::exception_ptr PatchManager::NoDownloaderFailure() const {
    return downloaderFailure_ ? downloaderFailure_
                              : std::make_exception_ptr(
                                    std::runtime_error("PatchManager.Initialize has not made a downloader"));
}

std::string PatchManager::GetPatchServerBaseRelativeURI() const {
    return GetPatchServerBaseRelativeURI(patchServerType);
}

std::string PatchManager::GetPatchServerBaseRelativeURI(PatchServerType type) {
    // The text is appended without clearing, so this relies on `StrBuilder` handing out an empty
    // buffer. The return copies it, so the caller's string does not change when the buffer is used
    // again.
    std::string& builder = StringUtils::StrBuilder();
    switch (type) {
        case PatchServerType::Live:
            builder += BaseUri_Live;
            break;
        case PatchServerType::LiveTest:
            builder += BaseUri_LiveTest;
            break;
        case PatchServerType::Dev:
            builder += BaseUri_Dev;
            break;
        case PatchServerType::InternalQA:
            builder += BaseUri_InternalQA;
            break;
        case PatchServerType::KestruneQA:
            builder += BaseUri_KestruneQA;
            break;
        // Adds no server directory, so the result begins with the slash, as in "/AOS_GPS".
        case PatchServerType::None:
            break;
    }
    builder += "/";
    switch (Engine::Application::Platform()) {
        case Engine::RuntimePlatform::IPhonePlayer:
        case Engine::RuntimePlatform::OSXPlayer:
            builder += Market_iOS_AppStore;
            break;
        case Engine::RuntimePlatform::Android:
        case Engine::RuntimePlatform::WindowsPlayer:
        case Engine::RuntimePlatform::LinuxPlayer:
            // The desktop builds are served the Android content.
            builder += Market_Android_GooglePlay;
            break;
    }
    return builder;
}

Base::Result<Net::Uri> PatchManager::GetBundleBaseUri() const {
    if (!downloadedPatchInfo)
        return Base::Status::Fail("no patch description is held yet");
    std::optional<std::string> version = downloadedPatchInfo->CurrentManifestVersion();
    // The version becomes a path segment of the address, so one that is absent or could not stand
    // as a single segment is refused before the text is joined. On `Live` and Android, version "7"
    // gives the base address followed by "/Live/AOS_GPS/7/".
    if (!version || !Bundles::SafePath::IsSafeSegment(*version))
        return Base::Status::Fail("the patch description has no usable manifest version for app version " +
                                  Engine::Application::Version());
    std::string address = MarketUri() + "/" + *version + "/";
    auto uri = Net::Uri::Parse(address);
    if (!uri)
        return Base::Status::Fail("the bundle base address is not an address: " + uri.Message());
    return uri;
}

// The promise is taken by value, so the coroutine frame holds its own copy across the suspension.
// On failure `downloadedPatchInfo` keeps what an earlier successful run stored.
Engine::Routine PatchManager::DownloadPatchInfo(Promise promise) {
    promise.UpdateProgress(0.0f);
    if (!downloader) {
        std::exception_ptr failure = NoDownloaderFailure();
        promise.SetException(failure);
        Engine::Debug::Log("Downloads PatchInfo failure.Error:" + Mvvm::Detail::DescribeError(failure));
        co_return;
    }
    IContentDownloader::PatchInfoResult result = downloader->DownloadPatchInfo(PATCHINFO_FILENAME);
    co_await result;
    if (result.Exception()) {
        promise.SetException(result.Exception());
        Engine::Debug::Log("Downloads PatchInfo failure.Error:" + result.ErrorMessage());
        co_return;
    }
    promise.UpdateProgress(1.0f);
    // Stored before the promise completes, so that whoever continues on completion already finds
    // the description for the manifest step.
    downloadedPatchInfo = result.Result();
    promise.SetResult();
    Engine::Debug::Log("PatchInfo downloads success");
}

// A missing, unreadable, empty or unparsable file gives null, which makes `DownloadManifest` fetch
// a new one. Only the unparsable file is logged.
std::shared_ptr<const Bundles::BundleManifest> PatchManager::ReadStoredManifest() {
    std::filesystem::path path =
        Bundles::BundleUtil::GetStorableDirectory() / Bundles::BundleUtil::ManifestFilename();
    if (!Base::Files::Exists(path))
        return nullptr;
    auto text = Base::Files::ReadText(path);
    if (!text || text->empty())
        return nullptr;
    auto parsed = Bundles::BundleManifest::Parse(*text);
    if (!parsed) {
        Log().Warn("The stored bundle manifest is refused and will be downloaded again: " + parsed.Message());
        return nullptr;
    }
    return std::move(parsed).Value();
}

// Without bundle resources this only logs; `DownloadManifest` still completes its promise
// successfully afterwards.
void PatchManager::HandOverManifest() const {
    std::shared_ptr<Content::Game::IBundleResources> resources = ClientBundleResources();
    if (!resources) {
        Log().Error("No bundle resources to hand the manifest to");
        return;
    }
    resources->SetManifest(manifest);
}

Engine::Routine PatchManager::DownloadManifest(Promise promise) {
    if (!downloadedPatchInfo) {
        Engine::Debug::Log("this.downloadedPatchInfo == null");
        promise.SetException(std::runtime_error("this.downloadedPatchInfo == null"));
        co_return;
    }
    std::optional<std::string> version = downloadedPatchInfo->CurrentManifestVersion();
    // Checked apart from the segment rule below so that a missing version fails with its own
    // exception type, which a caller can tell from a malformed one.
    if (!version || version->empty()) {
        Engine::Debug::Log("currentAppVersionAvailableManifest is null");
        promise.SetException(NotFoundCurrentAppVersionAvailableManifestException(
            "currentAppVersionAvailableManifest is null"));
        co_return;
    }
    // The version names a directory on the server and in every address after it.
    if (!Bundles::SafePath::IsSafeSegment(*version)) {
        Log().Error("The patch description's manifest version is not a safe path segment");
        promise.SetException(std::runtime_error("The manifest version is not a safe path segment"));
        co_return;
    }
    if (!downloader) {
        promise.SetException(NoDownloaderFailure());
        co_return;
    }
    // Done before the stored manifest is tried, because the early return below skips the manifest
    // download while later bundle downloads still need this version's directory. An exception is
    // caught here so that it reaches the promise.
    try {
        downloader->SetBundleBaseUri(MarketUri() + "/" + *version);
    } catch (...) {
        promise.SetException(std::current_exception());
        co_return;
    }

    if (std::shared_ptr<const Bundles::BundleManifest> stored = ReadStoredManifest()) {
        // Assigned before the versions are compared. With "6" stored and "7" wanted, the member
        // holds "6" until the download replaces it, and keeps it if the download fails; the stale
        // manifest is not handed over.
        manifest = stored;
        if (stored->Version() == *version) {
            HandOverManifest();
            promise.SetResult();
            co_return;
        }
    }

    IContentDownloader::ManifestResult result =
        downloader->DownloadManifest(Bundles::BundleUtil::ManifestFilename());
    // Captures the promise by value, so the callback does not refer to this coroutine's frame.
    result.OnProgress([promise](const Progress& progress) {
        Engine::Debug::Log(FormatKB("Downloading %.2fKB/%.2fKB %.3fKB/S", progress.GetCompletedSize(UNIT::KB),
                                    progress.GetTotalSize(UNIT::KB), progress.GetSpeed(UNIT::KB)));
        promise.UpdateProgress(progress.Value());
    });
    co_await result;
    if (result.Exception()) {
        Engine::Debug::Log("Downloads BundleManifest failure.Error:" + result.ErrorMessage());
        promise.SetException(result.Exception());
        co_return;
    }
    manifest = result.Result();
    Engine::Debug::Log("downloadsManifest  success");
    HandOverManifest();
    promise.SetResult();
}

// Missing bundle resources or a missing description end the step as a success with nothing
// fetched, whereas a missing downloader fails it.
Engine::Routine PatchManager::DownloadNecessaryBundles(Promise promise) {
    std::shared_ptr<Content::Game::IBundleResources> resources = ClientBundleResources();
    if (!resources) {
        Engine::Debug::Log("this.resources == null");
        promise.SetResult();
        co_return;
    }
    if (!downloadedPatchInfo) {
        Engine::Debug::Log("downloadedPatchInfo == null");
        promise.SetResult();
        co_return;
    }
    if (!downloader) {
        promise.SetException(NoDownloaderFailure());
        co_return;
    }
    // Uses the `manifest` member as it stands, so `DownloadManifest` must have finished before.
    IContentDownloader::DownloadListResult list = downloader->GetDownloadList(manifest);
    co_await list;
    if (list.Exception()) {
        promise.SetException(list.Exception());
        co_return;
    }
    // The list is a member that outlives the routine; without clearing, a retry would request the
    // entries of the former attempt again.
    bundleInfoCache.clear();
    for (const Bundles::BundleInfo& info : list.Result()) {
        for (const std::string& name : NecessaryBundleNames()) {
            if (info.name == name)
                bundleInfoCache.push_back(info);
        }
    }
    if (bundleInfoCache.empty()) {
        Engine::Debug::Log("Already downloaded NecessaryBundles");
        promise.UpdateProgress(1.0f);
        promise.SetResult();
        co_return;
    }
    IContentDownloader::BundlesResult download = downloader->DownloadBundles(bundleInfoCache);
    download.OnProgress([promise](const Progress& progress) { promise.UpdateProgress(progress.Value()); });
    co_await download;
    if (download.Exception()) {
        Engine::Debug::Log("Downloads AssetBundle failure.Error:" + download.ErrorMessage());
        // Failing the step lets start-up offer its retry instead of loading tables that are not there.
        promise.SetException(download.Exception());
        co_return;
    }
    promise.SetResult();
}

IContentDownloader::BundlesResult PatchManager::DownloadDioramaContent(
    const std::shared_ptr<Content::GameData::DioramaGameData>& dioramaGameData) {
    std::shared_ptr<Content::Game::IBundleResources> resources = ClientBundleResources();
    if (!resources) {
        Engine::Debug::Log("this.resources == null");
        return {};
    }
    if (!downloadedPatchInfo) {
        Engine::Debug::Log("downloadedPatchInfo == null");
        return {};
    }
    if (!downloader || !dioramaGameData)
        return {};
    // This local pointer keeps the manifest alive while `scene` and `objects` point into it.
    std::shared_ptr<const Bundles::BundleManifest> current = resources->Manifest();
    std::optional<std::string> sceneBundle =
        resources->BundleNameOfAsset(Engine::Template::FileFor(dioramaGameData->SceneFilePath()));
    const Bundles::BundleInfo* scene =
        current && sceneBundle ? current->GetBundleInfo(*sceneBundle) : nullptr;
    // The scene's bundle is looked up through its asset file, but the colouring objects' bundle is
    // named directly by the data and is lower-cased to match the manifest.
    const Bundles::BundleInfo* objects =
        current ? current->GetBundleInfo(Lower(dioramaGameData->ColoringObjectAssetBundleName())) : nullptr;
    if (!scene || !objects) {
        Log().Warn("The manifest lacks a bundle of diorama " + std::to_string(dioramaGameData->Id()) +
                   (scene ? "" : " (its scene)") + (objects ? "" : " (its colouring objects)"));
        auto missing = IContentDownloader::BundlesResult::Create(true);
        missing.SetResult(false);
        return missing;
    }
    Bundles::BundleCache cache = Bundles::BundleCache::Default();
    std::vector<Bundles::BundleInfo> toFetch;
    for (const Bundles::BundleInfo* info : {scene, objects}) {
        // Comparing with the front is enough, as at most one entry can be present when the second
        // is examined. A diorama with both parts in one bundle thus requests it once.
        bool listed = !toFetch.empty() && toFetch.front().name == info->name;
        if (!listed && !cache.IsCached(*info))
            toFetch.push_back(*info);
    }
    return downloader->DownloadBundles(std::move(toFetch));
}

std::string PatchManager::AssetBundleManifestVersion() const {
    if (!downloadedPatchInfo)
        return {};
    // A description without an entry for the running app version gives an empty version: `Live`
    // then shows nothing and `Dev` shows "Dev_".
    std::string version = downloadedPatchInfo->CurrentManifestVersion().value_or("");
    if (patchServerType == PatchServerType::Live)
        return version;
    return std::string(ToString(patchServerType)) + "_" + version;
}

}  // namespace Patch
