#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Result.h"

namespace Bundles {

/// Undoes the encryption of bundles whose `encoding` is its algorithm's name.
class IStreamDecryptor {
public:
    virtual ~IStreamDecryptor() = default;
    virtual const std::string& AlgorithmName() const = 0;
    /// The plain bundle bytes, or why they cannot be had.
    virtual Base::Result<std::vector<std::uint8_t>> Decrypt(
        std::span<const std::uint8_t> encrypted) const = 0;
};

}  // namespace Bundles
