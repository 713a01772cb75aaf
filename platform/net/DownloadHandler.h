#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/base/Sha256.h"
#include "platform/base/Status.h"

namespace Net {

/// What a download must turn out to be: its exact size and its SHA-256 (64 lower-case hex digits).
struct ExpectedContent {
    std::uint64_t size = 0;
    std::string sha256;
};

/// Where a request's answer body goes. Only the body of a successful answer reaches a handler; a failing
/// step (a write, a size or digest check) fails the request with its message.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    /// The answer starts; `announcedSize` is its Content-Length when the peer told one.
    virtual Base::Status Begin(std::optional<std::uint64_t> announcedSize);
    virtual Base::Status Receive(std::span<const std::uint8_t> bytes) = 0;
    /// Every byte has arrived: the last checks and the commit.
    virtual Base::Status Finish();
    /// The request failed or was aborted: whatever was kept goes.
    virtual void Discard() {}

    /// Checks the body against the expectation while it arrives (a body that grows past the size fails at
    /// once) and when it ends.
    void Expect(ExpectedContent expected) { expected_ = std::move(expected); }

protected:
    /// Counts and hashes the bytes for the expectation; fails once they outgrow it.
    Base::Status Track(std::span<const std::uint8_t> bytes);

private:
    std::optional<ExpectedContent> expected_;
    std::uint64_t received_ = 0;
    Base::Sha256 hasher_;
};

}  // namespace Net
