/*
 * Turns manifest text into a read-only, indexed manifest in two passes. Parse bounds the text,
 * lets ParseJson refuse bad nesting and repeated keys, and has ReadBundle settle the shape and
 * types of each bundle object. The plain values then go to Create, which judges their contents
 * through CheckBundle and builds the indexes, so a manifest made without JSON meets the same
 * rules. The first failure ends the work and is returned as a Status, with no partial manifest.
 * Lookups afterwards only read the indexes, which hold positions in the bundle list.
 */
#include "platform/bundles/BundleManifest.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/bundles/SafePath.h"

namespace Bundles {
namespace {

using Base::Status;
using Json = nlohmann::json;

/// The deepest value of a manifest: an asset path inside a bundle's list.
constexpr int MaxDepth = 4;

bool IsLowerHex(std::string_view text, std::size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

/// Checks that an object holds exactly the keys given.
Status HasExactKeys(const Json& object, std::initializer_list<const char*> keys, const std::string& where) {
    // Looking for missing keys first and extra keys second proves the two sets equal. The argument
    // must already be known to be an object, since iterator keys exist only for objects.
    for (const char* key : keys) {
        if (!object.contains(key))
            return Status::Fail(where + ": missing \"" + key + "\"");
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::none_of(keys.begin(), keys.end(), [&](const char* key) { return it.key() == key; })) {
            // Only a plain key goes into the message (it may end up in a log line).
            bool plain = SafePath::IsSafeSegment(it.key()) && it.key().size() <= 64;
            return Status::Fail(where + ": unknown key" + (plain ? " \"" + it.key() + "\"" : std::string()));
        }
    }
    return Status::Ok();
}

// The key must be present, as HasExactKeys has ensured by now: `at` throws for a missing key, and
// no handler surrounds this call.
Base::Result<std::string> ReadText(const Json& object, const char* key, const std::string& where) {
    const Json& value = object.at(key);
    if (!value.is_string())
        return Status::Fail(where + ": \"" + key + "\" is not a text");
    return value.get<std::string>();
}

// Judges the values of one bundle on its own; clashes between bundles are left to Create. The file
// name may contain upper-case letters, unlike the name and the asset paths.
Status CheckBundle(const BundleInfo& info, const std::string& where) {
    auto tooLong = [](const std::string& text) { return text.size() > BundleManifest::MaxTextLength; };
    if (tooLong(info.name) || !SafePath::IsSafeRelativePath(info.name) || !SafePath::IsLowerCase(info.name))
        return Status::Fail(where + ": the name is not a safe lower-case path");
    if (!info.variant.empty())
        return Status::Fail(where + ": variants are not used, the variant must be empty");
    if (!IsLowerHex(info.hash, 32))
        return Status::Fail(where + ": the hash is not 32 lower-case hex digits");
    // Both ends are allowed: 0 passes, and so does 4294967296 (1 shifted left by 32), while
    // 4294967297 is refused.
    if (info.fileSize < 0 || info.fileSize > BundleManifest::MaxFileSize)
        return Status::Fail(where + ": the file size is out of range");
    if (tooLong(info.filename) || !SafePath::IsSafeRelativePath(info.filename))
        return Status::Fail(where + ": the file name is not a safe path");
    if (tooLong(info.encoding) || (!info.encoding.empty() && !SafePath::IsSafeSegment(info.encoding)))
        return Status::Fail(where + ": the encoding is not a plain name");
    if (!IsLowerHex(info.sha256, 64))
        return Status::Fail(where + ": the SHA-256 is not 64 lower-case hex digits");
    if (info.assets.size() > BundleManifest::MaxAssetsPerBundle)
        return Status::Fail(where + ": too many assets");
    for (const auto& asset : info.assets) {
        if (tooLong(asset) || !SafePath::IsSafeRelativePath(asset) || !SafePath::IsLowerCase(asset))
            return Status::Fail(where + ": an asset path is not a safe lower-case path");
    }
    return Status::Ok();
}

Base::Result<std::int64_t> ReadFileSize(const Json& size, const std::string& where) {
    // The limit is tested while the number is still unsigned. A value such as 18446744073709551615
    // would otherwise turn into -1 in the signed conversion and be reported as something it is
    // not.
    if (size.is_number_unsigned()) {
        if (size.get<std::uint64_t>() > static_cast<std::uint64_t>(BundleManifest::MaxFileSize))
            return Status::Fail(where + ": the file size is out of range");
        return size.get<std::int64_t>();
    }
    // The parser stores non-negative whole numbers as unsigned, so negative ones arrive here. A
    // size of -1 is passed on and refused by the range check in CheckBundle; 1.5 matches neither
    // branch.
    if (size.is_number_integer())
        return size.get<std::int64_t>();
    return Status::Fail(where + ": \"fileSize\" is not a whole number");
}

Base::Result<BundleInfo> ReadBundle(const Json& object, const std::string& where) {
    if (!object.is_object())
        return Status::Fail(where + " is not an object");
    if (Status keys = HasExactKeys(
            object, {"name", "variant", "hash", "fileSize", "filename", "encoding", "sha256", "assets"},
            where);
        !keys)
        return keys;
    BundleInfo info;
    // Pairs each text key with the member it fills, so that the six fields share one read and one
    // error path.
    struct Field {
        const char* key;
        std::string* out;
    } texts[] = {{"name", &info.name},         {"variant", &info.variant},   {"hash", &info.hash},
                 {"filename", &info.filename}, {"encoding", &info.encoding}, {"sha256", &info.sha256}};
    for (const Field& field : texts) {
        auto text = ReadText(object, field.key, where);
        if (!text)
            return text.GetStatus();
        *field.out = std::move(text).Value();
    }
    auto size = ReadFileSize(object.at("fileSize"), where);
    if (!size)
        return size.GetStatus();
    info.fileSize = size.Value();
    const Json& assets = object.at("assets");
    if (!assets.is_array())
        return Status::Fail(where + ": \"assets\" is not a list");
    // The count is tested before memory is reserved and the strings are copied. CheckBundle tests
    // it again because Create also accepts bundles that never passed through here.
    if (assets.size() > BundleManifest::MaxAssetsPerBundle)
        return Status::Fail(where + ": too many assets");
    info.assets.reserve(assets.size());
    for (const Json& asset : assets) {
        if (!asset.is_string())
            return Status::Fail(where + ": an asset path is not a text");
        info.assets.push_back(asset.get<std::string>());
    }
    return info;
}

/// Parses the JSON text, refusing deep nesting and repeated keys while parsing, before anything deep or
/// ambiguous is built.
Base::Result<Json> ParseJson(std::string_view text) {
    // Acts as a stack with one set for each object still open, so "name" may occur in every bundle
    // but only once within each.
    std::vector<std::set<std::string>> keys;
    // Depth counts the enclosing containers: the root object is at 0, the "bundles" array at 1, a
    // bundle object at 2, its "assets" array at 3 and an asset path at 4. Anything inside a
    // further container would be at 5 and stops the parse.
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
                // Without this test the parser would quietly keep one of the two values. The
                // insert reports false when the key is already in the innermost set.
                if (!keys.empty() && !keys.back().insert(parsed.get<std::string>()).second)
                    throw std::runtime_error("a key is repeated");
                break;
            default:
                break;
        }
        return true;
    };
    // Exceptions thrown by the callback leave through the parser and are caught here along with
    // its own syntax errors, so all of them become a failed Status.
    try {
        return Json::parse(text.begin(), text.end(), check);
    } catch (const std::exception& e) {
        return Status::Fail(std::string("The manifest is not valid JSON: ") + e.what());
    }
}

}  // namespace

