#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Status.h"

namespace Storage {

/// gzip streams (RFC 1952, deflate) over zlib.
class Gzip {
public:
    /// The bytes as one gzip stream at a deflate level from 0 (store) to 9 (smallest).
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes, int level = 9);

    /// Inflates the stream until `out` is full. A stream that ends, breaks or runs out of input before that
    /// is a failure (with zlib's reason); bytes the stream holds beyond `out` are left unread.
    static Base::Status ReadExactly(std::span<const std::uint8_t> compressed, std::span<std::uint8_t> out);
};

}  // namespace Storage
