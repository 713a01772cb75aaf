// The patch description parser over outside text: it never reads past its list, and every rule answers.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/startup/PatchInfo.h"

// Parses the text, then calls the version rules on the result, including with the highest and
// lowest versions it reports itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = Patch::PatchInfo::Parse(text);
    if (!parsed) {
        if (parsed.Message().empty())
            std::abort();
        return 0;
    }
    const auto& info = parsed.Value();
    // A successful parse can still hold a null pointer, which leaves nothing to check.
    if (!info)
        return 0;
    bool valid = info->IsValidPatchInfo();
    // Passing validation promises a version list that is present and has at least one entry.
    if (valid && (!info->VersionInfos || info->VersionInfos->empty()))
        std::abort();
    (void)info->CurrentManifestVersion();
    (void)info->CurrentAppVersionNotSupported();
    (void)info->IsNeedRequiredUpdate();
    (void)info->IsNeedOfferUpdate();
    std::string highest = info->HighestAppVersion();
    std::string lowest = info->LowestAppVersion();
    // A version equals itself and gives 0, but an empty one gives -1 even against itself.
    if (Patch::PatchInfo::CompareAppVersion(highest, highest) != (highest.empty() ? -1 : 0))
        std::abort();
    (void)Patch::PatchInfo::CompareAppVersion(highest, lowest);
    (void)info->VersionExistsBetween(highest, lowest);
    return 0;
}
