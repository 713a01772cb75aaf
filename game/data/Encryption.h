#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"
#include "platform/base/Sha256.h"

namespace Kestrune::Library {

/// The game-data server's text cipher: AES-256 in CBC mode with a zero initialisation vector and PKCS#7
/// padding over the text's UTF-8 bytes, written as standard Base64 with padding; the key is the SHA-256 of
/// a password's UTF-8 bytes. The same text and password always give the same cipher text.
class Encryption {
public:
    using Key = std::array<std::uint8_t, 32>;

    Key DoConvertPasswordToKey(std::string_view myPassword);
    Base::Result<std::string> DoEncryptString(std::string_view myPlainText,
                                              std::span<const std::uint8_t> myKey);
    /// Fails for a text that is not Base64, a wrong key (bad padding) and a result that is not UTF-8.
    Base::Result<std::string> DoDecryptString(std::string_view cipherText, std::span<const std::uint8_t> key);

    Base::Result<std::string> Encrypt(std::string_view myPlainText, std::string_view myPassword);
    Base::Result<std::string> Decrypt(std::string_view myEncryptText, std::string_view myPassword);

    /// Standard Base64 with padding, and its strict reverse (nothing for any other text).
    static std::string ToBase64(std::span<const std::uint8_t> bytes);
    static std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text);

private:
    Base::Sha256 _sha256;
};

}  // namespace Kestrune::Library
