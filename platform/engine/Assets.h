#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

/// Where asset files come from: the application's resources, or a content bundle. Paths are relative and
/// use "/".
class AssetSource {
public:
    virtual ~AssetSource() = default;
    /// A short description for error lines ("resources", a bundle's name).
    virtual std::string Describe() const = 0;
    virtual bool Exists(std::string_view path) const = 0;
    virtual std::optional<std::vector<std::uint8_t>> Read(std::string_view path,
                                                          std::string* error) const = 0;
};

/// Asset files in a directory tree. Paths that would leave the root are refused.
class DirectoryAssetSource : public AssetSource {
public:
    DirectoryAssetSource(std::filesystem::path root, std::string description);
    std::string Describe() const override { return description_; }
    bool Exists(std::string_view path) const override;
    std::optional<std::vector<std::uint8_t>> Read(std::string_view path, std::string* error) const override;
    const std::filesystem::path& Root() const { return root_; }

private:
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;
    std::filesystem::path root_;
    std::string description_;
};

/// Loads assets through a source and keeps them in a weak cache: while anyone holds an asset, loading the
/// same path again returns the same object. An asset type A provides
///   // the file that holds the asset at an asset path
///   static std::string FileFor(std::string_view assetPath);
///   // the asset made from the file's bytes, or null with `error` set
///   static std::shared_ptr<A> Decode(std::span<const std::uint8_t>, const std::shared_ptr<AssetSource>&,
///                                    const std::string& file, std::string& error);
class Assets {
public:
    template <class A>
    static std::shared_ptr<A> Load(const std::shared_ptr<AssetSource>& source, std::string_view path,
                                   std::string* error = nullptr) {
        std::string file = A::FileFor(path);
        Key key{source.get(), std::type_index(typeid(A)), file};
        Entry& entry = Cache()[key];
        // A source that died leaves its address free for a new one: its entries answer only while it lives.
        if (!entry.source.expired()) {
            if (auto cached = entry.asset.lock())
                return std::static_pointer_cast<A>(cached);
        }
        std::string failure;
        auto bytes = source->Read(file, &failure);
        std::shared_ptr<A> asset;
        if (bytes) {
            asset = A::Decode(*bytes, source, file, failure);
        }
        if (!asset) {
            if (error)
                *error = failure;
            return nullptr;
        }
        Cache()[key] = Entry{asset, source};
        return asset;
    }

    static bool Exists(const std::shared_ptr<AssetSource>& source, std::string_view file) {
        return source->Exists(file);
    }
    /// Forgets every cached asset (tests).
    static void ClearCache() { Cache().clear(); }

private:
    struct Key {
        const AssetSource* source;
        std::type_index type;
        std::string file;
        bool operator<(const Key& o) const {
            if (source != o.source)
                return source < o.source;
            if (type != o.type)
                return type < o.type;
            return file < o.file;
        }
    };
    struct Entry {
        std::weak_ptr<void> asset;
        std::weak_ptr<AssetSource> source;
    };
    static std::map<Key, Entry>& Cache();
};

/// Raw bytes of an asset file, with its text.
class TextAsset {
public:
    static std::string FileFor(std::string_view path) { return std::string(path); }
    static std::shared_ptr<TextAsset> Decode(std::span<const std::uint8_t> bytes,
                                             const std::shared_ptr<AssetSource>&, const std::string& file,
                                             std::string&) {
        auto asset = std::make_shared<TextAsset>();
        asset->name = file;
        asset->bytes.assign(bytes.begin(), bytes.end());
        return asset;
    }
    std::string Text() const { return std::string(bytes.begin(), bytes.end()); }

    std::string name;
    std::vector<std::uint8_t> bytes;
};

}  // namespace Engine
