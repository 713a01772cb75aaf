#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Bundles {

/// Undoes the encryption of bundles whose `encoding` is its algorithm's name.
class IStreamDecryptor {
public:
    virtual ~IStreamDecryptor() = default;
    virtual const std::string& AlgorithmName() const = 0;
    /// The plain bundle bytes, or nothing with the reason in `error`.
    virtual std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> encrypted,
                                                             std::string& error) const = 0;
};

}  // namespace Bundles
