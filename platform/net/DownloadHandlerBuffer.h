#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/DownloadHandler.h"

namespace Net {

/// Keeps the body in memory, up to a limit (a longer body fails the request rather than growing without
/// bound).
class DownloadHandlerBuffer : public DownloadHandler {
public:
    static constexpr std::size_t DefaultLimit = std::size_t{64} << 20;

    explicit DownloadHandlerBuffer(std::size_t limit = DefaultLimit) : limit_(limit) {}

    Base::Status Begin(std::optional<std::uint64_t> announcedSize) override;
    Base::Status Receive(std::span<const std::uint8_t> bytes) override;
    void Discard() override { data_.clear(); }

    const std::vector<std::uint8_t>& Data() const { return data_; }
    std::string Text() const { return std::string(data_.begin(), data_.end()); }
    /// Moves the body out, leaving the handler empty.
    std::vector<std::uint8_t> TakeData() { return std::move(data_); }

private:
    std::size_t limit_;
    std::vector<std::uint8_t> data_;
};

}  // namespace Net
