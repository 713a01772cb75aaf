/*
 * Asks the manifest which bundle holds an asset path and returns that bundle's name with the
 * lowercased path; no manifest or no match gives an empty result.
 */
#include "platform/bundles/AutoMappingPathInfoParser.h"

#include <algorithm>
#include <cctype>

namespace Bundles {

std::optional<AssetPathInfo> AutoMappingPathInfoParser::Parse(std::string_view path) const {
    const BundleInfo* info = manifest_ ? manifest_->FindBundleOfAsset(path) : nullptr;
    if (!info)
        return std::nullopt;
    AssetPathInfo result{info->name, std::string(path)};
    std::transform(result.assetName.begin(), result.assetName.end(), result.assetName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

}  // namespace Bundles
