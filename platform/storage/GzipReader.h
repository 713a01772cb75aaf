#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/base/Status.h"

namespace Storage {

/// Inflates one gzip stream (RFC 1952) piece by piece into buffers of the caller's, so that what the
/// stream holds never has to be in memory whole.
class GzipReader {
public:
    explicit GzipReader(std::span<const std::uint8_t> compressed);
    ~GzipReader();
    GzipReader(const GzipReader&) = delete;
    GzipReader& operator=(const GzipReader&) = delete;

    /// Inflates into `out` until it is full or the stream ends; `filled` says how many bytes came (fewer
    /// than asked only at the stream's end). A broken stream, or input that runs out before the stream's
    /// end, is a failure with zlib's reason; so is every read after a failure.
    Base::Status Read(std::span<std::uint8_t> out, std::size_t& filled);
    /// The stream's end has been read.
    bool AtEnd() const { return ended_; }
    /// Bytes inflated so far.
    std::uint64_t TotalOut() const { return totalOut_; }

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
    std::uint64_t totalOut_ = 0;
    bool ended_ = false;
    std::string failure_;
};

}  // namespace Storage