Base::Result<std::shared_ptr<const BundleManifest>> BundleManifest::Parse(std::string_view text) {
    if (text.size() > MaxTextBytes)
        return Status::Fail("The manifest is longer than " + std::to_string(MaxTextBytes) + " bytes");
    auto parsed = ParseJson(text);
    if (!parsed)
        return parsed.GetStatus();
    // `root` and `list` refer into `parsed`, which has to stay alive until the bundles have been
    // read.
    const Json& root = parsed.Value();
    if (!root.is_object())
        return Status::Fail("The manifest is not an object");
    if (Status keys = HasExactKeys(root, {"version", "bundles"}, "The manifest"); !keys)
        return keys;
    auto version = ReadText(root, "version", "The manifest");
    if (!version)
        return version.GetStatus();
    const Json& list = root.at("bundles");
    if (!list.is_array())
        return Status::Fail("The manifest's \"bundles\" is not a list");
    if (list.size() > MaxBundles)
        return Status::Fail("The manifest lists more than " + std::to_string(MaxBundles) + " bundles");
    std::vector<BundleInfo> bundles;
    bundles.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Messages at this stage name the bundle by its zero-based position, because its name has
        // not been checked yet.
        auto info = ReadBundle(list[i], "Bundle " + std::to_string(i));
        if (!info)
            return info.GetStatus();
        bundles.push_back(std::move(info).Value());
    }
    return Create(std::move(version).Value(), std::move(bundles));
}

