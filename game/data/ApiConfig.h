#pragma once

#include <cstdint>
#include <string>

namespace Kestrune::API {

/// The game-data server's API constants. The address and the three secrets are settings ("gameDataServerUrl",
/// "gameDataServiceId", "gameDataEncryptionKey", "gameDataPassword"), never part of the program, and never
/// written to a log.
class ApiConfig {
public:
    /// The API server's https address, without a trailing "/".
    static std::string URL();
    static constexpr const char* VERSION = "v1";
    static constexpr std::int32_t ENCRYPTION_KEY_ID = 3;
    /// The game's identifier at the server: a GUID text.
    static std::string GAME_SERVICE_ID();
    /// The enciphered pass phrase: Base64 of one cipher block.
    static std::string ENCRYPTION_KEY();
    /// What the key that deciphers `ENCRYPTION_KEY` is made from.
    static std::string PASSWORD();
    /// How long a request may take in all ("gameDataServerTimeoutSeconds", 30 by default).
    static int TimeoutSeconds();
};

}  // namespace Kestrune::API
