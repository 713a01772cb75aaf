// The game-data server's answer parser over outside text, and the cipher's reverse over outside Base64.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/data/Encryption.h"
#include "game/data/ResponseData.h"

// Feeds one input to three independent checks, so a text the parser refuses still reaches the
// cipher and the Base64 decoder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = Kestrune::API::UserGameData::ResponseData::Parse(text);
    if (!parsed && parsed.Message().empty())
        std::abort();
    Kestrune::Library::Encryption encryption;
    auto plain = encryption.Decrypt(text, "fuzz");
    if (plain) {
        // Encrypting must give back the input exactly, so Decrypt may accept only text that
        // Encrypt would itself produce.
        auto again = encryption.Encrypt(plain.Value(), "fuzz");
        if (!again || again.Value() != text)
            std::abort();
    }
    // Only canonical Base64 may decode: "TQ==" and "TR==" both carry the byte 'M', but encoding
    // gives "TQ==", so accepting "TR==" would abort.
    if (auto bytes = Kestrune::Library::Encryption::FromBase64(text)) {
        if (Kestrune::Library::Encryption::ToBase64(*bytes) != text)
            std::abort();
    }
    return 0;
}
