#include "game/data/ApiConfig.h"

#include "platform/engine/Settings.h"

namespace Kestrune::API {

std::string ApiConfig::URL() {
    std::string url = Engine::Settings::GetString("gameDataServerUrl");
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    return url;
}

std::string ApiConfig::GAME_SERVICE_ID() {
    return Engine::Settings::GetString("gameDataServiceId");
}

std::string ApiConfig::ENCRYPTION_KEY() {
    return Engine::Settings::GetString("gameDataEncryptionKey");
}

std::string ApiConfig::PASSWORD() {
    return Engine::Settings::GetString("gameDataPassword");
}

int ApiConfig::TimeoutSeconds() {
    return Engine::Settings::GetInt("gameDataServerTimeoutSeconds", 30);
}

}  // namespace Kestrune::API
