#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"

namespace Patch {

/// The patch description "PatchInfo.json" of a server and market directory: the app versions the content
/// server serves, newest first, each with the bundle manifest version it uses, and whether the newest one
/// is already in the store. Read once per start, never changed. The running app version is the one the
/// application reports (`Engine::Application::Version`).
///
/// JSON: {"LastVersionStoreDownloadAvailable": bool, "VersionInfos": [{"AppVersion": text,
/// "ManifestVersion": text}, ...]}; other keys are ignored and absent keys leave the defaults (false, no
/// list). A value of the wrong type, a null entry or an empty list makes the description invalid.
class PatchInfo {
public:
    struct VersionInfo {
        std::string AppVersion;
        std::string ManifestVersion;
    };

    static constexpr std::size_t MaxTextBytes = std::size_t{1} << 20;

    /// The description of a JSON text: null for the JSON value null, a failure for a text that is not one
    /// JSON value (or is too long), otherwise a record (possibly invalid, see `IsValidPatchInfo`).
    static Base::Result<std::shared_ptr<const PatchInfo>> Parse(std::string_view text);

    bool LastVersionStoreDownloadAvailable = false;
    /// Nothing when the document has no list.
    std::optional<std::vector<VersionInfo>> VersionInfos;

    /// The list exists, is not empty, every entry was an object of texts, and every entry has a non-empty
    /// `AppVersion` and `ManifestVersion`.
    bool IsValidPatchInfo() const;
    /// The `ManifestVersion` of the running app version's entry; nothing without a list or an entry.
    std::optional<std::string> CurrentManifestVersion() const;
    /// The first entry whose `AppVersion` is exactly `appVersion`, or null.
    const VersionInfo* GetVertionInfo(std::string_view appVersion) const;
    /// `AppVersion` of the first (newest) entry; empty without a list or entries.
    std::string HighestAppVersion() const;
    /// `AppVersion` of the last (oldest) entry; empty without a list or entries.
    std::string LowestAppVersion() const;

    /// Splits "major.minor.patch" into its three numbers (each a decimal Int32, blanks around it and a sign
    /// accepted); false, with the outputs 0, for anything else.
    static bool ParseAppVersion(std::string_view appVersion, int& magerVersion, int& minerVersion,
                                int& patchVersion);
    /// -1 when either text is empty or not a version, 0 when equal (the same text, or the same numbers), 1
    /// when the left one is newer, 2 when the right one is.
    static int CompareAppVersion(std::string_view lAppVersion, std::string_view rAppVersion);
    /// Both versions are listed and at least one listed entry lies between them.
    bool VersionExistsBetween(std::string_view lAppVersion, std::string_view rAppVersion) const;

    /// The running app version is newer than the newest listed one.
    bool CurrentAppVersionNotSupported() const;
    /// The oldest listed app version is newer than the running one.
    bool IsNeedRequiredUpdate() const;
    /// A newer app version should be offered: the newest listed one when it is in the store, else a listed
    /// one between the running and the newest.
    bool IsNeedOfferUpdate() const;

private:
    /// A value of the wrong type or a null entry was read.
    bool malformed_ = false;
};

}  // namespace Patch
