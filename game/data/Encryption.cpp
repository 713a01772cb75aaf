/*
 * Turns text into Base64 cipher text and back, using AES-256-CBC with a key made from a password.
 * `Encrypt` and `Decrypt` make the key and hand over to `DoEncryptString` and `DoDecryptString`.
 * One way runs the cipher and then `ToBase64`; the other runs `FromBase64`, the cipher and a UTF-8
 * check. Failures in these steps come back as a status in the result.
 */
#include "game/data/Encryption.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace Kestrune::Library {
namespace {

// A character's position is its six-bit value. `SextetOf` is the reverse mapping and has to agree
// with it.
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for anything outside the alphabet, `=` included, so the caller must deal with padding
// first.
int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

bool IsUtf8(std::span<const std::uint8_t> bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::uint8_t lead = bytes[i];
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            // The high bits of the lead byte tell how many bytes follow; the mask keeps the bits
            // that belong to the code point.
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        // The last following byte sits at `i + extra`, so a sequence cut off by the end of the
        // data is refused before it is read.
        if (i + extra >= bytes.size())
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80)
                return false;
            // Each following byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
            code = (code << 6) | (bytes[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        static constexpr std::uint32_t Least[] = {0, 0x80, 0x800, 0x10000};
        // `Least` is indexed by the number of following bytes. C0 80 decodes to 0, below the 0x80
        // that two bytes must reach, and is refused.
        if (code < Least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

/// AES-256-CBC with the zero vector and PKCS#7 padding, one way or the other.
Base::Result<std::vector<std::uint8_t>> Run(std::span<const std::uint8_t> input,
                                            std::span<const std::uint8_t> key, bool encrypt) {
    // The cipher reads exactly 32 bytes through a bare pointer, so a shorter key would be read
    // past its end. Bytes beyond 32 are ignored.
    if (key.size() < 32)
        return Base::Status::Fail("The key is shorter than 32 bytes");
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const std::uint8_t iv[16] = {};
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv, encrypt ? 1 : 0) != 1)
        return Base::Status::Fail("The cipher cannot start");
    // Padding adds 1 to 16 bytes, so 32 spare bytes are enough: 16 bytes of text become 32.
    std::vector<std::uint8_t> output(input.size() + 32);
    int written = 0;
    int last = 0;
    // The final call writes behind what the update produced. When deciphering it also checks the
    // padding, which is where a wrong key usually shows.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        return Base::Status::Fail(encrypt ? "The text cannot be enciphered"
                                          : "The text does not decipher with the key");
    // Cuts the spare room off: 5 bytes of text get a 37-byte buffer but yield 16 bytes.
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

std::string Encryption::ToBase64(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups, so 4 bytes reserve 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        if (count > 1)
            group |= std::uint32_t{bytes[i + 1]} << 8;
        if (count > 2)
            group |= bytes[i + 2];
        // A group of `count` bytes gives `count + 1` characters and is filled up with `=`. The
        // single byte 0x4D gives the sextets 19 and 16, hence `TQ==`.
        for (std::size_t k = 0; k < 4; ++k)
            text += k <= count ? Alphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Encryption::FromBase64(std::string_view text) {
    // Text without its padding is refused; empty text passes and gives no bytes.
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool lastGroup = i + 4 == text.size();
        int padding = 0;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            // Padding may stand only in the last two places of the last group. The shift keeps the
            // earlier sextets at the top of the 24 bits.
            if (c == '=' && lastGroup && k >= 2) {
                ++padding;
                group <<= 6;
                continue;
            }
            int sextet = SextetOf(c);
            // The padding test refuses a character after `=`, as in `TQ=A`.
            if (sextet < 0 || padding > 0)
                return std::nullopt;
            group = (group << 6) | static_cast<std::uint32_t>(sextet);
        }
        // Bits past the last byte must be zero, so each byte string has one text.
        if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0))
            return std::nullopt;
        // Each `=` drops one byte from the end: `TQ==` gives 0x4D0000 and so the one byte 0x4D.
        // `TR==` would give 0x4D1000 and has already been refused.
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding < 2)
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (padding < 1)
            bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return bytes;
}

Encryption::Key Encryption::DoConvertPasswordToKey(std::string_view myPassword) {
    _sha256.Update(myPassword);
    return _sha256.Finish();
}

Base::Result<std::string> Encryption::DoEncryptString(std::string_view myPlainText,
                                                      std::span<const std::uint8_t> myKey) {
    auto cipher =
        Run(std::span(reinterpret_cast<const std::uint8_t*>(myPlainText.data()), myPlainText.size()), myKey,
            true);
    if (!cipher)
        return cipher.GetStatus();
    return ToBase64(cipher.Value());
}

Base::Result<std::string> Encryption::DoDecryptString(std::string_view cipherText,
                                                      std::span<const std::uint8_t> key) {
    auto bytes = FromBase64(cipherText);
    if (!bytes)
        return Base::Status::Fail("The cipher text is not Base64");
    // Empty input fails here, since even an empty text enciphers to one full block of padding.
    auto plain = Run(*bytes, key, false);
    if (!plain)
        return plain.GetStatus();
    // A wrong key can by chance leave valid padding; this check can still catch the garbled text.
    if (!IsUtf8(plain.Value()))
        return Base::Status::Fail("The deciphered text is not UTF-8");
    return std::string(plain.Value().begin(), plain.Value().end());
}

Base::Result<std::string> Encryption::Encrypt(std::string_view myPlainText, std::string_view myPassword) {
    Key key = DoConvertPasswordToKey(myPassword);
    return DoEncryptString(myPlainText, key);
}

Base::Result<std::string> Encryption::Decrypt(std::string_view myEncryptText, std::string_view myPassword) {
    // Must derive the key just as `Encrypt` does, or existing cipher texts could no longer be
    // read.
    Key key = DoConvertPasswordToKey(myPassword);
    return DoDecryptString(myEncryptText, key);
}

}  // namespace Kestrune::Library
