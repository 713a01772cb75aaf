#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AssetSource;
}

namespace Content {

/// One asynchronous load of a table file's bytes. It completes once, with the bytes or with a failure;
/// main thread only.
class TableAssetRequest {
public:
    bool IsDone() const { return done_; }
    bool Failed() const { return done_ && !bytes_; }
    /// The file's bytes once the load succeeded; null before and after a failure.
    const std::vector<std::uint8_t>* Bytes() const { return bytes_ ? &*bytes_ : nullptr; }
    const std::string& Error() const { return error_; }

    void Complete(std::vector<std::uint8_t> bytes);
    void Fail(std::string error);

private:
    bool done_ = false;
    std::optional<std::vector<std::uint8_t>> bytes_;
    std::string error_;
};

/// Where the table loader gets its files: raw data assets by asset path
/// ("DynamicAssets/Bundle000_Table/DataTable/PlayerTable.bytes"). The game's bundle resources serve them in
/// the shipped game; a directory or the application resources serve them in tools and tests.
class TableAssetSource {
public:
    virtual ~TableAssetSource() = default;
    /// False while the source cannot serve loads yet (a bundle cache still opening); the loader waits.
    virtual bool IsReady() const = 0;
    /// Starts loading an asset; the request completes within the call or on a later frame, and a missing
    /// asset completes it as failed.
    virtual std::shared_ptr<TableAssetRequest> LoadAsync(std::string_view path) = 0;
};

/// Table files read through an engine asset source (a directory tree, the application resources). The
/// source is always ready and each load completes within the call.
class EngineTableAssetSource : public TableAssetSource {
public:
    explicit EngineTableAssetSource(std::shared_ptr<Engine::AssetSource> source)
        : source_(std::move(source)) {}
    bool IsReady() const override { return true; }
    std::shared_ptr<TableAssetRequest> LoadAsync(std::string_view path) override;

private:
    std::shared_ptr<Engine::AssetSource> source_;
};

}  // namespace Content
