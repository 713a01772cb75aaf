#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"
#include "platform/engine/Assets.h"

struct zip;

namespace Bundles {

/// A loaded content bundle: a zip archive whose entries are asset files keyed by lower-case asset path.
/// It is an engine asset source, so templates, scenes, data and text assets and sprite atlases load from
/// it through the engine's asset loaders (an asset path is looked up ignoring case). Opening checks the
/// archive's consistency and every entry name (a safe relative path, unique ignoring case); reading an
/// entry checks its size limit and its CRC. Main thread only.
class Bundle : public Engine::AssetSource {
public:
    static constexpr std::uint64_t MaxEntryBytes = std::uint64_t{256} << 20;

    /// The bundle in a file, or why it cannot be opened.
    static Base::Result<std::shared_ptr<Bundle>> OpenFile(const std::filesystem::path& path,
                                                          std::string name);
    /// The bundle in memory (a decrypted bundle, or one downloaded past the engine cache).
    static Base::Result<std::shared_ptr<Bundle>> OpenMemory(std::vector<std::uint8_t> bytes,
                                                            std::string name);

    ~Bundle() override;
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    const std::string& Name() const { return name_; }
    std::string Describe() const override { return "bundle '" + name_ + "'"; }
    bool Exists(std::string_view path) const override;
    std::optional<std::vector<std::uint8_t>> Read(std::string_view path, std::string* error) const override;

    /// Every asset path, lower case, sorted.
    std::vector<std::string> GetAllAssetNames() const;

    /// Closes the archive; later reads fail. Assets already loaded from it stay valid.
    void Unload();
    bool IsLoaded() const { return archive_ != nullptr; }

private:
    Bundle(zip* archive, std::string name, std::vector<std::uint8_t> memory);
    Base::Status IndexEntries();

    zip* archive_;
    std::string name_;
    std::vector<std::uint8_t> memory_;  ///< the bytes an in-memory archive reads from
    std::map<std::string, std::uint64_t, std::less<>> entries_;
};

}  // namespace Bundles
