#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Base {

/// SHA-256 over bytes fed in pieces (a download as it arrives).
class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    Sha256();
    ~Sha256();
    Sha256(Sha256&&) noexcept;
    Sha256& operator=(Sha256&&) noexcept;

    void Update(std::span<const std::uint8_t> bytes);
    void Update(std::string_view text);
    /// The digest of everything fed so far; the hasher starts again empty afterwards.
    Digest Finish();

    static Digest Of(std::span<const std::uint8_t> bytes);
    /// Lower-case hexadecimal text of any digest bytes.
    static std::string ToHex(std::span<const std::uint8_t> bytes);

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

}  // namespace Base