Base::Result<std::shared_ptr<const BundleManifest>> BundleManifest::Create(std::string version,
                                                                           std::vector<BundleInfo> bundles) {
    if (version.size() > MaxTextLength || !SafePath::IsSafeSegment(version))
        return Status::Fail("The manifest version is not a safe path segment");
    if (bundles.size() > MaxBundles)
        return Status::Fail("The manifest lists more than " + std::to_string(MaxBundles) + " bundles");
    auto manifest = std::shared_ptr<BundleManifest>(new BundleManifest());
    manifest->version_ = std::move(version);
    // File names are compared in lower case: "A.dat" and "a.dat" clash here, as they would be one
    // file on a file system that ignores case.
    std::set<std::string> filenames;
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        const BundleInfo& info = bundles[i];
        // Only a name that passed its check goes into a message (it may end up in a log line).
        std::string where = SafePath::IsSafeRelativePath(info.name) && info.name.size() <= MaxTextLength
                                ? "Bundle '" + info.name + "'"
                                : "Bundle " + std::to_string(i);
        if (Status checked = CheckBundle(info, where); !checked)
            return checked;
        // The index stores the position, not a pointer, so it stays right when the vector is moved
        // into the manifest below. `bundles` must not be reordered after this loop starts.
        if (!manifest->byName_.emplace(info.name, i).second)
            return Status::Fail(where + " is listed twice");
        if (!filenames.insert(Lower(info.filename)).second)
            return Status::Fail(where + ": the file name is used by another bundle");
        for (const auto& asset : info.assets) {
            // A path repeated within one bundle's own list fails here too, since the map accepts
            // each path once.
            if (!manifest->byAsset_.emplace(asset, i).second)
                return Status::Fail(where + ": the asset '" + asset + "' is in another bundle too");
        }
    }
    manifest->bundles_ = std::move(bundles);
    return std::shared_ptr<const BundleManifest>(std::move(manifest));
}

// The name is compared exactly, so it must be in lower case already. The pointer refers into this
// manifest and is valid only while the manifest lives.
const BundleInfo* BundleManifest::GetBundleInfo(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &bundles_[it->second];
}

// Lowering the query is enough to ignore case, because CheckBundle admits only lower-case asset
// paths to the index.
const BundleInfo* BundleManifest::FindBundleOfAsset(std::string_view assetPath) const {
    auto it = byAsset_.find(Lower(assetPath));
    return it == byAsset_.end() ? nullptr : &bundles_[it->second];
}

}  // namespace Bundles
