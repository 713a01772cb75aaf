/*
 * Reads the patch description from JSON and answers which manifest the running app version uses
 * and whether an update is required or offered. Parsing sorts input into three outcomes: an error
 * for text that is no acceptable JSON, null for the JSON value null, and otherwise a description
 * that may be marked malformed. Callers should ask `IsValidPatchInfo` before relying on the
 * answers. Those answers depend on the list running from the highest app version to the lowest, an
 * order that is taken as it comes and not checked here.
 */
#include "game/startup/PatchInfo.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"

namespace Patch {
namespace {

using Json = nlohmann::json;

/// The description's own values sit at depth 3; other keys may nest a little deeper, nothing goes far.
constexpr int MaxDepth = 16;

// A fixed ASCII set, so the answer does not change with the C locale.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/// A decimal Int32 with blanks around it and an optional sign.
bool ParseInt32(std::string_view text, int& out) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return false;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        // Stops long digit strings before the 64-bit value can overflow. The limit is one above
        // the Int32 maximum so that "-2147483648" gets through; "2147483648" passes here too and
        // is refused by the range check after the sign is applied.
        if (value > std::int64_t{std::numeric_limits<int>::max()} + 1)
            return false;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return false;
    out = static_cast<int>(value);
    return true;
}

std::string RunningAppVersion() {
    return Engine::Application::Version();
}

}  // namespace

// Wrong types inside valid JSON do not fail the parse: they set `malformed_`, which makes
// `IsValidPatchInfo` answer false.
Base::Result<std::shared_ptr<const PatchInfo>> PatchInfo::Parse(std::string_view text) {
    if (text.size() > MaxTextBytes)
        return Base::Status::Fail("The patch description is longer than " + std::to_string(MaxTextBytes) +
                                  " bytes");
    Json root;
    try {
        // Deep nesting is refused while parsing, before anything deep is built.
        root = Json::parse(text.begin(), text.end(), [](int depth, Json::parse_event_t, Json&) {
            // Depth 16 still passes and 17 throws; the catch below reports it the same way as a
            // syntax error.
            if (depth > MaxDepth)
                throw std::runtime_error("nested too deep");
            return true;
        });
    } catch (const std::exception& e) {
        return Base::Status::Fail(std::string("The patch description is not valid JSON: ") + e.what());
    }
    if (root.is_null())
        return std::shared_ptr<const PatchInfo>();
    auto info = std::make_shared<PatchInfo>();
    if (!root.is_object()) {
        info->malformed_ = true;
        return std::shared_ptr<const PatchInfo>(std::move(info));
    }
    if (auto flag = root.find("LastVersionStoreDownloadAvailable"); flag != root.end()) {
        if (flag->is_boolean())
            info->LastVersionStoreDownloadAvailable = flag->get<bool>();
        else if (!flag->is_null())
            info->malformed_ = true;
    }
    // A missing or null list leaves `VersionInfos` unset, while an empty array sets it to an empty
    // list. The readers below handle both.
    if (auto list = root.find("VersionInfos"); list != root.end() && !list->is_null()) {
        if (!list->is_array()) {
            info->malformed_ = true;
        } else {
            std::vector<VersionInfo> entries;
            entries.reserve(list->size());
            for (const Json& entry : *list) {
                VersionInfo version;
                if (!entry.is_object()) {
                    info->malformed_ = true;
                    // The bad entry is left out but the remaining ones are still read, so list
                    // positions may differ from those in the JSON.
                    continue;
                }
                // Each key is paired with the field it fills. A missing or null value leaves the
                // field as it was made and does not mark the description malformed; the check for
                // empty texts catches it later.
                for (auto [key, field] : {std::pair{"AppVersion", &version.AppVersion},
                                          std::pair{"ManifestVersion", &version.ManifestVersion}}) {
                    auto value = entry.find(key);
                    if (value == entry.end() || value->is_null())
                        continue;
                    if (value->is_string())
                        *field = value->get<std::string>();
                    else
                        info->malformed_ = true;
                }
                entries.push_back(std::move(version));
            }
            info->VersionInfos = std::move(entries);
        }
    }
    return std::shared_ptr<const PatchInfo>(std::move(info));
}

bool PatchInfo::IsValidPatchInfo() const {
    if (malformed_ || !VersionInfos || VersionInfos->empty())
        return false;
    for (const VersionInfo& entry : *VersionInfos) {
        if (entry.AppVersion.empty() || entry.ManifestVersion.empty())
            return false;
    }
    return true;
}

// Answers nothing when the running version is not listed, which differs from a listed entry whose
// manifest version is empty.
std::optional<std::string> PatchInfo::CurrentManifestVersion() const {
    const VersionInfo* entry = GetVertionInfo(RunningAppVersion());
    if (!entry)
        return std::nullopt;
    return entry->ManifestVersion;
}

