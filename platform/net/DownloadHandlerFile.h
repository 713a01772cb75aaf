#pragma once

#include <cstdio>
#include <filesystem>

#include "platform/net/DownloadHandler.h"

namespace Net {

/// Writes the body to a temporary file beside the target and, once it is complete (and passes the
/// expectation, when one is set), syncs it and renames it over the target. A failed or aborted download
/// leaves no file behind and the target untouched.
class DownloadHandlerFile : public DownloadHandler {
public:
    explicit DownloadHandlerFile(std::filesystem::path target) : target_(std::move(target)) {}
    ~DownloadHandlerFile() override;

    Base::Status Begin(std::optional<std::uint64_t> announcedSize) override;
    Base::Status Receive(std::span<const std::uint8_t> bytes) override;
    Base::Status Finish() override;
    void Discard() override;

    const std::filesystem::path& Target() const { return target_; }

private:
    Base::Status Open();
    void CloseAndRemove();

    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::FILE* file_ = nullptr;
};

}  // namespace Net
