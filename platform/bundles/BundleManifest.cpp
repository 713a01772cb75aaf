#include "platform/bundles/BundleManifest.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/bundles/SafePath.h"

namespace Bundles {
namespace {

using Json = nlohmann::json;

/// The deepest value of a manifest: an asset path inside a bundle's list.
constexpr int MaxDepth = 4;

bool IsLowerHex(std::string_view text, std::size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool Refuse(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

/// Checks that an object holds exactly the keys given.
bool HasExactKeys(const Json& object, std::initializer_list<const char*> keys, const std::string& where,
                  std::string& error) {
    for (const char* key : keys) {
        if (!object.contains(key))
            return Refuse(error, where + ": missing \"" + key + "\"");
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::none_of(keys.begin(), keys.end(), [&](const char* key) { return it.key() == key; }))
            return Refuse(error, where + ": unknown key" +
                                     (SafePath::IsSafeSegment(it.key()) && it.key().size() <= 64
                                          ? " \"" + it.key() + "\""
                                          : std::string()));
    }
    return true;
}

bool ReadText(const Json& object, const char* key, const std::string& where, std::string& out,
              std::string& error) {
    const Json& value = object.at(key);
    if (!value.is_string())
        return Refuse(error, where + ": \"" + key + "\" is not a text");
    out = value.get<std::string>();
    return true;
}

bool CheckBundle(const BundleInfo& info, const std::string& where, std::string& error) {
    auto tooLong = [](const std::string& text) { return text.size() > BundleManifest::MaxTextLength; };
    if (tooLong(info.name) || !SafePath::IsSafeRelativePath(info.name) || !SafePath::IsLowerCase(info.name))
        return Refuse(error, where + ": the name is not a safe lower-case path");
    if (!info.variant.empty())
        return Refuse(error, where + ": variants are not used, the variant must be empty");
    if (!IsLowerHex(info.hash, 32))
        return Refuse(error, where + ": the hash is not 32 lower-case hex digits");
    if (info.fileSize < 0 || info.fileSize > BundleManifest::MaxFileSize)
        return Refuse(error, where + ": the file size is out of range");
    if (tooLong(info.filename) || !SafePath::IsSafeRelativePath(info.filename))
        return Refuse(error, where + ": the file name is not a safe path");
    if (tooLong(info.encoding) || (!info.encoding.empty() && !SafePath::IsSafeSegment(info.encoding)))
        return Refuse(error, where + ": the encoding is not a plain name");
    if (!IsLowerHex(info.sha256, 64))
        return Refuse(error, where + ": the SHA-256 is not 64 lower-case hex digits");
    if (info.assets.size() > BundleManifest::MaxAssetsPerBundle)
        return Refuse(error, where + ": too many assets");
    for (const auto& asset : info.assets) {
        if (tooLong(asset) || !SafePath::IsSafeRelativePath(asset) || !SafePath::IsLowerCase(asset))
            return Refuse(error, where + ": an asset path is not a safe lower-case path");
    }
    return true;
}

bool ReadBundle(const Json& object, const std::string& where, BundleInfo& info, std::string& error) {
    if (!object.is_object())
        return Refuse(error, where + " is not an object");
    if (!HasExactKeys(object,
                      {"name", "variant", "hash", "fileSize", "filename", "encoding", "sha256", "assets"},
                      where, error))
        return false;
    if (!ReadText(object, "name", where, info.name, error) ||
        !ReadText(object, "variant", where, info.variant, error) ||
        !ReadText(object, "hash", where, info.hash, error) ||
        !ReadText(object, "filename", where, info.filename, error) ||
        !ReadText(object, "encoding", where, info.encoding, error) ||
        !ReadText(object, "sha256", where, info.sha256, error))
        return false;
    const Json& size = object.at("fileSize");
    if (size.is_number_unsigned()) {
        if (size.get<std::uint64_t>() > static_cast<std::uint64_t>(BundleManifest::MaxFileSize))
            return Refuse(error, where + ": the file size is out of range");
        info.fileSize = size.get<std::int64_t>();
    } else if (size.is_number_integer()) {
        info.fileSize = size.get<std::int64_t>();
    } else {
        return Refuse(error, where + ": \"fileSize\" is not a whole number");
    }
    const Json& assets = object.at("assets");
    if (!assets.is_array())
        return Refuse(error, where + ": \"assets\" is not a list");
    if (assets.size() > BundleManifest::MaxAssetsPerBundle)
        return Refuse(error, where + ": too many assets");
    info.assets.reserve(assets.size());
    for (const Json& asset : assets) {
        if (!asset.is_string())
            return Refuse(error, where + ": an asset path is not a text");
        info.assets.push_back(asset.get<std::string>());
    }
    return true;
}

}  // namespace

std::shared_ptr<const BundleManifest> BundleManifest::Parse(std::string_view text, std::string& error) {
    if (text.size() > MaxTextBytes) {
        error = "The manifest is longer than " + std::to_string(MaxTextBytes) + " bytes";
        return nullptr;
    }
    Json root;
    try {
        // Nesting and repeated keys are refused while parsing, before anything deep or ambiguous is built.
        std::vector<std::set<std::string>> keys;
        auto check = [&keys](int depth, Json::parse_event_t event, Json& parsed) {
            if (depth > MaxDepth)
                throw std::runtime_error("nested too deep");
            switch (event) {
                case Json::parse_event_t::object_start:
                    keys.emplace_back();
                    break;
                case Json::parse_event_t::object_end:
                    if (!keys.empty())
                        keys.pop_back();
                    break;
                case Json::parse_event_t::key:
                    if (!keys.empty() && !keys.back().insert(parsed.get<std::string>()).second)
                        throw std::runtime_error("a key is repeated");
                    break;
                default:
                    break;
            }
            return true;
        };
        root = Json::parse(text.begin(), text.end(), check);
    } catch (const std::exception& e) {
        error = std::string("The manifest is not valid JSON: ") + e.what();
        return nullptr;
    }
    if (!root.is_object()) {
        error = "The manifest is not an object";
        return nullptr;
    }
    if (!HasExactKeys(root, {"version", "bundles"}, "The manifest", error))
        return nullptr;
    std::string version;
    if (!ReadText(root, "version", "The manifest", version, error))
        return nullptr;
    const Json& list = root.at("bundles");
    if (!list.is_array()) {
        error = "The manifest's \"bundles\" is not a list";
        return nullptr;
    }
    if (list.size() > MaxBundles) {
        error = "The manifest lists more than " + std::to_string(MaxBundles) + " bundles";
        return nullptr;
    }
    std::vector<BundleInfo> bundles(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!ReadBundle(list[i], "Bundle " + std::to_string(i), bundles[i], error))
            return nullptr;
    }
    return Create(std::move(version), std::move(bundles), error);
}

std::shared_ptr<const BundleManifest> BundleManifest::Create(std::string version,
                                                             std::vector<BundleInfo> bundles,
                                                             std::string& error) {
    if (version.size() > MaxTextLength || !SafePath::IsSafeSegment(version)) {
        error = "The manifest version is not a safe path segment";
        return nullptr;
    }
    if (bundles.size() > MaxBundles) {
        error = "The manifest lists more than " + std::to_string(MaxBundles) + " bundles";
        return nullptr;
    }
    auto manifest = std::shared_ptr<BundleManifest>(new BundleManifest());
    manifest->version_ = std::move(version);
    std::set<std::string> filenames;
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        const BundleInfo& info = bundles[i];
        // Only a name that passed its check goes into a message (it may end up in a log line).
        std::string where = SafePath::IsSafeRelativePath(info.name) && info.name.size() <= MaxTextLength
                                ? "Bundle '" + info.name + "'"
                                : "Bundle " + std::to_string(i);
        if (!CheckBundle(info, where, error))
            return nullptr;
        if (!manifest->byName_.emplace(info.name, i).second) {
            error = where + " is listed twice";
            return nullptr;
        }
        if (!filenames.insert(Lower(info.filename)).second) {
            error = where + ": the file name is used by another bundle";
            return nullptr;
        }
        for (const auto& asset : info.assets) {
            if (!manifest->byAsset_.emplace(asset, i).second) {
                error = where + ": the asset '" + asset + "' is in another bundle too";
                return nullptr;
            }
        }
    }
    manifest->bundles_ = std::move(bundles);
    return manifest;
}

const BundleInfo* BundleManifest::GetBundleInfo(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &bundles_[it->second];
}

const BundleInfo* BundleManifest::FindBundleOfAsset(std::string_view assetPath) const {
    auto it = byAsset_.find(Lower(assetPath));
    return it == byAsset_.end() ? nullptr : &bundles_[it->second];
}

}  // namespace Bundles