// Compares text, not numbers: "1.02.0" does not find "1.2.0", although `CompareAppVersion` calls
// them equal. With duplicates the first entry wins. The pointer leads into this object's list and
// must not outlive it.
const PatchInfo::VersionInfo* PatchInfo::GetVertionInfo(std::string_view appVersion) const {
    if (!VersionInfos)
        return nullptr;
    for (const VersionInfo& entry : *VersionInfos) {
        if (entry.AppVersion == appVersion)
            return &entry;
    }
    return nullptr;
}

// Takes the first entry without comparing versions, so it is the highest only while the list is
// ordered that way. An empty answer makes `CompareAppVersion` return -1.
std::string PatchInfo::HighestAppVersion() const {
    if (!VersionInfos || VersionInfos->empty())
        return {};
    return VersionInfos->front().AppVersion;
}

std::string PatchInfo::LowestAppVersion() const {
    if (!VersionInfos || VersionInfos->empty())
        return {};
    return VersionInfos->back().AppVersion;
}

bool PatchInfo::ParseAppVersion(std::string_view appVersion, int& magerVersion, int& minerVersion,
                                int& patchVersion) {
    magerVersion = minerVersion = patchVersion = 0;
    if (appVersion.empty())
        return false;
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = appVersion.find('.', start);
        pieces.push_back(appVersion.substr(start, dot == std::string_view::npos ? dot : dot - start));
        // A fourth piece is enough to know the text is wrong, so splitting ends there however many
        // dots follow.
        if (dot == std::string_view::npos || pieces.size() > 3)
            break;
        start = dot + 1;
    }
    if (pieces.size() != 3)
        return false;
    int numbers[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (!ParseInt32(pieces[i], numbers[i]))
            return false;
    }
    magerVersion = numbers[0];
    minerVersion = numbers[1];
    patchVersion = numbers[2];
    return true;
}

// Answers 1 when the left is higher, 2 when the right is higher, 0 when equal and -1 when either
// is empty or unreadable. Pieces compare as numbers, so "1.10.0" against "1.9.3" gives 1.
// Identical texts give 0 before any parsing, even if they are not versions.
int PatchInfo::CompareAppVersion(std::string_view lAppVersion, std::string_view rAppVersion) {
    if (lAppVersion.empty() || rAppVersion.empty())
        return -1;
    if (lAppVersion == rAppVersion)
        return 0;
    int l[3], r[3];
    if (!ParseAppVersion(lAppVersion, l[0], l[1], l[2]) || !ParseAppVersion(rAppVersion, r[0], r[1], r[2]))
        return -1;
    for (int i = 0; i < 3; ++i) {
        if (l[i] > r[i])
            return 1;
        if (l[i] < r[i])
            return 2;
    }
    return 0;
}

bool PatchInfo::VersionExistsBetween(std::string_view lAppVersion, std::string_view rAppVersion) const {
    if (!VersionInfos)
        return false;
    auto position = [this](std::string_view version) -> long {
        for (std::size_t i = 0; i < VersionInfos->size(); ++i) {
            if ((*VersionInfos)[i].AppVersion == version)
                return static_cast<long>(i);
        }
        return -1;
    };
    long i = position(lAppVersion);
    long j = position(rAppVersion);
    if (j < 0)
        return false;
    // Positions must differ by at least 2 for an entry to lie between. In the list 1.3.0, 1.2.0,
    // 1.1.0, the first and last are at 0 and 2 and give true; neighbours give false, as does a
    // version not listed.
    return i >= 0 && std::labs(i - j) > 1;
}

// True only when the running version is above the list's first entry. An unreadable version
// compares as -1 and so gives false.
bool PatchInfo::CurrentAppVersionNotSupported() const {
    return CompareAppVersion(RunningAppVersion(), HighestAppVersion()) == 1;
}

// With a lowest version of 1.2.0, a running 1.1.5 needs the update and 1.2.0 does not.
bool PatchInfo::IsNeedRequiredUpdate() const {
    return CompareAppVersion(LowestAppVersion(), RunningAppVersion()) == 1;
}

// With the flag set, any running version below the highest gets the offer. Without it, the running
// version must be listed at least two places after the first: with 1.3.0, 1.2.0, 1.1.0, a running
// 1.2.0 gets no offer and 1.1.0 does.
bool PatchInfo::IsNeedOfferUpdate() const {
    if (LastVersionStoreDownloadAvailable)
        return CompareAppVersion(HighestAppVersion(), RunningAppVersion()) == 1;
    return VersionExistsBetween(HighestAppVersion(), RunningAppVersion());
}

}  // namespace Patch
