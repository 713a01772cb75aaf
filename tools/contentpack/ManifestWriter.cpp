/*
 * Turns a bundle manifest into indented JSON text and puts it on disk. Write has ToJson build the
 * whole text first and hands it over in one atomic write.
 */
#include "tools/contentpack/ManifestWriter.h"

#include <nlohmann/json.hpp>

#include "platform/base/Files.h"

namespace ContentPack {

std::string ManifestWriter::ToJson(const Bundles::BundleManifest& manifest) {
    // ordered_json keeps keys as they are inserted, so the order of the assignments below is the
    // order in the file; plain json would sort them by name.
    nlohmann::ordered_json root;
    root["version"] = manifest.Version();
    nlohmann::ordered_json bundles = nlohmann::ordered_json::array();
    for (const auto& info : manifest.GetAll()) {
        nlohmann::ordered_json entry;
        entry["name"] = info.name;
        entry["variant"] = info.variant;
        entry["hash"] = info.hash;
        entry["fileSize"] = info.fileSize;
        entry["filename"] = info.filename;
        entry["encoding"] = info.encoding;
        entry["sha256"] = info.sha256;
        entry["assets"] = info.assets;
        bundles.push_back(std::move(entry));
    }
    root["bundles"] = std::move(bundles);
    return root.dump(2) + "\n";
}

Base::Status ManifestWriter::Write(const std::filesystem::path& path,
                                   const Bundles::BundleManifest& manifest) {
    return Base::Files::WriteAtomic(path, ToJson(manifest));
}

}  // namespace ContentPack
